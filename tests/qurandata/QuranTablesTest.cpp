#include "qurandata/QuranTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Built once: the tables are read-only after construction.
const QuranTables& tables() {
    static const QuranTables instance;
    return instance;
}

const SurahEntity& surah(int number) {
    const SurahEntity* record = tables().surahMap.at(number);
    EXPECT_NE(record, nullptr) << "surah " << number;
    return *record;
}

TEST(QuranTablesTest, SurahRecordsAddUpAndOrdersArePermutation) {
    const auto& map = tables().surahMap;
    ASSERT_EQ(map.size(), 114u);
    int totalAyahs = 0;
    std::set<int> orders;
    int madinah = 0;
    for (const auto& [number, record] : map) {
        EXPECT_EQ(record->number, number);
        EXPECT_GT(record->ayahCount, 0);
        totalAyahs += record->ayahCount;
        orders.insert(record->revelationOrder);
        EXPECT_TRUE(record->revelationPlace == 0 || record->revelationPlace == 1);
        madinah += record->revelationPlace;
    }
    EXPECT_EQ(totalAyahs, 6236);
    EXPECT_EQ(orders.size(), 114u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 114);
    EXPECT_EQ(madinah, 28);
}

TEST(QuranTablesTest, SurahFactsOfKnownSurahs) {
    struct Case {
        int number;
        const char* name;
        int ayahCount;
        int place;
        int order;
    };
    const Case cases[] = {
        {1,
         "Al-F\xC4\x81ti\xE1\xB8\xA5"
         "ah",
         7, 0, 5},  // ā U+0101, ḥ U+1E25
        {2, "Al-Baqarah", 286, 1, 87},
        {3, "\xC4\x80li 'Imr\xC4\x81n", 200, 1, 89},
        {9, "At-Taubah", 129, 1, 113},
        {13, "Ar-Ra'd", 43, 0, 96},
        {20, "\xE1\xB9\xAC\xC4\x81h\xC4\x81", 135, 0, 45},
        {26, "Asy-Syu'ar\xC4\x81", 227, 0, 47},
        {34, "Saba`", 54, 0, 58},
        {51, "A\xC5\xBC-\xC5\xBB\xC4\x81riy\xC4\x81t", 60, 0, 67},
        {55, "Ar-Rahm\xC4\x81n", 78, 0, 97},
        {78, "An-Naba`", 40, 0, 80},
        {96, "Al-'Alaq", 19, 0, 1},
        {110, "An-Na\xE1\xB9\xA3r", 3, 1, 114},
        {113, "Al-Falaq", 5, 1, 20},
        {114, "An-N\xC4\x81s", 6, 1, 21},
    };
    for (const Case& c : cases) {
        const SurahEntity& record = surah(c.number);
        EXPECT_EQ(record.name, c.name) << c.number;
        EXPECT_EQ(record.ayahCount, c.ayahCount) << c.number;
        EXPECT_EQ(record.revelationPlace, c.place) << c.number;
        EXPECT_EQ(record.revelationOrder, c.order) << c.number;
    }
}

