/*
 * Gives screen tests a running app without a window or a real host. SetUp calls start, which loads
 * resources, installs the host, builds the global state and texts, runs an empty base scene and
 * fills the screen registry. A test then opens its screen, moves time on with seconds and reads
 * the scene or the counters of opened screens. Much of this state is shared by the process, so
 * TearDown has to undo what start installs. A derived suite must supply registerScreens; the other
 * hooks are optional.
 */
#pragma once

#include "core/GlobalVariables.h"
#include "core/ScreenMetrics.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "host/FakeHost.h"
#include "qurandata/QuranTables.h"
#include "ui/ThemeTestEnvironment.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

// A screen of the app over a plain base scene, with the app's layouts, sheet, tables and English
// texts, a fake host, and fake reading and menu screens in the registry. A suite installs its host
// answers and its screens' factories in the two hooks.
class AppScreenTest : public testing::Test {
protected:
    // Starts at 614 x 1024 pixels. A test that needs another size calls start again, which
    // rebuilds the view and scene but leaves the two counters as they are.
    void SetUp() override { start(614, 1024); }
    void TearDown() override {
        DialogListView::purgeInstances();
        purgeExtraDialogs();
        director()->reset();
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        // The factories for Reading and Menu capture this fixture, so they must be gone before it
        // is destroyed.
        GlobalVariables::screenRegistry().clear();
        i18n::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
        GlobalVariables::destroyInstance();
        GlobalVariables::setQuranTablesFactory(nullptr);
        engine::Clock::reset();
    }

    // A frame of the given pixels: tall frames keep the width at 614 points, as the app does.
    void start(int pixelsWide, int pixelsHigh) {
        director()->reset();
        engine::FileUtils::getInstance().setSearchPaths(
            {SARVONI_RES_DIR, (std::filesystem::current_path() / "res").string()});
        engine::LayoutLoader::getInstance().purgeCache();
        // A layout the loader reports as missing becomes a test failure instead of passing
        // unnoticed.
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // A fatal failure here returns from start at once, before there is a view or a scene.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"));
        // The host's answers are installed before the global state, texts and screens are set up,
        // so a suite can influence all of these.
        installHost(theme.core.host);
        QuranTables::registerWithGlobalVariables();
        GlobalVariables* state = GlobalVariables::getInstance();
        i18n::getInstance()->reset();
        i18n::getInstance()->setLanguage(i18n::kEnglish);
        i18n::getInstance()->loadProperty("string");
        const auto metrics = computeScreenMetrics(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
        state->adjustedSize = metrics->adjustedSize;
        state->isTallScreen = metrics->isTallScreen;
        // Pixels per design point: a frame twice kDesignWidth wide gives 2. Only picture uses it,
        // to scale its drawing.
        pixelScale = static_cast<float>(pixelsWide) / kDesignWidth;
        pixels = {pixelsWide, pixelsHigh};
        // The view is exactly as large as the design resolution, so SHOW_ALL scales by 1 and adds
        // no bars. The real pixel size matters only when a picture is saved.
        view = engine::GLView::create("test", engine::Size(metrics->adjustedSize.width, metrics->adjustedSize.height));
        view->setDesignResolutionSize(metrics->adjustedSize.width, metrics->adjustedSize.height,
                                      engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        base = engine::Scene::create();
        director()->runWithScene(base);
        director()->tick(0);
        // A fixed time keeps results independent of the machine's clock; from here it moves only
        // when a test advances it, as seconds does.
        engine::Clock::setNowMillis(1'700'000'000'000);
        ScreenRegistry& registry = GlobalVariables::screenRegistry();
        registry.clear();
        registerScreens(registry);
        // These stand in for the real screens: each returns an empty scene and counts the call, so
        // a test can tell that navigation happened and how often.
        registry.setFactory(ScreenId::Reading, [this] {
            ++readingOpened;
            return engine::Scene::create();
        });
        registry.setFactory(ScreenId::Menu, [this] {
            ++menuOpened;
            return engine::Scene::create();
        });
    }

    // Runs s * 60 frames plus one, so an action lasting exactly s has finished despite rounding.
    // The clock moves 16 ms a frame and the director 1/60 s: seconds(1) makes 61 ticks and
    // advances the clock by 976 ms.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) {
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }
    // Saves the running scene for viewing by eye, and does nothing unless SARVONI_TEST_PICTURES
    // names a folder. The pixel width is part of the file name, so menu at 614 pixels becomes
    // menu_614.png and other widths do not overwrite it.
    void picture(const std::string& name) {
        const char* folder = std::getenv("SARVONI_TEST_PICTURES");
        if (folder == nullptr) return;
        canvas.resize(pixels.first, pixels.second);
        canvas.clear(engine::Color4B(0, 0, 0, 255));
        canvas.drawTree(director()->getRunningScene(), engine::AffineTransform::scaling(pixelScale, pixelScale));
        canvas.savePng((std::filesystem::path(folder) / (name + "_" + std::to_string(pixels.first) + ".png")).string());
    }
    static engine::Director* director() { return engine::Director::getInstance(); }

    ThemeTestEnvironment theme;
    engine::GLView* view = nullptr;
    engine::Scene* base = nullptr;
    engine::Canvas canvas{1, 1};
    float pixelScale = 1;
    std::pair<int, int> pixels;
    int readingOpened = 0;
    int menuOpened = 0;
    // Both hooks run inside start, so they are called again whenever a test restarts at another
    // size.
    virtual void installHost(host::FakeHost& /*host*/) {}
    virtual void registerScreens(ScreenRegistry& registry) = 0;
    // Screens with dialogs of their own drop them here.
    virtual void purgeExtraDialogs() {}
};
