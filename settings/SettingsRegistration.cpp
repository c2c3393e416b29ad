#include "settings/SettingsRegistration.h"

#include "core/ScreenRegistry.h"
#include "settings/DownloadApi.h"
#include "settings/SceneColorThemeSelection.h"
#include "settings/SettingScene.h"
#include "settings/ZRK_Downloader.h"

void registerSettings() { ZRK_Downloader::getInstance(); }

namespace settings {

void registerScreens(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Settings, &SettingScene::createScene);
    registry.setFactory(ScreenId::ColorThemes, &SceneColorThemeSelection::createScene);
    // The chooser asks the content downloader for the theme list; it keeps the list and the previews.
    SceneColorThemeSelection::setThemeListFetcher(
        [](const std::string& url) { DownloadApi::getInstance()->downloadApiVesk(url, DownloadApi::kThemeKey); });
}

}  // namespace settings
