#include "prayer/PrayerTimes.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// -sin(G) for the sun's upper limb at the horizon (0.833 degrees of refraction and radius), kept as
// fixed terms so sunrise and sunset do not pick up a last-bit difference from sin(179.167).
constexpr double kSunriseTerm = -0.014538080502496702;
constexpr double kSunsetTerm = -0.014538080502496949;

double dsin(double degrees) { return std::sin(degrees * kDegToRad); }
double dcos(double degrees) { return std::cos(degrees * kDegToRad); }
double dtan(double degrees) { return std::tan(degrees * kDegToRad); }
double darcsin(double x) { return std::asin(x) * kRadToDeg; }
double darccos(double x) { return std::acos(x) * kRadToDeg; }
double darctan(double x) { return std::atan(x) * kRadToDeg; }
double darctan2(double y, double x) { return std::atan2(y, x) * kRadToDeg; }

}  // namespace

const std::array<PrayerTimes::MethodParams, PrayerTimes::kMethodCount> PrayerTimes::kMethods = {{
    {16.0, false, 4.0, false, 14.0},
    {18.0, true, 0.0, false, 18.0},
    {15.0, true, 0.0, false, 15.0},
    {18.0, true, 0.0, false, 17.0},
    {19.0, true, 0.0, true, 90.0},
    {19.5, true, 0.0, false, 17.5},
    {20.0, true, 0.0, false, 18.0},
}};

void PrayerTimes::setCalcMethod(int method) {
    if (method >= 0 && method < kMethodCount) {
        calcMethod_ = method;
    }
}

void PrayerTimes::setAsrRule(int rule) {
    if (rule == 0 || rule == 1) {
        asrRule_ = rule;
    }
}

void PrayerTimes::setHighLatRule(int rule) {
    if (rule >= 0 && rule <= 3) {
        highLatRule_ = rule;
    }
}

void PrayerTimes::setLocation(double latitude, double longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    sinLatitude_ = dsin(latitude);
    cosLatitude_ = dcos(latitude);
}

namespace {

// Whole turns in value / period, through a multiplication by the inverse: the two can round apart
// only within a hair of a whole number, where the division decides. The fast path also stands in
// for the library floor on the small values here.
inline double wholePeriods(double value, double period, double inverse) {
    const double quotient = value * inverse;
    if (std::fabs(quotient) < 1.0e5) {
        const double truncated = static_cast<double>(static_cast<int64_t>(quotient));
        const double whole = truncated > quotient ? truncated - 1.0 : truncated;
        if (quotient - whole > 1.0e-9 && whole + 1.0 - quotient > 1.0e-9) {
            return whole;
        }
    }
    return std::floor(value / period);
}

// Into [0, 360) and [0, 24); every time of the day passes through these.
inline double wrapAngle(double angle) {
    const double fixed = angle - 360.0 * wholePeriods(angle, 360.0, 1.0 / 360.0);
    return fixed < 0.0 ? fixed + 360.0 : fixed;
}

inline double wrapHour(double hour) {
    const double fixed = hour - 24.0 * wholePeriods(hour, 24.0, 1.0 / 24.0);
    return fixed < 0.0 ? fixed + 24.0 : fixed;
}

}  // namespace

double PrayerTimes::fixAngle(double angle) { return wrapAngle(angle); }

double PrayerTimes::fixHour(double hour) { return wrapHour(hour); }

double PrayerTimes::julianDate(int year, int month, int day) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double centuries = std::floor(year / 100.0);
    const double correction = 2.0 - centuries + std::floor(centuries * 0.25);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + correction - 1524.5;
}

namespace {

// How far the sun's mean anomaly and the obliquity move in a given number of hours, as the sine and
// cosine of each step, so a position later in the day turns the day's angles instead of taking new
// sines.
struct Step {
    double sinAnomaly, cosAnomaly, sinObliquity, cosObliquity;
};

Step stepOf(double hours) {
    const double days = hours / 24.0;
    return {dsin(0.98560028 * days), dcos(0.98560028 * days), dsin(-0.00000036 * days), dcos(-0.00000036 * days)};
}

// The steps to the first guesses of computeDay, worked out once.
Step stepTo(double hours) {
    static constexpr double kGuessHours[] = {5.0, 6.0, 12.0, 13.0, 18.0};
    static const auto kSteps = [] {
        std::array<Step, std::size(kGuessHours)> steps{};
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i] = stepOf(kGuessHours[i]);
        }
        return steps;
    }();
    for (size_t i = 0; i < kSteps.size(); ++i) {
        if (kGuessHours[i] == hours) {
            return kSteps[i];
        }
    }
    return stepOf(hours);
}

}  // namespace

