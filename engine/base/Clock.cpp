#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>

namespace engine {

namespace {
std::atomic<bool> fixedTime{false};
std::atomic<int64_t> fixedMillis{0};
std::atomic<bool> fixedZone{false};
std::atomic<int> fixedOffset{0};

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t Clock::nowMillis() {
    if (fixedTime) {
        return fixedMillis;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::utcOffsetMinutes() {
    if (fixedZone) {
        return fixedOffset;
    }
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(nowMillis(), 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

LocalDateTime Clock::toLocal(int64_t epochMillis, int offsetMinutes) {
    const int64_t seconds = floorDiv(epochMillis, 1000) + static_cast<int64_t>(offsetMinutes) * 60;
    const int64_t days = floorDiv(seconds, 86400);
    const int64_t secondOfDay = seconds - days * 86400;

    // Civil date from days (inverse of daysFromCivil).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;

    LocalDateTime result;
    result.year = static_cast<int>(y + (m <= 2));
    result.month = static_cast<int>(m);
    result.day = static_cast<int>(d);
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>((secondOfDay % 3600) / 60);
    result.second = static_cast<int>(secondOfDay % 60);
    const int64_t weekday = (days + 4) % 7;  // 1970-01-01 was a Thursday
    result.weekday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
    result.utcOffsetMinutes = offsetMinutes;
    return result;
}

int64_t Clock::toEpochMillis(const LocalDateTime& local) {
    const int64_t days =
        daysFromCivil(local.year, static_cast<unsigned>(local.month), static_cast<unsigned>(local.day));
    const int64_t seconds = days * 86400 + local.hour * 3600 + local.minute * 60 + local.second;
    return (seconds - static_cast<int64_t>(local.utcOffsetMinutes) * 60) * 1000;
}

void Clock::setLocalNow(const LocalDateTime& local) {
    setUtcOffsetMinutes(local.utcOffsetMinutes);
    setNowMillis(toEpochMillis(local));
}

LocalDateTime Clock::localNow() { return toLocal(nowMillis(), utcOffsetMinutes()); }

void Clock::setNowMillis(int64_t epochMillis) {
    fixedMillis = epochMillis;
    fixedTime = true;
}

void Clock::advanceMillis(int64_t millis) {
    if (!fixedTime) {
        setNowMillis(nowMillis());
    }
    fixedMillis += millis;
}

void Clock::setUtcOffsetMinutes(int minutes) {
    fixedOffset = minutes;
    fixedZone = true;
}

void Clock::reset() {
    fixedTime = false;
    fixedZone = false;
}

}  // namespace engine
