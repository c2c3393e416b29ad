#pragma once

#include <optional>

// Dates of the Umm al-Qura calendar from the system's ICU data.
class UmmAlQura {
public:
    struct HijriDate {
        int year;
        int month;  // 1 Muharram .. 12 Dhu al-Hijjah
        int day;
        int monthLength;  // 29 or 30
    };
    struct GregorianDate {
        int year;
        int month;
        int day;
    };

    // The Hijri date of a Gregorian civil date; empty when ICU cannot give one.
    static std::optional<HijriDate> fromGregorian(int year, int month, int day);
    // The Gregorian date of a Hijri date; empty when ICU cannot give one.
    static std::optional<GregorianDate> toGregorian(int year, int month, int day);
};