TEST(QuranTablesTest, JuzListsOfKnownSurahs) {
    struct Case {
        int number;
        std::vector<int32_t> juz;
        std::vector<int32_t> firstAyahs;
    };
    const Case cases[] = {
        {1, {1}, {1}},          {2, {1, 2, 3}, {1, 142, 253}}, {3, {3, 4}, {1, 92}},
        {15, {13, 14}, {1, 2}}, {18, {15, 16}, {1, 75}},       {36, {22, 23}, {1, 22}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(surah(c.number).juzList, c.juz) << c.number;
        EXPECT_EQ(surah(c.number).juzFirstAyahs, c.firstAyahs) << c.number;
    }
    for (int number = 78; number <= 114; ++number) {
        EXPECT_EQ(surah(number).juzList, std::vector<int32_t>{30}) << number;
        EXPECT_EQ(surah(number).juzFirstAyahs, std::vector<int32_t>{1}) << number;
    }
}

// Walking every ayah in reading order, the juz never falls and rises by one exactly at the 30
// ayat that open a juz, which are also what getFirstAyatInJuzz answers.
TEST(QuranTablesTest, JuzLookupsAgreeOverTheWholeQuran) {
    int previousJuz = 0;
    std::vector<AyahPosition> juzStarts;
    for (int number = 1; number <= 114; ++number) {
        const SurahEntity& record = surah(number);
        ASSERT_EQ(record.juzList.size(), record.juzFirstAyahs.size());
        ASSERT_FALSE(record.juzFirstAyahs.empty());
        EXPECT_EQ(record.juzFirstAyahs.front(), 1);
        EXPECT_TRUE(std::is_sorted(record.juzList.begin(), record.juzList.end()));
        for (int ayah = 1; ayah <= record.ayahCount; ++ayah) {
            const int juz = tables().getJuzzNumber2(number, ayah);
            const bool opens = tables().isFirstAyyahInJuzz(number, ayah);
            EXPECT_EQ(opens, juz == previousJuz + 1) << number << ":" << ayah;
            EXPECT_TRUE(juz == previousJuz || juz == previousJuz + 1) << number << ":" << ayah;
            if (opens) {
                juzStarts.push_back({number, ayah});
            }
            previousJuz = juz;
        }
    }
    EXPECT_EQ(previousJuz, 30);
    ASSERT_EQ(juzStarts.size(), 30u);
    for (int juz = 1; juz <= 30; ++juz) {
        EXPECT_EQ(tables().getFirstAyatInJuzz(juz), juzStarts[static_cast<size_t>(juz - 1)]) << juz;
    }
}

TEST(QuranTablesTest, JuzLookupExamples) {
    struct Case {
        int surah, ayah, juz;
        bool opens;
    };
    const Case cases[] = {
        {1, 1, 1, true},
        {2, 1, 1, false},
        {2, 141, 1, false},
        {2, 142, 2, true},
        {2, 143, 2, false},
        {2, 0, -1, false},
        {2, 300, 3, false},
        {15, 1, 13, false},
        {15, 2, 14, true},
        {17, 1, 15, true},
        {18, 1, 15, false},
        {46, 1, 26, true},
        {78, 1, 30, true},
        {114, 6, 30, false},
        // Starts that other divisions place elsewhere.
        {3, 92, 4, true},
        {3, 93, 4, false},
        {5, 82, 6, false},
        {5, 83, 7, true},
        {9, 94, 11, true},
        {27, 60, 20, true},
        {29, 45, 21, true},
        {36, 22, 23, true},
        {36, 28, 23, false},
        // Surahs outside the map give the miss value.
        {0, 1, -1, false},
        {115, 1, -1, false},
        {-3, 1, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tables().getJuzzNumber2(c.surah, c.ayah), c.juz) << c.surah << ":" << c.ayah;
        EXPECT_EQ(tables().isFirstAyyahInJuzz(c.surah, c.ayah), c.opens) << c.surah << ":" << c.ayah;
    }
}

TEST(QuranTablesTest, FirstAyahOfJuz) {
    struct Case {
        int juz;
        AyahPosition start;
    };
    const Case cases[] = {{1, {1, 1}},   {2, {2, 142}}, {14, {15, 2}}, {20, {27, 60}},
                          {30, {78, 1}}, {0, {1, 1}},   {31, {1, 1}},  {-1, {1, 1}}};
    for (const Case& c : cases) {
        const AyahPosition start = tables().getFirstAyatInJuzz(c.juz);
        EXPECT_EQ(start.surah, c.start.surah) << c.juz;
        EXPECT_EQ(start.ayah, c.start.ayah) << c.juz;
    }
}

TEST(QuranTablesTest, PagesAscendInsideTheirSurahs) {
    const auto& pages = tables().pageList;
    ASSERT_EQ(pages.size(), 604u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const PageEntity* page = pages[i];
        EXPECT_EQ(page->page, static_cast<int32_t>(i + 1));
        EXPECT_GE(page->start.ayah, 1) << page->page;
        EXPECT_LE(page->start.ayah, surah(page->start.surah).ayahCount) << page->page;
        if (i > 0) {
            EXPECT_LT(pages[i - 1]->start, page->start) << page->page;
        }
    }
    struct Case {
        int page;
        AyahPosition start;
    };
    const Case cases[] = {{1, {1, 1}},  {2, {2, 1}},    {3, {2, 6}},    {4, {2, 17}},     {49, {2, 283}},
                          {50, {3, 1}}, {262, {15, 1}}, {582, {78, 1}}, {600, {100, 11}}, {604, {112, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(pages[static_cast<size_t>(c.page - 1)]->start, c.start) << c.page;
    }
}

TEST(QuranTablesTest, RukuEndsAscendInsideTheirSurahs) {
    const auto& ends = tables().rukuEnds;
    ASSERT_EQ(ends.size(), 544u);
    std::set<int> surahsWithRuku;
    std::vector<AyahPosition> shortOfSurahEnd;
    for (size_t i = 0; i < ends.size(); ++i) {
        EXPECT_GE(ends[i].ayah, 1);
        EXPECT_LE(ends[i].ayah, surah(ends[i].surah).ayahCount) << i;
        if (i > 0) {
            EXPECT_LT(ends[i - 1], ends[i]) << i;
        }
        surahsWithRuku.insert(ends[i].surah);
        const bool lastOfSurah = i + 1 == ends.size() || ends[i + 1].surah != ends[i].surah;
        if (lastOfSurah && ends[i].ayah != surah(ends[i].surah).ayahCount) {
            shortOfSurahEnd.push_back(ends[i]);
        }
    }
    EXPECT_EQ(surahsWithRuku.size(), 114u);
    const std::vector<AyahPosition> expected{{20, 128}, {33, 68}, {51, 59}, {54, 54}, {71, 20}};
    EXPECT_EQ(shortOfSurahEnd, expected);
    EXPECT_EQ(ends.front(), (AyahPosition{1, 7}));
    EXPECT_EQ(ends.back(), (AyahPosition{114, 6}));
}

TEST(QuranTablesTest, RukuIndexKeepsTheKhatamRule) {
    struct Case {
        int surah, firstAyah, lastAyah, index;
    };
    const Case cases[] = {
        {1, 1, 7, 1},
        {2, 1, 6, 2},
        {2, 7, 19, 1},
        {2, 20, 28, 2},
        {2, 29, 38, 3},
        {2, 39, 39, 4},
        {108, 2, 2, 538},
        {108, 3, 3, 537},
        {113, 5, 5, 542},
        {114, 1, 5, 0},
        // The last entry has no next end to stay below: the last ayah gets the last entry.
        {114, 6, 6, 543},
        {0, 1, 10, 0},
        {115, 1, 10, 0},
    };
    for (const Case& c : cases) {
        for (int ayah = c.firstAyah; ayah <= c.lastAyah; ++ayah) {
            EXPECT_EQ(tables().getRukuIndex(c.surah, ayah), c.index) << c.surah << ":" << ayah;
        }
    }
}

TEST(QuranTablesTest, RukuIndexStaysInsideTheTableForEveryAyah) {
    for (int number = 1; number <= 114; ++number) {
        for (int ayah = 0; ayah <= surah(number).ayahCount + 1; ++ayah) {
            const int index = tables().getRukuIndex(number, ayah);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 544);
        }
    }
}

TEST(QuranTablesTest, SajdahAyahs) {
    const std::vector<AyahPosition> expected{{7, 206}, {13, 15}, {16, 50}, {17, 109}, {19, 58},
                                             {22, 18}, {22, 77}, {25, 60}, {27, 26},  {32, 15},
                                             {38, 24}, {41, 38}, {53, 62}, {84, 21},  {96, 19}};
    EXPECT_EQ(std::vector<AyahPosition>(tables().sajdahAyahs.begin(), tables().sajdahAyahs.end()), expected);
    int sajdahCount = 0;
    for (int number = 1; number <= 114; ++number) {
        for (int ayah = 1; ayah <= surah(number).ayahCount; ++ayah) {
            sajdahCount += tables().isAyatSajdah(number, ayah) ? 1 : 0;
        }
    }
    EXPECT_EQ(sajdahCount, 15);
    const std::pair<AyahPosition, bool> cases[] = {{{7, 206}, true},  {{22, 18}, true},  {{22, 77}, true},
                                                   {{96, 19}, true},  {{7, 205}, false}, {{22, 78}, false},
                                                   {{206, 7}, false}, {{0, 0}, false}};
    for (const auto& [position, sajdah] : cases) {
        EXPECT_EQ(tables().isAyatSajdah(position.surah, position.ayah), sajdah)
            << position.surah << ":" << position.ayah;
    }
}

TEST(QuranTablesTest, SearchKeysAreDistinctLowerCaseAscii) {
    const auto& keys = tables().surahSearchKeys;
    ASSERT_EQ(keys.size(), 114u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 114u);
    for (const std::string& key : keys) {
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << key;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(tables().getSurahIndexFromKey(keys[i]), static_cast<int32_t>(i + 1)) << keys[i];
    }
}

TEST(QuranTablesTest, SurahFromTypedName) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"FATIHAH", 1},
        {"Al-Baqarah", 2},
        {"al baqarah", 2},
        {"ali imran", 3},
        {"surah Al-Kahf", 18},  // the hyphen step leaves "Kahf"
        {"yasin", 36},
        {"ya sin", 0},
        {"hujurat", 0},
        {"hujarat", 49},
        {"nas", 114},
        {"An-Nas", 114},
        {"al  baqarah", 0},  // the second piece is empty
        {"baqarah 2", 0},
        {"al-", 0},     // one piece only: the text keeps its hyphen
        {"baqara", 0},  // a prefix never matches
        {"baqarahh", 0},
        {" baqarah", 2},
        {"-", 0},
    };
    for (const auto& [key, number] : cases) {
        EXPECT_EQ(tables().getSurahIndexFromKey(key), number) << '"' << key << '"';
    }
}

}  // namespace
