#pragma once

#include "core/AyahPosition.h"
#include "core/DisplayOverride.h"
#include "core/EnumSceneName.h"
#include "core/QuranMetadata.h"
#include "core/SceneHooks.h"
#include "core/ScreenRegistry.h"
#include "core/SharedEntities.h"
#include "core/ThemeSelection.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class i18n;
class NewAyat;
class TaskEntity;
class TaskGroupEntity;
class BookmarkEntity;

// Indexes of `tajweedColours`, one per tajweed rule.
enum TajweedColorIndex {
    TAJWEED_QALQALAH = 0,
    TAJWEED_MADD6,
    TAJWEED_MADD2,
    TAJWEED_IDGHAM,
    TAJWEED_IQLAB,
    TAJWEED_IKHFA,
    TAJWEED_MADD5,
    TAJWEED_MADD246,
    TAJWEED_GHUNNAH,
    TAJWEED_IDGHAMBILAGHUNNAH,
    TAJWEED_COLOR_COUNT
};

// The one process-wide state object: screen metrics, the reading state screens hand to each other,
// every user setting (kept in the preference store under the key of the field's name), display
// colours, location, limits and counters, and the Quran tables. Main thread only.
class GlobalVariables {
public:
    static GlobalVariables* getInstance();
    // Tests: forget the instance, so the next getInstance() constructs a fresh one.
    static void destroyInstance();

    // Registered by higher subsystems at start-up, before the first getInstance().
    static void setQuranTablesFactory(std::function<std::unique_ptr<QuranMetadata>()> factory);
    static void setThemeSelection(ThemeSelection* selection);
    static ThemeSelection* themeSelection();
    static StartupHooks& startupHooks();
    static ScreenRegistry& screenRegistry();

    virtual ~GlobalVariables();

    void changeColorSet();
    void refreshLanguage();
    std::string getClassName() const { return "com/vesk/tevuq/Tevuq"; }

    // Settings
    void loadSetting();
    // The saves say whether the preference file was written; the values stay in memory either way.
    bool saveSetting(bool mirror);
    bool saveLastRead(int index, AyahPosition position);
    void reLoadPermission();
    bool isBannerShow(EnumSceneName scene) const;
    std::string settingToString() const;
    void stringToSetting(const std::string& text);
    // The user's own value of a setting field: while a DisplayOverride shows another value of it,
    // the value the override keeps; otherwise the field. Every saving path writes this one.
    int userValue(int GlobalVariables::*field) const;
    float userValue(float GlobalVariables::*field) const;
    bool isDisplayOverridden(DisplaySetting setting) const;

    // Bookmarks, kept by the host. loadBookmark's records belong to the caller.
    void saveBookmark(const std::vector<BookmarkEntity*>& bookmarks);
    std::vector<BookmarkEntity*> loadBookmark();
    void addBookmark(AyahPosition position);
    void deleteBookmark(AyahPosition position);
    bool isInBookmark(AyahPosition position);

    // Reading plans
    int getNewId(int kind);

    // The supplication catalogue, built anew at each call: each group's heading (its title in the
    // current language) followed by its entries. The caller owns the list; only the rows it keeps
    // elsewhere outlive it.
    engine::RefVector<DoaEntity> generateDoa() const;
    // Writes the wrapper of the groups under the preference key and flushes (then the cloud copy when
    // signed in); false when the preference file could not be written.
    bool saveAllTaskGroup(const std::string& key, const std::vector<TaskGroupEntity*>& groups);

    // Screen metrics
    bool isNewGlyph = false;
    bool isTallScreen = false;
    engine::Size designSize{614, 1024};
    engine::Size adjustedSize;
    engine::Size orientedSize;
    float frameRatio = 1.0f;
    float doubleTapInterval = 0.2f;

    // Live-scene hooks (borrowed)
    SceneReloadDelegate* menuReloadHook = nullptr;
    SceneReloadDelegate* foregroundMenuHook = nullptr;

    // Localised texts
    i18n* localisation = nullptr;

    // Fonts of titles and toasts
    std::string titleFont = "fonts/GOTHAMROUNDEDBOOK.ttf";
    std::string toastFont = "res/fonts/hiragino_gothic.fnt";

    // Advertising
    int adsCounter = 0;

    // Reading state handed between screens. The ayah pointers are borrowed from the screen that
    // owns the generated text and are cleared when it releases it; the task and its group are held
    // (one reference each), so a screen may drop its own copies while the reading screen reads them.
    bool returnedFromReading = false;
    NewAyat* visitLastReadAyah = nullptr;
    NewAyat* shareAyah = nullptr;
    engine::RetainedPtr<TaskEntity> currentTask;
    std::string nextSceneName;
    int readingMode = 0;
    int currentSurah = 1;
    int currentAyah = 1;
    int taskEndSurah = 0;
    int taskEndAyah = 0;
    int pageIndex = 0;
    std::string searchText;
    int selectedWidget = -1;
    bool fromWidget = false;
    bool fromSiblingApp = false;
    bool openedFromOutside = false;
    // Set while the reading screen is shown; set when it closed back to the sibling app.
    bool isReadSceneShown = false;
    bool isBackToLumbrina = false;