PrayerTimes::DayAngles PrayerTimes::dayAngles(double julianDate) {
    const double d = julianDate - 2451545.0;
    const double anomaly = wrapAngle(357.529 + 0.98560028 * d);
    const double obliquity = 23.439 - 0.00000036 * d;
    return {d, dsin(anomaly), dcos(anomaly), dsin(obliquity), dcos(obliquity)};
}

PrayerTimes::Sun PrayerTimes::sunAt(const DayAngles& day, double hours) {
    const double d = day.d + hours / 24.0;
    const Step step = hours == 0.0 ? Step{0.0, 1.0, 0.0, 1.0} : stepTo(hours);
    const double sinG = day.sinAnomaly * step.cosAnomaly + day.cosAnomaly * step.sinAnomaly;
    const double cosG = day.cosAnomaly * step.cosAnomaly - day.sinAnomaly * step.sinAnomaly;
    const double sinE = day.sinObliquity * step.cosObliquity + day.cosObliquity * step.sinObliquity;
    const double cosE = day.cosObliquity * step.cosObliquity - day.sinObliquity * step.sinObliquity;
    const double q = wrapAngle(280.459 + 0.98564736 * d);
    const double l = wrapAngle(q + 1.915 * sinG + 0.020 * (2.0 * sinG * cosG));
    const double sinL = dsin(l);
    // The declination's sine is the product itself, and its cosine is never negative (|D| <= 90).
    const double sinDeclination = sinE * sinL;
    const double rightAscension = wrapHour(darctan2(cosE * sinL, dcos(l)) / 15.0);
    const double equationOfTime = q / 15.0 - rightAscension;
    return {equationOfTime, sinDeclination, std::sqrt(1.0 - sinDeclination * sinDeclination),
            wrapHour(12.0 - equationOfTime)};
}

PrayerTimes::SunPosition PrayerTimes::sun_position(double jd) const {
    const Sun sun = sunAt(dayAngles(jd), 0.0);
    return {darcsin(sun.sinDeclination), sun.equationOfTime};
}

double PrayerTimes::sunAngleTimeWithTerm(double minusSinAngle, const Sun& sun, bool beforeNoon) const {
    // acos of a value outside -1..1 is NaN: the sun never reaches that altitude on this day.
    const double hourAngle = 0.06666666666666667 * darccos((minusSinAngle - sun.sinDeclination * sinLatitude_) /
                                                           (sun.cosDeclination * cosLatitude_));
    return sun.noon + (beforeNoon ? -hourAngle : hourAngle);
}

double PrayerTimes::asrTime(const Sun& sun) const {
    const double shadowFactor = 1.0 + asrRule_;
    const double declination = darcsin(sun.sinDeclination);
    const double angle = -darctan(1.0 / (shadowFactor + dtan(std::fabs(latitude_ - declination))));
    return sunAngleTimeWithTerm(-dsin(angle), sun, angle > 90.0);
}

void PrayerTimes::compute_times(double* times) const {
    // The declination and the equation of time of one guess come from the same instant, so each
    // distinct guess needs one sun position (the evening times share theirs).
    const DayAngles day = dayAngles(julianDate_);
    Sun sun[kTimeCount];
    for (int i = 0; i < kTimeCount; ++i) {
        int same = 0;
        while (same < i && times[same] != times[i]) {
            ++same;
        }
        sun[i] = same < i ? sun[same] : sunAt(day, times[i]);
    }
    // -sin of each method's angles; the table never changes, so it is worked out once.
    struct MethodTerms {
        double fajr, maghrib, isha;
    };
    static const std::array<MethodTerms, kMethodCount> kTerms = [] {
        std::array<MethodTerms, kMethodCount> terms{};
        for (size_t m = 0; m < terms.size(); ++m) {
            // Angles above 90 lie before noon: 180 minus a depression angle is the morning twilight.
            terms[m] = {-dsin(180.0 - kMethods[m].fajrAngle), -dsin(kMethods[m].maghribValue),
                        -dsin(kMethods[m].ishaValue)};
        }
        return terms;
    }();
    const MethodParams& method = kMethods[static_cast<size_t>(calcMethod_)];
    const MethodTerms& terms = kTerms[static_cast<size_t>(calcMethod_)];
    times[Fajr] = sunAngleTimeWithTerm(terms.fajr, sun[Fajr], true);
    times[Sunrise] = sunAngleTimeWithTerm(kSunriseTerm, sun[Sunrise], true);
    times[Dhuhr] = sun[Dhuhr].noon;
    times[Asr] = asrTime(sun[Asr]);
    times[Sunset] = sunAngleTimeWithTerm(kSunsetTerm, sun[Sunset], false);
    // A time given in minutes is set from sunset or maghrib by adjust_times.
    times[Maghrib] = method.maghribIsMinutes
                         ? sun[Maghrib].noon
                         : sunAngleTimeWithTerm(terms.maghrib, sun[Maghrib], method.maghribValue > 90.0);
    times[Isha] =
        method.ishaIsMinutes ? sun[Isha].noon : sunAngleTimeWithTerm(terms.isha, sun[Isha], method.ishaValue > 90.0);
}

