#pragma once

#include "qurandata/TextModel.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Per-surah line files: one line per ayah, line k for ayah k.
namespace linefiles {

// Cuts at every line feed. An inner blank line stays in place, so it keeps its ayah and the
// lines after it stay on theirs; only the piece after a final line feed is dropped. A carriage
// return before a line feed goes with it.
std::vector<std::string> splitLines(std::span<const uint8_t> bytes);

// A downloaded line file larger than this is not a translation of one surah.
constexpr size_t kMaxDownloadedLineFileBytes = 4 * 1024 * 1024;

// Why a downloaded line file cannot be read as a surah of `ayahCount` ayat: over the size cap, not
// UTF-8, or not one line per ayah. Empty when it can.
std::string downloadedLineFileProblem(std::span<const uint8_t> bytes, int32_t ayahCount);

// The surah number in three digits with leading zeros (1 -> "001"), as translation files name it.
std::string surahFileNumber(int32_t surah);

std::string assetTranslationPath(int32_t translationId, int32_t surah);
std::string transliterationPath(int32_t surah, bool isTransliterationIna);
std::string wordByWordPath(int32_t surah);
std::string plainTextPath(int32_t surah);

// Line k of the list, or null when the ayah number has no line.
const std::string* lineOfAyah(const std::vector<std::string>& lines, int32_t ayah);

// The lines of one file, cut as splitLines cuts them, kept as the file's bytes and where each line
// lies: a reader that needs a few lines of a long surah (a page) copies only those.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(std::vector<uint8_t> bytes);
    // The bytes are shared, not copied (a memo's file read again for the next page).
    explicit LineIndex(std::shared_ptr<const std::vector<uint8_t>> bytes);
    // Lines given one by one (none may hold a line feed); converts implicitly, as the lists it
    // stands for did.
    LineIndex(const std::vector<std::string>& lines);
    LineIndex(std::initializer_list<std::string> lines) : LineIndex(std::vector<std::string>(lines)) {}

    size_t size() const { return lines_.size(); }
    // Line k (1-based), or nothing when the ayah number has no line.
    std::optional<std::string_view> lineOfAyah(int32_t ayah) const;

private:
    struct Span {
        uint32_t start;
        uint32_t length;
    };
    void index();

    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    std::vector<Span> lines_;
};

// The three line lists of one surah, read before its glyph stream is walked.
struct SurahLines {
    LineIndex transliteration;
    LineIndex wordByWord;  // read only in word view
    LineIndex translation;
    bool wordView = false;

    // An ayah without a line keeps the value it was built with.
    void attachTo(NewAyat& ayah) const;
};

}  // namespace linefiles
