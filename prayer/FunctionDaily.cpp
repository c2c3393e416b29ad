#include "prayer/FunctionDaily.h"

#include "core/Functions.h"
#include "prayer/PrayerTimes.h"
#include "prayer/ZoneOffset.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int64_t placeInstantMillis(int offsetSeconds) {
    return engine::Clock::nowMillis() + static_cast<int64_t>(offsetSeconds) * 1000;
}

// Minutes of the day of an "HH:MM" text; -1 when the text is not a clock time.
int clockMinutes(const std::string& text) {
    const size_t colon = text.find(':');
    if (text.empty() || colon == std::string::npos || colon == 0) {
        return -1;
    }
    return std::atoi(text.substr(0, colon).c_str()) * 60 + std::atoi(text.substr(colon + 1).c_str());
}

}  // namespace

bool FunctionDaily::isClockText(const std::string& text) {
    if (text.size() != 5 || text[2] != ':') {
        return false;
    }
    for (size_t i : {0u, 1u, 3u, 4u}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return (text[0] - '0') * 10 + (text[1] - '0') < 24 && text[3] < '6';
}

int FunctionDaily::methodFromSetting(int calculationMethod) {
    return calculationMethod >= 0 && calculationMethod < PrayerTimes::kMethodCount ? calculationMethod : 5;
}

int FunctionDaily::asrRuleFromSetting(int juristicMethod) { return juristicMethod == 1 ? 1 : 0; }

std::string FunctionDaily::prayersTimeForDate(const PrayerSettings& settings, double latitude, double longitude,
                                              double timeZoneHours, int year, int month, int day) {
    PrayerTimes calculator;
    calculator.setCalcMethod(methodFromSetting(settings.calculationMethod));
    calculator.setAsrRule(asrRuleFromSetting(settings.juristicMethod));
    calculator.setHighLatRule(1);
    calculator.setDhuhrMinutes(0.0);
    calculator.setLocation(latitude, longitude);
    calculator.setTimeZone(timeZoneHours);
    return PrayerTimes::joinTimes24(calculator.computeDay(year, month, day));
}

int FunctionDaily::placeOffsetMinutes(const PrayerPlace& place, int64_t epochMillis) {
    if (const auto zoneMinutes = ZoneOffset::offsetMinutes(place.timeZoneName, epochMillis)) {
        return *zoneMinutes;
    }
    return place.timeZoneMinutes;
}

engine::LocalDateTime FunctionDaily::placeNow(const PrayerPlace& place, int offsetSeconds) {
    const int64_t instant = placeInstantMillis(offsetSeconds);
    return engine::Clock::toLocal(instant, placeOffsetMinutes(place, instant));
}

std::string FunctionDaily::getPrayersTime(const PrayerSettings& settings, const PrayerPlace& place, int offsetSeconds) {
    const int64_t instant = placeInstantMillis(offsetSeconds);
    const int offsetMinutes = placeOffsetMinutes(place, instant);
    // Coordinates are rounded in the log: they locate the user.
    engine::log(" Timezone1 = %d, lat %.2f lon %.2f, calc %d", offsetMinutes / 60, place.latitude, place.longitude,
                settings.calculationMethod);
    const engine::LocalDateTime date = engine::Clock::toLocal(instant, offsetMinutes);
    return prayersTimeForDate(settings, place.latitude, place.longitude, offsetMinutes / 60.0, date.year, date.month,
                              date.day);
}

std::vector<std::string> FunctionDaily::splitTimes(const std::string& times) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t found = times.find(',', start);
        if (found == std::string::npos) {
            fields.push_back(times.substr(start));
            return fields;
        }
        fields.push_back(times.substr(start, found - start));
        start = found + 1;
    }
}

std::string FunctionDaily::countDownPrayer(const std::string& times, const PrayerPlace& place) {
    const engine::LocalDateTime now = placeNow(place);
    engine::logText("prayerTimesStr " + times);
    engine::log("Now is %d:%d:%d", now.hour, now.minute, now.second);
    return countDownPrayerAt(times, now.hour * 3600 + now.minute * 60 + now.second);
}

