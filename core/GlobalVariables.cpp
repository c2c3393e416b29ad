#include "core/GlobalVariables.h"

#include "core/Functions.h"
#include "core/TaskEntity.h"
#include "core/i18n.h"

#include <sstream>

namespace {

GlobalVariables*& instanceSlot() {
    static GlobalVariables* instance = nullptr;
    return instance;
}

std::function<std::unique_ptr<QuranMetadata>()>& quranTablesFactory() {
    static std::function<std::unique_ptr<QuranMetadata>()> factory;
    return factory;
}

ThemeSelection*& themeSelectionSlot() {
    static ThemeSelection* selection = nullptr;
    return selection;
}

// Glyph codes of marks that sit on their own line position in the text model.
const std::vector<int> kGlyphMarkCodes = {58,  71,  72,  74,  75,  76,  77,  78,  79,  80, 102,
                                          103, 106, 107, 121, 123, 124, 125, 215, 126, 127};

// Package names of the Indonesian edition, set by the build (comma separated).
#ifndef SARVONI_INDONESIAN_EDITION_PACKAGES
#define SARVONI_INDONESIAN_EDITION_PACKAGES ""
#endif

}  // namespace

GlobalVariables* GlobalVariables::getInstance() {
    GlobalVariables*& instance = instanceSlot();
    if (instance == nullptr) {
        instance = new GlobalVariables();
    }
    return instance;
}

void GlobalVariables::destroyInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

void GlobalVariables::setQuranTablesFactory(std::function<std::unique_ptr<QuranMetadata>()> factory) {
    quranTablesFactory() = std::move(factory);
}

void GlobalVariables::setThemeSelection(ThemeSelection* selection) { themeSelectionSlot() = selection; }

ThemeSelection* GlobalVariables::themeSelection() { return themeSelectionSlot(); }

StartupHooks& GlobalVariables::startupHooks() {
    static StartupHooks hooks;
    return hooks;
}

ScreenRegistry& GlobalVariables::screenRegistry() {
    static ScreenRegistry registry;
    return registry;
}

GlobalVariables::GlobalVariables() {
    // Steps 1, 2 and 4 of the construction are the member initialisers; step 3 overrides them
    // for the international edition.
    applyEditionDefaults();
    changeColorSet();
    glyphMarkCodes = kGlyphMarkCodes;
    if (quranTablesFactory()) {
        quranTables = quranTablesFactory()();
    }
    for (int month = 1; month <= 12; ++month) {
        monthKeys.push_back("gmonth" + std::to_string(month));
    }
    for (int month = 1; month <= 12; ++month) {
        monthKeys.push_back("month" + std::to_string(month));
    }
    localisation = i18n::getInstance();
    // The texts follow the stored language, so they come after the settings.
    loadSetting();
    refreshLanguage();
}

GlobalVariables::~GlobalVariables() {
    // Overrides that outlive the state (tests rebuild it) have nothing left to restore.
    for (DisplayHold& hold : displayHolds_) {
        for (DisplayOverride* override : hold.overrides) {
            override->state_ = nullptr;
        }
    }
}

bool GlobalVariables::isIndonesianEdition() const {
    const std::string package = Functions::getPackageNameJava();
    if (package.empty()) {
        return false;
    }
    std::stringstream packages(SARVONI_INDONESIAN_EDITION_PACKAGES);
    std::string candidate;
    while (std::getline(packages, candidate, ',')) {
        if (candidate == package) {
            return true;
        }
    }
    return false;
}

void GlobalVariables::applyEditionDefaults() {
    if (!isIndonesianEdition()) {
        language = 0;
        translation = 27;
    }
}

void GlobalVariables::changeColorSet() {
    auto& c = tajweedColours;
    if (mushaf_type == 1) {
        c[TAJWEED_QALQALAH] = {67, 122, 240};
        c[TAJWEED_MADD6] = {255, 95, 190};
        c[TAJWEED_MADD2] = {0, 0, 0};
        c[TAJWEED_IDGHAM] = {255, 95, 150};
        c[TAJWEED_IQLAB] = {0, 174, 255};
        c[TAJWEED_IKHFA] = {0, 186, 81};
        c[TAJWEED_MADD5] = {0, 174, 239};
        c[TAJWEED_MADD246] = {0, 166, 81};
        c[TAJWEED_GHUNNAH] = {255, 95, 150};
        c[TAJWEED_IDGHAMBILAGHUNNAH] = {237, 28, 36};
        return;
    }
    // The other mushaf type has no ghunnah colour of its own: it keeps the one it had.
    c[TAJWEED_QALQALAH] = {85, 89, 234};
    c[TAJWEED_MADD6] = {237, 32, 37};
    c[TAJWEED_MADD2] = {180, 191, 13};
    c[TAJWEED_IDGHAM] = {180, 16, 178};
    c[TAJWEED_IQLAB] = {51, 205, 205};
    c[TAJWEED_IKHFA] = {53, 140, 66};
    c[TAJWEED_MADD5] = {255, 74, 105};
    c[TAJWEED_MADD246] = {245, 132, 31};
    c[TAJWEED_IDGHAMBILAGHUNNAH] = {145, 145, 145};
}

void GlobalVariables::refreshLanguage() {
    const char* code = language == 1 ? "ina" : (language == 0 ? "en" : "");
    localisation->setLanguage(code);
    localisation->loadProperty("string");
    i18n::getInstance()->loadProperty("surahmeaning");
}
