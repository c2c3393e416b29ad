/*
 * Checks Gregorian month lengths and day moves against the chrono calendar over two centuries,
 * then a few moves worked by hand. The remaining tests cover the month texts, which go through a
 * caller's lookup, and today's date, which is read from the engine clock.
 */
#include "prayer/KalenderMasehi.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

TEST(KalenderMasehi, MonthLengthsAgreeWithTheChronoCalendarFrom1900To2100) {
    // The range takes in 1900 and 2100, whose February has 28 days, and 2000, whose February has
    // 29, so both sides of the century rule are covered.
    for (int year = 1900; year <= 2100; ++year) {
        for (unsigned month = 1; month <= 12; ++month) {
            const auto last = year_month_day_last{std::chrono::year(year), month_day_last{std::chrono::month(month)}};
            ASSERT_EQ(KalenderMasehi::TotalDaysInMonth(static_cast<int>(month), year),
                      static_cast<int>(static_cast<unsigned>(last.day())))
                << year << "-" << month;
        }
    }
    // A month number outside 1 to 12 gives 30.
    EXPECT_EQ(KalenderMasehi::TotalDaysInMonth(13, 2024), 30);
    EXPECT_EQ(KalenderMasehi::TotalDaysInMonth(0, 2024), 30);
}

TEST(KalenderMasehi, EveryDayFrom1900To2100MovesLikeSysDays) {
    const sys_days first = std::chrono::year(1900) / January / 1;
    const sys_days last = std::chrono::year(2100) / December / 31;
    KalenderMasehi walker(1, 1, 1900);
    for (sys_days day = first; day <= last; day += days(1)) {
        const year_month_day expected{day};
        ASSERT_EQ(walker.day, static_cast<int>(static_cast<unsigned>(expected.day())));
        ASSERT_EQ(walker.month, static_cast<int>(static_cast<unsigned>(expected.month())));
        ASSERT_EQ(walker.year, static_cast<int>(expected.year()));
        // Long moves in both directions land where chrono says, from every day of the range.
        for (int step : {-400, -60, -29, -28, -1, 1, 28, 29, 45, 366}) {
            // addDay changes the object in place, so the long moves run on a copy and the walker
            // advances by exactly one day per pass. From 1 January 1900 a step of -400 lands on 27
            // November 1898, so targets also leave the tested range.
            KalenderMasehi moved = walker.copy();
            moved.addDay(step);
            const year_month_day target{day + days(step)};
            ASSERT_EQ(moved.day, static_cast<int>(static_cast<unsigned>(target.day()))) << step;
            ASSERT_EQ(moved.month, static_cast<int>(static_cast<unsigned>(target.month()))) << step;
            ASSERT_EQ(moved.year, static_cast<int>(target.year())) << step;
        }
        walker.addDay(1);
    }
}

TEST(KalenderMasehi, WorkedMoves) {
    KalenderMasehi newYear(31, 12, 2024);
    // addDay moves only the date: weekday keeps the 2 set here although the day has changed, so it
    // can't be relied on after a move.
    newYear.weekday = 2;
    newYear.addDay(1);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{newYear.day, newYear.month, newYear.year}), (std::array{1, 1, 2025}));
    EXPECT_EQ(newYear.weekday, 2);
    KalenderMasehi leap(1, 3, 2024);
    leap.addDay(-1);
    EXPECT_EQ((std::array{leap.day, leap.month, leap.year}), (std::array{29, 2, 2024}));
    KalenderMasehi sixty(1, 1, 2023);
    // January has 31 days and February 2023 has 28, so 59 days lead to 1 March and the 60th to 2
    // March.
    sixty.addDay(60);
    EXPECT_EQ((std::array{sixty.day, sixty.month, sixty.year}), (std::array{2, 3, 2023}));
    KalenderMasehi unchanged(15, 6, 2025);
    unchanged.addDay(0);
    EXPECT_EQ(unchanged.day, 15);
}

TEST(KalenderMasehi, TextsUseTheGregorianMonthKeys) {
    // Marks every key except gmonth1 with a question mark. Month 13 must come back without that
    // mark, which shows that no lookup was made for it.
    const TextLookup names = [](const std::string& key) {
        return key == "gmonth1" ? std::string("Januari") : "?" + key;
    };
    EXPECT_EQ(KalenderMasehi(5, 1, 2025).toString(names), "5 Januari 2025");
    EXPECT_EQ(KalenderMasehi(5, 1, 2025).toStringDayMonth(names), "5 Januari");
    EXPECT_EQ(KalenderMasehi::MonthName(8, names), "?gmonth8");
    EXPECT_EQ(KalenderMasehi::MonthName(13, names), "");
}

TEST(KalenderMasehi, TodayFollowsTheEngineClock) {
    engine::LocalDateTime local;
    local.year = 2024;
    local.month = 8;
    local.day = 17;
    local.hour = 9;
    local.utcOffsetMinutes = 420;
    engine::Clock::setLocalNow(local);
    const KalenderMasehi today = KalenderMasehi::today();
    // Weekdays count from 0 for Sunday, so Saturday is 6.
    EXPECT_EQ(today.weekday, 6);  // 17 August 2024 was a Saturday
    EXPECT_TRUE(today.isToday());
    EXPECT_FALSE(KalenderMasehi(18, 8, 2024).isToday());
    const TextLookup keys = [](const std::string& key) { return key; };
    EXPECT_EQ(KalenderMasehi::TodayString(keys), "gmonth8 2024");
    engine::Clock::reset();
}

}  // namespace
