#include "prayer/UmmAlQura.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>

namespace {

constexpr double kMillisPerDay = 86400000.0;

std::unique_ptr<icu::Calendar> makeCalendar(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(locale), status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return calendar;
}

double noonMillis(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
    // Noon keeps the instant inside the day whatever rounding the calendar applies.
    return static_cast<double>(date.time_since_epoch().count()) * kMillisPerDay + kMillisPerDay / 2;
}

}  // namespace

std::optional<UmmAlQura::HijriDate> UmmAlQura::fromGregorian(int year, int month, int day) {
    auto calendar = makeCalendar("en@calendar=islamic-umalqura");
    if (!calendar) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(noonMillis(year, month, day), status);
    HijriDate date{};
    date.year = calendar->get(UCAL_YEAR, status);
    date.month = calendar->get(UCAL_MONTH, status) + 1;
    date.day = calendar->get(UCAL_DATE, status);
    date.monthLength = calendar->getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return date;
}

std::optional<UmmAlQura::GregorianDate> UmmAlQura::toGregorian(int year, int month, int day) {
    auto hijri = makeCalendar("en@calendar=islamic-umalqura");
    auto gregorian = makeCalendar("en@calendar=gregorian");
    if (!hijri || !gregorian) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    hijri->clear();
    hijri->set(year, month - 1, day, 12, 0, 0);
    const UDate instant = hijri->getTime(status);
    gregorian->setTime(instant, status);
    GregorianDate date{gregorian->get(UCAL_YEAR, status), gregorian->get(UCAL_MONTH, status) + 1,
                       gregorian->get(UCAL_DATE, status)};
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return date;
}
