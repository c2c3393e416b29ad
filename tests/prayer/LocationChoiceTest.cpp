/*
 * Checks how a place is picked by country, then province or letter, then city, and how that choice
 * reaches the shared state and comes back after a restart. Each LocationChoice works over the
 * shipped location files and the GlobalVariables instance; restore reads the saved indexes and
 * codes, and choose writes new ones. The tests look at both sides, the rows and labels on offer
 * and the stored fields. They also feed in indexes that fit no row.
 */
#include "prayer/LocationChoice.h"

#include "core/CoreTestEnvironment.h"
#include "core/GlobalVariables.h"
#include "prayer/FunctionDaily.h"
#include "prayer/PrayerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = LocationChoice::ListKind;

// The choice over the shipped location files and a fresh store.
class LocationChoiceTest : public testing::Test {
protected:
    // Looks the row up by country code, so the tests don't depend on the order of the country
    // file.
    int countryIndex(const std::string& code) {
        return FunctionDaily::getCountryIndexFromId(code, FunctionDaily::getCountry(read));
    }
    LocationChoice restored() {
        LocationChoice choice(read, *state);
        choice.restore();
        return choice;
    }

    // Members are built in the order they are declared, so the environment has to stay above
    // state, which fetches the instance at construction.
    CoreTestEnvironment core;
    GlobalVariables* state = GlobalVariables::getInstance();
    AssetReader read = folderAssetReader("res");
};

TEST_F(LocationChoiceTest, EachDialogTypeOffersItsRowsAndStoresTheChoice) {
    LocationChoice choice(read, *state);
    choice.restore();
    EXPECT_EQ(choice.countryLabel(), "Indonesia") << "the default place";
    EXPECT_TRUE(choice.hasProvinces());
    const auto countries = choice.rows(Kind::Country);
    ASSERT_GT(countries.size(), 200u);
    EXPECT_EQ(choice.firstVisibleRow(Kind::Country), 102);

    // Malaysia: provinces of the built-in list, cities of the province's file.
    ASSERT_TRUE(choice.choose(Kind::Country, countryIndex("MY")));
    EXPECT_EQ(state->countryId, "MY");
    EXPECT_EQ(state->idxCountry, countryIndex("MY"));
    EXPECT_FALSE(choice.rows(Kind::Province).empty());
    ASSERT_TRUE(choice.choose(Kind::Province, 1));
    EXPECT_EQ(state->idxProv, 1);
    ASSERT_FALSE(choice.rows(Kind::City).empty());
    ASSERT_TRUE(choice.choose(Kind::City, 0));
    EXPECT_EQ(state->locationName, choice.city()->name);
    EXPECT_EQ(state->timeZone, 8);
    EXPECT_EQ(state->timeZoneName, "Asia/Kuala_Lumpur");
    // An index past the end is refused with false, and so is a kind of list the country doesn't
    // have.
    EXPECT_FALSE(choice.choose(Kind::City, 100000));
    EXPECT_FALSE(choice.choose(Kind::Letter, 0)) << "a country with provinces has no letters";

    // Germany: letters, and a letter that picks its first city.
    ASSERT_TRUE(choice.choose(Kind::Country, countryIndex("DE")));
    EXPECT_FALSE(choice.hasProvinces());
    EXPECT_TRUE(choice.rows(Kind::Province).empty());
    const auto letters = choice.rows(Kind::Letter);
    // Letters A to Z take indexes 0 to 25, and one further group follows at 26.
    ASSERT_EQ(letters.size(), 27u);
    EXPECT_EQ(letters.front(), "A");
    EXPECT_EQ(letters[25], "Z");
    ASSERT_TRUE(choice.choose(Kind::Letter, 1));
    EXPECT_EQ(choice.provinceLabel(), "B");
    for (const std::string& name : choice.rows(Kind::City)) {
        EXPECT_TRUE(name[0] == 'B' || name[0] == 'b') << name;
    }
    EXPECT_EQ(state->locationName, choice.city()->name);
    // idxProv serves both kinds of country: here it holds the index of the letter, 1 for B.
    EXPECT_EQ(state->idxProv, 1);
    // Zwickau and the other Z cities can be chosen.
    ASSERT_TRUE(choice.choose(Kind::Letter, 25));
    ASSERT_FALSE(choice.rows(Kind::City).empty());
    EXPECT_EQ(choice.city()->name[0], 'Z');
}

