#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Offsets of named time zones from the system's zone rules (ICU), daylight saving included.
class ZoneOffset {
public:
    // Minutes east of UTC of the zone at the instant; empty for a name the zone data does not know.
    static std::optional<int> offsetMinutes(const std::string& zoneName, int64_t epochMillis);
};
