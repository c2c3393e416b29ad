#include "settings/SettingsRegistration.h"

#include "core/ScreenRegistry.h"
#include "settings/SceneColorThemeSelection.h"
#include "settings/SettingScene.h"
#include "settings/ZRK_Downloader.h"

void registerSettings() { ZRK_Downloader::getInstance(); }

namespace settings {

void registerScreens(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Settings, &SettingScene::createScene);
    registry.setFactory(ScreenId::ColorThemes, &SceneColorThemeSelection::createScene);
}

}  // namespace settings
