#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/JsonText.h"

#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <variant>

namespace {

constexpr const char* kDefaultBannerSwitches = "1,1,0,1,1,1,1,1,1,1,1,1,1,1,0,1,0,0,0,1,0,1";
// Old versions stored the Latin text size as a factor; one multiplication turns it into points.
constexpr float kLatinZoomFactorLimit = 15.0f;
constexpr float kLatinZoomFactorScale = 25.0f;

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// Every setting kept in the preference store, in the store's key order. One table serves loading and
// saving, so a key saved is always loaded back. `loadDefault` empty means the field's current value.
struct SettingKey {
    using Field = std::variant<bool GlobalVariables::*, int GlobalVariables::*, float GlobalVariables::*,
                               std::string GlobalVariables::*>;
    using Default = std::variant<std::monostate, bool, int, float>;
    enum Use { Load = 1, Save = 2, Both = 3 };

    const char* key;
    Field field;
    Default loadDefault;
    Use use;
};

using G = GlobalVariables;
const SettingKey kSettingKeys[] = {
    {"language", &G::language, {}, SettingKey::Save},  // loaded with its own checks
    {"isWordView", &G::isWordView, false, SettingKey::Both},
    {"madd2", &G::madd2, false, SettingKey::Both},
    {"madd246", &G::madd246, true, SettingKey::Both},
    {"madd5", &G::madd5, true, SettingKey::Both},
    {"madd6", &G::madd6, true, SettingKey::Both},
    {"idgham", &G::idgham, true, SettingKey::Both},
    {"ikhfa", &G::ikhfa, true, SettingKey::Both},
    {"iqlab", &G::iqlab, true, SettingKey::Both},
    {"qalqalah", &G::qalqalah, true, SettingKey::Both},
    {"ghunnah", &G::ghunnah, true, SettingKey::Both},
    {"idghambilaghunnah", &G::idghambilaghunnah, true, SettingKey::Both},
    {"tajweed", &G::tajweed, {}, SettingKey::Both},
    {"arabiczoom", &G::arabiczoom, {}, SettingKey::Both},
    {"latinzoom", &G::latinzoom, {}, SettingKey::Both},
    {"showtransliteration", &G::showtransliteration, {}, SettingKey::Both},
    {"showtranslation", &G::showtranslation, {}, SettingKey::Both},
    {"translation", &G::translation, {}, SettingKey::Both},
    {"isTransliterationIna", &G::isTransliterationIna, {}, SettingKey::Both},
    {"mushaf_type", &G::mushaf_type, {}, SettingKey::Both},
    {"repeatmode", &G::repeatmode, {}, SettingKey::Both},
    {"view_mode", &G::view_mode, {}, SettingKey::Both},
    {"isNewGlyph", &G::isNewGlyph, false, SettingKey::Both},
    {"timeZoneVal", &G::timeZone, {}, SettingKey::Save},
    {"latitude", &G::latitude, -6.122312f, SettingKey::Both},
    {"longitude", &G::longitude, 103.1216f, SettingKey::Both},
    {"timeZone", &G::timeZone, 7, SettingKey::Both},
    {"timeZoneName", &G::timeZoneName, {}, SettingKey::Both},
    {"idxCountry", &G::idxCountry, {}, SettingKey::Both},
    {"idxProv", &G::idxProv, {}, SettingKey::Both},
    {"idxCity", &G::idxCity, {}, SettingKey::Both},
    {"countryId", &G::countryId, {}, SettingKey::Both},
    {"shubuhNotif", &G::shubuhNotif, true, SettingKey::Both},
    {"dzuhurNotif", &G::dzuhurNotif, true, SettingKey::Both},
    {"asharNotif", &G::asharNotif, true, SettingKey::Both},
    {"magribNotif", &G::magribNotif, true, SettingKey::Both},
    {"isyaNotif", &G::isyaNotif, true, SettingKey::Both},
    {"imsakNotif", &G::imsakNotif, true, SettingKey::Both},
    {"prayTimeFirst", &G::prayTimeFirst, true, SettingKey::Both},
    // Saved with the settings, so it is loaded too or the next save would blank it.
    {"locationName", &G::locationName, {}, SettingKey::Both},
    {"firebase_login", &G::firebase_login, false, SettingKey::Load},  // written by the host
    {"maxKhatam", &G::maxKhatam, 1, SettingKey::Both},
    {"maxBookmark", &G::maxBookmark, 5, SettingKey::Both},
    {"maxMemorizing", &G::maxMemorizing, 5, SettingKey::Both},
    {"groupKhatamCounter", &G::groupKhatamCounter, 0, SettingKey::Both},
    {"read_count", &G::read_count, 1, SettingKey::Both},
    {"adsCounter", &G::adsCounter, 1, SettingKey::Both},
    {"notifStatus", &G::notifStatus, {}, SettingKey::Both},
    {"notifDelay", &G::notifDelay, {}, SettingKey::Both},
    {"screenMode", &G::screenMode, {}, SettingKey::Both},
    {"selectedReciter", &G::selectedReciter, {}, SettingKey::Both},
    {"isScreenLandScape", &G::isScreenLandScape, {}, SettingKey::Both},
    {"isNextSholatBar", &G::isNextSholatBar, {}, SettingKey::Both},
    {"repeatAyyahCount", &G::repeatAyyahCount, {}, SettingKey::Both},
    {"repeatAllCount", &G::repeatAllCount, {}, SettingKey::Both},
};

// The fixed default of the key, or the field's current value.
template <typename T>
T defaultOf(const SettingKey& setting, const T& current) {
    const T* fixed = std::get_if<T>(&setting.loadDefault);
    return fixed != nullptr ? *fixed : current;
}

void loadKey(engine::PreferenceStore& s, GlobalVariables& state, const SettingKey& setting) {
    std::visit(
        [&](auto field) {
            auto& value = state.*field;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                value = s.getBool(setting.key, defaultOf(setting, value));
            } else if constexpr (std::is_same_v<T, int>) {
                value = s.getInt(setting.key, defaultOf(setting, value));
            } else if constexpr (std::is_same_v<T, float>) {
                value = s.getFloat(setting.key, defaultOf(setting, value));
            } else {
                value = s.getString(setting.key, value);
            }
        },
        setting.field);
}

