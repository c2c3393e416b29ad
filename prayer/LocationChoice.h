#pragma once

#include "prayer/KemenagCities.h"
#include "prayer/LocationEntities.h"

#include <string>
#include <vector>

class GlobalVariables;

// The manual location choice of the prayer-times screen: a country, then a province (Indonesia,
// Brunei, Malaysia, Singapore) or a letter group (every other country), then a city. It reads the
// location files through the asset reader and keeps the choice in the state singleton's fields.
class LocationChoice {
public:
    // The kinds of list dialog, by the numbers the screen uses.
    enum class ListKind { Country = 0, Province = 1, City = 2, Letter = 3 };

    // "A" to "Z", then one group for every other first letter.
    static constexpr int kLetterGroupCount = 27;
    static std::string letterGroupLabel(int group);
    // The group of a city name's first byte.
    static int letterGroupOf(const std::string& name);

    LocationChoice(AssetReader read, GlobalVariables& state);

    // Restores the stored choice; a stale country, province or city index falls back to the
    // stored country code's country (else Indonesia), its first province and its first city.
    void restore();

    // Rows and the first visible row of a list dialog; empty rows when the list has nothing to offer.
    std::vector<std::string> rows(ListKind kind) const;
    int firstVisibleRow(ListKind kind) const;
    // Applies a chosen row; false (nothing changed) for an index outside the list.
    bool choose(ListKind kind, int index);

    bool hasProvinces() const { return hasProvinces_; }
    const CountryEntity* country() const { return country_; }
    const ProvinceEntity* province() const { return province_; }
    const CityEntity* city() const { return city_; }
    int letterGroup() const { return letterGroup_; }
    // The texts of the three choice labels.
    std::string countryLabel() const;
    std::string provinceLabel() const;
    std::string cityLabel() const;
    // The web key of the chosen city ("" when none or when it has none).
    std::string cityKey() const { return city_ != nullptr ? city_->code : std::string(); }

    // Copies the chosen city's coordinates, zone and name into the state; false when no city is chosen.
    bool storeCity();

    static bool countryHasProvinces(const std::string& code);

private:
    void selectCountry(int index);
    void loadProvinceCities();
    void filterLetter();
    const CityList& cityRows() const { return hasProvinces_ ? cities_ : filtered_; }

    AssetReader read_;
    GlobalVariables& state_;
    KemenagCities kemenag_;
    CountryList countries_;
    ProvinceList provinces_;
    CityList cities_;
    CityList countryCities_;
    CityList filtered_;
    CountryEntity* country_ = nullptr;
    ProvinceEntity* province_ = nullptr;
    CityEntity* city_ = nullptr;
    int provinceIndex_ = 0;
    int letterGroup_ = 0;
    int cityIndex_ = 0;
    bool hasProvinces_ = false;
};
