// The line files: one non-empty line per ayah, LF ends, no CR.
#include "ContentFiles.h"
#include "qurandata/QuranTableData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace contenttest;

namespace {

// Prefixes two zeros and keeps the last three characters, so 7 goes through "007" to "007" and 114
// through "00114" to "114". It holds for 0 to 999; a longer number would lose its leading digits.
std::string three(int n) {
    std::string s = "00" + std::to_string(n);
    return s.substr(s.size() - 3);
}

}  // namespace

TEST(LineFiles, EveryFamilyHasOneLinePerAyah) {
    for (int s = 1; s <= 114; ++s) {
        // The facts table starts at index 0 while surahs are numbered from 1, hence the minus one
        // here and wherever a surah number indexes a table.
        const size_t ayat = qurandata::data::kSurahFacts[s - 1].ayahCount;
        const std::string n = std::to_string(s);
        // The two translation folders pad the surah number to three digits ("002.dat"); the other
        // four use it bare ("2.dat").
        for (const std::string& rel : {"translations/103/" + three(s) + ".dat", "translations/27/" + three(s) + ".dat",
                                       "transliteration/" + n + ".dat", "inatransliteration/" + n + ".dat",
                                       "qurantext/" + n + ".res", "ina_word/" + n + ".txt"}) {
            std::string text;
            ASSERT_TRUE(readFile(resPath(rel), text)) << rel;
            // Must stop the test here, because back() on an empty string is undefined.
            ASSERT_FALSE(text.empty()) << rel;
            EXPECT_EQ(text.back(), '\n') << rel;
            EXPECT_EQ(text.find('\r'), std::string::npos) << rel;
            const auto ls = lines(text);
            EXPECT_EQ(ls.size(), ayat) << rel;
            for (size_t i = 0; i < ls.size(); ++i)
                EXPECT_FALSE(ls[i].empty()) << rel << " line " << i + 1;
        }
    }
}

TEST(LineFiles, IndonesianTranslationKeepsItsFootnoteDigits) {
    std::string text;
    ASSERT_TRUE(readFile(resPath("translations/103/002.dat"), text));
    EXPECT_NE(text.find("menginfakkan"), std::string::npos);
    int withDigits = 0;
    for (int s = 1; s <= 114; ++s) {
        ASSERT_TRUE(readFile(resPath("translations/103/" + three(s) + ".dat"), text));
        // any_of yields a bool, so a line adds 1 however many digits it holds: withDigits counts
        // lines, not digits. The lambda takes unsigned char because isdigit is undefined for the
        // negative values that UTF-8 bytes have where char is signed.
        for (const std::string& line : lines(text))
            withDigits += std::any_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); });
    }
    EXPECT_GT(withDigits, 500);
    ASSERT_TRUE(readFile(resPath("translations/27/001.dat"), text));
    // rfind with start position 0 can match nowhere but at the beginning, so this is a "starts
    // with" check.
    EXPECT_EQ(lines(text)[0].rfind("In the name of Allah", 0), 0u);
}

TEST(LineFiles, PlainTextIsTheSourceArabic) {
    const auto& arabic = sourceArabic();
    ASSERT_EQ(arabic.size(), 114u);
    for (int s : {1, 2, 114}) {
        std::string text;
        ASSERT_TRUE(readFile(resPath("qurantext/" + std::to_string(s) + ".res"), text));
        // Compares the whole vectors, so a missing, extra or reordered line fails as well as a
        // changed one.
        EXPECT_EQ(lines(text), arabic[s - 1]) << s;
    }
}

TEST(LineFiles, WordByWordHasOneEntryPerStreamWord) {
    for (int s : {1, 2, 9, 112}) {
        AyatList list = parseStream("chapsInaNew/" + std::to_string(s) + ".res");
        std::string text;
        ASSERT_TRUE(readFile(resPath("ina_word/" + std::to_string(s) + ".txt"), text));
        const auto ls = lines(text);
        // Stops on a length mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(ls.size(), list.size());
        for (size_t a = 0; a < ls.size(); ++a) {
            // The bar separates entries, so the count is bars plus one: "a|b|c" has two bars and
            // three entries. A line without a bar counts as one entry.
            const size_t entries = std::count(ls[a].begin(), ls[a].end(), '|') + 1;
            EXPECT_EQ(entries, list[a]->words.size()) << s << ":" << a + 1;
        }
    }
}
