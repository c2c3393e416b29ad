#include "core/AppDelegate.h"

#include "CoreTestEnvironment.h"
#include "core/ScreenMetrics.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ScreenMetricsTest, TallAndWideFrames) {
    const struct {
        float width;
        float height;
        bool tall;
        float adjustedWidth;
        float adjustedHeight;
    } cases[] = {
        {614, 1024, false, 614.0f, 1024.0f},
        {1228, 2048, false, 614.0f, 1024.0f},
        {1080, 2340, true, 472.615f, 1330.33f},
        {2340, 1080, false, 2218.67f, 283.385f},
    };
    for (const auto& c : cases) {
        const auto metrics = computeScreenMetrics(c.width, c.height);
        ASSERT_TRUE(metrics.has_value());
        EXPECT_EQ(metrics->isTallScreen, c.tall) << c.width << "x" << c.height;
        EXPECT_NEAR(metrics->adjustedSize.width, c.adjustedWidth, 0.01f);
        EXPECT_NEAR(metrics->adjustedSize.height, c.adjustedHeight, 0.01f);
    }
    EXPECT_FALSE(computeScreenMetrics(0, 1024).has_value());
    EXPECT_FALSE(computeScreenMetrics(614, 0).has_value());
}

// A delegate whose launch scene is counted, on a view of a chosen frame size.
class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        GlobalVariables::startupHooks().createLaunchScene = [this] {
            ++launchScenes;
            return engine::Scene::create();
        };
    }
    void TearDown() override {
        delegateOwner.reset();
        GlobalVariables::startupHooks() = StartupHooks{};
        engine::Director::getInstance()->reset();
    }
    // A new process: a fresh director and delegate on a view of the given frame.
    void launchOn(float width, float height) {
        delegateOwner.reset();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setOpenGLView(engine::GLView::create("test", engine::Size(width, height)));
        delegateOwner = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegateOwner->launch());
        engine::Director::getInstance()->tick(1.0f / 60.0f);
    }

    std::unique_ptr<AppDelegate> delegateOwner;
    AppDelegate& delegate() { return *delegateOwner; }
    int launchScenes = 0;
};

TEST_F(AppDelegateTest, LaunchOnATallPhone) {
    CoreTestEnvironment environment;
    engine::LogCapture log;
    engine::GlContextAttributes other;
    other.depthBits = 16;
    other.multisamplingCount = 4;
    engine::Application::setGlContextAttributes(other);
    launchOn(1080, 2340);
    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_TRUE(state->isTallScreen);
    EXPECT_NEAR(state->frameRatio, 2.1667f, 0.001f);
    EXPECT_NEAR(state->adjustedSize.height, 1330.33f, 0.01f);
    auto* view = engine::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(launchScenes, 1);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    const engine::GlContextAttributes asked = engine::Application::glContextAttributes();
    EXPECT_EQ(asked.redBits + asked.greenBits + asked.blueBits + asked.alphaBits, 32);
    EXPECT_EQ(asked.depthBits, 24);
    EXPECT_EQ(asked.stencilBits, 8);
    EXPECT_EQ(asked.multisamplingCount, 0);
    EXPECT_TRUE(log.contains("===== SCREEN RESOLUTION == 1080:2340"));
    // The host can call back into the library from now on.
    EXPECT_TRUE(
        engine::HostBridge::getInstance().invokeExport("getStringFinished", {std::string("k"), std::string("v")}));
    EXPECT_TRUE(log.contains("==== RESIZE : YES, FRAME SIZE ORI = 1080, 2340   NEW = 473, 1330"));
}

TEST_F(AppDelegateTest, LaunchOnTheDesignFrameIsNotTall) {
    CoreTestEnvironment environment;
    launchOn(614, 1024);
    EXPECT_FALSE(GlobalVariables::getInstance()->isTallScreen);
    EXPECT_FLOAT_EQ(GlobalVariables::getInstance()->frameRatio, 1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getResolutionPolicy(),
              engine::ResolutionPolicy::SHOW_ALL);
}

