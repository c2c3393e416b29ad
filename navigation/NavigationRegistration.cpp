#include "navigation/NavigationRegistration.h"

#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "navigation/JuzScene.h"
#include "navigation/MenuScene.h"
#include "navigation/SajdahScene.h"
#include "navigation/SceneAbout.h"
#include "navigation/SceneMenuAja.h"
#include "navigation/SearchScene.h"
#include "navigation/SplashScene.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

namespace {

// The live menu, or null. The menu clears the hook when it goes, so this never reaches a freed one.
MenuScene* liveMenu() { return dynamic_cast<MenuScene*>(GlobalVariables::getInstance()->menuReloadHook); }

}  // namespace

void registerNavigation() {
    GlobalVariables::startupHooks().createLaunchScene = &SplashScene::createScene;
    ScreenRegistry& screens = GlobalVariables::screenRegistry();
    screens.setFactory(ScreenId::Menu, &MenuScene::createScene);
    screens.setFactory(ScreenId::AllFeatures, &SceneMenuAja::createScene);
    screens.setFactory(ScreenId::JuzIndex, &JuzScene::scene);
    screens.setFactory(ScreenId::Sajdah, &SajdahScene::scene);
    screens.setFactory(ScreenId::About, &SceneAbout::createScene);
    screens.setFactory(ScreenId::TranslationSearch, &SearchScene::createScene);

    // The bridge runs exports on the main thread, so they may touch the state and the menu.
    auto& bridge = engine::HostBridge::getInstance();
    bridge.registerExport("refreshSetting", [](const std::vector<engine::HostValue>&) {
        engine::log(" == refreshSetting");
        GlobalVariables::getInstance()->loadSetting();
        SarvoniColors::getInstance()->loadSetting();
        FirebaseUserProperties::getInstance()->loadFirebaseUserProperties();
        if (MenuScene* menu = liveMenu()) {
            menu->refreshFromHost();
        }
    });
    bridge.registerExport("cppRegisterNotifId", [](const std::vector<engine::HostValue>&) {
        engine::log(" == MAINSCENE cppRegisterNotifId ");
        if (MenuScene* menu = liveMenu()) {
            menu->registerNotifId();
        }
    });
}
