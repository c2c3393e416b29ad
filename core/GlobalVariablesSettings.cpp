#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/JsonText.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kDefaultBannerSwitches = "1,1,0,1,1,1,1,1,1,1,1,1,1,1,0,1,0,0,0,1,0,1";
// Old versions stored the Latin text size as a factor; one multiplication turns it into points.
constexpr float kLatinZoomFactorLimit = 15.0f;
constexpr float kLatinZoomFactorScale = 25.0f;

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// A tajweed switch with its preference key, in the order the settings list them.
struct RuleSwitch {
    const char* key;
    bool GlobalVariables::*field;
    bool loadDefault;
};

constexpr RuleSwitch kRuleSwitches[] = {
    {"madd2", &GlobalVariables::madd2, false},
    {"madd246", &GlobalVariables::madd246, true},
    {"madd5", &GlobalVariables::madd5, true},
    {"madd6", &GlobalVariables::madd6, true},
    {"idgham", &GlobalVariables::idgham, true},
    {"ikhfa", &GlobalVariables::ikhfa, true},
    {"iqlab", &GlobalVariables::iqlab, true},
    {"qalqalah", &GlobalVariables::qalqalah, true},
    {"ghunnah", &GlobalVariables::ghunnah, true},
    {"idghambilaghunnah", &GlobalVariables::idghambilaghunnah, true},
};

struct AlertSwitch {
    const char* key;
    bool GlobalVariables::*field;
};

constexpr AlertSwitch kAlertSwitches[] = {
    {"shubuhNotif", &GlobalVariables::shubuhNotif}, {"dzuhurNotif", &GlobalVariables::dzuhurNotif},
    {"asharNotif", &GlobalVariables::asharNotif},   {"magribNotif", &GlobalVariables::magribNotif},
    {"isyaNotif", &GlobalVariables::isyaNotif},     {"imsakNotif", &GlobalVariables::imsakNotif},
    {"prayTimeFirst", &GlobalVariables::prayTimeFirst},
};

bool isLanguage(int value) { return value == 0 || value == 1; }

}  // namespace

int GlobalVariables::defaultLanguage() const {
    return (isIndonesianEdition() || engine::Device::languageCode() == "id") ? 1 : 0;
}

void GlobalVariables::loadSetting() {
    auto& s = store();
    const int storedLanguage = s.getInt("language", defaultLanguage());
    // A negative value loads as English; any other value outside 0..1 would leave every text empty,
    // so it falls back to the edition's default.
    language = storedLanguage < 0 ? 0 : (isLanguage(storedLanguage) ? storedLanguage : defaultLanguage());
    isWordView = s.getBool("isWordView", false);
    for (const RuleSwitch& rule : kRuleSwitches) {
        this->*rule.field = s.getBool(rule.key, rule.loadDefault);
    }
    tajweed = s.getBool("tajweed", tajweed);
    arabiczoom = s.getFloat("arabiczoom", arabiczoom);
    latinzoom = s.getFloat("latinzoom", latinzoom);
    if (latinzoom < kLatinZoomFactorLimit) {
        // Never below the limit afterwards, so a second load cannot multiply the same value again.
        latinzoom = std::max(latinzoom * kLatinZoomFactorScale, kLatinZoomFactorLimit);
    }
    showtransliteration = s.getBool("showtransliteration", showtransliteration);
    showtranslation = s.getBool("showtranslation", showtranslation);
    translation = s.getInt("translation", translation);
    isTransliterationIna = s.getBool("isTransliterationIna", isTransliterationIna);
    mushaf_type = s.getInt("mushaf_type", mushaf_type);
    repeatmode = s.getInt("repeatmode", repeatmode);
    view_mode = s.getInt("view_mode", view_mode);
    isNewGlyph = s.getBool("isNewGlyph", false);
    latitude = s.getFloat("latitude", -6.122312f);
    longitude = s.getFloat("longitude", 103.1216f);
    timeZone = s.getInt("timeZone", 7);
    idxCountry = s.getInt("idxCountry", idxCountry);
    idxProv = s.getInt("idxProv", idxProv);
    idxCity = s.getInt("idxCity", idxCity);
    countryId = s.getString("countryId", countryId);
    for (const AlertSwitch& alert : kAlertSwitches) {
        this->*alert.field = s.getBool(alert.key, true);
    }
    // Saved with the settings, so it must be loaded too or the next save would blank it.
    locationName = s.getString("locationName", locationName);
    firebase_login = s.getBool("firebase_login", false);
    maxKhatam = s.getInt("maxKhatam", 1);
    maxBookmark = s.getInt("maxBookmark", 5);
    maxMemorizing = s.getInt("maxMemorizing", 5);
    groupKhatamCounter = s.getInt("groupKhatamCounter", 0);
    read_count = s.getInt("read_count", 1);
    adsCounter = s.getInt("adsCounter", 1);
    notifStatus = s.getInt("notifStatus", notifStatus);
    notifDelay = s.getInt("notifDelay", notifDelay);
    screenMode = s.getInt("screenMode", screenMode);
    selectedReciter = s.getInt("selectedReciter", selectedReciter);
    isScreenLandScape = s.getBool("isScreenLandScape", isScreenLandScape);
    isNextSholatBar = s.getBool("isNextSholatBar", isNextSholatBar);
    repeatAyyahCount = s.getInt("repeatAyyahCount", repeatAyyahCount);
    repeatAllCount = s.getInt("repeatAllCount", repeatAllCount);
    rebuildBannerScenes(s.getString("banner_scene_show", kDefaultBannerSwitches));
}

