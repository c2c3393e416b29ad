#pragma once

#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday
    int utcOffsetMinutes = 0;
};

// The one source of time for the app. Tests fix it; otherwise it follows the system clock.
class Clock {
public:
    // Milliseconds since the Unix epoch.
    static int64_t nowMillis();
    // Local calendar time of nowMillis() in the machine's zone, or in the fixed offset when set.
    static LocalDateTime localNow();
    // Calendar time of an instant at a given offset from UTC.
    static LocalDateTime toLocal(int64_t epochMillis, int utcOffsetMinutes);
    // Offset of the machine's zone (or the fixed one) at the current instant.
    static int utcOffsetMinutes();
    // The instant of a calendar time at its utcOffsetMinutes (weekday is ignored).
    static int64_t toEpochMillis(const LocalDateTime& local);

    static void setNowMillis(int64_t epochMillis);
    static void advanceMillis(int64_t millis);
    static void setUtcOffsetMinutes(int minutes);
    // Fixes both the instant and the zone from a calendar time.
    static void setLocalNow(const LocalDateTime& local);
    // Back to the system clock and zone.
    static void reset();
};

}  // namespace engine
