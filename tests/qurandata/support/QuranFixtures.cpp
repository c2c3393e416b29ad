/*
 * Builds the glyph streams and line files that the tests read, and writes them into a temporary
 * asset folder. Content is computed from surah and ayah numbers alone, so a test can work out the
 * expected text or letter code again without storing it. GlyphStreamWriter assembles streams byte
 * by byte, the free functions compose whole files, and FixtureAssetFolder places them under the
 * paths that SurahFiles selects.
 */
#include "qurandata/support/QuranFixtures.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace qurantest {

GlyphStreamWriter& GlyphStreamWriter::letter(uint8_t code, uint8_t type) { return raw({0x01, code, type}); }

// Offsets are stored with 150 added so that negative ones fit a byte: a dy of -10 becomes 140.
// Values from -150 to 105 survive the cast.
GlyphStreamWriter& GlyphStreamWriter::mark(uint8_t code, uint8_t type, int dx, int dy) {
    return raw({0x02, code, type, static_cast<uint8_t>(dx + 150), static_cast<uint8_t>(dy + 150)});
}

GlyphStreamWriter& GlyphStreamWriter::wordEnd() { return raw({0x20}); }

GlyphStreamWriter& GlyphStreamWriter::ayahEnd() { return raw({0x0A}); }

// Returns the writer itself, so calls can be chained.
GlyphStreamWriter& GlyphStreamWriter::raw(std::initializer_list<uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// Cycles through 2, 3 and 1 words for ayat 1, 2 and 3, so neighbouring ayat differ in length and
// none is empty.
int32_t wordCountOfAyah(int32_t ayah) { return ayah % 3 + 1; }

// Codes stay clear of the operation-code values so a misaligned walk shows up as wrong codes.
uint8_t firstLetterCode(int32_t surah, int32_t ayah) { return static_cast<uint8_t>(40 + (surah * 7 + ayah) % 200); }

std::vector<uint8_t> surahStream(int32_t surah, int32_t ayahCount) {
    GlyphStreamWriter writer;
    for (int32_t ayah = 1; ayah <= ayahCount; ++ayah) {
        const int32_t words = wordCountOfAyah(ayah);
        for (int32_t word = 0; word < words; ++word) {
            // The first letter identifies its ayah, for example 40 + (7 + 1) % 200 = 48 for 1:1.
            // Later words start with a fixed code.
            writer.letter(word == 0 ? firstLetterCode(surah, ayah) : 42, static_cast<uint8_t>(word));
            if (word == 0) {
                writer.mark(64, 1, 0, -10);
            }
            writer.letter(51, 2);
            // Word ends only separate words; the last word is closed by the ayah end.
            if (word + 1 < words) {
                writer.wordEnd();
            }
        }
        writer.ayahEnd();
    }
    return writer.bytes();
}

std::string lineFor(const std::string& prefix, int32_t surah, int32_t ayah) {
    return prefix + " " + std::to_string(surah) + ":" + std::to_string(ayah);
}

std::string lineFile(const std::string& prefix, int32_t surah, int32_t ayahCount, LineFileShape shape) {
    const std::string end = shape == LineFileShape::CrLf ? "\r\n" : "\n";
    // Integer division: 286 ayat leave 143 lines and 7 leave 3.
    const int32_t last = shape == LineFileShape::Short ? ayahCount / 2 : ayahCount;
    std::string text;
    for (int32_t ayah = 1; ayah <= last; ++ayah) {
        if (!(shape == LineFileShape::BlankLine && ayah == 2)) {
            text += lineFor(prefix, surah, ayah);
        }
        // Written even for the blank line, so the following ayat keep their line numbers.
        text += end;
    }
    return text;
}

// Gives larger, repeatable streams with one or two marks on each letter and words of four letters.
std::vector<uint8_t> realisticSurahStream(int32_t ayahCount, int32_t lettersPerAyah) {
    GlyphStreamWriter writer;
    for (int32_t ayah = 1; ayah <= ayahCount; ++ayah) {
        for (int32_t letter = 0; letter < lettersPerAyah; ++letter) {
            writer.letter(static_cast<uint8_t>(40 + (ayah + letter) % 180), static_cast<uint8_t>(letter % 5));
            writer.mark(64, 0, 0, -10);
            if (letter % 2 == 1) {
                writer.mark(71, 1, 4, 12);
            }
            // The second condition avoids a word end directly before the ayah end: 8 letters get
            // one separator, after the fourth.
            if (letter % 4 == 3 && letter + 1 < lettersPerAyah) {
                writer.wordEnd();
            }
        }
        writer.ayahEnd();
    }
    return writer.bytes();
}

std::string realisticLineFile(int32_t ayahCount, size_t lineBytes) {
    std::string text;
    text.reserve(static_cast<size_t>(ayahCount) * (lineBytes + 1));
    for (int32_t ayah = 1; ayah <= ayahCount; ++ayah) {
        std::string line = std::to_string(ayah) + " ";
        // Makes each line exactly lineBytes long, by padding or, if the number is already longer,
        // by cutting.
        line.resize(lineBytes, 'a');
        text += line;
        text += '\n';
    }
    return text;
}

std::string FixtureAssetFolder::pathOf(const std::string& assetPath) const { return folder_ / assetPath; }

void FixtureAssetFolder::write(const std::string& assetPath, const std::string& content) const {
    folder_.write(assetPath, content);
}

void FixtureAssetFolder::write(const std::string& assetPath, const std::vector<uint8_t>& content) const {
    // Copies by iterator range, so zero bytes in a glyph stream are kept.
    write(assetPath, std::string(content.begin(), content.end()));
}

void FixtureAssetFolder::remove(const std::string& assetPath) const {
    std::error_code error;
    // The error code overload reports failure without throwing, and the result is ignored, so
    // removing an absent file is no error.
    std::filesystem::remove(folder_.path() / assetPath, error);
}

void FixtureAssetFolder::writeSurahStream(const std::string& glyphFolder, int32_t surah, int32_t ayahCount) const {
    write(glyphFolder + std::to_string(surah) + ".res", surahStream(surah, ayahCount));
}

void FixtureAssetFolder::writeLineFile(const std::string& assetPath, const std::string& prefix, int32_t surah,
                                       int32_t ayahCount, LineFileShape shape) const {
    write(assetPath, lineFile(prefix, surah, ayahCount, shape));
}

// The shape applies only to the line files. The glyph stream is written complete, so the number of
// ayat stays the same for each shape.
void FixtureAssetFolder::writeSurah(int32_t surah, int32_t ayahCount, const SurahFiles& files,
                                    LineFileShape shape) const {
    const std::string number = std::to_string(surah);
    // Pads to three digits for translation files: 7 becomes 007 and 36 becomes 036. The other
    // files use the plain number.
    const std::string padded = std::string(surah < 10 ? "00" : surah < 100 ? "0" : "") + number;
    writeSurahStream(files.glyphFolder, surah, ayahCount);
    writeLineFile((files.transliterationIna ? "inatransliteration/" : "transliteration/") + number + ".dat",
                  SurahFiles::kTransliterationPrefix, surah, ayahCount, shape);
    writeLineFile("translations/" + std::to_string(files.translationId) + "/" + padded + ".dat",
                  files.translationPrefix(), surah, ayahCount, shape);
    if (files.wordView) {
        writeLineFile("ina_word/" + number + ".txt", SurahFiles::kWordPrefix, surah, ayahCount, shape);
    }
}

}  // namespace qurantest
