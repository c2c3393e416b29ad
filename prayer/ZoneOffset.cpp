#include "prayer/ZoneOffset.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

std::optional<int> ZoneOffset::offsetMinutes(const std::string& zoneName, int64_t epochMillis) {
    if (zoneName.empty()) {
        return std::nullopt;
    }
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneName)));
    // An unknown name comes back as the "unknown" zone (UTC), which must not pass for a real offset.
    if (!zone || *zone == icu::TimeZone::getUnknown()) {
        return std::nullopt;
    }
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(static_cast<UDate>(epochMillis), false, rawOffset, dstOffset, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return (rawOffset + dstOffset) / 60000;
}
