/*
 * Checks the rules that decide what a reading plan shows and allows: progress figures, which day
 * may be opened, marked or edited, where the list jumps to, and where a read position lands. The
 * rules take a plain list of tasks and, where ayahs are counted, the Quran tables. Two helpers
 * supply the lists: Plan runs the real schedule, for tests that need true ayah ranges, and Days
 * builds bare tasks where only finished marks and day numbers matter. Both own their tasks, so the
 * lists they hand out are valid only while the helper lives.
 */
#include "plans/KhatamRules.h"

#include "core/TaskEntity.h"
#include "plans/KhatamConversion.h"
#include "plans/QuranFixture.h"
#include "plans/TaskStoreFixture.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

using khatam::PlanProgress;

// A plan built by the schedule, held for the test.
struct Plan {
    // The group's reference is held here and given back in the destructor, so use a Plan where it
    // was built and do not copy it.
    Plan(int days, int surah, int ayah) : schedule(QuranFixture::kRukuEnds, QuranFixture::kAyahCounts) {
        group = toTaskGroup(schedule.newPlan(1, "Plan", days, surah, ayah));
    }
    ~Plan() { group->release(); }
    std::vector<TaskEntity*> days() const { return group->entityList.items(); }
    TaskEntity& day(size_t index) const { return *group->entityList[index]; }
    void finishFirst(size_t count) const {
        for (size_t i = 0; i < count; ++i)
            day(i).finish = true;
    }

    KhatamSchedule schedule;
    TaskGroupEntity* group = nullptr;
};

// Tasks with the given finished marks and day numbers, as a migrated plan may carry them.
struct Days {
    Days(std::initializer_list<bool> marks, int dayNumber) {
        for (bool mark : marks) {
            // Each task gets the same range, 1:1 to 1:7, because tests built on Days look at marks
            // and places, not at ayahs.
            auto* task = new TaskEntity("Finishing", 1, 1, 1, 7, mark, "", dayNumber);
            group.pushBack(task);
            // pushBack took its own reference, so after this the vector is the only owner.
            task->release();
        }
    }
    std::vector<TaskEntity*> list() const { return group.items(); }
    engine::RefVector<TaskEntity> group;
};

FixtureQuranTables quran;

TEST(KhatamRules, ProgressOfAFreshPlan) {
    Plan plan(30, 1, 1);  // day 1 is 1:1 to 2:141: 7 + 141 ayahs
    const PlanProgress progress = khatam::planProgress(plan.days(), quran);
    EXPECT_EQ(progress.dayIndex, 0);
    EXPECT_EQ(progress.dayCount, 30);
    EXPECT_EQ(progress.wholePercent, 0);
    EXPECT_EQ(progress.daysRemaining, 30);
    EXPECT_EQ(progress.todayTotal, 148);
    EXPECT_EQ(progress.todayRead, 0);
    EXPECT_EQ(progress.todayPercent, 0);
    EXPECT_FALSE(progress.done());
}

TEST(KhatamRules, ProgressWithFinishedDaysAndAPartReadDay) {
    Plan plan(30, 1, 1);
    plan.finishFirst(3);
    TaskEntity& today = plan.day(3);  // the fixed plan's day 4: 3:92 to 4:23 (109 + 23 ayahs)
    ASSERT_EQ(today.fromSurah, 3);
    ASSERT_EQ(today.fromAyah, 92);
    today.lastSurah = 3;
    // The last position is the next ayah to read and is not counted as read itself: 200 - 92 =
    // 108.
    today.lastAyah = 200;  // 3:92 .. 3:199 read: 108 ayahs
    const PlanProgress progress = khatam::planProgress(plan.days(), quran);
    EXPECT_EQ(progress.dayIndex, 3);
    EXPECT_EQ(progress.wholePercent, 10);  // (400 - 100) / 30
    EXPECT_EQ(progress.daysRemaining, 27);
    EXPECT_EQ(progress.todayTotal, 132);
    EXPECT_EQ(progress.todayRead, 108);
    // 108 of 132 is 81.8 percent, and the fraction is dropped.
    EXPECT_EQ(progress.todayPercent, 81);
}

TEST(KhatamRules, APlanFinishedAtTheLastAyahIsDone) {
    Plan plan(3, 110, 1);
    // The schedule may make fewer days than asked for, so the last index comes from the list and
    // not from the 3.
    const size_t last = plan.days().size() - 1;
    EXPECT_EQ(plan.day(last).toSurah, 114);
    EXPECT_EQ(plan.day(last).toAyah, 6);
    plan.finishFirst(last);
    EXPECT_EQ(khatam::planProgress(plan.days(), quran).daysRemaining, 1);
    // Reading up to 114:6 finishes the last day.
    EXPECT_EQ(khatam::takeReadPosition(plan.days(), {114, 6}), static_cast<int>(last));
    EXPECT_TRUE(plan.day(last).finish);
    const PlanProgress progress = khatam::planProgress(plan.days(), quran);
    EXPECT_TRUE(progress.done());
    EXPECT_EQ(progress.wholePercent, 100);
    EXPECT_EQ(progress.todayPercent, 100);
}