TEST_F(LocationChoiceTest, ALetterWithNoCityTakesTheCountrysFirstCity) {
    LocationChoice choice = restored();
    ASSERT_TRUE(choice.choose(Kind::Country, countryIndex("DE")));
    const std::string first = FunctionDaily::getCitiesByCountry("DE", read)[0]->name;
    // No German city name starts with "Q" or another byte of the last group... find an empty letter.
    int empty = -1;
    // The loop ends at the first empty group, so that group is still the chosen one when the city
    // is checked below. Going on would replace the fallback with a later letter's city.
    for (int letter = 0; letter < LocationChoice::kLetterGroupCount && empty < 0; ++letter) {
        ASSERT_TRUE(choice.choose(Kind::Letter, letter));
        if (choice.rows(Kind::City).empty()) empty = letter;
    }
    // Without an empty group the test would prove nothing, so it fails here instead.
    ASSERT_GE(empty, 0);
    EXPECT_EQ(choice.city()->name, first);
    EXPECT_EQ(state->locationName, first);
}

TEST_F(LocationChoiceTest, StaleIndexesFallBackAndTheChoiceSurvivesARestart) {
    struct Case {
        const char* what;
        int country;
        std::string code;
        int province;
        int city;
        std::string expectedCountry;
    };
    const std::vector<Case> cases = {
        {"all out of range", 9999, "ID", 9999, 9999, "Indonesia"},
        {"negative", -1, "ID", -5, -3, "Indonesia"},
        {"Malaysian province index with Indonesia's code", 82, "ID", 40, 0, "Indonesia"},
        {"an unknown code", 82, "XX", 12, 0, "Indonesia"},
        {"the index of another country than the code", countryIndex("ID"), "MY", 2, 99999, "Malaysia"},
    };
    for (const Case& each : cases) {
        // The fields are written directly because choose would refuse such indexes. In the last
        // case the code and the index name different countries, and the code wins: MY gives
        // Malaysia although the index is Indonesia's.
        state->idxCountry = each.country;
        state->countryId = each.code;
        state->idxProv = each.province;
        state->idxCity = each.city;
        LocationChoice choice = restored();
        EXPECT_EQ(choice.countryLabel(), each.expectedCountry) << each.what;
        // Province and city must exist after every restore, since callers read through these
        // pointers.
        ASSERT_NE(choice.province(), nullptr) << each.what;
        ASSERT_NE(choice.city(), nullptr) << each.what;
    }

    // A city chosen by hand is what the next start restores.
    LocationChoice choice = restored();
    ASSERT_TRUE(choice.choose(Kind::Country, countryIndex("ID")));
    ASSERT_TRUE(choice.choose(Kind::Province, 8));
    ASSERT_TRUE(choice.choose(Kind::City, 3));
    const std::string name = choice.city()->name;
    const std::string key = choice.cityKey();
    // The restart hands back a new state pointer, so state has to be reassigned and a new choice
    // built over it before anything is compared.
    state = core.restart();
    LocationChoice again = restored();
    EXPECT_EQ(again.city()->name, name);
    EXPECT_EQ(again.cityKey(), key);
    EXPECT_EQ(state->locationName, name);
}

TEST_F(LocationChoiceTest, AHalfHourZoneKeepsItsMinutes) {
    LocationChoice choice = restored();
    ASSERT_TRUE(choice.choose(Kind::Country, countryIndex("IN")));
    // Letters are chosen by their distance from A, so D is index 3.
    ASSERT_TRUE(choice.choose(Kind::Letter, 'D' - 'A'));
    state = core.restart();
    EXPECT_EQ(state->timeZone, 5) << "whole hours for the host";
    EXPECT_EQ(state->timeZoneName, "Asia/Kolkata");
    const PrayerPlace place = prayerPlaceOf(*state);
    // The offset must be 5 * 60 + 30 = 330 minutes. The whole hours in timeZone would give only
    // 300, so the half hour has to come from the stored zone name.
    EXPECT_EQ(FunctionDaily::placeOffsetMinutes(place, 1'780'000'000'000), 330);
}

}  // namespace
