#pragma once

#include "prayer/FunctionDaily.h"

#include <string>

// A Gregorian date: today's header of the calendar and the dates printed under its holidays.
class KalenderMasehi {
public:
    KalenderMasehi() = default;
    KalenderMasehi(int dayOfMonth, int monthOfYear, int fullYear)
        : day(dayOfMonth), month(monthOfYear), year(fullYear) {}

    // Today at the machine's clock (engine::Clock), weekday included.
    static KalenderMasehi today();
    static std::string TodayString(const TextLookup& text);
    // Text of "gmonth1".."gmonth12"; empty for a month outside 1..12.
    static std::string MonthName(int month, const TextLookup& text);
    static int TotalDaysInMonth(int month, int year);
    static bool isLeapYear(int year);

    std::string toString(const TextLookup& text) const;
    std::string toStringDayMonth(const TextLookup& text) const;
    int getTotalDaysInMonth() const { return TotalDaysInMonth(month, year); }
    // Moves by whole days in either direction; weekday is left as it is.
    void addDay(int days);
    bool isToday() const;
    KalenderMasehi copy() const { return KalenderMasehi(day, month, year); }

    int day = 1;
    int month = 1;
    int year = 1970;
    int weekday = 4;

private:
    void stepForward(int days);
    void stepBackward(int days);
};
