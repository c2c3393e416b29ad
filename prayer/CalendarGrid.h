#pragma once

#include "prayer/KalenderMasehi.h"

#include <array>

// The calendar's month grid as plain values: six weeks of seven days, Sunday first.
namespace calendar_grid {

inline constexpr int kRows = 6;
inline constexpr int kColumns = 7;
inline constexpr int kCells = kRows * kColumns;

// Days from `from` to `to` (negative when `to` is earlier), by the Gregorian leap-year rule.
long daysBetween(const KalenderMasehi& from, const KalenderMasehi& to);

// The weekday (0 Sunday .. 6 Saturday) of the 1st of month/year, counted from today's date and
// weekday.
int weekdayOfFirst(const KalenderMasehi& today, int month, int year);

// One cell: the day of the month it shows, or 0 when it is hidden (before the 1st or after the end).
struct Cell {
    int day = 0;
    int column = 0;
    bool shown() const { return day > 0; }
    // The columns whose days are the Monday and Thursday fasts.
    bool mondayOrThursday() const { return column == 1 || column == 4; }
};

// The 42 cells of a month whose 1st falls on `firstWeekday`, in row order.
std::array<Cell, kCells> monthCells(int month, int year, int firstWeekday);

// The shown month after one arrow press over the three yearly tables (index 0..2): months step
// within a year, cross into the next or previous table at the year's ends, and stop at the ends
// of the first and last tables.
struct ShownMonth {
    int month = 1;
    int year = 1970;
    int table = 1;
    friend bool operator==(const ShownMonth&, const ShownMonth&) = default;
};
ShownMonth nextMonth(ShownMonth shown);
ShownMonth previousMonth(ShownMonth shown);

}  // namespace calendar_grid
