#include "core/JsonText.h"
#include "core/WebServices.h"
#include "prayer/FunctionDaily.h"
#include "prayer/KemenagCities.h"
#include "prayer/ZoneOffset.h"
#include "standin/StandInRoutes.h"

#include "engine/base/Clock.h"

#include <rapidjson/document.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

namespace {

// The answers the switch picks, in the order of their names.
enum class Kind { Month, Http500, Empty, Garbage, OtherMonth, Slow };
const std::vector<std::string> kKindNames = {"month", "500", "empty", "garbage", "othermonth", "slow"};

struct City {
    double latitude = 0;
    double longitude = 0;
    std::string zoneName;
};

// Every city of the ministry file by its key, as the app's location choice reads them.
std::map<std::string, City> ministryCities() {
    std::map<std::string, City> cities;
    KemenagCities file;
    const ProvinceList provinces = file.generateKemenagProvince(folderAssetReader(SARVONI_PROJECT_RES));
    for (const ProvinceEntity* province : provinces) {
        for (const CityEntity* city : file.getCityKemenag(province)) {
            cities[city->code] = {std::strtod(city->latitude.c_str(), nullptr),
                                  std::strtod(city->longitude.c_str(), nullptr), city->timeZone};
        }
    }
    return cities;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Sunrise plus 20 minutes, as the ministry's tables give dhuha.
std::string dhuhaAfter(const std::string& sunrise) {
    if (!FunctionDaily::isClockText(sunrise)) return "";
    return FunctionDaily::minutesDiff(std::atoi(sunrise.substr(0, 2).c_str()), std::atoi(sunrise.substr(3, 2).c_str()),
                                      -20);
}

// The service's reply: one object per day of the month, times computed for the city.
std::string monthOfTimes(const City& city, int year, int month, int offsetMinutes) {
    std::string reply = "[";
    for (int day = 1; day <= daysInMonth(year, month); ++day) {
        const std::vector<std::string> times = FunctionDaily::splitTimes(FunctionDaily::prayersTimeForDate(
            PrayerSettings{}, city.latitude, city.longitude, offsetMinutes / 60.0, year, month, day));
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", day, month, year);
        JsonObjectText object(JsonObjectText::Layout::Compact);
        object.addString("tanggal", date)
            .addString("imsak", FunctionDaily::imsakTime(times[0]))
            .addString("subuh", times[0])
            .addString("terbit", times[1])
            .addString("dhuha", dhuhaAfter(times[1]))
            .addString("dzuhur", times[2])
            .addString("ashar", times[3])
            .addString("maghrib", times[5])
            .addString("isya", times[6]);
        if (day > 1) reply += ",";
        reply += object.str();
    }
    return reply + "]";
}

std::string requestedKey(const std::string& json) {
    rapidjson::Document request;
    request.Parse(json.c_str(), json.size());
    if (request.HasParseError() || !request.IsObject()) return "";
    const auto key = request.FindMember("kabkode");
    if (key == request.MemberEnd() || !key->value.IsString()) return "";
    return key->value.GetString();
}

struct PrayerTimeService {
    explicit PrayerTimeService(ReplySwitch replies) : replies(std::move(replies)) {}

    std::map<std::string, City> cities = ministryCities();
    ReplySwitch replies;
    std::chrono::milliseconds slowBy{3000};

    Kind kind() const { return static_cast<Kind>(replies.current()); }

    testsupport::SealedApiEndpoint::Reply answer(const std::string& json) const {
        using Reply = testsupport::SealedApiEndpoint::Reply;
        const Kind current = kind();
        switch (current) {
            case Kind::Http500:
                return Reply{testsupport::CannedReply::with(500, "Internal Server Error"), true};
            case Kind::Empty:
                return Reply{testsupport::CannedReply::with(200, ""), true};
            case Kind::Garbage:
                return Reply{testsupport::CannedReply::with(200, "<html>not a reply</html>"), true};
            default:
                break;
        }
        const auto city = cities.find(requestedKey(json));
        if (city == cities.end()) {
            return Reply{testsupport::CannedReply::with(200, "[]"), false};
        }
        const int64_t now = engine::Clock::nowMillis();
        const int offset = ZoneOffset::offsetMinutes(city->second.zoneName, now).value_or(7 * 60);
        engine::LocalDateTime today = engine::Clock::toLocal(now, offset);
        if (current == Kind::OtherMonth) {
            today.year -= today.month == 1 ? 1 : 0;
            today.month = today.month == 1 ? 12 : today.month - 1;
        }
        Reply reply{testsupport::CannedReply::with(200, monthOfTimes(city->second, today.year, today.month, offset)),
                    false};
        if (current == Kind::Slow) {
            reply.reply.delay = slowBy;
        }
        return reply;
    }
};

}  // namespace

void addPrayerTimeRoutes(Site& site) {
    // Shared with the server's handlers, which may outlive the site.
    auto service = std::make_shared<PrayerTimeService>(ReplySwitch(site.server(), kPrayerTimesSwitch, kKindNames));
    service->slowBy = site.slowReplyDelay;
    site.keep(std::make_unique<testsupport::SealedApiEndpoint>(
        site.server(), std::string(web_services::kPrayerTimes), site.secrets(),
        testsupport::SealedApiEndpoint::ReplyAnswer(
            [service](const std::string& json) { return service->answer(json); })));
}

}  // namespace standin
