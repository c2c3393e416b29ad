#pragma once

#include <array>
#include <string>

// The seven daily times of one place and one date from the sun's position. One calculator serves one
// computation: configure it, set the Julian date, run one pass, adjust, format.
class PrayerTimes {
public:
    // Positions in the seven-element array of times.
    enum TimeIndex { Fajr = 0, Sunrise = 1, Dhuhr = 2, Asr = 3, Sunset = 4, Maghrib = 5, Isha = 6 };
    static constexpr int kTimeCount = 7;
    static constexpr int kMethodCount = 7;

    struct MethodParams {
        double fajrAngle;
        bool maghribIsMinutes;
        double maghribValue;
        bool ishaIsMinutes;
        double ishaValue;
    };

    // Fajr angle, maghrib and isha (an angle, or minutes after sunset and maghrib) of each method.
    static const std::array<MethodParams, kMethodCount> kMethods;

    struct SunPosition {
        double declination;     // degrees
        double equationOfTime;  // hours
    };

    // Out-of-range values keep the previous setting, so the method table is never indexed past its end.
    void setCalcMethod(int method);
    void setAsrRule(int rule);
    void setHighLatRule(int rule);
    void setDhuhrMinutes(double minutes) { dhuhrMinutes_ = minutes; }
    void setLocation(double latitude, double longitude);
    void setTimeZone(double hoursEastOfUtc) { timeZone_ = hoursEastOfUtc; }
    void setJulianDate(double julianDate) { julianDate_ = julianDate; }

    int calcMethod() const { return calcMethod_; }
    int asrRule() const { return asrRule_; }
    int highLatRule() const { return highLatRule_; }
    const MethodParams& methodParams(int method) const { return kMethods[static_cast<size_t>(method)]; }

    // Julian date of a civil date at Greenwich midnight (not yet shifted by the longitude).
    static double julianDate(int year, int month, int day);

    SunPosition sun_position(double julianDate) const;
    void compute_times(double* times) const;
    void adjust_times(double* times) const;
    void adjust_high_lat_times(double* times) const;
    static std::string float_time_to_time24(double time);
    // The seven times as "HH:MM" joined by commas, an absent time left empty.
    static std::string joinTimes24(const std::array<double, kTimeCount>& times);

    // The whole day for a civil date, in the order of TimeIndex, as local hours (NaN where absent).
    std::array<double, kTimeCount> computeDay(int year, int month, int day);

    static double fixAngle(double angle);
    static double fixHour(double hour);

private:
    // A sun position with what every time of the day takes from it, worked out once.
    struct Sun {
        double equationOfTime;
        double sinDeclination;
        double cosDeclination;
        double noon;
    };
    // Days since the epoch of the formulas at a Julian date, with the sine and cosine of the sun's
    // mean anomaly and of the obliquity there.
    struct DayAngles {
        double d;
        double sinAnomaly, cosAnomaly, sinObliquity, cosObliquity;
    };
    static DayAngles dayAngles(double julianDate);
    // The sun `hours` after the day's instant.
    static Sun sunAt(const DayAngles& day, double hours);
    double sunAngleTimeWithTerm(double minusSinAngle, const Sun& sun, bool beforeNoon) const;
    double asrTime(const Sun& sun) const;
    double nightPortion(double angle) const;
    // Writes "HH:MM" and returns 5, or writes nothing and returns 0 for an absent time.
    static size_t writeTime24(double time, char* out);

    int calcMethod_ = 5;
    int asrRule_ = 0;
    int highLatRule_ = 1;
    double dhuhrMinutes_ = 0.0;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    // Kept with the latitude: every time of the day needs them.
    double sinLatitude_ = 0.0;
    double cosLatitude_ = 1.0;
    double timeZone_ = 0.0;
    double julianDate_ = 0.0;
};
