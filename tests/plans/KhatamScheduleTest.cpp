/*
 * Checks how the Quran is split into daily portions: the fixed 30-day plan, splits by ruku for
 * other day counts and starts, and re-planning after a day's end has moved. The main tool is
 * expectCoversToTheEnd, which walks a schedule day by day and requires it to run without gap or
 * overlap to 114:6. It finds the next ayah from the ayah counts alone, so it does not lean on the
 * schedule's own stepping. Tests with worked numbers pin exact ends, and a sweep over each start
 * ayah covers the rest.
 */
#include "plans/KhatamSchedule.h"

#include "plans/QuranFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using Position = std::pair<int, int>;

// The schedule is built from the fixture's ruku ends and ayah counts, and positions are compared
// as (surah, ayah) pairs, whose built-in order is reading order.
class KhatamScheduleTest : public ::testing::Test {
protected:
    KhatamSchedule schedule{QuranFixture::kRukuEnds, QuranFixture::kAyahCounts};

    // The ayah after a position, counted from the ayah counts alone.
    static Position after(Position position) {
        // Surahs count from 1 and the table from 0. After 114:6 this gives 115:1, unlike
        // getNextSurah, which stays at 114:6; the walk below never compares that last value.
        if (position.second < QuranFixture::kAyahCounts[static_cast<size_t>(position.first) - 1]) {
            return {position.first, position.second + 1};
        }
        return {position.first + 1, 1};
    }

    // Days run in order, each from the ayah after the previous day's end, never reversed, and the
    // last ends at 114:6; the first starts at the given ayah.
    static void expectCoversToTheEnd(const std::vector<KhatamTask>& tasks, Position start, int dayOffset,
                                     const std::string& context) {
        ASSERT_FALSE(tasks.empty()) << context;
        Position expectedStart = start;
        for (size_t i = 0; i < tasks.size(); ++i) {
            const KhatamTask& task = tasks[i];
            const Position from{task.fromSurah, task.fromAyah};
            const Position to{task.toSurah, task.toAyah};
            // A fatal check, because after one wrong start the expected starts of later days would
            // mean nothing.
            ASSERT_EQ(from, expectedStart) << context << " day " << i;
            ASSERT_LE(from, to) << context << " day " << i;
            ASSERT_EQ(task.dayNumber, dayOffset + static_cast<int>(i) + 1) << context;
            // Day numbers count from 1 but keys from 0: with offset 5 the first day is number 6
            // and has the key "finishing-5".
            ASSERT_EQ(task.taskKey, "finishing-" + std::to_string(dayOffset + static_cast<int>(i))) << context;
            // A new day is unread, so its last position is its own first ayah.
            ASSERT_EQ(Position(task.lastSurah, task.lastAyah), from) << context;
            ASSERT_FALSE(task.finish);
            expectedStart = after(to);
        }
        EXPECT_EQ(Position(tasks.back().toSurah, tasks.back().toAyah), Position(114, 6)) << context;
    }
};

TEST_F(KhatamScheduleTest, ThirtyDaysFromTheStartIsTheFixedPlan) {
    // The offset is 0 and the last argument is the group id, which is 0 when left out.
    const auto tasks = schedule.calculateKhatamSchedule(30, 0, 1, 1, 77);
    ASSERT_EQ(tasks.size(), 30u);
    EXPECT_EQ(Position(tasks[0].toSurah, tasks[0].toAyah), Position(2, 141));
    EXPECT_EQ(Position(tasks[2].toSurah, tasks[2].toAyah), Position(3, 91));
    EXPECT_EQ(Position(tasks[12].toSurah, tasks[12].toAyah), Position(15, 1));
    EXPECT_EQ(Position(tasks[29].fromSurah, tasks[29].fromAyah), Position(78, 1));
    EXPECT_EQ(Position(tasks[29].toSurah, tasks[29].toAyah), Position(114, 6));
    for (size_t i = 0; i < tasks.size(); ++i) {
        // The fixed plan's keys start at "finishing-1", one higher than those of a ruku split,
        // which is why expectCoversToTheEnd is not used here.
        EXPECT_EQ(tasks[i].taskKey, "finishing-" + std::to_string(i + 1));
        EXPECT_EQ(tasks[i].dayNumber, static_cast<int>(i) + 1);
        EXPECT_EQ(tasks[i].groupId, 77);
        EXPECT_EQ(tasks[i].taskType, "Finishing");
        if (i > 0) {
            EXPECT_EQ(Position(tasks[i].fromSurah, tasks[i].fromAyah),
                      after({tasks[i - 1].toSurah, tasks[i - 1].toAyah}));
        }
    }
}

