/*
 * Takes a start of the app from the loading animation to one other screen. The constructor builds
 * the layout, onEnter starts the animation, the preload and the frame updates, and update waits
 * for the minimum time before it calls startUp. That corrects the metrics, counts the start,
 * decides the route from the stored preferences and passes it to follow, which copies the route
 * into the shared GlobalVariables before it changes screens. routed_ keeps this to a single pass:
 * once it is set, update returns early and a new onEnter goes to the menu.
 */
#include "navigation/SplashScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ScreenMetrics.h"
#include "core/TaskEntity.h"
#include "navigation/LaunchRoute.h"
#include "navigation/NavigationLinks.h"
#include "qurandata/QuranTables.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace {

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// The main menu in place of the running scene; the launch never stays on itself.
void replaceByMenu() {
    // The fallback of the failed routes has no further screen to turn to, so a refusal is logged
    // and nothing is returned to the caller.
    if (!GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu)) {
        engine::log(" ===== SplashScene:: no main menu to go to");
    }
}

}  // namespace

engine::Scene* SplashScene::createScene() {
    engine::log(" ===== SplashScene:: CREATE SCENE 0");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::autoreleased(new SplashScene()));
    engine::log(" ===== SplashScene:: CREATE SCENE FINISH");
    return scene;
}

SplashScene::SplashScene() {
    init();
    // The launch layout's own pictures are frames of the shared sheet, so it is there before the
    // first frame is drawn.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSpriteSheet);
    auto& loader = engine::LayoutLoader::getInstance();
    engine::Node* layout = loader.createNode(kLayout);
    // Without the layout timeline_ stays null; onEnter and the destructor check for that, so the
    // launch still runs, just without its animation.
    if (layout != nullptr) {
        addChild(layout);
        timeline_ = loader.createTimeline(kLayout);
        if (timeline_ != nullptr) {
            // The pointer is kept in a member beyond the action's own run, so the layer holds a
            // reference of its own, which the destructor gives back.
            timeline_->retain();
            layout->runAction(timeline_);
        }
    }
    SarvoniColors::getInstance()->setStringAndColor(this);
    store().setBool("IS_NEW_CREATE", false);
    store().flush();
}

SplashScene::~SplashScene() {
    if (timeline_ != nullptr) {
        timeline_->release();
    }
}

void SplashScene::onEnter() {
    engine::Layer::onEnter();
    if (routed_) {
        // Uncovered after a task route's reading screen went: the launch is over, the menu takes it.
        replaceByMenu();
        return;
    }
    if (timeline_ != nullptr) {
        timeline_->play("loading", true);
    }
    // The preload runs to its end inside this call, so loaded_ is already true at the first update
    // and the elapsed time alone holds the launch back.
    loadTextures(nullptr);
    scheduleUpdate();
}

void SplashScene::loadTextures(engine::Ref* /*loaded*/) {
    // The index is a member that moves forward only, so a repeated call would not add the same
    // entries again.
    while (preloadIndex_ < preloadList_.size()) {
        engine::TextureCache::getInstance().addImage(preloadList_[preloadIndex_++]);
    }
    loaded_ = true;
}

void SplashScene::update(float dt) {
    elapsed_ += dt;
    // With frames of 0.25 s the sums are 0.25, 0.5, 0.75 and 1.0; the last is no longer below
    // kMinimumSeconds, so the fourth update starts the launch.
    if (elapsed_ < kMinimumSeconds || !loaded_ || routed_) {
        return;
    }
    startUp();
}

void SplashScene::correctScreenMetrics() {
    if (!store().getBool("TAMPILKAN_STATUS_BAR", true)) {
        return;
    }
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        return;
    }
    const engine::Size frame = view->getFrameSize();
    // A frame of 1080 by 2400 with a stored height of 80 is measured as 1080 by 2320; without a
    // stored height the full frame counts.
    const float statusHeight = static_cast<float>(store().getInt("STATUS_HEIGHT", 0));
    // An empty result leaves both fields at their earlier values, so size and tall flag change
    // together or not at all.
    if (const auto metrics = computeScreenMetrics(frame.width, frame.height - statusHeight)) {
        GlobalVariables* state = GlobalVariables::getInstance();
        state->adjustedSize = metrics->adjustedSize;
        state->isTallScreen = metrics->isTallScreen;
    }
}

