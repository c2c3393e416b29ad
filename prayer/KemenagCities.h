#pragma once

#include "prayer/LocationEntities.h"

#include <string>

// The ministry's province and city list ("indonesia/jadwalKemenag.dat"). The prayer-times screen holds
// one: the file's text stays from generateKemenagProvince until the next call or the holder goes.
class KemenagCities {
public:
    static constexpr const char* kFilePath = "indonesia/jadwalKemenag.dat";

    ProvinceList generateKemenagProvince(const AssetReader& read);
    // Cities of the province's element, in file order; empty for an index outside the array.
    CityList getCityKemenag(const ProvinceEntity* province) const;

    // Zone name for the file's "timeZone" hours: the named zones of 7, 8 and 9, else a fixed-offset zone.
    static std::string zoneNameForHours(int hours);

private:
    std::string text_;
};
