#pragma once

#include <cstdint>
#include <string>

// The usage counters sent as analytics user properties. Each lives in a field, under "up_" + its
// property name in the preference store, and at the analytics service; every update changes the
// field, sends the property, writes the key and flushes, in this order. Main thread only.
class FirebaseUserProperties {
public:
    static constexpr const char* kKeyPrefix = "up_";

    static FirebaseUserProperties* getInstance();

    // Every field from the preference store, with its default when the key is missing.
    void loadFirebaseUserProperties();

    void updateOpenAppCount();
    void updateLoginStatus(bool signedIn);
    void updatePlayAudioCount();
    void updateKhatamSceneCount();
    void updateMemorizingSceneCount();
    void updateDoaSceneCount();
    void updatePraySceneCount();
    void updateSajdahSceneCount();
    void updateBookmarkCount();
    void updateMakhrojSceneCount();
    void updateChangeThemeCount();
    void updateQuickSearchCount();
    void updateLastReadCount();
    void updateShareAyyahCount();
    void updateUsedTranslation(int id);
    void updateUsedQori(int id);
    void updateKiblatSceneCount();
    void updateDashboardSceneCount();
    void updatePeloraSceneCount();
    void updateKontenIslamiSceneCount();
    void updateSarvoniEduSceneCount();
    void updateKantivaSceneCount();
    void updateSearchSceneCount();
    void updateAsmaulHusnaSceneCount();
    void updateKalenderSceneCount();
    void updateDzikirSceneCount();

    // Fields in their fixed order; the settings mirror reads and writes them by these names.
    int32_t openAppCount = -2;
    bool isLogin = false;
    int32_t playAudioCount = 0;
    int32_t khatamSceneCount = 0;
    int32_t memorizingSceneCount = 0;
    int32_t doaSceneCount = 0;
    int32_t praySceneCount = 0;
    int32_t sajdahSceneCount = 0;
    int32_t bookmarkSceneCount = 0;  // counted nowhere; kept for the load and the settings mirror
    int32_t bookmarkCount = 0;
    int32_t makhrojSceneCount = 0;
    int32_t changeThemeCount = 0;
    int32_t quickSearchCount = 0;
    int32_t lastReadCount = 0;
    int32_t fullPageCount = 0;  // counted nowhere; kept for the load and the settings mirror
    int32_t shareAyyahCount = 0;
    int32_t playAudioQoriCount = 0;
    int32_t transId = 0;
    int32_t qoriId = 0;
    int32_t kiblatSceneCount = 0;
    int32_t dashboardSceneCount = 0;
    int32_t peloraSceneCount = 0;
    int32_t kontenIslamiSceneCount = 0;
    int32_t sarvoniEduSceneCount = 0;
    int32_t kantivaSceneCount = 0;
    int32_t searchSceneCount = 0;
    int32_t asmaulHusnaSceneCount = 0;
    int32_t kalenderSceneCount = 0;
    int32_t dzikirSceneCount = 0;

private:
    FirebaseUserProperties() = default;
    void count(const char* property, int32_t& field);
    void store(const char* property, int32_t value);
};
