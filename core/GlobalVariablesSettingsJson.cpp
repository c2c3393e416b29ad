#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/JsonText.h"

#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <cmath>

namespace {

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// The usage counters in the order of the settings text; "up_isLogin" is the one flag among them.
struct CounterMember {
    const char* key;
    int FirebaseUserProperties::*field;
};

constexpr const char* kLoginCounterKey = "up_isLogin";

constexpr CounterMember kCountersBeforeLogin[] = {{"up_openAppCount", &FirebaseUserProperties::openAppCount}};
constexpr CounterMember kCountersAfterLogin[] = {
    {"up_playAudioCount", &FirebaseUserProperties::playAudioCount},
    {"up_khatamSceneCount", &FirebaseUserProperties::khatamSceneCount},
    {"up_memorizingSceneCount", &FirebaseUserProperties::memorizingSceneCount},
    {"up_doaSceneCount", &FirebaseUserProperties::doaSceneCount},
    {"up_praySceneCount", &FirebaseUserProperties::praySceneCount},
    {"up_sajdahSceneCount", &FirebaseUserProperties::sajdahSceneCount},
    {"up_bookmarkSceneCount", &FirebaseUserProperties::bookmarkSceneCount},
    {"up_bookmarkCount", &FirebaseUserProperties::bookmarkCount},
    {"up_makhrojSceneCount", &FirebaseUserProperties::makhrojSceneCount},
    {"up_changeThemeCount", &FirebaseUserProperties::changeThemeCount},
    {"up_quickSearchCount", &FirebaseUserProperties::quickSearchCount},
    {"up_lastReadCount", &FirebaseUserProperties::lastReadCount},
    {"up_fullPageCount", &FirebaseUserProperties::fullPageCount},
    {"up_shareAyyahCount", &FirebaseUserProperties::shareAyyahCount},
    {"up_playAudioQoriCount", &FirebaseUserProperties::playAudioQoriCount},
    {"up_transId", &FirebaseUserProperties::transId},
    {"up_kiblatSceneCount", &FirebaseUserProperties::kiblatSceneCount},
    {"up_qoriId", &FirebaseUserProperties::qoriId},
};

struct BoolMember {
    const char* key;
    bool GlobalVariables::*field;
};

// Tajweed rule switches in the order of the settings text.
constexpr BoolMember kRuleMembers[] = {
    {"madd2", &GlobalVariables::madd2},     {"madd246", &GlobalVariables::madd246},
    {"madd5", &GlobalVariables::madd5},     {"madd6", &GlobalVariables::madd6},
    {"idgham", &GlobalVariables::idgham},   {"ikhfa", &GlobalVariables::ikhfa},
    {"iqlab", &GlobalVariables::iqlab},     {"qalqalah", &GlobalVariables::qalqalah},
    {"ghunnah", &GlobalVariables::ghunnah}, {"idghambilaghunnah", &GlobalVariables::idghambilaghunnah},
};

struct IntMember {
    const char* key;
    int GlobalVariables::*field;
};

constexpr IntMember kReadingIntMembers[] = {
    {"mushaf_type", &GlobalVariables::mushaf_type},         {"view_mode", &GlobalVariables::view_mode},
    {"repeatmode", &GlobalVariables::repeatmode},           {"notifStatus", &GlobalVariables::notifStatus},
    {"notifDelay", &GlobalVariables::notifDelay},           {"screenMode", &GlobalVariables::screenMode},
    {"selectedReciter", &GlobalVariables::selectedReciter},
};

// A switch is on only for the JSON literal true; anything else present turns it off.
void applySwitch(const rapidjson::Value& root, const char* key, bool& field) {
    const auto member = root.FindMember(key);
    if (member != root.MemberEnd()) {
        field = member->value.IsBool() && member->value.GetBool();
    }
}

void applyZoom(const rapidjson::Value& root, const char* key, float& field) {
    float value = 0.0f;
    if (json_read::numberMember(root, key, value) && std::isfinite(value) && value > 0.0f) {
        field = value;
    }
}

}  // namespace

