#pragma once

#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "host/FakeHost.h"
#include "navigation/MenuScene.h"
#include "navigation/NavigationRegistration.h"
#include "support/TempFolder.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

// A fresh data folder and preference store, the fake host, the built layouts and sheet, a running
// director on a 614 by 1024 view, and navigation registered.
class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::FileUtils::getInstance();
        files.setWritablePath(data.path().string());
        files.setSearchPaths({SARVONI_RES_DIR, "res"});
        // The store is reloaded after the writable path is set, so it reads from this test's new
        // folder and not from an earlier one.
        store().reload();
        host.answer(host_classes::kHostActivity, "getPackageNameJava", host_classes::kReturnsString,
                    std::string("id.sarvoni.quran"));
        for (const char* method : {"closeActivity", "signIn", "showIntro", "showConsent", "requestLocationPermission",
                                   "openTV", "goToNotification", "showBanner"}) {
            // showBanner is the one method in this list that takes a bool; a method is registered
            // under its name and its signature.
            host.answer(host_classes::kHostActivity, method,
                        std::string(method) == "showBanner" ? host_classes::kTakesBool : host_classes::kNoArguments,
                        std::monostate{});
        }
        GlobalVariables::destroyInstance();
        FirebaseUserProperties::getInstance()->loadFirebaseUserProperties();
        director()->reset();
        engine::GLView* view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        engine::LayoutLoader::getInstance().purgeCache();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"));
        // A fixed start time makes checks that depend on the clock repeatable.
        engine::Clock::setNowMillis(1'700'000'000'000);
        // Clearing first leaves only the factories that registerNavigation() adds. Other screens
        // count as not built until fillScreen() supplies them.
        GlobalVariables::screenRegistry().clear();
        registerNavigation();
    }
    void TearDown() override {
        // The scenes go first, while the globals and colours they may still use exist.
        director()->reset();
        GlobalVariables::screenRegistry().clear();
        GlobalVariables::startupHooks() = StartupHooks{};
        engine::HostBridge::getInstance().unregisterExport("refreshSetting");
        engine::HostBridge::getInstance().unregisterExport("cppRegisterNotifId");
        SarvoniColors::destroyInstance();
        GlobalVariables::destroyInstance();
        engine::Clock::reset();
        engine::FileUtils::getInstance().reset();
        store().reload();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

    // Frames of 1/60 s, with the clock moving along.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // 17 ms is 1/60 s rounded up, so the clock runs slightly ahead of the animations: 60
            // frames make 1020 ms. It moves before the tick, so code run by the tick sees the new
            // time.
            engine::Clock::setNowMillis(engine::Clock::nowMillis() + 17);
            director()->tick(1.0f / 60);
        }
    }

    // The menu running as the only scene, its entry animation finished.
    MenuScene* runMenu() {
        engine::Scene* scene = MenuScene::createScene();
        EXPECT_NE(scene, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned,
        // so null goes back to the caller to assert on.
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        frames(40);
        return dynamic_cast<MenuScene*>(scene->getChildren().at(0));
    }

    // A counting stand-in for a screen that is not part of this folder.
    void fillScreen(ScreenId id) {
        // The factory captures `this`, so it must not outlive the fixture; TearDown() clears the
        // registry.
        GlobalVariables::screenRegistry().setFactory(id, [this, id] {
            opened.push_back(id);
            return engine::Scene::create();
        });
    }

    static void tap(MenuScene* menu, const std::string& path) {
        auto* widget = engine::seekWidgetByPath<engine::ui::Widget>(menu->root, path);
        ASSERT_NE(widget, nullptr) << path;
        // The callback is called directly, without hit testing, so the tap arrives whatever lies
        // over the widget.
        menu->buttonCallback(widget, engine::ui::Widget::TouchEventType::BEGAN);
        menu->buttonCallback(widget, engine::ui::Widget::TouchEventType::ENDED);
    }

    TempFolder data;
    host::FakeHost host;
    std::vector<ScreenId> opened;
};
