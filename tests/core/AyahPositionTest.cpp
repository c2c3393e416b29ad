#include "core/AyahPosition.h"

#include "core/QuranMetadata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Real lengths where the cases look (1, 2, 113, 114); ten ayat for every other surah.
class Lengths : public QuranMetadata {
public:
    std::string surahName(int) const override { return ""; }
    int ayahCount(int surah) const override {
        switch (surah) {
            case 1:
                return 7;
            case 2:
                return 286;
            case 113:
                return 5;
            case 114:
                return 6;
            default:
                return surah >= 1 && surah <= 114 ? 10 : 0;
        }
    }
    bool hasTranslation(int) const override { return false; }
};

using Maybe = std::optional<AyahPosition>;

TEST(AyahPositionTest, CheckedKeepsOnlyPositionsTheQuranHas) {
    const Lengths quran;
    struct Case {
        int surah, ayah;
        bool valid;
    };
    const Case cases[] = {
        {1, 1, true},    {1, 7, true},   {1, 8, false},   {1, 0, false},  {0, 1, false},
        {115, 1, false}, {114, 6, true}, {114, 7, false}, {2, -1, false}, {-2, 3, false},
    };
    for (const Case& c : cases) {
        const Maybe position = AyahPosition::checked(c.surah, c.ayah, quran);
        EXPECT_EQ(position.has_value(), c.valid) << c.surah << ":" << c.ayah;
        EXPECT_EQ(AyahPosition({c.surah, c.ayah}).isValid(quran), c.valid) << c.surah << ":" << c.ayah;
        if (position) {
            EXPECT_EQ(*position, (AyahPosition{c.surah, c.ayah}));
        }
    }
}

TEST(AyahPositionTest, NextAndPreviousCrossSurahsAndStopAtTheEnds) {
    const Lengths quran;
    struct Case {
        AyahPosition from;
        Maybe next, previous;
    };
    const Case cases[] = {
        {{1, 1}, AyahPosition{1, 2}, std::nullopt},
        {{1, 7}, AyahPosition{2, 1}, AyahPosition{1, 6}},
        {{2, 1}, AyahPosition{2, 2}, AyahPosition{1, 7}},
        {{3, 1}, AyahPosition{3, 2}, AyahPosition{2, 286}},
        {{113, 5}, AyahPosition{114, 1}, AyahPosition{113, 4}},
        {{114, 1}, AyahPosition{114, 2}, AyahPosition{113, 5}},
        {{114, 6}, std::nullopt, AyahPosition{114, 5}},
        // A position the Quran does not have goes nowhere.
        {{1, 8}, std::nullopt, std::nullopt},
        {{115, 1}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.next(quran), c.next) << c.from.surah << ":" << c.from.ayah;
        EXPECT_EQ(c.from.previous(quran), c.previous) << c.from.surah << ":" << c.from.ayah;
    }
}

TEST(AyahPositionTest, WalkingForwardVisitsEveryAyahOnceInOrder) {
    const Lengths quran;
    int steps = 0;
    int expected = 0;
    for (int surah = 1; surah <= 114; ++surah) {
        expected += quran.ayahCount(surah);
    }
    Maybe position = AyahPosition{1, 1};
    AyahPosition last = *position;
    while (position) {
        ++steps;
        EXPECT_EQ(position->previous(quran).value_or(AyahPosition{}), steps == 1 ? AyahPosition{} : last);
        EXPECT_TRUE(steps == 1 || last < *position);
        last = *position;
        position = position->next(quran);
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(last, (AyahPosition{114, 6}));
}

TEST(AyahPositionTest, OrdersBySurahThenAyah) {
    std::vector<AyahPosition> positions = {{2, 10}, {1, 7}, {2, 9}, {10, 1}, {2, 100}};
    std::sort(positions.begin(), positions.end());
    const std::vector<AyahPosition> expected = {{1, 7}, {2, 9}, {2, 10}, {2, 100}, {10, 1}};
    EXPECT_EQ(positions, expected);
}

}  // namespace
