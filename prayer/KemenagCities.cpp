#include "prayer/KemenagCities.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <cstdio>

namespace {

bool parse(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        std::printf("error\n%d\n", static_cast<int>(document.GetParseError()));
        return false;
    }
    return document.IsArray();
}

std::string stringMember(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd() || !found->value.IsString()) {
        return std::string();
    }
    return std::string(found->value.GetString(), found->value.GetStringLength());
}

// Six decimals in fixed notation, "0.0" when absent or not a number.
std::string coordinateMember(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd() || !found->value.IsNumber()) {
        return "0.0";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", found->value.GetDouble());
    return text;
}

}  // namespace

std::string KemenagCities::zoneNameForHours(int hours) {
    switch (hours) {
        case 7:
            return "Asia/Jakarta";
        case 8:
            return "Asia/Kuala_Lumpur";
        case 9:
            return "Asia/Jayapura";
        default:
            break;
    }
    if (hours < -12 || hours > 14) {
        return "Asia/Jakarta";
    }
    // Fixed-offset zones count their sign the POSIX way: "Etc/GMT-10" is ten hours east of UTC.
    if (hours == 0) {
        return "Etc/GMT";
    }
    return std::string("Etc/GMT") + (hours > 0 ? "-" : "+") + std::to_string(hours > 0 ? hours : -hours);
}

ProvinceList KemenagCities::generateKemenagProvince(const AssetReader& read) {
    engine::log("getCities %s", kFilePath);
    text_ = read(kFilePath);
    ProvinceList provinces;
    rapidjson::Document document;
    if (!parse(text_, document)) {
        return provinces;
    }
    int index = 0;
    for (const auto& element : document.GetArray()) {
        const std::string name = element.IsObject() ? stringMember(element, "provNama") : std::string();
        auto* province = new ProvinceEntity(index, name);
        provinces.pushBack(province);
        province->release();
        ++index;
    }
    return provinces;
}

CityList KemenagCities::getCityKemenag(const ProvinceEntity* province) const {
    CityList cities;
    rapidjson::Document document;
    if (province == nullptr || !parse(text_, document)) {
        return cities;
    }
    const auto& array = document.GetArray();
    if (province->index < 0 || static_cast<rapidjson::SizeType>(province->index) >= array.Size()) {
        return cities;
    }
    const auto& element = array[static_cast<rapidjson::SizeType>(province->index)];
    if (!element.IsObject()) {
        return cities;
    }
    const auto list = element.FindMember("provKabko");
    if (list == element.MemberEnd() || !list->value.IsArray()) {
        return cities;
    }
    for (const auto& city : list->value.GetArray()) {
        // A row without a name cannot be chosen.
        if (!city.IsObject() || stringMember(city, "kabkoNama").empty()) {
            continue;
        }
        std::string zone = "Asia/Jakarta";
        const auto zoneMember = city.FindMember("timeZone");
        if (zoneMember != city.MemberEnd() && zoneMember->value.IsInt()) {
            zone = zoneNameForHours(zoneMember->value.GetInt());
        }
        auto* record = new CityEntity("ID", stringMember(city, "kabkoNama"), stringMember(city, "kabkoKode"),
                                      coordinateMember(city, "lat"), coordinateMember(city, "lon"), zone);
        cities.pushBack(record);
        record->release();
    }
    return cities;
}
