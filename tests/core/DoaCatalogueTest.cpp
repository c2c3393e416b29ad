/*
 * Pins down the list that generateDoa builds: a heading row for each group, followed by that
 * group's entries. The fixture fills the translation table with predictable texts, because
 * headings take their titles from the keys doa_1 to doa_26 while the list is built. One test walks
 * the whole list for its structure, one samples rows with exact ranges, and one rebuilds the list
 * after changing texts. The number parser leadingInt is tested separately and needs no fixture.
 */
#include "core/DoaCatalogue.h"

#include "CoreTestEnvironment.h"
#include "core/i18n.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

class DoaCatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        // The translation table is a singleton that outlives a test. Deleting it and clearing the
        // pointer makes the next getInstance build a new one; without the null it would hand out
        // freed memory.
        delete i18n::instance;
        i18n::instance = nullptr;
        for (int group = 1; group <= kDoaGroupCount; ++group) {
            i18n::getInstance()->setString("doa_" + std::to_string(group), "Kelompok " + std::to_string(group));
        }
    }
    void TearDown() override {
        // The same reset again, so the "Kelompok" titles do not reach tests that run later in this
        // process.
        delete i18n::instance;
        i18n::instance = nullptr;
    }

    CoreTestEnvironment environment;
};

TEST_F(DoaCatalogueTest, HeadingsAndEntriesComeGroupByGroup) {
    const engine::RefVector<DoaEntity> rows = GlobalVariables::getInstance()->generateDoa();
    // 221 is 26 headings plus the 195 entries that the table below adds up to.
    ASSERT_EQ(rows.size(), 221u);

    // Indexed by group - 1: group 1 has 17 entries, group 26 has 7.
    const int expectedEntries[kDoaGroupCount] = {17, 9,  29, 21, 9, 1, 8, 18, 8, 19, 5, 8, 9,
                                                 3,  10, 1,  1,  3, 2, 1, 1,  1, 1,  2, 1, 7};
    std::map<int, int> entriesOfGroup;
    int currentGroup = 0;
    int headings = 0;
    // Emptied at each heading, because a passage may appear in several groups but must not start
    // two entries of the same one.
    std::set<std::pair<int, int>> startsInGroup;
    for (DoaEntity* row : rows) {
        EXPECT_FALSE(row->isExpanded);
        EXPECT_FALSE(row->isLastChild);
        EXPECT_EQ(row->getReferenceCount(), 1u) << "the list holds the only reference";
        if (row->isHeader) {
            ++headings;
            // Compared before currentGroup moves on: the first heading must be 0 + 1, and a
            // skipped or repeated group fails at once.
            EXPECT_EQ(row->group, currentGroup + 1) << "headings run 1..26 without gaps";
            currentGroup = row->group;
            EXPECT_EQ(row->title, "Kelompok " + std::to_string(row->group));
            EXPECT_EQ(row->number, "0");
            EXPECT_EQ(row->surah, 0);
            EXPECT_EQ(row->fromAyah, 0);
            EXPECT_EQ(row->toAyah, 0);
            startsInGroup.clear();
            continue;
        }
        EXPECT_EQ(row->group, currentGroup) << row->title;
        // The number text is joined as it stands, leading blank included, so " 3a" gives "Dua #
        // 3a".
        EXPECT_EQ(row->title, "Dua #" + row->number);
        EXPECT_GE(row->surah, 1);
        EXPECT_LE(row->surah, 114);
        EXPECT_GE(row->fromAyah, 1);
        EXPECT_LE(row->fromAyah, row->toAyah) << row->surah << ":" << row->fromAyah;
        // insert reports false in second when the pair is already in the set, which is how a
        // duplicate start is found.
        EXPECT_TRUE(startsInGroup.insert({row->surah, row->fromAyah}).second)
            << "group " << row->group << " has two entries starting at " << row->surah << ":" << row->fromAyah;
        ++entriesOfGroup[row->group];
    }
    EXPECT_EQ(headings, kDoaGroupCount);
    for (int group = 1; group <= kDoaGroupCount; ++group) {
        EXPECT_EQ(entriesOfGroup[group], expectedEntries[group - 1]) << "group " << group;
    }
}

