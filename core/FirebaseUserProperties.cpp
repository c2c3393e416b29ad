#include "core/FirebaseUserProperties.h"

#include "core/FirebaseUtils.h"

#include "engine/platform/PreferenceStore.h"

#include <string>

namespace {

std::string keyOf(const char* property) { return std::string(FirebaseUserProperties::kKeyPrefix) + property; }

struct IntegerProperty {
    const char* name;
    int32_t FirebaseUserProperties::*field;
    int32_t defaultValue;
};

// Every integer field with its property name and default; "isLogin" is the one boolean.
constexpr IntegerProperty kIntegerProperties[] = {
    {"openAppCount", &FirebaseUserProperties::openAppCount, -2},
    {"playAudioCount", &FirebaseUserProperties::playAudioCount, 0},
    {"khatamSceneCount", &FirebaseUserProperties::khatamSceneCount, 0},
    {"memorizingSceneCount", &FirebaseUserProperties::memorizingSceneCount, 0},
    {"doaSceneCount", &FirebaseUserProperties::doaSceneCount, 0},
    {"praySceneCount", &FirebaseUserProperties::praySceneCount, 0},
    {"sajdahSceneCount", &FirebaseUserProperties::sajdahSceneCount, 0},
    {"bookmarkSceneCount", &FirebaseUserProperties::bookmarkSceneCount, 0},
    {"bookmarkCount", &FirebaseUserProperties::bookmarkCount, 0},
    {"makhrojSceneCount", &FirebaseUserProperties::makhrojSceneCount, 0},
    {"changeThemeCount", &FirebaseUserProperties::changeThemeCount, 0},
    {"quickSearchCount", &FirebaseUserProperties::quickSearchCount, 0},
    {"lastReadCount", &FirebaseUserProperties::lastReadCount, 0},
    {"fullPageCount", &FirebaseUserProperties::fullPageCount, 0},
    {"shareAyyahCount", &FirebaseUserProperties::shareAyyahCount, 0},
    {"playAudioQoriCount", &FirebaseUserProperties::playAudioQoriCount, 0},
    {"transId", &FirebaseUserProperties::transId, 0},
    {"qoriId", &FirebaseUserProperties::qoriId, 0},
    {"kiblatSceneCount", &FirebaseUserProperties::kiblatSceneCount, 0},
    {"dashboardSceneCount", &FirebaseUserProperties::dashboardSceneCount, 0},
    {"peloraSceneCount", &FirebaseUserProperties::peloraSceneCount, 0},
    {"kontenIslamiSceneCount", &FirebaseUserProperties::kontenIslamiSceneCount, 0},
    {"sarvoniEduSceneCount", &FirebaseUserProperties::sarvoniEduSceneCount, 0},
    {"kantivaSceneCount", &FirebaseUserProperties::kantivaSceneCount, 0},
    {"searchSceneCount", &FirebaseUserProperties::searchSceneCount, 0},
    {"asmaulHusnaSceneCount", &FirebaseUserProperties::asmaulHusnaSceneCount, 0},
    {"kalenderSceneCount", &FirebaseUserProperties::kalenderSceneCount, 0},
    {"dzikirSceneCount", &FirebaseUserProperties::dzikirSceneCount, 0},
};

}  // namespace

FirebaseUserProperties* FirebaseUserProperties::getInstance() {
    static FirebaseUserProperties* instance = [] {
        auto* created = new FirebaseUserProperties();
        created->loadFirebaseUserProperties();
        return created;
    }();
    return instance;
}

void FirebaseUserProperties::loadFirebaseUserProperties() {
    auto& store = engine::PreferenceStore::getInstance();
    for (const IntegerProperty& property : kIntegerProperties) {
        this->*property.field = store.getInt(keyOf(property.name), property.defaultValue);
    }
    isLogin = store.getBool(keyOf("isLogin"), false);
}

void FirebaseUserProperties::store(const char* property, int32_t value) {
    FirebaseUtils::getInstance()->setAnalyticsProperties(property, std::to_string(value));
    auto& store = engine::PreferenceStore::getInstance();
    store.setInt(keyOf(property), value);
    store.flush();
}

void FirebaseUserProperties::count(const char* property, int32_t& field) {
    ++field;
    store(property, field);
}

void FirebaseUserProperties::updateLoginStatus(bool signedIn) {
    isLogin = signedIn;
    FirebaseUtils::getInstance()->setAnalyticsProperties("isLogin", signedIn ? "true" : "false");
    auto& store = engine::PreferenceStore::getInstance();
    store.setBool(keyOf("isLogin"), signedIn);
    store.flush();
}

void FirebaseUserProperties::updateUsedTranslation(int id) {
    transId = id;
    store("transId", transId);
}

void FirebaseUserProperties::updateUsedQori(int id) {
    qoriId = id;
    store("qoriId", qoriId);
}

void FirebaseUserProperties::updateOpenAppCount() { count("openAppCount", openAppCount); }
void FirebaseUserProperties::updatePlayAudioCount() { count("playAudioCount", playAudioCount); }
void FirebaseUserProperties::updateKhatamSceneCount() { count("khatamSceneCount", khatamSceneCount); }
void FirebaseUserProperties::updateMemorizingSceneCount() { count("memorizingSceneCount", memorizingSceneCount); }
void FirebaseUserProperties::updateDoaSceneCount() { count("doaSceneCount", doaSceneCount); }
void FirebaseUserProperties::updatePraySceneCount() { count("praySceneCount", praySceneCount); }
void FirebaseUserProperties::updateSajdahSceneCount() { count("sajdahSceneCount", sajdahSceneCount); }
void FirebaseUserProperties::updateBookmarkCount() { count("bookmarkCount", bookmarkCount); }
void FirebaseUserProperties::updateMakhrojSceneCount() { count("makhrojSceneCount", makhrojSceneCount); }
void FirebaseUserProperties::updateChangeThemeCount() { count("changeThemeCount", changeThemeCount); }
void FirebaseUserProperties::updateQuickSearchCount() { count("quickSearchCount", quickSearchCount); }
void FirebaseUserProperties::updateLastReadCount() { count("lastReadCount", lastReadCount); }
void FirebaseUserProperties::updateShareAyyahCount() { count("shareAyyahCount", shareAyyahCount); }
void FirebaseUserProperties::updateKiblatSceneCount() { count("kiblatSceneCount", kiblatSceneCount); }
void FirebaseUserProperties::updateDashboardSceneCount() { count("dashboardSceneCount", dashboardSceneCount); }
void FirebaseUserProperties::updatePeloraSceneCount() { count("peloraSceneCount", peloraSceneCount); }
void FirebaseUserProperties::updateKontenIslamiSceneCount() { count("kontenIslamiSceneCount", kontenIslamiSceneCount); }
void FirebaseUserProperties::updateSarvoniEduSceneCount() { count("sarvoniEduSceneCount", sarvoniEduSceneCount); }
void FirebaseUserProperties::updateKantivaSceneCount() { count("kantivaSceneCount", kantivaSceneCount); }
void FirebaseUserProperties::updateSearchSceneCount() { count("searchSceneCount", searchSceneCount); }
void FirebaseUserProperties::updateAsmaulHusnaSceneCount() { count("asmaulHusnaSceneCount", asmaulHusnaSceneCount); }
void FirebaseUserProperties::updateKalenderSceneCount() { count("kalenderSceneCount", kalenderSceneCount); }
void FirebaseUserProperties::updateDzikirSceneCount() { count("dzikirSceneCount", dzikirSceneCount); }
