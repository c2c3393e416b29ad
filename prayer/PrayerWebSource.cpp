#include "prayer/PrayerWebSource.h"

#include "core/JsonText.h"
#include "prayer/PrayerWebCache.h"

#include "engine/base/Log.h"

PrayerWebSource::Answer PrayerWebSource::timesFor(const std::string& cityKey, const engine::LocalDateTime& today) {
    if (!prayer_web_cache::isSafeCityKey(cityKey)) {
        engine::log("=== jadwal: city key refused, computed times");
        return {Outcome::Computed, compute_()};
    }
    if (std::optional<std::string> cached = prayer_web_cache::cachedTimes(cityKey, today)) {
        return {Outcome::Cached, *cached};
    }
    const int before = attempts_++;
    if (before >= kMaxRequests) {
        return {Outcome::Computed, compute_()};
    }
    send_(cityKey, requestBody(cityKey));
    return {Outcome::Requested, kPlaceholder};
}

bool PrayerWebSource::acceptReply(const std::string& cityKey, const std::string& text) {
    if (!prayer_web_cache::storeReply(cityKey, text)) {
        engine::log("=== jadwal: reply not stored");
        return false;
    }
    return true;
}

std::string PrayerWebSource::requestBody(const std::string& cityKey) {
    return JsonObjectText(JsonObjectText::Layout::Compact).addString("kabkode", cityKey).str();
}
