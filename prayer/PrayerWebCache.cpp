#include "prayer/PrayerWebCache.h"

#include "core/Functions.h"
#include "core/JsonText.h"
#include "prayer/FunctionDaily.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <span>

namespace prayer_web_cache {

namespace {

constexpr const char* kFolder = "Sarvoni/";
constexpr size_t kMaxKeyLength = 64;
// A month never has more days; anything longer is not a reply of this service.
constexpr rapidjson::SizeType kMaxDays = 31;

// The seven members in the order of the times string.
constexpr std::array<const char*, 7> kMembers = {"subuh", "terbit", "dzuhur", "ashar", "dhuha", "maghrib", "isya"};
// Sunrise and dhuha are not shown, so a day without them is still usable.
constexpr std::array<bool, 7> kRequired = {true, false, true, true, false, true, true};

bool isValidDay(const rapidjson::Value& day) {
    if (!day.IsObject()) {
        return false;
    }
    for (size_t i = 0; i < kMembers.size(); ++i) {
        std::string value;
        const bool present = json_read::stringMember(day, kMembers[i], value) && !value.empty();
        if (present ? !FunctionDaily::isClockText(value) : kRequired[i]) {
            return false;
        }
    }
    return true;
}

// Month and year of a "tanggal" such as "01/07/2026"; false when it does not have both.
bool monthAndYear(const rapidjson::Value& day, int& month, int& year) {
    std::string date;
    if (!json_read::stringMember(day, "tanggal", date)) {
        return false;
    }
    const std::vector<std::string> parts = Functions::splitString(date, '/');
    if (parts.size() != 3) {
        return false;
    }
    const auto number = [](const std::string& text, int& out) {
        if (text.empty() || text.size() > 4) {
            return false;
        }
        out = 0;
        for (char c : text) {
            if (c < '0' || c > '9') {
                return false;
            }
            out = out * 10 + (c - '0');
        }
        return true;
    };
    return number(parts[1], month) && number(parts[2], year) && month >= 1 && month <= 12;
}

bool parseReply(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsArray() || document.Empty() || document.Size() > kMaxDays) {
        return false;
    }
    int month = 0;
    int year = 0;
    if (!monthAndYear(document[0], month, year)) {
        return false;
    }
    for (const rapidjson::Value& day : document.GetArray()) {
        if (!isValidDay(day)) {
            return false;
        }
    }
    return true;
}

std::string dayTimes(const rapidjson::Value& day) {
    std::string times;
    for (size_t i = 0; i < kMembers.size(); ++i) {
        std::string value;
        json_read::stringMember(day, kMembers[i], value);
        if (i > 0) {
            times += ',';
        }
        times += value;
    }
    return times;
}

}  // namespace

bool isSafeCityKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) {
        return false;
    }
    for (char c : key) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

std::string cachePath(const std::string& cityKey) {
    if (!isSafeCityKey(cityKey)) {
        return {};
    }
    return engine::FileUtils::getInstance().writablePath() + kFolder + cityKey;
}

bool isValidReply(const std::string& text) {
    rapidjson::Document document;
    return parseReply(text, document);
}

std::optional<std::string> timesForDay(const std::string& text, const engine::LocalDateTime& today) {
    rapidjson::Document document;
    if (!parseReply(text, document)) {
        engine::log("=== jadwal cache does not parse");
        return std::nullopt;
    }
    int month = 0;
    int year = 0;
    monthAndYear(document[0], month, year);
    if (month != today.month || year != today.year || today.day < 1 ||
        static_cast<rapidjson::SizeType>(today.day) > document.Size()) {
        return std::nullopt;
    }
    return dayTimes(document[static_cast<rapidjson::SizeType>(today.day - 1)]);
}

std::optional<std::string> cachedTimes(const std::string& cityKey, const engine::LocalDateTime& today) {
    const std::string path = cachePath(cityKey);
    if (path.empty()) {
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::FileUtils::getInstance().readString(path);
    if (!text) {
        return std::nullopt;
    }
    return timesForDay(*text, today);
}

bool storeReply(const std::string& cityKey, const std::string& text) {
    const std::string path = cachePath(cityKey);
    if (path.empty() || !isValidReply(text)) {
        return false;
    }
    auto& files = engine::FileUtils::getInstance();
    files.createDirectory(files.writablePath() + kFolder);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return engine::writeFileAtomically(path, std::span<const uint8_t>(bytes, text.size()));
}

}  // namespace prayer_web_cache
