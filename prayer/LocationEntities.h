#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <functional>
#include <string>
#include <utility>

// A country of the location choice: code ("ID") and display name.
class CountryEntity : public engine::Ref {
public:
    CountryEntity(std::string countryId, std::string countryName)
        : id(std::move(countryId)), name(std::move(countryName)) {}
    ~CountryEntity() override = default;

    std::string id;
    std::string name;
};

// A province, state or district; index selects its city file or its element of the ministry file.
class ProvinceEntity : public engine::Ref {
public:
    ProvinceEntity(int provinceIndex, std::string provinceName) : index(provinceIndex), name(std::move(provinceName)) {}
    ~ProvinceEntity() override = default;

    int index;
    std::string name;
};

// A place with its coordinates as decimal texts and its zone name; the code is the ministry's city key.
class CityEntity : public engine::Ref {
public:
    CityEntity(std::string cityCountryId, std::string cityName, std::string cityLatitude, std::string cityLongitude,
               std::string cityTimeZone)
        : countryId(std::move(cityCountryId)),
          name(std::move(cityName)),
          latitude(std::move(cityLatitude)),
          longitude(std::move(cityLongitude)),
          timeZone(std::move(cityTimeZone)) {}
    CityEntity(std::string cityCountryId, std::string cityName, std::string cityCode, std::string cityLatitude,
               std::string cityLongitude, std::string cityTimeZone)
        : countryId(std::move(cityCountryId)),
          name(std::move(cityName)),
          latitude(std::move(cityLatitude)),
          longitude(std::move(cityLongitude)),
          timeZone(std::move(cityTimeZone)),
          code(std::move(cityCode)) {}
    ~CityEntity() override = default;

    std::string countryId;
    std::string name;
    std::string latitude;
    std::string longitude;
    std::string timeZone;
    std::string code;
};

using CountryList = engine::RefVector<CountryEntity>;
using ProvinceList = engine::RefVector<ProvinceEntity>;
using CityList = engine::RefVector<CityEntity>;

// Whole text of an asset by its path under the asset root ("cities/ID.dat"); empty when missing.
using AssetReader = std::function<std::string(const std::string& path)>;

// Reads assets from a folder on disk (the app's "res" folder, or a test's temporary one).
AssetReader folderAssetReader(std::string rootFolder);

// Reads assets through the engine's search paths, as the app finds every other asset.
AssetReader searchPathAssetReader();