std::string FunctionDaily::countDownPrayerAt(const std::string& times, int nowSeconds) {
    const std::vector<std::string> fields = splitTimes(times);
    int firstSeconds = -1;
    int firstIndex = -1;
    int remaining = -1;
    int index = -1;
    for (size_t i = 0; i < fields.size() && i < PrayerTimes::kTimeCount; ++i) {
        if (i == PrayerTimes::Sunrise || i == PrayerTimes::Sunset) {
            continue;
        }
        engine::logText("Shalat time " + std::to_string(i) + " is " + fields[i]);
        // A place without this time (an empty field) has nothing to count down to.
        const int minutes = clockMinutes(fields[i]);
        if (minutes < 0) {
            continue;
        }
        const int fieldSeconds = minutes * 60;
        if (firstIndex < 0) {
            firstSeconds = fieldSeconds;
            firstIndex = static_cast<int>(i);
        }
        if (fieldSeconds > nowSeconds) {
            remaining = fieldSeconds - nowSeconds;
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        if (firstIndex < 0) {
            return std::string();
        }
        // After the last prayer: the first one of the same times, one day later.
        remaining = firstSeconds - nowSeconds + 86400;
        index = firstIndex;
    }
    return Functions::zeroPad(remaining / 3600, 2) + ":" + Functions::zeroPad(remaining % 3600 / 60, 2) + ":" +
           Functions::zeroPad(remaining % 60, 2) + "," + std::to_string(index);
}

std::string FunctionDaily::imsakTime(const std::string& fajr) {
    const int minutes = clockMinutes(fajr);
    if (minutes < 0) {
        return std::string();
    }
    const int imsak = ((minutes - 10) % 1440 + 1440) % 1440;
    return Functions::zeroPad(imsak / 60, 2) + ":" + Functions::zeroPad(imsak % 60, 2);
}

double FunctionDaily::qibla(double latitude, double longitude) {
    const double toRadians = 0.01745329238474369;
    const double toDegrees = 57.2957763671875;
    const double deltaLongitude = (39.823333 - longitude) * toRadians;
    const double latitudeRadians = latitude * toRadians;
    const double y = std::sin(deltaLongitude);
    // 0.392365... is the tangent of the Kaaba's latitude.
    const double x =
        std::cos(latitudeRadians) * 0.39236550805401105 - std::sin(latitudeRadians) * std::cos(deltaLongitude);
    double bearing = std::atan2(y, x) * toDegrees;
    if (bearing < 0.0) {
        bearing += 360.0;
    }
    // The degree factor is a float constant, so 360 can come back for a bearing a hair below it.
    if (bearing >= 360.0) {
        bearing -= 360.0;
    }
    engine::log("Angle = %.5f   LAT=%.2f   LONG = %.2f", bearing, latitude, longitude);
    return bearing;
}

std::string FunctionDaily::getTodayDateForFile(int days, const PrayerPlace& place) {
    const engine::LocalDateTime date = placeNow(place, days * 86400);
    return std::to_string(date.year) + "-" + Functions::zeroPad(date.month, 2) + "-" + Functions::zeroPad(date.day, 2);
}

std::string FunctionDaily::getDateDay(int days, const PrayerPlace& place, const TextLookup& text) {
    const engine::LocalDateTime date = placeNow(place, days * 86400);
    // Gregorian month names live under "gmonth1".."gmonth12"; "monthN" are the Hijri months.
    return text("weekday" + std::to_string(date.weekday)) + ", " + std::to_string(date.day) + " " +
           text("gmonth" + std::to_string(date.month)) + " " + std::to_string(date.year);
}

double FunctionDaily::dateDiff(std::tm* a, std::tm* b) {
    a->tm_hour = a->tm_min = a->tm_sec = 0;
    b->tm_hour = b->tm_min = b->tm_sec = 0;
    // Calendar days without zone rules: a daylight-saving change in between cannot add an hour.
    std::tm first = *a;
    std::tm second = *b;
    const double difference = std::difftime(timegm(&first), timegm(&second));
    return std::fabs(difference);
}

std::string FunctionDaily::minutesDiff(int hours, int minutes, int lessMinutes) {
    const int total = hours * 60 + minutes - lessMinutes;
    return Functions::zeroPad(total / 60, 2) + ":" + Functions::zeroPad(total % 60, 2);
}

std::string FunctionDaily::getPercentageString(int part, int whole) {
    const int percent = whole == 0 ? 0 : part * 100 / whole;
    return percent >= 100 ? std::string("100") : std::to_string(percent) + "%";
}

int64_t FunctionDaily::to_seconds(const char* date) {
    if (date == nullptr) {
        return 0;
    }
    std::tm calendar{};
    if (strptime(date, "%Y-%m-%d", &calendar) == nullptr) {
        return 0;
    }
    calendar.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&calendar));
}
