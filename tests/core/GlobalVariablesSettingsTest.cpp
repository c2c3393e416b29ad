#include "CoreTestEnvironment.h"
#include "core/i18n.h"

#include <gtest/gtest.h>

namespace {

using host_classes::kHostActivity;
constexpr const char* kSetStringFbs = "setStringFbs";

TEST(GlobalVariablesSettingsTest, FreshInstallDefaultsFollowEditionAndDeviceLanguage) {
    const struct {
        const char* package;
        const char* deviceLanguage;
        int language;
        int translation;
    } cases[] = {
        {CoreTestEnvironment::kIndonesianPackage, "en", 1, 103},
        {CoreTestEnvironment::kInternationalPackage, "en", 0, 27},
        // The device language decides the interface language, not the data set.
        {CoreTestEnvironment::kInternationalPackage, "id", 1, 27},
    };
    for (const auto& c : cases) {
        CoreTestEnvironment environment(c.package, c.deviceLanguage);
        GlobalVariables* state = GlobalVariables::getInstance();
        EXPECT_EQ(state->language, c.language) << c.package << " " << c.deviceLanguage;
        EXPECT_EQ(state->translation, c.translation) << c.package;
        EXPECT_EQ(state->editionType, 1);
        EXPECT_FLOAT_EQ(state->arabiczoom, 0.7f);
        EXPECT_FLOAT_EQ(state->latinzoom, 25.0f);
        EXPECT_EQ(state->adsCounter, 1);
        EXPECT_EQ(state->repeatmode, 2);
        EXPECT_EQ(state->countryId, "ID");
        EXPECT_EQ(state->glyphMarkCodes.size(), 21u);
        EXPECT_EQ(state->monthKeys.front(), "gmonth1");
        EXPECT_EQ(state->monthKeys.back(), "month12");
        EXPECT_EQ(state->bannerScenes.size(), 22u);
        EXPECT_FALSE(state->madd2);
        EXPECT_TRUE(state->madd246);
    }
}

TEST(GlobalVariablesSettingsTest, TextsStartInTheStoredLanguage) {
    for (int language : {0, 1}) {
        CoreTestEnvironment environment(CoreTestEnvironment::kIndonesianPackage, "id");
        environment.store().setInt("language", language);
        delete i18n::instance;
        i18n::instance = nullptr;
        GlobalVariables* state = environment.restart();
        EXPECT_EQ(state->language, language);
        EXPECT_EQ(i18n::getInstance()->getLanguage(), language == 0 ? "en" : "ina") << language;
        delete i18n::instance;
        i18n::instance = nullptr;
    }
}

TEST(GlobalVariablesSettingsTest, SavedSettingsComeBackAfterARestart) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    state->language = 0;
    state->madd2 = true;
    state->qalqalah = false;
    state->arabiczoom = 1.25f;
    state->latinzoom = 30.0f;
    state->translation = 27;
    state->view_mode = 1;
    state->latitude = 21.4225f;
    state->longitude = 39.8262f;
    state->timeZone = 3;
    state->countryId = "SA";
    state->locationName = "Makkah";
    state->isyaNotif = false;
    state->maxBookmark = 9;
    state->repeatAllCount = 4;
    state->isScreenLandScape = true;
    state->saveSetting(false);

    GlobalVariables* back = environment.restart();
    EXPECT_EQ(back->language, 0);
    EXPECT_TRUE(back->madd2);
    EXPECT_FALSE(back->qalqalah);
    EXPECT_FLOAT_EQ(back->arabiczoom, 1.25f);
    EXPECT_FLOAT_EQ(back->latinzoom, 30.0f);
    EXPECT_EQ(back->translation, 27);
    EXPECT_EQ(back->view_mode, 1);
    EXPECT_FLOAT_EQ(back->latitude, 21.4225f);
    EXPECT_FLOAT_EQ(back->longitude, 39.8262f);
    EXPECT_EQ(back->timeZone, 3);
    EXPECT_EQ(environment.store().getInt("timeZoneVal", 0), 3);
    EXPECT_EQ(back->countryId, "SA");
    EXPECT_EQ(back->locationName, "Makkah");
    EXPECT_FALSE(back->isyaNotif);
    EXPECT_EQ(back->maxBookmark, 9);
    EXPECT_EQ(back->repeatAllCount, 4);
    EXPECT_TRUE(back->isScreenLandScape);
}

