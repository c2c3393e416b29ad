#include "core/AppDelegate.h"

#include "core/GlobalVariables.h"
#include "core/HostExports.h"
#include "core/ScreenMetrics.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"

namespace {

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

engine::Scene* makeLaunchScene() {
    const auto& factory = GlobalVariables::startupHooks().createLaunchScene;
    if (factory) {
        return factory();
    }
    engine::log("===== AppDelegate: no launch scene registered, running an empty scene");
    return engine::Scene::create();
}

// Writes the size, tall flag and (at launch) frame ratio; false when the frame has no size yet.
bool storeMetrics(float frameWidth, float frameHeight, bool atLaunch) {
    const auto metrics = computeScreenMetrics(frameWidth, frameHeight);
    if (!metrics) {
        return false;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    state->designSize = engine::Size(kDesignWidth, kDesignHeight);
    state->adjustedSize = metrics->adjustedSize;
    state->isTallScreen = metrics->isTallScreen;
    if (atLaunch && metrics->isTallScreen) {
        state->frameRatio = metrics->aspect;
    }
    return true;
}

void logResize(float frameWidth, float frameHeight, const engine::Size& size) {
    engine::log("==== RESIZE : %s, FRAME SIZE ORI = %.f, %.f   NEW = %.f, %.f",
                GlobalVariables::getInstance()->isTallScreen ? "YES" : "NO", frameWidth, frameHeight, size.width,
                size.height);
}

}  // namespace

void AppDelegate::setUpGlContext() {
    engine::GlContextAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisamplingCount = 0;
    setGlContextAttributes(attributes);
}

void AppDelegate::applyDesignResolution() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const bool tall = GlobalVariables::getInstance()->isTallScreen;
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                  tall ? engine::ResolutionPolicy::FIXED_WIDTH : engine::ResolutionPolicy::SHOW_ALL);
}

void AppDelegate::runNavigationBarTest(float frameWidth, float frameHeight) {
    auto& s = store();
    const int navigationHeight = s.getInt("NAVIGASI_HEIGHT", 0);
    if (navigationHeight < 1 || !s.getBool("is_navigasi_check_first_time", true)) {
        return;
    }
    s.setBool("is_navigasi_check_first_time", false);
    if ((frameHeight - static_cast<float>(navigationHeight)) / frameWidth >= kDesignHeight / kDesignWidth) {
        engine::log("=== TAMPILKAN NAVIGATION");
        s.setBool("TAMPILKAN_NAVIGASI", true);
    }
    s.flush();
}

bool AppDelegate::onLaunch() {
    registerCoreHostExports();
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::create("Sarvoni5"));
    }
    engine::FileUtils::getInstance().addSearchPath("res");
    director->setAnimationInterval(1.0 / 60.0);

    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    engine::log("===== SCREEN RESOLUTION == %.f:%.f", frame.width, frame.height);
    GlobalVariables* state = GlobalVariables::getInstance();
    if (storeMetrics(frame.width, frame.height, true)) {
        logResize(frame.width, frame.height, state->adjustedSize);
        runNavigationBarTest(frame.width, frame.height);
        applyDesignResolution();
    }
    director->setDepthTest(false);
    director->setProjection(engine::Director::Projection::_2D);
    state->foregroundMenuHook = nullptr;
    director->runWithScene(makeLaunchScene());
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::log("===== AppDelegate::applicationDidEnterBackground");
}

void AppDelegate::rebuildAfterRecreate() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    GlobalVariables* state = GlobalVariables::getInstance();
    if (storeMetrics(frame.width, frame.height, false)) {
        state->orientedSize = state->adjustedSize;
        applyDesignResolution();
        logResize(frame.width, frame.height, state->orientedSize);
    }
    if (director->getRunningScene() != nullptr) {
        director->popToRootScene();
        director->replaceScene(makeLaunchScene());
    }
}

void AppDelegate::onEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    auto& s = store();
    GlobalVariables* state = GlobalVariables::getInstance();
    if (s.getBool("IS_NEW_CREATE", false)) {
        s.setBool("IS_NEW_CREATE", false);
        s.flush();
        rebuildAfterRecreate();
        return;
    }
    if (state->menuReloadHook != nullptr) {
        state->menuReloadHook->sceneDidEnter();
    }
    if (s.getBool("LUMBRINA_KEY", false) && state->foregroundMenuHook != nullptr) {
        state->foregroundMenuHook->sceneDidEnter();
    }
    if (!s.getBool("TAMPILKAN_STATUS_BAR", false) || director->getOpenGLView() == nullptr) {
        return;
    }
    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    float frameHeight = frame.height;
    if (!s.getBool("TAMPILKAN_NAVIGASI", false)) {
        frameHeight -= static_cast<float>(s.getInt("STATUS_HEIGHT", 0));
        if (const auto metrics = computeScreenMetrics(frame.width, frameHeight)) {
            state->adjustedSize = metrics->adjustedSize;
            state->isTallScreen = metrics->isTallScreen;
        }
    }
    if (frame.width > frameHeight) {
        const engine::Size again = director->getOpenGLView()->getFrameSize();
        state->orientedSize = landscapeOrientedSize(again.width, again.height);
        const auto& clip = GlobalVariables::startupHooks().clipReadingLists;
        if (clip) {
            clip(engine::Rect(0, 0, state->orientedSize.width, kDesignWidth));
        }
    }
}

void AppDelegate::onScreenSizeChanged(int width, int height) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const engine::Size current = view->getFrameSize();
    const engine::Size design = view->getDesignResolutionSize();
    // A portrait design in a wide frame (a window opened landscape) still has to turn.
    const bool designFits = (design.width > design.height) == (width > height);
    if (current.width == static_cast<float>(width) && current.height == static_cast<float>(height) && designFits) {
        return;
    }
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    GlobalVariables* state = GlobalVariables::getInstance();
    if (width < height) {
        applyDesignResolution();
        return;
    }
    const engine::Size frame = view->getFrameSize();
    float frameHeight = frame.height;
    if (store().getBool("TAMPILKAN_NAVIGASI", false)) {
        frameHeight -= static_cast<float>(store().getInt("STATUS_HEIGHT", 0));
    }
    if (state->isTallScreen) {
        state->orientedSize = landscapeOrientedSize(frame.width, frameHeight);
        view->setDesignResolutionSize(kDesignHeight, kDesignWidth, engine::ResolutionPolicy::FIXED_HEIGHT);
    } else {
        view->setDesignResolutionSize(kDesignHeight, kDesignWidth, engine::ResolutionPolicy::SHOW_ALL);
        state->orientedSize = engine::Size(kDesignHeight, kDesignWidth);
    }
}