TEST_F(KhatamScheduleTest, WorkedRukuSplits) {
    // A day ends only at a ruku end, so the count can fall short of the days asked for. From 100:1
    // there are 15 rukus, one for each surah; day 1 takes two of them, up to 101:11, and the other
    // 13 get a day each, which makes 14 for the 1000 asked. 0 days is handled as 1.
    const struct {
        int days, offset, surah, ayah;
        size_t count;
        Position firstEnd;
    } cases[] = {
        {30, 1, 1, 1, 30, {2, 176}},  // an offset makes it a ruku split, not the fixed plan
        {60, 0, 1, 1, 60, {2, 103}},  // c 1, n 543, q 9, r 3: day 1 ends at entry 11
        {2, 0, 1, 1, 2, {22, 10}},        {1, 0, 1, 1, 1, {114, 6}},
        {0, 0, 1, 1, 1, {114, 6}},        {300, 0, 1, 1, 299, {2, 29}},  // q 1: one day fewer than asked
        {1000, 0, 100, 1, 14, {101, 11}},
    };
    for (const auto& c : cases) {
        const std::string context =
            std::to_string(c.days) + " days from " + std::to_string(c.surah) + ":" + std::to_string(c.ayah);
        const auto tasks = schedule.calculateKhatamSchedule(c.days, c.offset, c.surah, c.ayah);
        ASSERT_EQ(tasks.size(), c.count) << context;
        EXPECT_EQ(Position(tasks[0].toSurah, tasks[0].toAyah), c.firstEnd) << context;
        EXPECT_EQ(tasks[0].groupId, 0);
        expectCoversToTheEnd(tasks, {c.surah, c.ayah}, c.offset, context);
    }
    const auto twoDays = schedule.calculateKhatamSchedule(2, 0, 1, 1);
    EXPECT_EQ(Position(twoDays[1].fromSurah, twoDays[1].fromAyah), Position(22, 11));
    // More days than rukus leaves one ruku to a day at the end, so the last day is surah 114
    // alone.
    const auto thousand = schedule.calculateKhatamSchedule(1000, 0, 100, 1);
    EXPECT_EQ(Position(thousand.back().fromSurah, thousand.back().fromAyah), Position(114, 1));
}

