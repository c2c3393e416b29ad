/*
 * Checks the functions that turn typed text and juz numbers into places in the Quran. They need no
 * scene and no fixture: each test runs a table of inputs against the shared Quran tables.
 * quickSearch() decides what submitting the text does, filterSurah() decides which rows appear
 * while typing, and juzRange() gives the surahs a juz covers, which the first test also uses for
 * one of its expected values.
 */
#include "navigation/QuickSearch.h"

#include "navigation/SurahDisplayKeys.h"
#include "qurandata/QuranTables.h"

#include <gtest/gtest.h>

namespace {

using Kind = QuickSearchAction::Kind;

TEST(QuickSearchTest, TypedTextOpensTheRightPlaceOrNothing) {
    const QuranTables& tables = QuranTables::shared();
    // The J30 row takes its expected place from juzRange(); the last test fixes the actual
    // numbers, surah 78 and ayah 1.
    const JuzRange juz30 = juzRange(30, tables);
    // Fields that do not belong to the expected kind stay 0 or empty and are not compared.
    const struct {
        const char* typed;
        bool listed;  // the list under the box shows surahs for the text
        Kind kind;
        int surah;
        int ayah;
        int pageIndex;
        const char* searchText;
    } cases[] = {
        {"2:255", true, Kind::ReadSurah, 2, 255, 0, ""},
        {"2:300", true, Kind::Nothing, 0, 0, 0, ""},
        {"2:0", true, Kind::Nothing, 0, 0, 0, ""},
        {"115:1", false, Kind::Nothing, 0, 0, 0, ""},
        {"yasin:5", false, Kind::ReadSurah, 36, 5, 0, ""},
        {"yasin:500", false, Kind::Nothing, 0, 0, 0, ""},
        {"nothing:5", false, Kind::Nothing, 0, 0, 0, ""},
        {"H1", false, Kind::ReadPage, 0, 0, 0, ""},
        {"h1", false, Kind::ReadPage, 0, 0, 0, ""},
        {"P604", false, Kind::ReadPage, 0, 0, 603, ""},
        {"P605", false, Kind::Nothing, 0, 0, 0, ""},
        {"H0", false, Kind::Nothing, 0, 0, 0, ""},
        {"J1", false, Kind::ReadSurah, 1, 1, 0, ""},
        {"J2", false, Kind::ReadSurah, 2, 142, 0, ""},
        {"J30", false, Kind::ReadSurah, juz30.firstSurah, juz30.firstAyah, 0, ""},
        {"A5", false, Kind::Nothing, 0, 0, 0, ""},
        {"J2x", false, Kind::Nothing, 0, 0, 0, ""},
        {"36", true, Kind::ReadSurah, 36, 1, 0, ""},
        {" 3 6 ", true, Kind::ReadSurah, 36, 1, 0, ""},
        {"0", false, Kind::Nothing, 0, 0, 0, ""},
        {"115", false, Kind::Nothing, 0, 0, 0, ""},
        // Leading digits count, as for any number; a value past an int is out of range.
        {"1-2", true, Kind::ReadSurah, 1, 1, 0, ""},
        {"12345678901234567890", false, Kind::Nothing, 0, 0, 0, ""},
        {"2:99999999999999999999", false, Kind::Nothing, 0, 0, 0, ""},
        // Three parts are no "surah:ayah": the translation search gets the text.
        {"2:3:4", false, Kind::TranslationSearch, 0, 0, 0, "2:3:4"},
        {"yasin", true, Kind::ReadSurah, 36, 1, 0, ""},
        {"", false, Kind::ShowHints, 0, 0, 0, ""},
        {"   ", false, Kind::ShowHints, 0, 0, 0, ""},
        // Words the list does not know go to the translation search as typed, trimmed.
        {"  maha pengasih ", false, Kind::TranslationSearch, 0, 0, 0, "maha pengasih"},
        // A partial name with rows in the list stays for the user to pick.
        {"baq", true, Kind::Nothing, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // `listed` is passed in and not worked out by quickSearch(). It matters for words that are
        // no exact name: "baq" with rows listed does nothing, while "maha pengasih" without rows
        // goes to the translation search.
        const QuickSearchAction action = quickSearch(c.typed, c.listed, tables);
        EXPECT_EQ(action.kind, c.kind);
        if (c.kind == Kind::ReadSurah) {
            EXPECT_EQ(action.surah, c.surah);
            EXPECT_EQ(action.ayah, c.ayah);
        }
        // Page numbers are typed from 1 and stored from 0, so P604 gives index 603, the last page,
        // and P605 is refused.
        if (c.kind == Kind::ReadPage) {
            EXPECT_EQ(action.pageIndex, c.pageIndex);
        }
        if (c.kind == Kind::TranslationSearch) {
            EXPECT_EQ(action.searchText, c.searchText);
        }
    }
}

TEST(QuickSearchTest, TheFilterListsMatchingSurahsAndKeepsTheTypedAyahApart) {
    const QuranTables& tables = QuranTables::shared();
    const auto& keys = surahDisplayKeys();
    // One key per surah. A shorter list would make the rows below fail for a reason that has
    // nothing to do with the filter.
    ASSERT_EQ(keys.size(), 114u);
    // Ayah 1 is the result whenever no usable ayah was typed. So "2:300" still lists surah 2,
    // whose last ayah is 286, although quickSearch() refuses the same text.
    const struct {
        const char* typed;
        std::vector<int> surahs;
        int ayah;
    } cases[] = {
        {"baq", {2}, 1},
        {"BAQ", {2}, 1},
        {"2:7", {2}, 7},
        {"2:", {2}, 1},
        {"2:300", {2}, 1},  // past Al-Baqarah's end: the row opens its first ayah
        {"115:1", {}, 1},
        {"36", {36}, 1},
        {"0", {}, 1},
        {"a:b", {}, 1},
        {"1:2:3", {}, 1},
        {"qosos", {28}, 1},
        {"an-n", {4, 16, 24, 27, 53, 78, 79, 110, 114}, 1},
        {"zzz", {}, 1},
        {"", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        const SurahFilter filter = filterSurah(c.typed, keys, tables);
        EXPECT_EQ(filter.surahs, c.surahs);
        EXPECT_EQ(filter.ayah, c.ayah);
    }
}

TEST(QuickSearchTest, JuzRangesSpanTheirSurahs) {
    const QuranTables& tables = QuranTables::shared();
    // Juz numbers outside 1 to 30 give the whole catalogue, as 0, -3 and 31 show. Neighbouring
    // ranges may share a surah: juz 1 ends in surah 2, and juz 2 begins at 2:142 and ends in surah
    // 2 as well, so its first and last are equal.
    const struct {
        int juz;
        int first;
        int last;
        int firstAyah;
    } cases[] = {
        {0, 1, 114, 1},  {-3, 1, 114, 1},  {1, 1, 2, 1},    {2, 2, 2, 142},
        {29, 67, 77, 1}, {30, 78, 114, 1}, {31, 1, 114, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("juz " + std::to_string(c.juz));
        const JuzRange range = juzRange(c.juz, tables);
        EXPECT_EQ(range.firstSurah, c.first);
        EXPECT_EQ(range.lastSurah, c.last);
        EXPECT_EQ(range.firstAyah, c.firstAyah);
    }
}

}  // namespace