void saveKey(engine::PreferenceStore& s, const GlobalVariables& state, const SettingKey& setting) {
    std::visit(
        [&](auto field) {
            const auto& value = state.*field;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                s.setBool(setting.key, value);
            } else if constexpr (std::is_same_v<T, int>) {
                s.setInt(setting.key, state.userValue(field));
            } else if constexpr (std::is_same_v<T, float>) {
                s.setFloat(setting.key, state.userValue(field));
            } else {
                s.setString(setting.key, value);
            }
        },
        setting.field);
}

bool isLanguage(int value) { return value == 0 || value == 1; }

}  // namespace

int GlobalVariables::defaultLanguage() const {
    return (isIndonesianEdition() || engine::Device::languageCode() == "id") ? 1 : 0;
}

void GlobalVariables::loadSetting() {
    auto& s = store();
    showUserValuesForLoad();
    const int storedLanguage = s.getInt("language", defaultLanguage());
    // A negative value loads as English; any other value outside 0..1 would leave every text empty,
    // so it falls back to the edition's default.
    language = storedLanguage < 0 ? 0 : (isLanguage(storedLanguage) ? storedLanguage : defaultLanguage());
    for (const SettingKey& setting : kSettingKeys) {
        if (setting.use & SettingKey::Load) {
            loadKey(s, *this, setting);
        }
    }
    if (latinzoom < kLatinZoomFactorLimit) {
        // Never below the limit afterwards, so a second load cannot multiply the same value again.
        latinzoom = std::max(latinzoom * kLatinZoomFactorScale, kLatinZoomFactorLimit);
    }
    rebuildBannerScenes(s.getString("banner_scene_show", kDefaultBannerSwitches));
    keepLoadedUserValues();
}

void GlobalVariables::rebuildBannerScenes(const std::string& switches) {
    bannerScenes.clear();
    for (const std::string& piece : Functions::splitString(switches, ',')) {
        bannerScenes.push_back(std::atoi(piece.c_str()));
    }
}

bool GlobalVariables::saveSetting(bool mirror) {
    auto& s = store();
    for (const SettingKey& setting : kSettingKeys) {
        if (setting.use & SettingKey::Save) {
            saveKey(s, *this, setting);
        }
    }
    const bool saved = s.flush();
    if (mirror && s.getBool("firebase_login", false)) {
        mirrorSettings();
    }
    return saved;
}

void GlobalVariables::mirrorSettings() const {
    FirebaseUtils::getInstance()->setData("fbs_setting", settingToString());
}

bool GlobalVariables::saveLastRead(int index, AyahPosition position) {
    auto& s = store();
    s.setInt("lastIndex", index);
    s.setInt("lastsurah", position.surah);
    s.setInt("lastayyah", position.ayah);
    const bool saved = s.flush();
    if (s.getBool("firebase_login", false)) {
        mirrorSettings();
    }
    return saved;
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
