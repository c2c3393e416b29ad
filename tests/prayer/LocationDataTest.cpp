/*
 * Checks the readers of location data: the country, city and time-zone files, the built-in
 * province tables, and a JSON list of provinces with their cities. The code under test gets its
 * text through an AssetReader, a function from a path to the text of a file. The first four tests
 * answer it from a map in memory, so the input stands beside the expected values. The tests on
 * ShippedLocationData read the res folder instead and loop over the real rows, checking ranges,
 * counts and agreement between the sources rather than whole contents.
 */
#include "prayer/CitiesFunction.h"
#include "prayer/FunctionDaily.h"
#include "prayer/KemenagCities.h"
#include "prayer/ZoneOffset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

// Assets held in memory, by path.
AssetReader memoryAssets(std::map<std::string, std::string> files) {
    // The map is moved into the closure, so the reader stays valid after the caller's braced list
    // is gone. An unknown path gives an empty string, the same as an empty file; the tests use
    // this for a missing file.
    return [files = std::move(files)](const std::string& path) {
        const auto found = files.find(path);
        return found == files.end() ? std::string() : found->second;
    };
}

TEST(LocationFiles, CountriesCitiesAndLookUps) {
    // The country text mixes CRLF and LF endings and holds a line without a comma and an empty
    // line. Three entries must remain, and Indonesia must come without its carriage return.
    const AssetReader read = memoryAssets({
        {"country.dat", "ID,Indonesia\r\nMY,Malaysia\nbroken-line\n\nSG,Singapura\n"},
        {"cities/ID.dat", "Jakarta,-6.2,106.8,ID,Asia/Jakarta\nShort,1,2\nBandung,-6.9,107.6,ID,Asia/Jakarta,extra\n"},
    });
    const CountryList countries = FunctionDaily::getCountry(read);
    ASSERT_EQ(countries.size(), 3u);
    EXPECT_EQ(countries[0]->id, "ID");
    EXPECT_EQ(countries[0]->name, "Indonesia");
    EXPECT_EQ(countries[2]->name, "Singapura");
    EXPECT_EQ(FunctionDaily::getCountryIndexFromId("MY", countries), 1);
    // The look-up is case-sensitive, and -1 stands for no match.
    EXPECT_EQ(FunctionDaily::getCountryIndexFromId("my", countries), -1);
    EXPECT_EQ(FunctionDaily::getCountryIndexFromId("XX", countries), -1);

    const CityList cities = FunctionDaily::getCitiesByCountry("ID", read);
    // "Short" has three fields and is dropped; Bandung has one more than Jakarta and is kept.
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[0]->name, "Jakarta");
    // The coordinate keeps the text of the file, unlike the ministry's numbers, which are
    // formatted with six decimals.
    EXPECT_EQ(cities[0]->latitude, "-6.2");
    EXPECT_EQ(cities[0]->timeZone, "Asia/Jakarta");
    EXPECT_EQ(cities[0]->code, "");
    EXPECT_EQ(cities[1]->name, "Bandung");
    EXPECT_EQ(FunctionDaily::getCitiesByCountry("ZZ", read).size(), 0u);
    // A count of 1 means that the list holds the sole reference: neither loading nor the look-ups
    // left one behind that would keep the entity alive after the list.
    EXPECT_EQ(countries[0]->getReferenceCount(), 1u);
}

