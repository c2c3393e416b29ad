#include "qurandata/GlyphStream.h"

#include "qurandata/OwnedRef.h"

#include "engine/base/Log.h"

using namespace glyphstream;

namespace {

// Steps over `count` ayat from `position` without reading them (`count` is what is left when the
// data ends first). An item cut short at the end leaves the position past the data.
size_t skipAyahsFrom(std::span<const uint8_t> data, size_t position, int32_t& count) {
    while (count > 0 && position < data.size()) {
        const uint8_t operation = data[position];
        if (operation == kLetter) {
            position += kLetterLength;
        } else if (operation == kMark) {
            position += kMarkLength;
        } else {
            count -= operation == kAyahEnd ? 1 : 0;
            ++position;
        }
    }
    return position;
}

// The walk's state: the record under construction, its current word and current letter.
class GlyphWalk {
public:
    GlyphWalk(std::span<const uint8_t> data, const GlyphWalkHooks& hooks) : data_(data), hooks_(hooks) {}

    AyatList run() {
        int32_t ayahEndsToSkip = hooks_.skippedAyahs;
        startAyah();
        size_t position = skipAyahs(ayahEndsToSkip);
        while (position < data_.size()) {
            // The record only changes when an ayah ends, so it is asked once per record, after the
            // skipped ayat are passed over.
            if (askStop_ && ayahEndsToSkip <= 0) {
                askStop_ = false;
                if (hooks_.stopBefore && hooks_.stopBefore(*ayah_)) {
                    break;
                }
            }
            const uint8_t operation = data_[position];
            const size_t remaining = data_.size() - position;
            if (operation == kLetter || operation == kMark) {
                const size_t length = operation == kLetter ? kLetterLength : kMarkLength;
                if (remaining < length) {
                    break;  // truncated item at the end of the data
                }
                if (ayahEndsToSkip <= 0) {
                    const uint8_t* operands = data_.data() + position + 1;
                    if (operation == kLetter) {
                        letter(operands, position);
                    } else {
                        mark(operands);
                    }
                }
                position += length;
                continue;
            }
            if (operation == kAyahEnd) {
                if (ayahEndsToSkip > 0) {
                    --ayahEndsToSkip;
                } else {
                    endAyah();
                }
            } else if (operation == kWordEnd && ayahEndsToSkip <= 0) {
                closeWord();
            }
            ++position;
        }
        return std::move(result_);
    }

private:
    // Steps over the first `count` ayat without reading them; a page of a long surah starts late in
    // its stream. An item cut short at the end leaves the position past the data, which ends the walk.
    size_t skipAyahs(int32_t& count) const { return skipAyahsFrom(data_, 0, count); }

    void startAyah() {
        const auto appended = static_cast<int32_t>(result_.size());
        ayah_ = adoptRef(hooks_.createAyah ? hooks_.createAyah(appended) : new NewAyat());
        word_ = adoptRef(new NewWords());
        letter_.reset();
        askStop_ = true;
    }

    void letter(const uint8_t* operands, size_t position) {
        closeLetter();
        if (word_->letters.empty()) {
            word_->letters.reserve(lettersAhead(position));
        }
        letter_ = adoptRef(new NewHuruf());
        letter_->code = operands[0];
        letter_->type = operands[1];
        letter_->marks.reserve(marksAhead(position + kLetterLength));
    }

    // Sizes known ahead spare the vectors their growth steps: most of the walk's allocations.
    size_t marksAhead(size_t position) const {
        size_t count = 0;
        while (position + kMarkLength <= data_.size() && data_[position] == kMark) {
            ++count;
            position += kMarkLength;
        }
        return count;
    }

    size_t lettersAhead(size_t position) const {
        size_t count = 0;
        while (position < data_.size()) {
            const uint8_t operation = data_[position];
            if (operation == kLetter) {
                ++count;
                position += kLetterLength;
            } else if (operation == kMark) {
                position += kMarkLength;
            } else if (operation == kWordEnd || operation == kAyahEnd) {
                break;
            } else {
                ++position;
            }
        }
        return count;
    }

    void mark(const uint8_t* operands) {
        if (!letter_) {
            engine::logText("HARUSNYA GAK MASUK SINI 1");
            return;
        }
        auto mark = adoptRef(new NewTandaBaca());
        mark->code = operands[0];
        mark->type = operands[1];
        mark->dx = operands[2] - kOffsetBias;
        mark->dy = operands[3] - kOffsetBias;
        letter_->marks.pushBack(mark.get());
    }

    // A letter joins its word only when the next letter begins or the word or ayah ends.
    void closeLetter() {
        if (letter_) {
            word_->letters.pushBack(letter_.get());
            letter_.reset();
        }
    }

    // A word end with no letter since the last end adds nothing, so no word is ever empty.
    void closeWord() {
        if (letter_) {
            closeLetter();
            ayah_->words.pushBack(word_.get());
        }
        word_ = adoptRef(new NewWords());
    }

    void endAyah() {
        closeWord();
        if (hooks_.finishAyah) {
            hooks_.finishAyah(*ayah_);
        }
        result_.pushBack(ayah_.get());
        startAyah();
    }

    std::span<const uint8_t> data_;
    const GlyphWalkHooks& hooks_;
    AyatList result_;
    OwnedRef<NewAyat> ayah_;
    OwnedRef<NewWords> word_;
    OwnedRef<NewHuruf> letter_;
    bool askStop_ = true;
};

}  // namespace

std::vector<size_t> glyphAyahStarts(std::span<const uint8_t> data) {
    std::vector<size_t> starts{0};
    size_t position = 0;
    while (position < data.size()) {
        int32_t one = 1;
        position = skipAyahsFrom(data, position, one);
        if (one > 0 || position > data.size()) {
            break;  // no further ayah end, or one cut short
        }
        starts.push_back(position);
    }
    return starts;
}

AyatList parseGlyphStream(std::span<const uint8_t> data, const GlyphWalkHooks& hooks) {
    return GlyphWalk(data, hooks).run();
}
