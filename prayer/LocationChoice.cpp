#include "prayer/LocationChoice.h"

#include "core/GlobalVariables.h"
#include "prayer/CitiesFunction.h"
#include "prayer/FunctionDaily.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kDefaultCountry = "ID";
constexpr int kDefaultIndonesianProvince = 12;
constexpr int kCountryFirstRow = 102;
constexpr int kCountryLastRows = 10;
// The province list opens at the top instead of at this row.
constexpr int kProvinceRowShownFromTop = 15;

template <typename List>
bool inside(const List& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// A decimal text inside [-limit, limit]; false for anything else.
bool coordinate(const std::string& text, double limit, double& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || std::fabs(value) > limit) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::string LocationChoice::letterGroupLabel(int group) {
    if (group >= 0 && group < kLetterGroupCount - 1) {
        return std::string(1, static_cast<char>('A' + group));
    }
    return "#";
}

int LocationChoice::letterGroupOf(const std::string& name) {
    if (name.empty()) {
        return kLetterGroupCount - 1;
    }
    const char first = name[0];
    if (first >= 'A' && first <= 'Z') {
        return first - 'A';
    }
    if (first >= 'a' && first <= 'z') {
        return first - 'a';
    }
    return kLetterGroupCount - 1;
}

bool LocationChoice::countryHasProvinces(const std::string& code) {
    return code == "ID" || code == "BN" || code == "MY" || code == "SG";
}

LocationChoice::LocationChoice(AssetReader read, GlobalVariables& state) : read_(std::move(read)), state_(state) {}

void LocationChoice::restore() {
    countries_ = FunctionDaily::getCountry(read_);
    int index = state_.idxCountry;
    // The stored code decides when the index names another country (older versions kept the
    // index only for some countries).
    if (!inside(countries_, index) || countries_[static_cast<size_t>(index)]->id != state_.countryId) {
        index = FunctionDaily::getCountryIndexFromId(state_.countryId, countries_);
        if (index < 0) {
            index = FunctionDaily::getCountryIndexFromId(kDefaultCountry, countries_);
        }
    }
    if (!inside(countries_, index)) {
        engine::log("=== no country list");
        return;
    }
    selectCountry(index);
    if (hasProvinces_) {
        const int fallback = country_->id == kDefaultCountry ? kDefaultIndonesianProvince : 0;
        provinceIndex_ =
            inside(provinces_, state_.idxProv) ? state_.idxProv : (inside(provinces_, fallback) ? fallback : 0);
        province_ = inside(provinces_, provinceIndex_) ? provinces_[static_cast<size_t>(provinceIndex_)] : nullptr;
        loadProvinceCities();
    } else {
        countryCities_ = FunctionDaily::getCitiesByCountry(country_->id, read_);
        letterGroup_ = state_.idxProv >= -1 && state_.idxProv < kLetterGroupCount ? state_.idxProv : 0;
        filterLetter();
    }
    cityIndex_ = inside(cityRows(), state_.idxCity) ? state_.idxCity : 0;
    city_ = inside(cityRows(), cityIndex_) ? cityRows()[static_cast<size_t>(cityIndex_)] : nullptr;
}

void LocationChoice::selectCountry(int index) {
    country_ = countries_[static_cast<size_t>(index)];
    hasProvinces_ = countryHasProvinces(country_->id);
    provinces_ = ProvinceList();
    cities_ = CityList();
    countryCities_ = CityList();
    filtered_ = CityList();
    province_ = nullptr;
    city_ = nullptr;
    provinceIndex_ = 0;
    letterGroup_ = 0;
    cityIndex_ = 0;
    if (hasProvinces_) {
        provinces_ = country_->id == kDefaultCountry ? kemenag_.generateKemenagProvince(read_)
                                                     : CitiesFunction::getProvince(country_->id.c_str());
    }
}

void LocationChoice::loadProvinceCities() {
    if (province_ == nullptr) {
        cities_ = CityList();
    } else if (country_->id == kDefaultCountry) {
        cities_ = kemenag_.getCityKemenag(province_);
    } else {
        cities_ = CitiesFunction::getCities(country_->id.c_str(), province_->index, read_);
    }
}

void LocationChoice::filterLetter() {
    filtered_ = CityList();
    for (CityEntity* each : countryCities_.items()) {
        if (letterGroup_ == -1 || letterGroupOf(each->name) == letterGroup_) {
            filtered_.pushBack(each);
        }
    }
}

std::vector<std::string> LocationChoice::rows(ListKind kind) const {
    std::vector<std::string> names;
    switch (kind) {
        case ListKind::Country:
            for (const CountryEntity* each : countries_.items())
                names.push_back(each->name);
            break;
        case ListKind::Province:
            if (country_ != nullptr && hasProvinces_) {
                for (const ProvinceEntity* each : provinces_.items())
                    names.push_back(each->name);
            }
            break;
        case ListKind::City:
            if (country_ != nullptr) {
                for (const CityEntity* each : cityRows().items())
                    names.push_back(each->name);
            }
            break;
        case ListKind::Letter:
            for (int group = 0; group < kLetterGroupCount; ++group)
                names.push_back(letterGroupLabel(group));
            break;
    }
    return names;
}

int LocationChoice::firstVisibleRow(ListKind kind) const {
    switch (kind) {
        case ListKind::Country:
            return std::min(kCountryFirstRow, std::max(0, static_cast<int>(countries_.size()) - kCountryLastRows));
        case ListKind::Province:
            return province_ == nullptr || province_->index == kProvinceRowShownFromTop ? 0 : province_->index;
        case ListKind::City:
            return city_ != nullptr ? cityIndex_ : 0;
        case ListKind::Letter:
            return 0;
    }
    return 0;
}

bool LocationChoice::choose(ListKind kind, int index) {
    engine::log("=== location chosen %d", index);
    switch (kind) {
        case ListKind::Country:
            if (!inside(countries_, index)) return false;
            selectCountry(index);
            state_.countryId = country_->id;
            state_.idxCountry = index;
            state_.idxProv = 0;
            state_.idxCity = 0;
            if (hasProvinces_) {
                province_ = inside(provinces_, 0) ? provinces_[0] : nullptr;
                loadProvinceCities();
            } else {
                countryCities_ = FunctionDaily::getCitiesByCountry(country_->id, read_);
                filterLetter();
            }
            city_ = inside(cityRows(), 0) ? cityRows()[0] : nullptr;
            return true;
        case ListKind::Province:
            if (!hasProvinces_ || !inside(provinces_, index)) return false;
            provinceIndex_ = index;
            province_ = provinces_[static_cast<size_t>(index)];
            loadProvinceCities();
            cityIndex_ = 0;
            city_ = inside(cities_, 0) ? cities_[0] : nullptr;
            state_.idxProv = index;
            state_.idxCity = 0;
            return true;
        case ListKind::City:
            if (country_ == nullptr || !inside(cityRows(), index)) return false;
            cityIndex_ = index;
            city_ = cityRows()[static_cast<size_t>(index)];
            state_.idxProv = hasProvinces_ ? provinceIndex_ : letterGroup_;
            state_.idxCity = index;
            storeCity();
            state_.saveSetting(true);
            return true;
        case ListKind::Letter:
            if (hasProvinces_ || country_ == nullptr || index < 0 || index >= kLetterGroupCount) return false;
            letterGroup_ = index;
            cityIndex_ = 0;
            state_.idxProv = index;
            state_.idxCity = 0;
            filterLetter();
            // A letter without a city keeps a real place: the country's first city.
            city_ = inside(filtered_, 0) ? filtered_[0] : (inside(countryCities_, 0) ? countryCities_[0] : nullptr);
            storeCity();
            state_.saveSetting(true);
            return true;
    }
    return false;
}

bool LocationChoice::storeCity() {
    if (city_ == nullptr || country_ == nullptr) {
        return false;
    }
    double latitude = 0;
    double longitude = 0;
    if (!coordinate(city_->latitude, 90, latitude) || !coordinate(city_->longitude, 180, longitude)) {
        engine::log("=== city without coordinates");
        return false;
    }
    const int offsetMinutes = FunctionDaily::cityOffsetMinutes(city_->timeZone, engine::Clock::nowMillis(), read_);
    state_.latitude = static_cast<float>(latitude);
    state_.longitude = static_cast<float>(longitude);
    // Whole hours for the host; the zone name keeps the minutes for the times.
    state_.timeZone = offsetMinutes / 60;
    state_.timeZoneName = city_->timeZone;
    state_.locationName = city_->name;
    state_.countryId = country_->id;
    return true;
}

std::string LocationChoice::countryLabel() const { return country_ != nullptr ? country_->name : std::string(); }

std::string LocationChoice::provinceLabel() const {
    if (hasProvinces_) {
        return province_ != nullptr ? province_->name : std::string();
    }
    return letterGroup_ >= 0 ? letterGroupLabel(letterGroup_) : std::string();
}

std::string LocationChoice::cityLabel() const {
    if (!hasProvinces_ && city_ == nullptr) {
        return state_.locationName;
    }
    return city_ != nullptr ? city_->name : std::string();
}
