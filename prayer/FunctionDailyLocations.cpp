#include "prayer/FunctionDaily.h"
#include "prayer/LocationFiles.h"
#include "prayer/ZoneOffset.h"

#include <cmath>
#include <cstdlib>

namespace {

template <typename T, typename... Args>
void appendNew(engine::RefVector<T>& list, Args&&... args) {
    T* record = new T(std::forward<Args>(args)...);
    list.pushBack(record);
    record->release();
}

// Offset text of a "timezones.dat" line as a decimal ("5.5", "+5:30" is not a form of this file).
double offsetValue(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

CountryList FunctionDaily::getCountry(const AssetReader& read) {
    CountryList countries;
    for (const auto& line : LocationFiles::readLines(read("country.dat"))) {
        // A line without both fields is not a country.
        if (line.size() < 2) {
            continue;
        }
        appendNew(countries, line[0], line[1]);
    }
    return countries;
}

int FunctionDaily::getCountryIndexFromId(const std::string& id, const CountryList& countries) {
    for (size_t i = 0; i < countries.size(); ++i) {
        if (countries[i]->id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CityList FunctionDaily::getCitiesByCountry(const std::string& countryId, const AssetReader& read) {
    CityList cities;
    for (const auto& line : LocationFiles::readLines(read("cities/" + countryId + ".dat"))) {
        if (line.size() < 5) {
            continue;
        }
        // File order: name, latitude, longitude, country id, zone name.
        appendNew(cities, line[3], line[0], line[1], line[2], line[4]);
    }
    return cities;
}

float FunctionDaily::getTimezoneOffset(const std::string& name, const AssetReader& read) {
    for (const auto& line : LocationFiles::readLines(read("timezones.dat"))) {
        if (LocationFiles::field(line, 0) == name) {
            return static_cast<float>(offsetValue(LocationFiles::field(line, 1)));
        }
    }
    return 0.0f;
}

float FunctionDaily::getTimezoneOffset(int index, const AssetReader& read) {
    const auto lines = LocationFiles::readLines(read("timezones.dat"));
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) {
        return 0.0f;
    }
    return static_cast<float>(offsetValue(LocationFiles::field(lines[static_cast<size_t>(index)], 1)));
}

int FunctionDaily::getTimezoneIndexFromOffset(float offset, const AssetReader& read) {
    const auto lines = LocationFiles::readLines(read("timezones.dat"));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = LocationFiles::field(lines[i], 1);
        if (!text.empty() && static_cast<float>(offsetValue(text)) == offset) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FunctionDaily::getIndexTimezone(const std::string& name, const AssetReader& read) {
    for (const auto& line : LocationFiles::readLines(read("timezones.dat"))) {
        if (LocationFiles::field(line, 0) == name) {
            return static_cast<int>(std::trunc(offsetValue(LocationFiles::field(line, 1))));
        }
    }
    return 0;
}

int FunctionDaily::cityOffsetMinutes(const std::string& zoneName, int64_t epochMillis, const AssetReader& read) {
    if (const auto minutes = ZoneOffset::offsetMinutes(zoneName, epochMillis)) {
        return *minutes;
    }
    return static_cast<int>(std::lround(getTimezoneOffset(zoneName, read) * 60.0));
}