void GlobalVariables::rebuildBannerScenes(const std::string& switches) {
    bannerScenes.clear();
    for (const std::string& piece : Functions::splitString(switches, ',')) {
        bannerScenes.push_back(std::atoi(piece.c_str()));
    }
}

void GlobalVariables::saveSetting(bool mirror) {
    auto& s = store();
    s.setInt("language", language);
    s.setBool("isWordView", isWordView);
    for (const RuleSwitch& rule : kRuleSwitches) {
        s.setBool(rule.key, this->*rule.field);
    }
    s.setBool("tajweed", tajweed);
    s.setFloat("arabiczoom", arabiczoom);
    s.setFloat("latinzoom", latinzoom);
    s.setBool("showtransliteration", showtransliteration);
    s.setBool("showtranslation", showtranslation);
    s.setInt("translation", translation);
    s.setBool("isTransliterationIna", isTransliterationIna);
    s.setInt("mushaf_type", mushaf_type);
    s.setInt("repeatmode", repeatmode);
    s.setInt("view_mode", view_mode);
    s.setBool("isNewGlyph", isNewGlyph);
    s.setInt("timeZoneVal", timeZone);
    s.setFloat("latitude", latitude);
    s.setFloat("longitude", longitude);
    s.setInt("timeZone", timeZone);
    s.setInt("idxCountry", idxCountry);
    s.setInt("idxProv", idxProv);
    s.setInt("idxCity", idxCity);
    s.setString("countryId", countryId);
    for (const AlertSwitch& alert : kAlertSwitches) {
        s.setBool(alert.key, this->*alert.field);
    }
    s.setString("locationName", locationName);
    s.setInt("maxKhatam", maxKhatam);
    s.setInt("maxBookmark", maxBookmark);
    s.setInt("maxMemorizing", maxMemorizing);
    s.setInt("groupKhatamCounter", groupKhatamCounter);
    s.setInt("read_count", read_count);
    s.setInt("adsCounter", adsCounter);
    s.setInt("notifStatus", notifStatus);
    s.setInt("notifDelay", notifDelay);
    s.setInt("screenMode", screenMode);
    s.setInt("selectedReciter", selectedReciter);
    s.setBool("isScreenLandScape", isScreenLandScape);
    s.setBool("isNextSholatBar", isNextSholatBar);
    s.setInt("repeatAyyahCount", repeatAyyahCount);
    s.setInt("repeatAllCount", repeatAllCount);
    s.flush();
    if (mirror && s.getBool("firebase_login", false)) {
        mirrorSettings();
    }
}

void GlobalVariables::mirrorSettings() const { FirebaseUtils::getInstance()->setData("fbs_setting", settingToString()); }

void GlobalVariables::saveLastRead(int index, int surah, int ayah) {
    auto& s = store();
    s.setInt("lastIndex", index);
    s.setInt("lastsurah", surah);
    s.setInt("lastayyah", ayah);
    s.flush();
    if (s.getBool("firebase_login", false)) {
        mirrorSettings();
    }
}

void GlobalVariables::reLoadPermission() {
    auto& s = store();
    isStorageAllow = s.getBool("isStorageAllow", false);
    isLocationAllow = s.getBool("isLocationAllow", false);
    isPhoneStateAllow = s.getBool("isPhoneStateAllow", false);
}

bool GlobalVariables::isBannerShow(EnumSceneName scene) const {
    if (!store().getBool("ads_show_banner", false)) {
        return false;
    }
    const int index = static_cast<int>(scene);
    return index >= 0 && index < static_cast<int>(bannerScenes.size()) && bannerScenes[static_cast<size_t>(index)] == 1;
}
