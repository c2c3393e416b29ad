/*
 * Does the month view's date arithmetic: weekdays come from a day count relative to today, and
 * months are laid out in a fixed grid. The month steps stay within tables 0 to 2.
 */
#include "prayer/CalendarGrid.h"

namespace calendar_grid {

namespace {

// Days since 1 January of year 1 (proleptic Gregorian).
long dayNumber(int day, int month, int year) {
    // Counts the leap days of the full years before this one: for 2024, y is 2023 and 505 - 20 + 5
    // gives 490.
    const long y = year - 1;
    long days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) {
        days += KalenderMasehi::TotalDaysInMonth(m, year);
    }
    return days + day - 1;
}

}  // namespace

long daysBetween(const KalenderMasehi& from, const KalenderMasehi& to) {
    return dayNumber(to.day, to.month, to.year) - dayNumber(from.day, from.month, from.year);
}

int weekdayOfFirst(const KalenderMasehi& today, int month, int year) {
    const long offset = daysBetween(today, KalenderMasehi(1, month, year));
    const long weekday = (today.weekday + offset) % kColumns;
    // The remainder of a negative number is negative in C++. With seven columns, weekday 2 and
    // offset -10 give -1, which becomes 6.
    return static_cast<int>(weekday < 0 ? weekday + kColumns : weekday);
}

std::array<Cell, kCells> monthCells(int month, int year, int firstWeekday) {
    std::array<Cell, kCells> cells{};
    const int length = KalenderMasehi::TotalDaysInMonth(month, year);
    for (int i = 0; i < kCells; ++i) {
        // With firstWeekday 3, cells 0 to 2 give -2 to 0 and are stored as 0, meaning blank; cell
        // 3 is day 1.
        const int day = i - firstWeekday + 1;
        cells[static_cast<size_t>(i)] = {day >= 1 && day <= length ? day : 0, i % kColumns};
    }
    return cells;
}

ShownMonth nextMonth(ShownMonth shown) {
    if (shown.month < 12) {
        ++shown.month;
    } else if (shown.table < 2) {
        // December moves on to January of the next table; in table 2 it is returned unchanged.
        shown = {1, shown.year + 1, shown.table + 1};
    }
    return shown;
}

ShownMonth previousMonth(ShownMonth shown) {
    if (shown.month > 1) {
        --shown.month;
    } else if (shown.table > 0) {
        shown = {12, shown.year - 1, shown.table - 1};
    }
    return shown;
}

}  // namespace calendar_grid
