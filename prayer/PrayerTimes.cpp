#include "prayer/PrayerTimes.h"

#include <cmath>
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

PrayerTimes::PrayerTimes()
    : methods_{{
          {16.0, false, 4.0, false, 14.0},
          {18.0, true, 0.0, false, 18.0},
          {15.0, true, 0.0, false, 15.0},
          {18.0, true, 0.0, false, 17.0},
          {19.0, true, 0.0, true, 90.0},
          {19.5, true, 0.0, false, 17.5},
          {20.0, true, 0.0, false, 18.0},
      }} {}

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

double PrayerTimes::fixAngle(double angle) {
    double fixed = angle - 360.0 * std::floor(angle / 360.0);
    return fixed < 0.0 ? fixed + 360.0 : fixed;
}

double PrayerTimes::fixHour(double hour) {
    double fixed = hour - 24.0 * std::floor(hour / 24.0);
    return fixed < 0.0 ? fixed + 24.0 : fixed;
}

double PrayerTimes::julianDate(int year, int month, int day) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double centuries = std::floor(year / 100.0);
    const double correction = 2.0 - centuries + std::floor(centuries * 0.25);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + correction - 1524.5;
}

PrayerTimes::SunPosition PrayerTimes::sun_position(double jd) const {
    const double d = jd - 2451545.0;
    const double g = fixAngle(357.529 + 0.98560028 * d);
    const double q = fixAngle(280.459 + 0.98564736 * d);
    const double l = fixAngle(q + 1.915 * dsin(g) + 0.020 * dsin(2.0 * g));
    const double e = 23.439 - 0.00000036 * d;
    const double declination = darcsin(dsin(e) * dsin(l));
    const double rightAscension = fixHour(darctan2(dcos(e) * dsin(l), dcos(l)) / 15.0);
    return {declination, q / 15.0 - rightAscension};
}

double PrayerTimes::midDay(const SunPosition& sun) { return fixHour(12.0 - sun.equationOfTime); }

double PrayerTimes::sunAngleTimeWithTerm(double minusSinAngle, const SunPosition& sun, bool beforeNoon) const {
    const double noon = midDay(sun);
    // acos of a value outside -1..1 is NaN: the sun never reaches that altitude on this day.
    const double hourAngle = 0.06666666666666667 * darccos((minusSinAngle - dsin(sun.declination) * sinLatitude_) /
                                                           (dcos(sun.declination) * cosLatitude_));
    return noon + (beforeNoon ? -hourAngle : hourAngle);
}

double PrayerTimes::sunAngleTime(double angle, const SunPosition& sun, bool beforeNoon) const {
    return sunAngleTimeWithTerm(-dsin(angle), sun, beforeNoon);
}

double PrayerTimes::asrTime(const SunPosition& sun) const {
    const double shadowFactor = 1.0 + asrRule_;
    const double angle = -darctan(1.0 / (shadowFactor + dtan(std::fabs(latitude_ - sun.declination))));
    return sunAngleTime(angle, sun, angle > 90.0);
}

void PrayerTimes::compute_times(double* times) const {
    // The declination and the equation of time of one guess come from the same instant, so each
    // distinct guess needs one sun position (the evening times share theirs).
    SunPosition sun[kTimeCount];
    for (int i = 0; i < kTimeCount; ++i) {
        const double guess = times[i] / 24.0;
        int same = 0;
        while (same < i && times[same] != times[i]) {
            ++same;
        }
        sun[i] = same < i ? sun[same] : sun_position(julianDate_ + guess);
    }
    const MethodParams& method = methods_[static_cast<size_t>(calcMethod_)];
    // Angles above 90 lie before noon: 180 minus a depression angle is the morning twilight.
    times[Fajr] = sunAngleTime(180.0 - method.fajrAngle, sun[Fajr], true);
    times[Sunrise] = sunAngleTimeWithTerm(kSunriseTerm, sun[Sunrise], true);
    times[Dhuhr] = midDay(sun[Dhuhr]);
    times[Asr] = asrTime(sun[Asr]);
    times[Sunset] = sunAngleTimeWithTerm(kSunsetTerm, sun[Sunset], false);
    // Minute-based methods compute the angle too; adjust_times replaces it.
    times[Maghrib] = sunAngleTime(method.maghribValue, sun[Maghrib], method.maghribValue > 90.0);
    times[Isha] = sunAngleTime(method.ishaValue, sun[Isha], method.ishaValue > 90.0);
}

void PrayerTimes::adjust_times(double* times) const {
    const double shift = timeZone_ - longitude_ / 15.0;
    for (int i = 0; i < kTimeCount; ++i) {
        times[i] += shift;
    }
    times[Dhuhr] += dhuhrMinutes_ / 60.0;
    const MethodParams& method = methods_[static_cast<size_t>(calcMethod_)];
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
    const MethodParams& method = methods_[static_cast<size_t>(calcMethod_)];
    // NaN when the sun neither rises nor sets; every comparison below is then false and only the
    // NaN checks replace a time, with NaN again.
    const double night = fixHour(times[Sunrise] - times[Sunset]);

    const double fajrDiff = nightPortion(method.fajrAngle) * night;
    if (std::isnan(times[Fajr]) || fixHour(times[Sunrise] - times[Fajr]) > fajrDiff) {
        times[Fajr] = times[Sunrise] - fajrDiff;
    }

    const double ishaAngle = method.ishaIsMinutes ? 18.0 : method.ishaValue;
    const double ishaDiff = nightPortion(ishaAngle) * night;
    if (std::isnan(times[Isha]) || fixHour(times[Isha] - times[Sunset]) > ishaDiff) {
        times[Isha] = times[Sunset] + ishaDiff;
    }

    const double maghribAngle = method.maghribIsMinutes ? 4.0 : method.maghribValue;
    const double maghribDiff = nightPortion(maghribAngle) * night;
    if (std::isnan(times[Maghrib]) || fixHour(times[Maghrib] - times[Sunset]) > maghribDiff) {
        times[Maghrib] = times[Sunset] + maghribDiff;
    }
}

std::string PrayerTimes::float_time_to_time24(double time) {
    if (std::isnan(time) || std::isinf(time)) {
        return std::string();
    }
    // Half a minute added so that truncation rounds to the nearest minute.
    const double t = fixHour(time + 0.008333333333333333);
    int hours = static_cast<int>(std::floor(t));
    int minutes = static_cast<int>(std::floor((t - hours) * 60.0));
    // fixHour can return exactly 24.0 for a value a hair below a whole day.
    if (hours >= 24) {
        hours -= 24;
    }
    // "%2.2d:%2.2d" without the cost of a format call; both numbers are below 100 here.
    const char text[5] = {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
                          static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10)};
    return std::string(text, sizeof text);
}

std::array<double, PrayerTimes::kTimeCount> PrayerTimes::computeDay(int year, int month, int day) {
    julianDate_ = julianDate(year, month, day) - longitude_ / 360.0;
    std::array<double, kTimeCount> times{5.0, 6.0, 12.0, 13.0, 18.0, 18.0, 18.0};
    compute_times(times.data());
    adjust_times(times.data());
    return times;
}
