#include "prayer/KiblatScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ScreenRegistry.h"
#include "navigation/ScreenFactory.h"
#include "prayer/FunctionDaily.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <cstdio>

namespace {

constexpr const char* kLayout = "9kiblat.csb";
// Degrees a second the needle turns when the screen opens.
constexpr double kTurnDegreesPerSecond = 800.0;

}  // namespace

engine::Scene* KiblatScene::createScene() { return sceneWithScreen<KiblatScene>(); }

KiblatScene* KiblatScene::create() { return createScreen<KiblatScene>(); }

void KiblatScene::registerScreen(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Qibla, [] { return createScene(); });
}

KiblatScene::~KiblatScene() {
    stopCompass();
    engine::safeRelease(timeline);
}

bool KiblatScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setKeyboardEnabled(true);
    root = engine::LayoutLoader::getInstance().createNode(kLayout);
    timeline = engine::LayoutLoader::getInstance().createTimeline(kLayout);
    if (root == nullptr || timeline == nullptr) {
        return false;
    }
    addChild(root);
    timeline->retain();
    root->runAction(timeline);
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    placeForTallScreen();

    dial = engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_compass_element/Panel_Arah");
    compass = dial != nullptr ? engine::seekNodeByPath(dial, "Panel_Kompas") : nullptr;
    outerRing = dial != nullptr ? engine::seekNodeByPath(dial, "Image_Luar") : nullptr;
    degreeLabel = compass != nullptr ? engine::seekWidgetByPath<engine::ui::TextBMFont>(compass, "Panel_4/Label_Degree")
                                     : nullptr;
    locationLabel = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Panel_50/Panel_2/Label_Bawah");
    backButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_50/Panel_2/Panel_5/Button_4");
    if (compass == nullptr || outerRing == nullptr || degreeLabel == nullptr || locationLabel == nullptr ||
        backButton == nullptr) {
        return false;
    }
    backButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });

    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "kiblat_menu", "Makhraj Scene");
    FirebaseUserProperties::getInstance()->updateKiblatSceneCount();
    SarvoniColors::getInstance()->setStringAndColor(root);

    engine::Device::setAccelerometerEnabled(true);
    setAccelerometerEnabled(true);
    compassOn_ = true;
    engine::callStaticVoid(host_classes::kEngineHelper, "enableCompass", host_classes::kNoArguments);
    return true;
}

void KiblatScene::placeForTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    const float height = state->adjustedSize.height;
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(engine::Vec2(0, height));
    const int banner = engine::PreferenceStore::getInstance().getInt("BANER_HEIGHT", 0);
    Functions::showBanner(state->isBannerShow(EnumSceneName::Kiblat) && height - 1024 >= static_cast<float>(banner));
}

void KiblatScene::onEnter() {
    engine::Layer::onEnter();
    engine::log(" == ON ENTER MENU SCENE == ");
    playAnimation(0);
}

void KiblatScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK && !timeline->isPlaying()) {
        playAnimation(1);
    }
}

void KiblatScene::playAnimation(int next) {
    state = next;
    if (timeline->isPlaying()) {
        return;
    }
    if (next == 1) {
        timeline->play("out", false);
    } else if (next == 0) {
        timeline->play("in", false);
    }
}

void KiblatScene::animationFinish() {
    if (state == 1) {
        stopCompass();
        engine::Director::getInstance()->popScene();
    } else if (state == 0) {
        setQiblat();
    }
}

void KiblatScene::stopCompass() {
    if (!compassOn_) {
        return;
    }
    compassOn_ = false;
    setAccelerometerEnabled(false);
    engine::Device::setAccelerometerEnabled(false);
    // Hosts without the call keep their sensor as before.
    engine::callStaticVoid(host_classes::kEngineHelper, "disableCompass", host_classes::kNoArguments);
}

void KiblatScene::setQiblat() {
    engine::log("== Starting SET KIBLAT ==");
    GlobalVariables* state = GlobalVariables::getInstance();
    locationLabel->setString(state->locationName);
    const double bearing =
        FunctionDaily::qibla(static_cast<double>(state->latitude), static_cast<double>(state->longitude));
    engine::log("== KIBLAT = %.2f", bearing);
    const auto degrees = static_cast<float>(bearing);
    const auto seconds = static_cast<float>(bearing / kTurnDegreesPerSecond);
    compass->setRotation(0);
    compass->runAction(engine::RotateBy::create(seconds, degrees));
    outerRing->setRotation(90);
    outerRing->runAction(engine::RotateBy::create(seconds, degrees - 360));
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", bearing);
    degreeLabel->setString(text);
}

void KiblatScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED && sender == backButton && !timeline->isPlaying()) {
        playAnimation(1);
    }
}

void KiblatScene::onAcceleration(engine::Acceleration* acceleration, engine::Event* event) {
    accelerated(acceleration, event);
}

void KiblatScene::accelerated(engine::Acceleration* acceleration, engine::Event* /*event*/) {
    if (dial != nullptr && acceleration != nullptr) {
        dial->setRotation(static_cast<float>(acceleration->z));
    }
}

void KiblatScene::didHeadingChange(engine::Acceleration* acceleration) {
    if (dial != nullptr && acceleration != nullptr) {
        dial->setRotation(static_cast<float>(acceleration->x));
    }
}