TEST_F(AppDelegateTest, NavigationBarTestRunsOncePerInstallation) {
    CoreTestEnvironment environment;
    environment.store().setInt("NAVIGASI_HEIGHT", 126);
    launchOn(1080, 2340);
    EXPECT_TRUE(environment.store().getBool("TAMPILKAN_NAVIGASI", false));
    EXPECT_FALSE(environment.store().getBool("is_navigasi_check_first_time", true));

    // A later launch never runs it again, whatever the height.
    environment.store().setBool("TAMPILKAN_NAVIGASI", false);
    environment.store().setInt("NAVIGASI_HEIGHT", 1);
    launchOn(1080, 2340);
    EXPECT_FALSE(environment.store().getBool("TAMPILKAN_NAVIGASI", false));
}

TEST_F(AppDelegateTest, NoNavigationBarMeansNoTest) {
    CoreTestEnvironment environment;
    launchOn(1080, 2340);
    EXPECT_TRUE(environment.store().getBool("is_navigasi_check_first_time", true));
    EXPECT_FALSE(environment.store().hasKey("TAMPILKAN_NAVIGASI"));
}

// Counts refreshes of the main menu.
struct MenuStandIn : SceneReloadDelegate {
    void sceneDidEnter() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(AppDelegateTest, ForegroundRefreshesTheMenuOrRebuildsAfterARecreate) {
    CoreTestEnvironment environment;
    launchOn(1080, 2340);
    MenuStandIn menu;
    GlobalVariables* state = GlobalVariables::getInstance();
    state->menuReloadHook = &menu;
    state->foregroundMenuHook = &menu;

    delegate().enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    delegate().enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(menu.refreshes, 1);

    environment.store().setBool("LUMBRINA_KEY", true);
    delegate().enterBackground();
    delegate().enterForeground();
    EXPECT_EQ(menu.refreshes, 3) << "back from the sibling app the menu refreshes twice";

    environment.store().setBool("IS_NEW_CREATE", true);
    delegate().enterBackground();
    delegate().enterForeground();
    engine::Director::getInstance()->tick(1.0f / 60.0f);
    EXPECT_EQ(menu.refreshes, 3) << "a recreate skips the menu refresh";
    EXPECT_EQ(launchScenes, 2);
    EXPECT_FALSE(environment.store().getBool("IS_NEW_CREATE", true));
    EXPECT_EQ(state->orientedSize, state->adjustedSize);
    state->menuReloadHook = nullptr;
    state->foregroundMenuHook = nullptr;
}

TEST_F(AppDelegateTest, StatusBarCorrectionOnForeground) {
    CoreTestEnvironment environment;
    launchOn(1080, 2340);
    environment.store().setBool("TAMPILKAN_STATUS_BAR", true);
    environment.store().setInt("STATUS_HEIGHT", 540);
    delegate().enterBackground();
    delegate().enterForeground();
    GlobalVariables* state = GlobalVariables::getInstance();
    // 2340 - 540 = 1800 over 1080 is 1.667, not taller than 1024/614.
    EXPECT_FALSE(state->isTallScreen);
    EXPECT_NEAR(state->adjustedSize.height, 1023.33f, 0.01f);
}

TEST_F(AppDelegateTest, ScreenSizeChanges) {
    CoreTestEnvironment environment;
    launchOn(1080, 2340);
    auto* view = engine::Director::getInstance()->getOpenGLView();
    GlobalVariables* state = GlobalVariables::getInstance();
    const engine::Size before = state->adjustedSize;

    delegate().changeScreenSize(1080, 2340);
    EXPECT_EQ(view->getFrameSize(), engine::Size(1080, 2340));
    delegate().changeScreenSize(0, 0);
    EXPECT_EQ(view->getFrameSize(), engine::Size(1080, 2340)) << "a frame without size changes nothing";

    delegate().changeScreenSize(2340, 1080);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_NEAR(state->orientedSize.width, 614.0f * 2340 / 1080, 0.01f);
    EXPECT_EQ(state->adjustedSize, before) << "the tall flag and adjusted size stay";

    delegate().changeScreenSize(1080, 2340);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
}

TEST_F(AppDelegateTest, AWideWindowTurnsTheDesignWhenAskedForItsOwnSize) {
    CoreTestEnvironment environment;
    launchOn(1024, 614);
    auto* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_EQ(view->getDesignResolutionSize(), engine::Size(614, 1024)) << "the app starts portrait";
    delegate().changeScreenSize(1024, 614);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1024, 614));
    delegate().changeScreenSize(614, 1024);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(614, 1024));
    EXPECT_EQ(view->getFrameSize(), engine::Size(614, 1024));
}

}  // namespace