void PrayerTimes::adjust_times(double* times) const {
    const double shift = timeZone_ - longitude_ / 15.0;
    for (int i = 0; i < kTimeCount; ++i) {
        times[i] += shift;
    }
    times[Dhuhr] += dhuhrMinutes_ / 60.0;
    const MethodParams& method = kMethods[static_cast<size_t>(calcMethod_)];
    if (method.maghribIsMinutes) {
        times[Maghrib] = times[Sunset] + method.maghribValue / 60.0;
    }
    if (method.ishaIsMinutes) {
        times[Isha] = times[Maghrib] + method.ishaValue / 60.0;
    }
    if (highLatRule_ != 0) {
        adjust_high_lat_times(times);
    }
}

double PrayerTimes::nightPortion(double angle) const {
    switch (highLatRule_) {
        case 1:
            return 0.5;
        case 2:
            return 0.14285714285714285;
        case 3:
            return angle / 60.0;
        default:
            return 0.0;
    }
}

void PrayerTimes::adjust_high_lat_times(double* times) const {
    const MethodParams& method = kMethods[static_cast<size_t>(calcMethod_)];
    // NaN when the sun neither rises nor sets; every comparison below is then false and only the
    // NaN checks replace a time, with NaN again.
    const double night = wrapHour(times[Sunrise] - times[Sunset]);

    const double fajrDiff = nightPortion(method.fajrAngle) * night;
    if (std::isnan(times[Fajr]) || wrapHour(times[Sunrise] - times[Fajr]) > fajrDiff) {
        times[Fajr] = times[Sunrise] - fajrDiff;
    }

    const double ishaAngle = method.ishaIsMinutes ? 18.0 : method.ishaValue;
    const double ishaDiff = nightPortion(ishaAngle) * night;
    if (std::isnan(times[Isha]) || wrapHour(times[Isha] - times[Sunset]) > ishaDiff) {
        times[Isha] = times[Sunset] + ishaDiff;
    }

    const double maghribAngle = method.maghribIsMinutes ? 4.0 : method.maghribValue;
    const double maghribDiff = nightPortion(maghribAngle) * night;
    if (std::isnan(times[Maghrib]) || wrapHour(times[Maghrib] - times[Sunset]) > maghribDiff) {
        times[Maghrib] = times[Sunset] + maghribDiff;
    }
}

size_t PrayerTimes::writeTime24(double time, char* out) {
    if (std::isnan(time) || std::isinf(time)) {
        return 0;
    }
    // Half a minute added so that truncation rounds to the nearest minute.
    const double t = wrapHour(time + 0.008333333333333333);
    // Both are at least 0, where truncation is the floor.
    int hours = static_cast<int>(t);
    const int minutes = static_cast<int>((t - hours) * 60.0);
    // The wrap can give exactly 24.0 for a value a hair below a whole day.
    if (hours >= 24) {
        hours -= 24;
    }
    // "%2.2d:%2.2d" without the cost of a format call; both numbers are below 100 here.
    out[0] = static_cast<char>('0' + hours / 10);
    out[1] = static_cast<char>('0' + hours % 10);
    out[2] = ':';
    out[3] = static_cast<char>('0' + minutes / 10);
    out[4] = static_cast<char>('0' + minutes % 10);
    return 5;
}

std::string PrayerTimes::float_time_to_time24(double time) {
    char text[5];
    return std::string(text, writeTime24(time, text));
}

std::string PrayerTimes::joinTimes24(const std::array<double, kTimeCount>& times) {
    char text[kTimeCount * 6];
    size_t length = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        if (i > 0) {
            text[length++] = ',';
        }
        length += writeTime24(times[i], text + length);
    }
    return std::string(text, length);
}

std::array<double, PrayerTimes::kTimeCount> PrayerTimes::computeDay(int year, int month, int day) {
    julianDate_ = julianDate(year, month, day) - longitude_ / 360.0;
    std::array<double, kTimeCount> times{5.0, 6.0, 12.0, 13.0, 18.0, 18.0, 18.0};
    compute_times(times.data());
    adjust_times(times.data());
    return times;
}