TEST(LocationFiles, TimeZoneLookUps) {
    // Row positions count from 0: Jakarta 0, Kolkata 1, St_Johns 2, Kathmandu 3. The line without
    // a comma stands last, so it shifts none of them.
    const AssetReader read = memoryAssets({{"timezones.dat",
                                            "Asia/Jakarta,7\nAsia/Kolkata,5.50\nAmerica/St_Johns,-3.5\n"
                                            "Asia/Kathmandu,5.75\nBad\n"}});
    EXPECT_FLOAT_EQ(FunctionDaily::getTimezoneOffset("Asia/Kolkata", read), 5.5f);
    EXPECT_FLOAT_EQ(FunctionDaily::getTimezoneOffset("America/St_Johns", read), -3.5f);
    // An unknown name gives 0, so a caller cannot tell it from a zone at UTC.
    EXPECT_FLOAT_EQ(FunctionDaily::getTimezoneOffset("Nowhere", read), 0.0f);
    EXPECT_EQ(FunctionDaily::getTimezoneIndexFromOffset(5.5f, read), 1);
    EXPECT_EQ(FunctionDaily::getTimezoneIndexFromOffset(4.0f, read), -1);
    // This overload takes a row position, not a name: row 3 is Kathmandu, and 9 is past the end.
    EXPECT_FLOAT_EQ(FunctionDaily::getTimezoneOffset(3, read), 5.75f);
    EXPECT_FLOAT_EQ(FunctionDaily::getTimezoneOffset(9, read), 0.0f);
    // The result is the offset cut towards zero, not a row position: 5.75 gives 5, and -3.5 gives
    // -3, where rounding down would give -4.
    EXPECT_EQ(FunctionDaily::getIndexTimezone("Asia/Kathmandu", read), 5);
    EXPECT_EQ(FunctionDaily::getIndexTimezone("America/St_Johns", read), -3);
    // The zone rules come first; the file answers for a name they do not know.
    const int64_t july = 1751328000000;
    // The instant is 1 July 2025, 00:00 UTC. This file has no line for London, so its 60 minutes
    // of summer time can come only from the zone rules; Local/Test gives 4.5 * 60 = 270.
    const AssetReader custom = memoryAssets({{"timezones.dat", "Local/Test,4.5\n"}});
    EXPECT_EQ(FunctionDaily::cityOffsetMinutes("Europe/London", july, custom), 60);
    EXPECT_EQ(FunctionDaily::cityOffsetMinutes("Local/Test", july, custom), 270);
}

TEST(CitiesFunction, ProvincesCitiesAndZones) {
    EXPECT_EQ(CitiesFunction::getProvince("ID").size(), 33u);
    EXPECT_EQ(CitiesFunction::getProvince("ID")[32]->name, "Yogyakarta");
    EXPECT_EQ(CitiesFunction::getProvince("MY").size(), 16u);
    EXPECT_EQ(CitiesFunction::getProvince("MY")[15]->name, "Putrajaya");
    EXPECT_EQ(CitiesFunction::getProvince("BN")[1]->name, "Brunei-Muara");
    const ProvinceList singapore = CitiesFunction::getProvince("SG");
    ASSERT_EQ(singapore.size(), 1u);
    EXPECT_EQ(singapore[0]->name, "Singapura");
    EXPECT_EQ(singapore[0]->index, 0);
    // An unknown country and a null code both give an empty list.
    EXPECT_EQ(CitiesFunction::getProvince("FR").size(), 0u);
    EXPECT_EQ(CitiesFunction::getProvince(nullptr).size(), 0u);

    // The path is the country's folder plus the province index. These rows hold just a name and
    // two coordinates, so getCities must add the country and the zone itself.
    const AssetReader read = memoryAssets({{"indonesia/22.dat", "Sorong,-0.88,131.25\n"},
                                           {"malaysia/0.dat", "Kuala Lumpur,3.14,101.69\n"},
                                           {"brunei/1.dat", "Bandar Seri Begawan,4.89,114.94\n"}});
    const CityList sorong = CitiesFunction::getCities("ID", 22, read);
    ASSERT_EQ(sorong.size(), 1u);
    EXPECT_EQ(sorong[0]->countryId, "ID");
    EXPECT_EQ(sorong[0]->timeZone, "Asia/Jayapura");
    EXPECT_EQ(CitiesFunction::getCities("MY", 0, read)[0]->timeZone, "Asia/Kuala_Lumpur");
    EXPECT_EQ(CitiesFunction::getCities("BN", 1, read)[0]->timeZone, "Asia/Brunei");
    // Index 5 lies outside Singapore's single province and the map has no file for it, yet the one
    // city is still returned.
    const CityList sg = CitiesFunction::getCities("SG", 5, read);
    ASSERT_EQ(sg.size(), 1u);
    EXPECT_EQ(sg[0]->longitude, "103.852997");
    EXPECT_EQ(sg[0]->timeZone, "Asia/Singapore");
    EXPECT_EQ(CitiesFunction::getCities("FR", 0, read).size(), 0u);

    // 40 and -1 belong to no province and fall back to Asia/Jakarta.
    const struct {
        int index;
        const char* zone;
    } zones[] = {{22, "Asia/Jayapura"}, {14, "Asia/Makassar"}, {40, "Asia/Jakarta"}, {-1, "Asia/Jakarta"},
                 {5, "Asia/Jakarta"},   {17, "Asia/Jayapura"}, {1, "Asia/Makassar"}};
    for (const auto& c : zones) {
        EXPECT_EQ(CitiesFunction::getTimeZone(c.index), c.zone) << c.index;
    }
}

