#pragma once

#include "engine/base/Clock.h"

#include <optional>
#include <string>
#include <string_view>

// The month of daily times the web API serves for one city, kept per city under "Sarvoni/" in the
// writable folder. The key names the file, so only plain keys are used; a reply replaces the file
// only when every day in it holds clock times, so a bad reply never costs the last good month.
namespace prayer_web_cache {

// Letters, digits, "_" and "-", 1 to 64 of them.
bool isSafeCityKey(std::string_view key);

// The cache file of a safe key; "" for any other key.
std::string cachePath(const std::string& cityKey);

// A non-empty array of day objects whose "tanggal" has a month and a year and whose five prayer
// times are "HH:MM" (sunrise and dhuha may be missing or empty).
bool isValidReply(const std::string& text);

// The seven-field times of `today` from a cached text: only when it is valid, its first day is of
// today's month and year, and it has a day for today.
std::optional<std::string> timesForDay(const std::string& text, const engine::LocalDateTime& today);

// Today's times from the city's file, if it holds them.
std::optional<std::string> cachedTimes(const std::string& cityKey, const engine::LocalDateTime& today);

// Writes a valid reply over the city's file (temporary file, then rename); false, with the file
// left as it was, for a bad key, a bad reply or a failed write.
bool storeReply(const std::string& cityKey, const std::string& text);

}  // namespace prayer_web_cache