void SplashScene::startUp() {
    // Set before the other steps, so that neither a later update nor a re-entry can begin a second
    // launch.
    routed_ = true;
    correctScreenMetrics();
    FirebaseUserProperties::getInstance()->loadFirebaseUserProperties();
    FirebaseUserProperties::getInstance()->updateOpenAppCount();
    unscheduleUpdate();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSpriteSheet);

    // The preferences are read into the route here, before follow resets keys such as
    // "selectedWidget" that the decision may rest on.
    LaunchRoute route = decideLaunchRoute(LaunchPreferences::read(store()), QuranTables::shared());
    GlobalVariables::getInstance()->openedFromOutside = false;
    // A missing key counts as a first run. The flag is flushed before the host is called, so the
    // intro does not come again if the app ends while it shows.
    if (store().getBool("isFirstV5", true)) {
        store().setBool("isFirstV5", false);
        store().flush();
        engine::callStaticVoid(host_classes::kHostActivity, "showIntro", host_classes::kNoArguments);
    }
    follow(route);
}

void SplashScene::follow(LaunchRoute& route) {
    GlobalVariables* state = GlobalVariables::getInstance();
    state->openedFromOutside = route.openedFromOutside;
    state->fromWidget = route.fromWidget;
    state->fromSiblingApp = route.fromSiblingApp;
    state->selectedWidget = route.selectedWidget;
    // The stored choice is used up by this start; left in place, it would still be there for the
    // next one.
    if (route.clearsWidgetKey) {
        store().setInt("selectedWidget", -1);
        store().flush();
    }
    ScreenRegistry& screens = GlobalVariables::screenRegistry();
    switch (route.kind) {
        case LaunchRoute::Kind::Menu:
            replaceByMenu();
            return;
        case LaunchRoute::Kind::Screen:
            engine::log(" ===== SplashScene:: ROUTE TO %s", ScreenRegistry::screenName(route.screen));
            if (!screens.replaceScreen(route.screen)) {
                // The user lands on the menu instead of the requested screen, so the mark of an
                // outside start is taken back first.
                state->openedFromOutside = false;
                replaceByMenu();
            }
            return;
        case LaunchRoute::Kind::LinkThenMenu:
            Functions::openURL(route.link == LaunchRoute::Link::ContentWebsite ? contentWebsiteAddress()
                                                                               : std::string(kPartnerPageAddress));
            replaceByMenu();
            return;
        case LaunchRoute::Kind::HostCallThenMenu:
            engine::callStaticVoid(host_classes::kHostActivity, route.hostMethod, host_classes::kNoArguments);
            replaceByMenu();
            return;
        case LaunchRoute::Kind::Reading:
        case LaunchRoute::Kind::TaskReading:
            break;
    }
    // The whole reading position is in the shared state before the screen is asked for, so the new
    // screen can find it there while it is being set up.
    state->readingMode = route.readingMode;
    state->currentSurah = route.surah;
    state->currentAyah = route.ayah;
    state->callerScreen = route.callerScreen;
    if (!route.nextSceneName.empty()) {
        state->nextSceneName = route.nextSceneName;
    }
    // The state holds the route's plan and task; the route lets go of its own references.
    state->currentTaskGroup = route.taskGroup.get();
    state->currentTask = route.task.get();
    // A task's reading is pushed, which keeps this scene underneath; when the reading screen goes,
    // onEnter runs again and moves on to the menu. Other readings take this scene's place.
    const bool opened = route.kind == LaunchRoute::Kind::TaskReading ? screens.pushScreen(ScreenId::Reading)
                                                                     : screens.replaceScreen(ScreenId::Reading);
    // The key is cleared after a successful opening only; on a failure the request stays stored.
    if (route.clearsSiblingKey && opened) {
        store().setBool("LUMBRINA_KEY", false);
    }
    if (!opened) {
        state->fromWidget = false;
        state->fromSiblingApp = false;
        state->selectedWidget = -1;
        replaceByMenu();
    }
}