TEST(KemenagCities, ProvincesAndCitiesOfTheMinistryFile) {
    // The cities cover a full entry, one without coordinates and hours, one with 8 hours, one with
    // 10, and one without a name. The last is dropped, so five entries give four cities.
    const AssetReader read = memoryAssets({{KemenagCities::kFilePath, R"([
        {"provNama": "Aceh", "provKabko": [
            {"kabkoKode": "abc123", "kabkoNama": "Banda Aceh", "lat": 5.5, "lon": 95, "timeZone": 7},
            {"kabkoKode": "x", "kabkoNama": "No Coordinates"},
            {"kabkoKode": "y", "kabkoNama": "Malaysian Hours", "lat": -6.2, "lon": 1.25, "timeZone": 8},
            {"kabkoKode": "z", "kabkoNama": "Far East", "timeZone": 10},
            {"kabkoKode": "w"}
        ]},
        {"provNama": "Broken", "provKabko": "not a list"}
    ])"}});
    KemenagCities kemenag;
    const ProvinceList provinces = kemenag.generateKemenagProvince(read);
    ASSERT_EQ(provinces.size(), 2u);
    EXPECT_EQ(provinces[1]->name, "Broken");
    // getCityKemenag takes no reader: it answers from what generateKemenagProvince parsed on the
    // same object, so that call must come first.
    const CityList cities = kemenag.getCityKemenag(provinces[0]);
    ASSERT_EQ(cities.size(), 4u);
    EXPECT_EQ(cities[0]->code, "abc123");
    EXPECT_EQ(cities[0]->latitude, "5.500000");
    EXPECT_EQ(cities[0]->longitude, "95.000000");
    EXPECT_EQ(cities[0]->timeZone, "Asia/Jakarta");
    // A missing coordinate becomes "0.0", and a missing hour count is treated like 7, giving
    // Asia/Jakarta.
    EXPECT_EQ(cities[1]->latitude, "0.0");
    EXPECT_EQ(cities[1]->timeZone, "Asia/Jakarta");
    EXPECT_EQ(cities[2]->latitude, "-6.200000");
    EXPECT_EQ(cities[2]->timeZone, "Asia/Kuala_Lumpur");
    // An hour count without a named zone keeps its offset.
    EXPECT_EQ(ZoneOffset::offsetMinutes(cities[3]->timeZone, 0), 600);
    // A province whose city list is not an array stays in the province list but has no cities.
    EXPECT_EQ(kemenag.getCityKemenag(provinces[1]).size(), 0u);
    // Index 7 is past the two parsed provinces, so it must give an empty list rather than read
    // beyond them.
    const ProvinceEntity outside(7, "Outside");
    EXPECT_EQ(kemenag.getCityKemenag(&outside).size(), 0u);
    EXPECT_EQ(kemenag.getCityKemenag(nullptr).size(), 0u);

    // Text cut off in the middle, an object in place of the array, and a missing file all end in
    // an empty list.
    KemenagCities broken;
    EXPECT_EQ(broken.generateKemenagProvince(memoryAssets({{KemenagCities::kFilePath, "[{"}})).size(), 0u);
    EXPECT_EQ(broken.generateKemenagProvince(memoryAssets({{KemenagCities::kFilePath, "{}"}})).size(), 0u);
    EXPECT_EQ(broken.generateKemenagProvince(memoryAssets({})).size(), 0u);
}

// The data that ships with the app, read from the project's res folder.
class ShippedLocationData : public ::testing::Test {
protected:
    AssetReader read = folderAssetReader("res");
};

TEST_F(ShippedLocationData, EveryCountryHasPlacesWithValidCoordinatesAndZones) {
    const CountryList countries = FunctionDaily::getCountry(read);
    // Fatal, because the loops below would pass without checking anything on an empty list.
    ASSERT_GE(countries.size(), 240u);
    EXPECT_GE(FunctionDaily::getCountryIndexFromId("ID", countries), 0);
    std::set<std::string> zoneNames;
    // The loop runs once: its one element is the whole text of the file, and the inner loop cuts
    // it into lines.
    for (const std::string& line : {read("timezones.dat")}) {
        size_t start = 0;
        while (start < line.size()) {
            const size_t end = line.find('\n', start);
            zoneNames.insert(line.substr(start, line.find(',', start) - start));
            // A last line without a newline moves start to the end of the text, so that line is
            // still counted and the loop stops.
            start = end == std::string::npos ? line.size() : end + 1;
        }
    }
    int countriesWithCities = 0;
    for (CountryEntity* country : countries) {
        const CityList cities = FunctionDaily::getCitiesByCountry(country->id, read);
        countriesWithCities += cities.empty() ? 0 : 1;
        for (CityEntity* city : cities) {
            const double latitude = std::atof(city->latitude.c_str());
            const double longitude = std::atof(city->longitude.c_str());
            // The first bad city ends the test, instead of giving one failure for every wrong row.
            ASSERT_TRUE(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180) << city->name;
            ASSERT_EQ(city->countryId, country->id);
            // Every zone has a line in the file, the fall-back where the zone rules lack it.
            ASSERT_TRUE(zoneNames.count(city->timeZone) != 0) << city->name << " " << city->timeZone;
        }
    }
    // A few territories have no inhabited place in the source.
    EXPECT_GE(countriesWithCities, 230);
    EXPECT_EQ(FunctionDaily::getTimezoneOffset("Asia/Kolkata", read), 5.5f);
    EXPECT_EQ(FunctionDaily::getTimezoneOffset("Asia/Kathmandu", read), 5.75f);
    EXPECT_GE(FunctionDaily::getTimezoneIndexFromOffset(5.5f, read), 0);
}

TEST_F(ShippedLocationData, ProvinceFilesAndTheMinistryList) {
    for (const auto& [country, count] : {std::pair<const char*, int>{"ID", 33}, {"MY", 16}, {"BN", 4}}) {
        for (int index = 0; index < count; ++index) {
            EXPECT_FALSE(CitiesFunction::getCities(country, index, read).empty()) << country << " " << index;
        }
    }
    // Finding Jakarta under index 5 ties the numbering of the files to that of the province table.
    const CityList jakarta = CitiesFunction::getCities("ID", 5, read);
    bool found = false;
    for (CityEntity* city : jakarta) {
        found = found || city->name == "Jakarta";
    }
    EXPECT_TRUE(found);

    KemenagCities kemenag;
    const ProvinceList provinces = kemenag.generateKemenagProvince(read);
    // Fatal, since the loop indexes both lists with the same i.
    ASSERT_EQ(provinces.size(), 33u);
    const ProvinceList builtIn = CitiesFunction::getProvince("ID");
    for (size_t i = 0; i < provinces.size(); ++i) {
        EXPECT_EQ(provinces[i]->name, builtIn[i]->name);
        const CityList cities = kemenag.getCityKemenag(provinces[i]);
        ASSERT_FALSE(cities.empty()) << provinces[i]->name;
        // The ministry's hour count 8 is turned into Asia/Kuala_Lumpur, while the province table
        // says Asia/Makassar. Both are UTC+8, so the expected name is swapped here.
        EXPECT_EQ(cities[0]->timeZone, CitiesFunction::getTimeZone(static_cast<int>(i)) == "Asia/Makassar"
                                           ? "Asia/Kuala_Lumpur"
                                           : CitiesFunction::getTimeZone(static_cast<int>(i)));
        EXPECT_FALSE(cities[0]->code.empty());
    }
}

}  // namespace
