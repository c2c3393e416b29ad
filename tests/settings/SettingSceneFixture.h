/*
 * Runs the setting screen on a live director and gives tests short ways to drive it. SetUp
 * rebuilds the shared singletons, scripts the host calls and starts the director. A test then
 * writes to state or the store, calls open() and acts on the screen it returns. Time is stepped by
 * frames(), which settle() repeats until the animation stops. TearDown drops the scenes before the
 * singletons, then fails the test if a layout lookup missed.
 */
#pragma once

#include "core/CoreTestEnvironment.h"
#include "core/i18n.h"
#include "settings/SettingScene.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline constexpr int kEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);

// A running director of the given size over a plain base scene, the built layouts and sheets, the
// project's dictionaries and a fresh preference store.
class SettingSceneFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.addSearchPath(SARVONI_RES_DIR);
        files.addSearchPath(SARVONI_PROJECT_RES);
        // The handler captures this, so TearDown has to clear it before the fixture is destroyed.
        engine::setLayoutMissHandler([this](const std::string& message) { misses.push_back(message); });
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist");
        SarvoniColors::destroyInstance();
        // Nulling the pointer after the delete keeps getInstance() from handing back freed memory.
        delete i18n::instance;
        i18n::instance = nullptr;
        i18n::getInstance()->applyLanguageSetting(1);
        for (const char* method : {"signOut", "showConsent", "shareDialog"}) {
            environment.host.answer(
                host_classes::kHostActivity, method,
                method == std::string("shareDialog") ? host_classes::kTakesTwoStrings : host_classes::kNoArguments,
                std::monostate{});
        }
        environment.host.answer(host_classes::kHostActivity, "changeLocation", host_classes::kTakesBool,
                                std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "showBanner", host_classes::kTakesBool, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "setStringFbs", host_classes::kTakesTwoStrings,
                                std::monostate{});
        state = GlobalVariables::getInstance();
        startDirector(engine::Size(614, 1024));
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
    void TearDown() override {
        director()->reset();
        engine::AutoreleasePool::instance().drain();
        engine::setLayoutMissHandler(nullptr);
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("Sarvoni5Image.plist");
        SarvoniColors::destroyInstance();
        delete i18n::instance;
        i18n::instance = nullptr;
        engine::Clock::reset();
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(misses.empty()) << misses.front();
    }

    void startDirector(engine::Size size) {
        director()->reset();
        view = engine::GLView::create("test", size);
        view->setDesignResolutionSize(size.width, size.height, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        base = engine::Scene::create();
        director()->runWithScene(base);
        director()->tick(0);
    }

    // The screen pushed over the base scene, its "In" played out.
    SettingScene* open() {
        engine::Scene* scene = SettingScene::createScene();
        director()->pushScene(scene);
        frames(1);
        // Relies on createScene() adding the screen as the scene's first child; the cast itself
        // checks nothing.
        auto* screen = static_cast<SettingScene*>(scene->getChildren().front());
        settle(screen);
        return screen;
    }
    void settle(SettingScene* screen) {
        // The cap of 120 frames, two seconds at 1/60 s each, ends the wait for an animation that
        // does not stop; the loop then returns without failing.
        for (int i = 0; i < 120 && screen->timeline != nullptr && screen->timeline->isPlaying(); ++i) {
            frames(1);
        }
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Clock time and director time are fed separately: 120 frames add 1920 ms to the clock
            // but 2 s to the director.
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }
    // Calls the handler directly, with no touch dispatch or hit test in between, so even a covered
    // button reacts.
    static void tap(SettingScene* screen, engine::Ref* button) { screen->buttonCallback(button, kEnded); }
    static std::string label(engine::ui::TextWidget* widget) {
        // A null widget reads as a placeholder text, so a comparison fails instead of crashing.
        return widget == nullptr ? "<none>" : widget->getString();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::PreferenceStore& store() { return environment.store(); }

    CoreTestEnvironment environment;
    GlobalVariables* state = nullptr;
    engine::GLView* view = nullptr;
    engine::Scene* base = nullptr;
    std::vector<std::string> misses;
};
