#include "core/ScreenRegistry.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, static_cast<size_t>(ScreenId::Count)> kScreenNames = {
    "MenuScene",       "ReadScene",         "DoaScene",        "KhatamScene",
    "MemorizingScene", "BookmarkScene",     "SettingScene",    "SceneColorThemeSelection",
    "SajdahScene",     "JuzScene",          "SearchScene",     "SceneMenuAja",
    "SceneAbout",      "AsmaulHusnaScene",  "MakhrojScene",    "AlMatsuratScene",
    "TasbihScene",     "JadwalShalatScene", "KalenderScene",   "KiblatScene",
    "SceneDashboard",  "PeloraScene",       "KantivaScene(0)", "KantivaScene(1)",
    "KantivaScene(2)"};

size_t slot(ScreenId id) { return static_cast<size_t>(id); }

bool valid(ScreenId id) { return slot(id) < slot(ScreenId::Count); }

}  // namespace

const char* ScreenRegistry::screenName(ScreenId id) { return valid(id) ? kScreenNames[slot(id)] : "unknown screen"; }

void ScreenRegistry::setFactory(ScreenId id, SceneFactory factory) {
    if (valid(id)) {
        factories_[slot(id)] = std::move(factory);
    }
}

bool ScreenRegistry::hasFactory(ScreenId id) const { return valid(id) && factories_[slot(id)] != nullptr; }

engine::Scene* ScreenRegistry::createScene(ScreenId id) {
    engine::Scene* scene = hasFactory(id) ? factories_[slot(id)]() : nullptr;
    if (scene == nullptr) {
        reportMissing(screenName(id));
    }
    return scene;
}

bool ScreenRegistry::pushScreen(ScreenId id) {
    engine::Scene* scene = createScene(id);
    if (scene == nullptr) {
        return false;
    }
    engine::Director::getInstance()->pushScene(scene);
    return true;
}

bool ScreenRegistry::replaceScreen(ScreenId id) {
    engine::Scene* scene = createScene(id);
    if (scene == nullptr) {
        return false;
    }
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}

bool ScreenRegistry::openBookmarkLayer(engine::Layer* parent, std::function<void()> onClose, NewAyat* ayah) {
    if (!bookmarkLayerOpener_) {
        reportMissing("BookmarkSelectLayer");
        return false;
    }
    bookmarkLayerOpener_(parent, std::move(onClose), ayah);
    return true;
}

bool ScreenRegistry::openShareScene(engine::Layer* parent, std::function<void()> onClose) {
    if (!shareSceneOpener_) {
        reportMissing("SharePreviewScene");
        return false;
    }
    shareSceneOpener_(parent, std::move(onClose));
    return true;
}

void ScreenRegistry::clear() { *this = ScreenRegistry(); }

void ScreenRegistry::reportMissing(const std::string& name) {
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) != reportedMissing_.end()) {
        return;
    }
    reportedMissing_.push_back(name);
    engine::log("== SCREEN NOT AVAILABLE : %s", name.c_str());
}

std::optional<ScreenId> screenForMenuCode(int code) {
    switch (code) {
        case 0:
            return ScreenId::Reading;
        case 1:
            return ScreenId::Doa;
        case 2:
            return ScreenId::Khatam;
        case 3:
            return ScreenId::Bookmarks;
        case 4:
            return ScreenId::Settings;
        case 5:
            return ScreenId::Sajdah;
        case 6:
            return ScreenId::ColorThemes;
        case 7:
            return ScreenId::AsmaulHusna;
        case 8:
            return ScreenId::TranslationSearch;
        case 9:
            return ScreenId::PrayerTimes;
        case 10:
            return ScreenId::Memorizing;
        case 11:
            return ScreenId::Makhraj;
        case 12:
            return ScreenId::Dashboard;
        case 13:
            return ScreenId::ContentFeedCharity;
        case 14:
            return ScreenId::Calendar;
        case 15:
            return ScreenId::ContentFeedEducation;
        case 16:
            return ScreenId::PrayerWall;
        case 18:
            return ScreenId::Dzikir;
        case 19:
            return ScreenId::Tasbih;
        case 26:
            return ScreenId::Qibla;
        default:
            return std::nullopt;
    }
}

std::optional<ScreenId> screenForPushId(int pushId) {
    switch (pushId) {
        case 0:
            return ScreenId::Dashboard;
        case 1:
            return ScreenId::Khatam;
        case 2:
        case 19:
            return ScreenId::PrayerWall;
        case 4:
            return ScreenId::ContentFeedEducation;
        case 5:
            return ScreenId::ContentFeedCharity;
        case 6:
            return ScreenId::Memorizing;
        case 7:
            return ScreenId::Makhraj;
        case 8:
            return ScreenId::PrayerTimes;
        case 9:
            return ScreenId::Doa;
        case 10:
            return ScreenId::TranslationSearch;
        case 11:
            return ScreenId::AsmaulHusna;
        case 12:
            return ScreenId::Calendar;
        case 13:
            return ScreenId::Dzikir;
        case 14:
            return ScreenId::Sajdah;
        case 15:
            return ScreenId::Bookmarks;
        case 16:
            return ScreenId::Settings;
        default:
            return std::nullopt;
    }
}
