#include "prayer/CitiesFunction.h"

#include "prayer/LocationFiles.h"

#include "engine/base/Log.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 33> kIndonesia = {"Aceh",
                                                         "Bali",
                                                         "Bangka-Belitung",
                                                         "Banten",
                                                         "Bengkulu",
                                                         "DKI Jakarta",
                                                         "Gorontalo",
                                                         "Jambi",
                                                         "Jawa Barat",
                                                         "Jawa Tengah",
                                                         "Jawa Timur",
                                                         "Kalimantan Barat",
                                                         "Kalimantan Selatan",
                                                         "Kalimantan Tengah",
                                                         "Kalimantan Timur",
                                                         "Kepulauan Riau",
                                                         "Lampung",
                                                         "Maluku",
                                                         "Maluku Utara",
                                                         "Nusa Tenggara Barat",
                                                         "Nusa Tenggara Timur",
                                                         "Papua",
                                                         "Papua Barat",
                                                         "Riau",
                                                         "Sulawesi Barat",
                                                         "Sulawesi Selatan",
                                                         "Sulawesi Tengah",
                                                         "Sulawesi Tenggara",
                                                         "Sulawesi Utara",
                                                         "Sumatra Barat",
                                                         "Sumatra Selatan",
                                                         "Sumatra Utara",
                                                         "Yogyakarta"};

constexpr std::array<std::string_view, 16> kMalaysia = {
    "Kuala Lumpur", "Johor",  "Kedah", "Kelantan", "Melaka",   "Negeri Sembilan", "Pahang", "Perak",
    "Perlis",       "Penang", "Sabah", "Sarawak",  "Selangor", "Terengganu",      "Labuan", "Putrajaya"};

constexpr std::array<std::string_view, 1> kSingapore = {"Singapura"};
constexpr std::array<std::string_view, 4> kBrunei = {"Belait", "Brunei-Muara", "Temburong", "Tutong"};

template <size_t N>
ProvinceList provinces(const std::array<std::string_view, N>& names) {
    ProvinceList list;
    for (size_t i = 0; i < N; ++i) {
        auto* province = new ProvinceEntity(static_cast<int>(i), std::string(names[i]));
        list.pushBack(province);
        province->release();
    }
    return list;
}

}  // namespace

ProvinceList CitiesFunction::getProvince(const char* countryId) {
    const std::string id = countryId != nullptr ? countryId : "";
    engine::log("getProvince with Country : %s", id.c_str());
    if (id == "ID") {
        return provinces(kIndonesia);
    }
    if (id == "MY") {
        return provinces(kMalaysia);
    }
    if (id == "SG") {
        return provinces(kSingapore);
    }
    if (id == "BN") {
        return provinces(kBrunei);
    }
    return ProvinceList();
}

CityList CitiesFunction::getCities(const char* countryId, int provinceIndex, const AssetReader& read) {
    const std::string id = countryId != nullptr ? countryId : "";
    CityList cities;
    if (id == "SG") {
        auto* city = new CityEntity("SG", "Singapura", "1.293780", "103.852997", "Asia/Singapore");
        cities.pushBack(city);
        city->release();
        return cities;
    }
    std::string path;
    std::string zone;
    if (id == "ID") {
        path = "indonesia/" + std::to_string(provinceIndex) + ".dat";
        zone = getTimeZone(provinceIndex);
        engine::log("getCities %s", path.c_str());
    } else if (id == "MY") {
        path = "malaysia/" + std::to_string(provinceIndex) + ".dat";
        zone = "Asia/Kuala_Lumpur";
    } else if (id == "BN") {
        path = "brunei/" + std::to_string(provinceIndex) + ".dat";
        zone = "Asia/Brunei";
    } else {
        return cities;
    }
    for (const auto& line : LocationFiles::readLines(read(path))) {
        if (line.size() < 3) {
            continue;
        }
        auto* city = new CityEntity(id, line[0], line[1], line[2], zone);
        cities.pushBack(city);
        city->release();
    }
    return cities;
}

std::string CitiesFunction::getTimeZone(int provinceIndex) {
    switch (provinceIndex) {
        case 1:
        case 6:
        case 12:
        case 14:
        case 19:
        case 20:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
            return "Asia/Makassar";
        case 17:
        case 18:
        case 21:
        case 22:
            return "Asia/Jayapura";
        default:
            return "Asia/Jakarta";
    }
}
