#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Fixtures for the Quran text suites: glyph streams built byte by byte, and small asset folders
// holding the streams and line files of chosen surahs. Nothing binary lives in the tree.
namespace qurantest {

// Builds a glyph stream; each call appends one item.
class GlyphStreamWriter {
public:
    GlyphStreamWriter& letter(uint8_t code, uint8_t type = 0);
    // Offsets are written biased by 150, as the format stores them.
    GlyphStreamWriter& mark(uint8_t code, uint8_t type, int dx, int dy);
    GlyphStreamWriter& wordEnd();
    GlyphStreamWriter& ayahEnd();
    GlyphStreamWriter& raw(std::initializer_list<uint8_t> bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<uint8_t> bytes_;
};

// The stream of a made-up surah in which every ayah can be told apart: ayah k has
// wordCountOfAyah(k) words, and the first letter of its first word has code firstLetterCode(k).
// The first word's first letter carries a mark; the last word has no word end before the ayah end.
std::vector<uint8_t> surahStream(int32_t surah, int32_t ayahCount);
int32_t wordCountOfAyah(int32_t ayah);
uint8_t firstLetterCode(int32_t surah, int32_t ayah);

// How a line file departs from one line per ayah.
enum class LineFileShape {
    Plain,      // "<prefix> S:A" for every ayah, LF ends
    CrLf,       // the same with CR LF ends
    BlankLine,  // an empty line in place of the second ayah's
    Short,      // only the first half of the ayat
};

std::string lineFor(const std::string& prefix, int32_t surah, int32_t ayah);
std::string lineFile(const std::string& prefix, int32_t surah, int32_t ayahCount, LineFileShape shape);

// Where a surah's files go and what they hold; the line prefixes tell the families apart.
struct SurahFiles {
    static constexpr const char* kTransliterationPrefix = "tl";
    static constexpr const char* kWordPrefix = "w";

    std::string glyphFolder = "chapsInaNew/";
    int32_t translationId = 103;
    bool transliterationIna = true;
    bool wordView = false;

    // "tr" and the id, so lines of two translations differ.
    std::string translationPrefix() const { return "tr" + std::to_string(translationId); }
};

// The stream of realistic size for benchmarks: `lettersPerAyah` letters of about ten bytes each
// (a letter, its mark and every other one a second mark), a word end after every fourth.
std::vector<uint8_t> realisticSurahStream(int32_t ayahCount, int32_t lettersPerAyah);
// One line of `lineBytes` bytes per ayah (before the line feed).
std::string realisticLineFile(int32_t ayahCount, size_t lineBytes);

// The shared temporary folder with writers of the Quran files.
class FixtureAssetFolder {
public:
    const std::filesystem::path& root() const { return folder_.path(); }
    // Full path of an asset path inside the folder.
    std::string pathOf(const std::string& assetPath) const;

    void write(const std::string& assetPath, const std::string& content) const;
    void write(const std::string& assetPath, const std::vector<uint8_t>& content) const;
    void remove(const std::string& assetPath) const;

    // "<glyphFolder><S>.res" with surahStream(S, ayahCount).
    void writeSurahStream(const std::string& glyphFolder, int32_t surah, int32_t ayahCount) const;
    // A line file of one surah at the asset path given.
    void writeLineFile(const std::string& assetPath, const std::string& prefix, int32_t surah, int32_t ayahCount,
                       LineFileShape shape = LineFileShape::Plain) const;
    // The glyph stream, transliteration and translation files of one surah (and its word-by-word
    // file in word view), all cut to `shape`, where `files` says.
    void writeSurah(int32_t surah, int32_t ayahCount, const SurahFiles& files = {},
                    LineFileShape shape = LineFileShape::Plain) const;

private:
    TempFolder folder_;
};

}  // namespace qurantest
