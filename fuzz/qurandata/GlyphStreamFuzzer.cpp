// Walks arbitrary bytes as a glyph stream, plainly and with the skip and stop hooks the
// generators use, and checks what the text model promises.
#include "qurandata/GlyphStream.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkText(const AyatList& ayat) {
    for (const NewAyat* ayah : ayat) {
        for (const NewWords* word : ayah->words) {
            check(!word->letters.empty());
            for (const NewHuruf* letter : word->letters) {
                check(letter->code >= 0 && letter->code <= 255 && letter->type >= 0 && letter->type <= 255);
                for (const NewTandaBaca* mark : letter->marks) {
                    check(mark->dx >= -150 && mark->dx <= 105 && mark->dy >= -150 && mark->dy <= 105);
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::span<const uint8_t> bytes(data, size);
    const AyatList plain = parseGlyphStream(bytes);
    checkText(plain);

    // The first byte picks how many ayat to skip and the ayah at which to stop.
    if (size > 0) {
        GlyphWalkHooks hooks;
        hooks.skippedAyahs = data[0] & 0x0F;
        const int32_t stopAt = data[0] >> 4;
        hooks.createAyah = [&hooks](int32_t appended) {
            auto* ayah = new NewAyat();
            ayah->ayah = hooks.skippedAyahs + appended + 1;
            return ayah;
        };
        hooks.stopBefore = [stopAt](const NewAyat& current) { return stopAt != 0 && current.ayah == stopAt; };
        const AyatList walked = parseGlyphStream(bytes.subspan(1), hooks);
        checkText(walked);
        for (size_t i = 0; i < walked.size(); ++i) {
            check(walked[i]->ayah == hooks.skippedAyahs + static_cast<int32_t>(i) + 1);
            check(stopAt == 0 || walked[i]->ayah < stopAt || hooks.skippedAyahs + 1 > stopAt);
        }
        // The same walk begun at the ayah's start instead of skipping to it.
        const std::span<const uint8_t> rest = bytes.subspan(1);
        const std::vector<size_t> starts = glyphAyahStarts(rest);
        const auto skipped = static_cast<size_t>(hooks.skippedAyahs);
        GlyphWalkHooks fromStart = hooks;
        fromStart.skippedAyahs = 0;  // its records are still numbered after the skipped ayat
        const AyatList begun = parseGlyphStream(
            skipped < starts.size() ? rest.subspan(starts[skipped]) : std::span<const uint8_t>(), fromStart);
        check(begun.size() == walked.size());
        for (size_t i = 0; i < begun.size() && i < walked.size(); ++i) {
            check(begun[i]->ayah == walked[i]->ayah && begun[i]->words.size() == walked[i]->words.size());
        }
    }
    return 0;
}