TEST(GlobalVariablesSettingsTest, StoredValuesAreMendedOnLoad) {
    const struct {
        float storedLatinZoom;
        float loadedLatinZoom;
    } zooms[] = {{1.0f, 25.0f}, {15.0f, 15.0f}, {0.5f, 15.0f}, {40.0f, 40.0f}};
    for (const auto& zoom : zooms) {
        CoreTestEnvironment environment;
        environment.store().setFloat("latinzoom", zoom.storedLatinZoom);
        EXPECT_FLOAT_EQ(GlobalVariables::getInstance()->latinzoom, zoom.loadedLatinZoom) << zoom.storedLatinZoom;
        // Saving and loading again never multiplies the same value twice.
        GlobalVariables::getInstance()->saveSetting(false);
        EXPECT_FLOAT_EQ(environment.restart()->latinzoom, zoom.loadedLatinZoom) << zoom.storedLatinZoom;
    }

    const struct {
        int stored;
        const char* package;
        int loaded;
    } languages[] = {{-3, CoreTestEnvironment::kIndonesianPackage, 0},
                     {2, CoreTestEnvironment::kIndonesianPackage, 1},
                     {2, CoreTestEnvironment::kInternationalPackage, 0},
                     {0, CoreTestEnvironment::kIndonesianPackage, 0}};
    for (const auto& c : languages) {
        CoreTestEnvironment environment(c.package);
        environment.store().setInt("language", c.stored);
        EXPECT_EQ(GlobalVariables::getInstance()->language, c.loaded) << c.stored << " " << c.package;
    }
}

TEST(GlobalVariablesSettingsTest, CloudMirrorOnlyWhenAskedAndSignedIn) {
    CoreTestEnvironment environment;
    environment.host.answer(kHostActivity, kSetStringFbs, host_classes::kTakesTwoStrings, std::monostate{});
    GlobalVariables* state = GlobalVariables::getInstance();

    state->saveSetting(true);
    state->saveLastRead(5, {2, 255});
    EXPECT_TRUE(environment.host.callsTo(kSetStringFbs).empty()) << "signed out";

    environment.store().setBool("firebase_login", true);
    state->saveSetting(false);
    EXPECT_TRUE(environment.host.callsTo(kSetStringFbs).empty()) << "no mirror asked";

    state->saveSetting(true);
    state->saveLastRead(7, {3, 10});
    const auto calls = environment.host.callsTo(kSetStringFbs);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        ASSERT_EQ(call.arguments.size(), 2u);
        EXPECT_EQ(std::get<std::string>(call.arguments[0]), "fbs_setting");
    }
    EXPECT_NE(std::get<std::string>(calls[1].arguments[1]).find("\"lastsurah\": 3,\"lastayyah\": 10"),
              std::string::npos);
    EXPECT_EQ(environment.store().getInt("lastIndex", 0), 7);
}

TEST(GlobalVariablesSettingsTest, BannerSwitchesPerScreen) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_FALSE(state->isBannerShow(EnumSceneName::Dzikir)) << "ads off";
    environment.store().setBool("ads_show_banner", true);
    const struct {
        int index;
        bool shown;
    } cases[] = {{0, true}, {2, false}, {3, true}, {21, true}, {22, false}, {-1, false}, {100, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(state->isBannerShow(static_cast<EnumSceneName>(c.index)), c.shown) << c.index;
    }
}

TEST(GlobalVariablesSettingsTest, MushafTypeSwitchKeepsTheGhunnahColor) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    const auto typeOne = state->tajweedColours;
    EXPECT_EQ(typeOne[TAJWEED_QALQALAH], engine::Color3B(67, 122, 240));
    state->mushaf_type = 2;
    state->changeColorSet();
    EXPECT_EQ(state->tajweedColours[TAJWEED_GHUNNAH], engine::Color3B(255, 95, 150));
    EXPECT_EQ(state->tajweedColours[TAJWEED_MADD6], engine::Color3B(237, 32, 37));
    state->mushaf_type = 1;
    state->changeColorSet();
    EXPECT_EQ(state->tajweedColours, typeOne);
}

TEST(GlobalVariablesSettingsTest, LanguageCodeOfTheDictionaries) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    const struct {
        int language;
        const char* code;
    } cases[] = {{1, "ina"}, {0, "en"}, {2, ""}};
    for (const auto& c : cases) {
        state->language = c.language;
        state->refreshLanguage();
        EXPECT_EQ(state->localisation->getLanguage(), c.code) << c.language;
    }
}

}  // namespace
