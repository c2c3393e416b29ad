/*
 * Checks the date arithmetic of the month view: the weekday of a month's first day is counted from
 * a known today, the cells are laid out from that weekday, and the arrows move between months.
 * Weekdays run from 0 for Sunday to 6 for Saturday.
 */
#include "prayer/CalendarGrid.h"

#include <gtest/gtest.h>

namespace {

using calendar_grid::ShownMonth;

// The weekday is given by the caller, so it must fit the date.
KalenderMasehi day(int d, int m, int y, int weekday) {
    KalenderMasehi value(d, m, y);
    value.weekday = weekday;
    return value;
}

TEST(CalendarGrid, WeekdayOfTheFirstCountedFromToday) {
    const KalenderMasehi today = day(15, 6, 2024, 6);  // a Saturday
    struct Case {
        int month, year, weekday;
    };
    // Firsts on every weekday, before and after today and across years.
    const Case cases[] = {
        {9, 2024, 0}, {7, 2024, 1}, {10, 2024, 2}, {5, 2024, 3}, {8, 2024, 4}, {3, 2024, 5},
        {6, 2024, 6}, {1, 2023, 0}, {12, 2025, 1}, {2, 2024, 4}, {1, 2025, 3}, {2, 2023, 3},
    };
    // For 9/2024, the first is 78 days after Saturday 15 June; 78 leaves 1 over whole weeks, and 6
    // + 1 wraps to 0, Sunday.
    for (const Case& c : cases) {
        EXPECT_EQ(calendar_grid::weekdayOfFirst(today, c.month, c.year), c.weekday) << c.month << "/" << c.year;
    }
    // Two days because 2024 has a 29 February. The next line counts backwards and gives a negative
    // result.
    EXPECT_EQ(calendar_grid::daysBetween(day(28, 2, 2024, 3), day(1, 3, 2024, 5)), 2);
    EXPECT_EQ(calendar_grid::daysBetween(day(1, 3, 2023, 3), day(28, 2, 2023, 2)), -1);
}

TEST(CalendarGrid, CellsPutTheFirstUnderItsWeekday) {
    for (int weekday = 0; weekday < 7; ++weekday) {
        SCOPED_TRACE(weekday);
        const auto cells = calendar_grid::monthCells(2, 2024, weekday);  // 29 days
        for (int i = 0; i < weekday; ++i)
            EXPECT_FALSE(cells[static_cast<size_t>(i)].shown());
        EXPECT_EQ(cells[static_cast<size_t>(weekday)].day, 1);
        EXPECT_EQ(cells[static_cast<size_t>(weekday)].column, weekday);
        // Day d sits at index weekday + d - 1, so day 29 is 28 cells after the first.
        EXPECT_EQ(cells[static_cast<size_t>(weekday + 28)].day, 29);
        for (size_t i = static_cast<size_t>(weekday + 29); i < cells.size(); ++i)
            EXPECT_FALSE(cells[i].shown());
    }
    // A 31-day month from Saturday needs the sixth row.
    const auto march = calendar_grid::monthCells(3, 2024, 6);
    // 6 + 30 = 36, past the 35 cells of five rows.
    EXPECT_EQ(march[36].day, 31);
    EXPECT_TRUE(march[4 * 7 + 4].mondayOrThursday());  // a Thursday column
    EXPECT_TRUE(march[7 + 1].mondayOrThursday());
    EXPECT_FALSE(march[7 + 2].mondayOrThursday());
}

TEST(CalendarGrid, ArrowsStopAtTheEndsOfTheThreeTables) {
    struct Case {
        ShownMonth before;
        ShownMonth next;
        ShownMonth previous;
    };
    // The third number is the table: 0 for 2024, 1 for 2025, 2 for 2026. It has to change together
    // with the year.
    const Case cases[] = {
        {{6, 2025, 1}, {7, 2025, 1}, {5, 2025, 1}},
        {{12, 2025, 1}, {1, 2026, 2}, {11, 2025, 1}},
        {{1, 2025, 1}, {2, 2025, 1}, {12, 2024, 0}},
        {{12, 2026, 2}, {12, 2026, 2}, {11, 2026, 2}},  // last month: right changes nothing
        {{1, 2024, 0}, {2, 2024, 0}, {1, 2024, 0}},     // first month: left changes nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendar_grid::nextMonth(c.before), c.next) << c.before.month << "/" << c.before.year;
        EXPECT_EQ(calendar_grid::previousMonth(c.before), c.previous) << c.before.month << "/" << c.before.year;
    }
    // From January of the first table, 35 presses reach December of the third.
    ShownMonth shown{1, 2024, 0};
    for (int i = 0; i < 35; ++i)
        shown = calendar_grid::nextMonth(shown);
    EXPECT_EQ(shown, (ShownMonth{12, 2026, 2}));
}

}  // namespace