// Covers 6236 starts with seven day counts each. The counts go from a single day to more days than
// there are rukus, so both very long days and short plans come up.
TEST_F(KhatamScheduleTest, EveryStartAyahGivesContiguousDaysToTheEnd) {
    for (int surah = 1; surah <= 114; ++surah) {
        for (int ayah = 1; ayah <= QuranFixture::kAyahCounts[static_cast<size_t>(surah) - 1]; ++ayah) {
            for (int days : {1, 3, 7, 30, 100, 544, 1000}) {
                // 30 days from 1:1 is the fixed plan, with its own keys and test.
                if (surah == 1 && ayah == 1 && days == 30) {
                    continue;
                }
                const std::string context =
                    std::to_string(days) + " days from " + std::to_string(surah) + ":" + std::to_string(ayah);
                const auto tasks = schedule.calculateKhatamSchedule(days, 0, surah, ayah);
                // The schedule may give fewer days than asked for, but never more.
                ASSERT_LE(tasks.size(), static_cast<size_t>(days < 1 ? 1 : days)) << context;
                expectCoversToTheEnd(tasks, {surah, ayah}, 0, context);
                // A fatal failure in the helper returns from the helper only. Without this check
                // the loops would go on and repeat the failure for thousands of schedules.
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST_F(KhatamScheduleTest, StartsWithoutALookUpAnswerStillGiveForwardDays) {
    // Past a surah's last ruku end, in surah 114, and the last ayah itself.
    const struct {
        int surah, ayah;
        Position firstEnd;
    } cases[] = {{80, 30, {83, 36}}, {114, 3, {114, 6}}, {114, 6, {114, 6}}, {71, 20, {72, 28}}};
    // From 114:3 and 114:6 there is no later ruku end than 114:6, so the plan is a single day,
    // down to one ayah for the last.
    for (const auto& c : cases) {
        const auto tasks = schedule.calculateKhatamSchedule(30, 0, c.surah, c.ayah);
        ASSERT_FALSE(tasks.empty());
        EXPECT_EQ(Position(tasks[0].toSurah, tasks[0].toAyah), c.firstEnd) << c.surah << ":" << c.ayah;
        expectCoversToTheEnd(tasks, {c.surah, c.ayah}, 0, std::to_string(c.surah) + ":" + std::to_string(c.ayah));
    }
    // Many days from just past a ruku end: the end before the start is left out.
    const auto tasks = schedule.calculateKhatamSchedule(600, 0, 2, 8);
    EXPECT_EQ(Position(tasks[0].toSurah, tasks[0].toAyah), Position(2, 20));
}

TEST_F(KhatamScheduleTest, RukuLookUp) {
    const struct {
        int surah, ayah, index;
    } cases[] = {{1, 1, 1}, {2, 1, 2},    {2, 8, 1},   {2, 7, 1},   {2, 20, 2},
                 {1, 7, 1}, {20, 129, 0}, {114, 1, 0}, {114, 6, 0}, {100, 1, 530}};
    // 0 means that no entry was found, as for 20:129 and for all of surah 114. Callers that need a
    // usable entry go through startRukuIndex.
    for (const auto& c : cases) {
        EXPECT_EQ(schedule.getRukuIndex(c.surah, c.ayah), c.index) << c.surah << ":" << c.ayah;
    }
    // Where the look-up answers 0, this falls back to a real entry: the last one, 543, for surah
    // 114, and for 20:129 the entry that ends just before it, at 20:128.
    EXPECT_EQ(schedule.startRukuIndex(114, 6), 543);
    EXPECT_EQ(schedule.startRukuIndex(114, 1), 543);
    const AyahPosition end = QuranFixture::kRukuEnds[static_cast<size_t>(schedule.startRukuIndex(20, 129))];
    EXPECT_EQ(Position(end.surah, end.ayah), Position(20, 128));
}

TEST_F(KhatamScheduleTest, NextAyah) {
    // The step is one ayah, and the surah changes only at its end: 2:286 goes to 3:1. The last
    // ayah answers itself, so a loop that steps with this needs its own test for the end.
    EXPECT_EQ(schedule.getNextSurah(2, 286), (AyahPosition{3, 1}));
    EXPECT_EQ(schedule.getNextSurah(114, 6), (AyahPosition{114, 6}));
    EXPECT_EQ(schedule.getNextSurah(20, 128), (AyahPosition{20, 129}));
    EXPECT_EQ(schedule.getNextSurah(1, 7), (AyahPosition{2, 1}));
}

TEST_F(KhatamScheduleTest, NewPlanHoldsTheSchedule) {
    const KhatamPlan plan = schedule.newPlan(5, "Ramadan", 10, 2, 1);
    EXPECT_EQ(plan.groupId, 5);
    EXPECT_EQ(plan.taskGroupType, "Finishing");
    EXPECT_EQ(plan.taskGroupName, "Ramadan");
    // From 2:1 there are enough rukus for ten days, so here the count is the one asked for.
    EXPECT_EQ(plan.entityList.size(), 10u);
    expectCoversToTheEnd(plan.entityList, {2, 1}, 0, "new plan");
}

TEST_F(KhatamScheduleTest, ReplanKeepsEarlierDaysAndSpreadsTheRest) {
    KhatamPlan plan = schedule.newPlan(1, "plan", 20, 1, 1);
    ASSERT_EQ(plan.entityList.size(), 20u);
    // A copy, because replan changes the plan in place.
    const auto before = plan.entityList;
    // The day is given by its index from 0, so 4 is the fifth day, and its new end is 9:10.
    ASSERT_TRUE(schedule.replan(plan, 4, 9, 10));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.entityList[i].toAyah, before[i].toAyah);
        EXPECT_EQ(plan.entityList[i].toSurah, before[i].toSurah);
    }
    EXPECT_EQ(Position(plan.entityList[4].toSurah, plan.entityList[4].toAyah), Position(9, 10));
    // The days after the moved one are checked as a schedule of their own: they start at 9:11, and
    // with offset 5 their numbers go from 6 to 20.
    const std::vector<KhatamTask> rest(plan.entityList.begin() + 5, plan.entityList.end());
    EXPECT_EQ(rest.size(), 15u);
    expectCoversToTheEnd(rest, {9, 11}, 5, "re-plan");
}

TEST_F(KhatamScheduleTest, ReplanEdgeCases) {
    KhatamPlan plan = schedule.newPlan(1, "plan", 10, 1, 1);
    const auto original = plan.entityList;
    // The same end changes nothing.
    EXPECT_FALSE(schedule.replan(plan, 2, original[2].toSurah, original[2].toAyah));
    EXPECT_EQ(plan.entityList.size(), original.size());
    // An end before the day's start, or outside the Quran, changes nothing.
    EXPECT_FALSE(schedule.replan(plan, 2, 1, 1));
    EXPECT_FALSE(schedule.replan(plan, 2, 200, 1));
    // Surah 2 has 286 ayahs, so 287 is just past its end.
    EXPECT_FALSE(schedule.replan(plan, 2, 2, 287));
    EXPECT_EQ(plan.entityList.back().toSurah, 114);
    EXPECT_EQ(plan.entityList.size(), original.size());

    // Moving the last day's end earlier adds one day to the end of the Quran.
    KhatamPlan last = schedule.newPlan(1, "plan", 10, 1, 1);
    // 110:3 is the last ayah of its surah, so the added day starts at 111:1. It is number 11,
    // following on from the ten before it.
    ASSERT_TRUE(schedule.replan(last, last.entityList.size() - 1, 110, 3));
    ASSERT_EQ(last.entityList.size(), 11u);
    EXPECT_EQ(Position(last.entityList[10].fromSurah, last.entityList[10].fromAyah), Position(111, 1));
    EXPECT_EQ(last.entityList[10].dayNumber, 11);

    // Moving a day's end to 114:6 ends the plan there.
    KhatamPlan toEnd = schedule.newPlan(1, "plan", 10, 1, 1);
    // Index 3 is the fourth day. Nothing is left to read after it, so the six days behind it are
    // dropped.
    ASSERT_TRUE(schedule.replan(toEnd, 3, 114, 6));
    ASSERT_EQ(toEnd.entityList.size(), 4u);
    EXPECT_EQ(Position(toEnd.entityList[3].toSurah, toEnd.entityList[3].toAyah), Position(114, 6));

    // The plan has four days by now, so index 99 is refused before any day is looked at.
    EXPECT_FALSE(schedule.replan(toEnd, 99, 50, 1));
}

}  // namespace