    // Fonts of the translation and transliteration lines
    std::string arabicTtfFont = "fonts/arial.ttf";
    std::string transTtfFont = "fonts/arialTrans.ttf";
    std::string arabicFntFont = "fonts/arial.fnt";
    std::string transFntFont = "fonts/arialTrans.fnt";

    // Tajweed colours
    std::array<engine::Color3B, TAJWEED_COLOR_COUNT> tajweedColours{};

    // Tajweed rule switches
    bool qalqalah = true;
    bool madd6 = true;
    bool madd2 = false;
    bool idgham = true;
    bool iqlab = true;
    bool ikhfa = true;
    bool madd5 = true;
    bool madd246 = true;
    bool ghunnah = true;
    bool idghambilaghunnah = true;

    // Glyph mark codes
    std::vector<int> glyphMarkCodes;

    // Settings of the reading screen
    int selectedReciter = 0;
    int translation = 103;
    bool isTransliterationIna = true;
    bool showtransliteration = true;
    bool showtranslation = true;
    bool tajweed = true;
    int mushaf_type = 1;
    int repeatmode = 2;
    float arabiczoom = 0.7f;
    float latinzoom = 25.0f;
    int view_mode = 0;
    int repeatAyyahCount = 1;
    int repeatAllCount = 1;

    // Edition: 1 = the Indonesian data set (fall-back translation 103), 0 = the international one (27).
    int editionType = 1;

    // Prayer location
    float latitude = -6.122312f;
    float longitude = 103.1216f;
    int timeZone = 7;
    int idxCountry = 82;
    int idxProv = 12;
    int idxCity = 0;
    std::string countryId = "ID";
    std::string locationName;
    // The chosen city's zone (e.g. "Asia/Kolkata"): its offset keeps the minutes "timeZone" drops.
    std::string timeZoneName;

    // Prayer alerts
    bool shubuhNotif = true;
    bool dzuhurNotif = true;
    bool asharNotif = true;
    bool magribNotif = true;
    bool isyaNotif = true;
    bool prayTimeFirst = true;
    bool isNextSholatBar = false;
    bool imsakNotif = true;

    // Account
    bool firebase_login = false;

    // Limits and counters
    int maxKhatam = 1;
    int maxBookmark = 5;
    int maxMemorizing = 5;
    int groupKhatamCounter = 0;
    int read_count = 1;
    int notifStatus = 0;
    int notifDelay = 20;
    int screenMode = 1;

    // Quran tables (surah map, pages, sajdah ayat, translations, reciters, ruku ends,
    // search keys), built by the registered factory; null when none is registered.
    std::unique_ptr<QuranMetadata> quranTables;

    // Random ayah
    int randomAyahSurah = 1;
    int randomAyahAyah = 1;

    // The screen that opened the current one
    std::string callerScreen;

    // Orientation and language
    bool isScreenLandScape = false;
    int language = 1;

    // Permissions
    bool isStorageAllow = false;
    bool isLocationAllow = false;
    bool isPhoneStateAllow = false;

    // Reading plans: the khatam screen's plan being read (held, like currentTask).
    engine::RetainedPtr<TaskGroupEntity> currentTaskGroup;

    // Word-by-word view
    bool isWordView = false;

    // Month names: dictionary keys of the Gregorian ("gmonth1".."gmonth12") then Hijri ("month1".."month12") months.
    std::vector<std::string> monthKeys;

    // Banners: one switch per screen index, from "banner_scene_show".
    std::vector<int> bannerScenes;

    // The number of bookmarks read at the last load.
    int bookmarkSize = 0;

private:
    friend class DisplayOverride;

    // One display setting while overrides of it live: the user's value and the overrides, latest last.
    struct DisplayHold {
        double userValue = 0;
        std::vector<DisplayOverride*> overrides;
    };

    GlobalVariables();

    void beginDisplayOverride(DisplayOverride* override);
    void endDisplayOverride(DisplayOverride* override);
    // A load runs between these two: the first puts the user's values into the overridden fields,
    // the second keeps what the load left there as the user's values and shows the display values.
    void showUserValuesForLoad();
    void keepLoadedUserValues();
    double displayField(DisplaySetting setting) const;
    void setDisplayField(DisplaySetting setting, double value);

    void applyEditionDefaults();
    int defaultLanguage() const;
    bool isIndonesianEdition() const;
    void rebuildBannerScenes(const std::string& switches);
    void mirrorSettings() const;

    std::array<DisplayHold, static_cast<size_t>(DisplaySetting::Count)> displayHolds_;
};