TEST_F(DoaCatalogueTest, ChosenRowsCarryTheirRangesAndNumberTexts) {
    const engine::RefVector<DoaEntity> rows = GlobalVariables::getInstance()->generateDoa();
    // The n-th entry (1-based) of a group.
    const auto entry = [&](int group, int place) -> const DoaEntity* {
        int seen = 0;
        for (DoaEntity* row : rows) {
            // The increment stands last in the condition, so headings and rows of other groups are
            // not counted.
            if (!row->isHeader && row->group == group && ++seen == place) {
                return row;
            }
        }
        return nullptr;
    };
    // The number text is not the place in the group: in group 1 the fifth entry is " 6" and the
    // seventh is " 5". Some texts have a leading blank and some, like "10", have none.
    const struct {
        int group;
        int place;
        const char* number;
        int surah, fromAyah, toAyah;
    } cases[] = {
        {1, 1, " 1", 1, 1, 1},      {1, 2, " 2", 2, 45, 46},     {1, 5, " 6", 2, 156, 156},  {1, 7, " 5", 3, 53, 53},
        {2, 3, " 3a", 10, 10, 10},  {2, 4, " 3b", 17, 108, 108}, {3, 10, "10", 21, 87, 87},  {3, 11, "11", 27, 62, 64},
        {3, 12, " 12", 28, 24, 24}, {6, 1, " 1", 14, 35, 35},    {10, 4, " 4a", 10, 21, 21}, {12, 8, " 7b", 50, 22, 22},
        {15, 9, " 8b", 23, 39, 39}, {26, 7, " 7", 23, 93, 94},
    };
    for (const auto& c : cases) {
        const DoaEntity* row = entry(c.group, c.place);
        ASSERT_NE(row, nullptr) << c.group << "/" << c.place;
        EXPECT_EQ(row->number, c.number) << c.group << "/" << c.place;
        EXPECT_EQ(row->surah, c.surah) << c.group << "/" << c.place;
        EXPECT_EQ(row->fromAyah, c.fromAyah) << c.group << "/" << c.place;
        EXPECT_EQ(row->toAyah, c.toAyah) << c.group << "/" << c.place;
    }
    EXPECT_EQ(entry(3, 10)->title, "Dua #10");
    EXPECT_EQ(entry(2, 3)->title, "Dua # 3a");
    const DoaEntity* last = rows.at(rows.size() - 1);
    EXPECT_EQ(last, entry(26, 7)) << "the catalogue ends with group 26's seventh entry";
}

TEST_F(DoaCatalogueTest, HeadingTitlesFollowTheLanguageAtBuildTime) {
    GlobalVariables* state = GlobalVariables::getInstance();
    i18n::getInstance()->setString("doa_7", "");
    const engine::RefVector<DoaEntity> before = state->generateDoa();
    i18n::getInstance()->setString("doa_1", "Pujian kepada Allah");
    const engine::RefVector<DoaEntity> after = state->generateDoa();

    EXPECT_EQ(before.at(0)->title, "Kelompok 1") << "a built list keeps its titles";
    EXPECT_EQ(after.at(0)->title, "Pujian kepada Allah");
    // Both lists are still alive here, so equal addresses could only mean a shared row, not reused
    // memory.
    EXPECT_NE(before.at(0), after.at(0)) << "no row is shared between two builds";
    for (const DoaEntity* row : after) {
        if (row->isHeader && row->group == 7) {
            EXPECT_EQ(row->title, "") << "a missing key gives an empty title, the row stays";
        }
    }
}

TEST(LeadingIntTest, ReadsTheDigitsAfterLeadingBlanks) {
    // Reading stops at the first character that is not a digit, so " 7b2" gives 7 and not 72. Text
    // without leading digits gives 0, the same result as "0", so a caller cannot tell the two
    // apart.
    const std::pair<const char*, int> cases[] = {
        {" 3a", 3}, {" 3b", 3}, {"10", 10}, {" 10", 10}, {" 17", 17},  {"0", 0},
        {"", 0},    {"   ", 0}, {"a1", 0},  {" 7b2", 7}, {"12 3", 12},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(leadingInt(text), value) << "'" << text << "'";
    }
}

}  // namespace
