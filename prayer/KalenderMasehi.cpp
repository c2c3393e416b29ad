/*
 * Holds a day, month and year in step while moving by whole days, and turns them into text through
 * a lookup the caller passes in. addDay cuts a long move into short steps, and the two step
 * helpers carry the overflow into month and year using the month lengths computed here.
 */
#include "prayer/KalenderMasehi.h"

#include "engine/base/Clock.h"

KalenderMasehi KalenderMasehi::today() {
    const engine::LocalDateTime now = engine::Clock::localNow();
    KalenderMasehi value(now.day, now.month, now.year);
    // The three-part constructor leaves weekday at its default, so it is filled in separately.
    value.weekday = now.weekday;
    return value;
}

std::string KalenderMasehi::TodayString(const TextLookup& text) {
    const KalenderMasehi value = today();
    return MonthName(value.month, text) + " " + std::to_string(value.year);
}

std::string KalenderMasehi::MonthName(int month, const TextLookup& text) {
    if (month < 1 || month > 12) {
        return std::string();
    }
    return text("gmonth" + std::to_string(month));
}

bool KalenderMasehi::isLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int KalenderMasehi::TotalDaysInMonth(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 2:
            return isLeapYear(year) ? 29 : 28;
        default:
            return 30;
    }
}

std::string KalenderMasehi::toString(const TextLookup& text) const {
    return std::to_string(day) + " " + MonthName(month, text) + " " + std::to_string(year);
}

std::string KalenderMasehi::toStringDayMonth(const TextLookup& text) const {
    return std::to_string(day) + " " + MonthName(month, text);
}

void KalenderMasehi::addDay(int days) {
    // Steps of at most 28 days never cross more than one month end.
    while (days > 28) {
        stepForward(28);
        days -= 28;
    }
    while (days < -28) {
        stepBackward(28);
        days += 28;
    }
    if (days > 0) {
        stepForward(days);
    } else if (days < 0) {
        stepBackward(-days);
    }
}

void KalenderMasehi::stepForward(int days) {
    day += days;
    const int length = getTotalDaysInMonth();
    if (day > length) {
        day -= length;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

// The month moves back before its length is added, because the days are borrowed from the earlier
// month: 3 March 2024 less 5 gives day -2, then February's 29 makes it 27 February. stepForward
// does the reverse and reads the length before the month changes.
void KalenderMasehi::stepBackward(int days) {
    day -= days;
    if (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day += getTotalDaysInMonth();
    }
}

// Reads the clock on each call and leaves weekday out of the comparison, since addDay does not
// maintain it.
bool KalenderMasehi::isToday() const {
    const engine::LocalDateTime now = engine::Clock::localNow();
    return day == now.day && month == now.month && year == now.year;
}
