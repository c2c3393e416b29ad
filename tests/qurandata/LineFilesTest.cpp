/*
 * Checks how text files with one line per ayah are cut into lines, named, and attached to ayah
 * records. The same bytes go through splitLines and through LineIndex, which must agree. Line n
 * belongs to ayah n, so blank lines have to survive the cutting, or later ayat would get the wrong
 * text.
 */
#include "qurandata/LineFiles.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> split(const std::string& text) {
    // The length is passed along, so a NUL byte does not end the text.
    return linefiles::splitLines(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(LineFilesTest, LinesAreCutAtLineFeedsAndKeepTheirAyah) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // A line feed ends a line and does not open another: "A\nB\n" has two lines, a lone line feed
    // has one blank line, and an empty file has none. A CR is dropped only next to the line feed.
    const Case cases[] = {
        {"plain", "A\nB\n", {"A", "B"}},
        {"inner blank line keeps its place", "A\n\nB\n", {"A", "", "B"}},
        {"last line without a line feed counts", "A\nB", {"A", "B"}},
        {"CR LF ends lose the CR", "A\r\nB\r\n", {"A", "B"}},
        {"blank CRLF line", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"a CR inside a line stays", "A\rB\n", {"A\rB"}},
        {"empty file", "", {}},
        {"only a line feed", "\n", {""}},
        {"bytes are not decoded", std::string("\xD8\xA8\0x\n", 5) + "z", {std::string("\xD8\xA8\0x", 4), "z"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split(c.text), c.lines) << c.name;
        // The index of the same bytes gives the same lines, and nothing past them.
        const linefiles::LineIndex index(std::vector<uint8_t>(c.text.begin(), c.text.end()));
        ASSERT_EQ(index.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(index.lineOfAyah(static_cast<int32_t>(i) + 1), c.lines[i]) << c.name << " line " << i + 1;
        }
        // No value here means there is no such line, which differs from a blank line that exists
        // and is empty.
        EXPECT_FALSE(index.lineOfAyah(static_cast<int32_t>(c.lines.size()) + 1)) << c.name;
        EXPECT_FALSE(index.lineOfAyah(0)) << c.name;
    }
}

TEST(LineFilesTest, FileNames) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Translations pad the surah to three digits but not the folder number, while the other paths
    // use the plain number, as in 002.dat against 2.res.
    const Case cases[] = {
        {linefiles::surahFileNumber(1), "001"},
        {linefiles::surahFileNumber(36), "036"},
        {linefiles::surahFileNumber(114), "114"},
        {linefiles::assetTranslationPath(103, 1), "translations/103/001.dat"},
        {linefiles::assetTranslationPath(103, 114), "translations/103/114.dat"},
        {linefiles::assetTranslationPath(27, 2), "translations/27/002.dat"},
        {linefiles::transliterationPath(36, true), "inatransliteration/36.dat"},
        {linefiles::transliterationPath(36, false), "transliteration/36.dat"},
        {linefiles::wordByWordPath(114), "ina_word/114.txt"},
        {linefiles::plainTextPath(2), "qurantext/2.res"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(LineFilesTest, AyahTakesItsLinesOrKeepsItsBuiltValues) {
    // The lists differ in length on purpose: two, one and three lines, so an ayah can have some of
    // its texts and lack others.
    linefiles::SurahLines lines;
    lines.transliteration = {"ab<i>cd</i>\r", "second"};
    lines.wordByWord = {"w1|w2\r"};
    lines.translation = {"one\r", "", "three"};

    struct Case {
        int32_t ayah;
        bool wordView;
        const char* transliteration;
        const char* words;
        const char* translation;
    };
    // Ayah n takes entry n - 1 of each list. Ayah 2 has a transliteration and a blank translation
    // but no word line, and ayah 0 must not reach entry -1.
    const Case cases[] = {
        {1, true, "abcd", "w1|w2\r", "one\r"},  // tags and CR go only from the transliteration
        {1, false, "abcd", "", "one\r"},        // no word view: the word line is left out
        {2, true, "second", "", ""},            // a blank translation line is that ayah's (empty) text
        {3, true, ".", "", "three"},            // short lists leave the built values
        {4, true, ".", "", "."},
        {0, true, ".", "", "."},  // no line 0, and never line -1
        {-5, true, ".", "", "."},
    };
    for (const Case& c : cases) {
        lines.wordView = c.wordView;
        // A new record for each row, so a value left untouched is the built one and not one from
        // the row before.
        NewAyat ayah;
        ayah.ayah = c.ayah;
        lines.attachTo(ayah);
        EXPECT_EQ(ayah.transliteration, c.transliteration) << c.ayah;
        EXPECT_EQ(ayah.wordTranslations, c.words) << c.ayah;
        EXPECT_EQ(ayah.translation, c.translation) << c.ayah;
    }
}

}  // namespace