TEST(KhatamRules, DayRulesGoByPlaceNotByStoredDayNumber) {
    // Migrated plans carry day number 0 everywhere, or numbers past the list.
    for (int dayNumber : {0, 40}) {
        SCOPED_TRACE(dayNumber);
        const Days plan({true, false, false}, dayNumber);
        const auto days = plan.list();
        // Finished days and the first unfinished one can be opened. Index 3 is one past the list
        // and is refused, not read.
        EXPECT_TRUE(khatam::canOpenDay(days, 0));
        EXPECT_TRUE(khatam::canOpenDay(days, 1));
        EXPECT_FALSE(khatam::canOpenDay(days, 2));
        EXPECT_FALSE(khatam::canOpenDay(days, 3));
        EXPECT_FALSE(khatam::showsLastRead(days, 0));
        EXPECT_TRUE(khatam::showsLastRead(days, 1));
        EXPECT_FALSE(khatam::showsLastRead(days, 2));
        // Only a finished day whose follower is unfinished can be edited, so a change of its end
        // never disturbs a day already read.
        EXPECT_TRUE(khatam::canEditDay(days, 0));
        EXPECT_FALSE(khatam::canEditDay(days, 1));
    }
}

TEST(KhatamRules, DoneMarkToggles) {
    struct Case {
        std::initializer_list<bool> marks;
        size_t index;
        bool after;
    };
    // The mark lists stay valid in the loop because the arrays behind them live as long as cases
    // does.
    const Case cases[] = {
        {{false, false}, 0, true},  // mark
        {{true, false}, 0, false},  // unmark
        {{true, true}, 0, true},    // stays while the next day is done
        {{true, true, true, true, true}, 3, true},
        {{true, true}, 1, false},  // the last day unmarks
    };
    for (const Case& c : cases) {
        const Days plan(c.marks, 0);
        EXPECT_EQ(khatam::toggledFinish(plan.list(), c.index), c.after) << "index " << c.index;
    }
    // With every day finished, the last one has no follower and so is the one that can be edited.
    const Days lastFinished({true, true, true}, 0);
    EXPECT_TRUE(khatam::canEditDay(lastFinished.list(), 2));
    EXPECT_FALSE(khatam::canEditDay(lastFinished.list(), 1));
}

TEST(KhatamRules, JumpRow) {
    struct Case {
        int firstUnfinished, days, row;
    };
    // Worked rows: 10 - 7 = 3 for day index 8 of 10, and 10 - 5 = 5 for index 10 of 30. For index
    // 2 of 3 both sums are negative and the row is held at 0; an index of -1 gives row 0 too.
    const Case cases[] = {
        {8, 10, 3},                                        // near the end: n - 7
        {0, 10, 0}, {5, 10, 0}, {-1, 10, 0}, {10, 30, 5},  // in the middle: d - 5
        {0, 3, 0},  {2, 3, 0},  {-1, 3, 0},                // short plans never go below row 0
        {3, 6, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(khatam::jumpRow(c.firstUnfinished, c.days), c.row) << c.firstUnfinished << " of " << c.days;
    }
}

TEST(KhatamRules, PlanNamesCountCharactersNotBytes) {
    EXPECT_FALSE(khatam::isValidPlanName(""));
    EXPECT_FALSE(khatam::isValidPlanName("abc"));
    EXPECT_TRUE(khatam::isValidPlanName("abcd"));
    // The shortest valid name has four characters. A count of bytes would let this three-letter
    // name pass.
    EXPECT_FALSE(khatam::isValidPlanName("\u062E\u062A\u0645"));       // 3 letters, 6 bytes
    EXPECT_TRUE(khatam::isValidPlanName("\u062E\u062A\u0645\u0629"));  // 4 letters
}

TEST(KhatamRules, WidgetIndexMustNameAPlan) {
    // The index counts from 0 and must be below the number of plans, so 2 of 2 is refused, and
    // with no plans even 0 is.
    EXPECT_EQ(khatam::widgetPlanIndex(1, 2), 1u);
    EXPECT_EQ(khatam::widgetPlanIndex(0, 1), 0u);
    EXPECT_EQ(khatam::widgetPlanIndex(2, 2), std::nullopt);
    EXPECT_EQ(khatam::widgetPlanIndex(-1, 2), std::nullopt);
    EXPECT_EQ(khatam::widgetPlanIndex(0, 0), std::nullopt);
}

TEST(KhatamRules, ReadPositionGoesToTheFirstDayEndingAtOrAfterIt) {
    Plan plan(3, 112, 1);  // 112:1-4, 113:1-5, 114:1-6 or near it
    // The index is taken from the answer because the schedule makes two days here, not three:
    // 112:1 to 113:5 and 114:1 to 114:6. 113:2 therefore lands in the day at index 0.
    const int second = khatam::takeReadPosition(plan.days(), {113, 2});
    ASSERT_GE(second, 0);
    TaskEntity& day = plan.day(static_cast<size_t>(second));
    EXPECT_EQ(day.lastSurah, 113);
    EXPECT_EQ(day.lastAyah, 2);
    EXPECT_FALSE(day.finish);
    // Its end finishes it; a position past the Quran's end finds no day.
    EXPECT_EQ(khatam::takeReadPosition(plan.days(), {day.toSurah, day.toAyah}), second);
    EXPECT_TRUE(day.finish);
    EXPECT_EQ(khatam::takeReadPosition(plan.days(), {115, 1}), -1);
}

TEST(KhatamRules, AyahsBetween) {
    // Both ends count, so 1:1 to 1:7 is 7. A reversed range, or a surah number of 0, gives 0 and
    // not a negative figure.
    EXPECT_EQ(khatam::ayahsBetween({1, 1}, {1, 7}, quran), 7);
    EXPECT_EQ(khatam::ayahsBetween({1, 1}, {114, 6}, quran), 6236);
    EXPECT_EQ(khatam::ayahsBetween({2, 5}, {2, 4}, quran), 0);
    EXPECT_EQ(khatam::ayahsBetween({0, 1}, {2, 4}, quran), 0);
}

}  // namespace