std::string GlobalVariables::settingToString() const {
    auto& s = store();
    const FirebaseUserProperties* counters = FirebaseUserProperties::getInstance();
    const ThemeSelection* themes = themeSelection();
    JsonObjectText text;
    text.addInt("language", language);
    for (const BoolMember& rule : kRuleMembers) {
        text.addBool(rule.key, this->*rule.field);
    }
    text.addBool("showtransliteration", showtransliteration)
        .addBool("showtranslation", showtranslation)
        .addBool("tajweed", tajweed)
        .addInt("translation", translation)
        .addBool("isTransliterationIna", isTransliterationIna)
        .addInt("currentColorIndex", themes != nullptr ? themes->currentThemeIndex() : 0)
        .addInt("mushaf_type", userValue(&GlobalVariables::mushaf_type))
        .addInt("view_mode", view_mode)
        .addInt("lastIndex", s.getInt("lastIndex", 1))
        .addInt("lastsurah", s.getInt("lastsurah", 1))
        .addInt("lastayyah", s.getInt("lastayyah", 1))
        .addBool("LAST_DONT_SHOW", s.getBool("LAST_DONT_SHOW", false))
        .addInt("repeatmode", repeatmode)
        .addInt("notifStatus", notifStatus)
        .addInt("notifDelay", notifDelay)
        .addInt("screenMode", screenMode)
        .addInt("selectedReciter", selectedReciter);
    for (const CounterMember& counter : kCountersBeforeLogin) {
        text.addInt(counter.key, counters->*counter.field);
    }
    text.addBool(kLoginCounterKey, counters->isLogin);
    for (const CounterMember& counter : kCountersAfterLogin) {
        text.addInt(counter.key, counters->*counter.field);
    }
    return text.str();
}

void GlobalVariables::stringToSetting(const std::string& text) {
    engine::log("=== stringToSetting : %s", text.c_str());
    rapidjson::Document document;
    if (!json_read::parseObject(text, document)) {
        return;
    }
    showUserValuesForLoad();
    const rapidjson::Value& root = document;
    int value = 0;
    // Values from the cloud are checked before they index anything: another language code would
    // blank every text, an unknown translation or theme would leave nothing to show.
    if (json_read::intMember(root, "language", value) && (value == 0 || value == 1)) {
        language = value;
    }
    for (const BoolMember& rule : kRuleMembers) {
        applySwitch(root, rule.key, this->*rule.field);
    }
    applySwitch(root, "tajweed", tajweed);
    applyZoom(root, "arabiczoom", arabiczoom);
    applyZoom(root, "latinzoom", latinzoom);
    applySwitch(root, "showtransliteration", showtransliteration);
    applySwitch(root, "showtranslation", showtranslation);
    applySwitch(root, "isTransliterationIna", isTransliterationIna);
    if (json_read::intMember(root, "translation", value) &&
        (quranTables == nullptr || quranTables->hasTranslation(value))) {
        translation = value;
    }
    for (const IntMember& member : kReadingIntMembers) {
        json_read::intMember(root, member.key, this->*member.field);
    }
    ThemeSelection* themes = themeSelection();
    if (json_read::intMember(root, "currentColorIndex", value) && themes != nullptr && themes->hasTheme(value)) {
        themes->setCurrentTheme(value);
    }
    auto& s = store();
    bool flag = false;
    if (json_read::boolMember(root, "LAST_DONT_SHOW", flag)) {
        s.setBool("LAST_DONT_SHOW", flag);
    }
    for (const char* key : {"lastIndex", "lastsurah", "lastayyah"}) {
        if (json_read::intMember(root, key, value)) {
            s.setInt(key, value);
        }
    }
    // Counters go to memory and to their keys alike: the menus read the keys directly.
    FirebaseUserProperties* counters = FirebaseUserProperties::getInstance();
    const auto applyCounters = [&](const auto& list) {
        for (const CounterMember& counter : list) {
            if (json_read::intMember(root, counter.key, counters->*counter.field)) {
                s.setInt(counter.key, counters->*counter.field);
            }
        }
    };
    applyCounters(kCountersBeforeLogin);
    if (json_read::boolMember(root, kLoginCounterKey, counters->isLogin)) {
        s.setBool(kLoginCounterKey, counters->isLogin);
    }
    applyCounters(kCountersAfterLogin);
    keepLoadedUserValues();
    saveSetting(false);
}
