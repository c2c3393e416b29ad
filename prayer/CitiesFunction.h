#pragma once

#include "prayer/LocationEntities.h"

#include <string>

// Built-in province lists and the per-province city files of Indonesia, Malaysia, Singapore and Brunei.
class CitiesFunction {
public:
    static ProvinceList getProvince(const char* countryId);
    static CityList getCities(const char* countryId, int provinceIndex, const AssetReader& read);
    // Zone name of an Indonesian province; "Asia/Jakarta" for any index outside the list.
    static std::string getTimeZone(int provinceIndex);
};
