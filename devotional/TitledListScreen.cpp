#include "devotional/TitledListScreen.h"

#include "core/i18n.h"
#include "devotional/DevotionalScreen.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

TitledListScreen::~TitledListScreen() {
    if (timeline != nullptr) {
        timeline->clearLastFrameCallFunc();
        timeline->release();
    }
}

bool TitledListScreen::buildScreen(const std::string& titleKey) {
    setKeyboardEnabled(true);
    rootNode = devotional::loadScreenLayout(this, "16makhraj.csb", timeline, [this] { animationFinish(); });
    engine::Node* panel = rootNode != nullptr ? engine::seekNodeByPath(rootNode, "Panel_50/Panel_2") : nullptr;
    engine::Node* listPanel = panel != nullptr ? engine::seekNodeByPath(panel, "Panel_List") : nullptr;
    backButton = panel != nullptr ? engine::seekWidgetByPath<engine::ui::Button>(panel, "Panel_5/Button_4") : nullptr;
    auto* title = panel != nullptr
                      ? engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Panel_5/BitmapFontLabel_9")
                      : nullptr;
    if (listPanel == nullptr || backButton == nullptr || title == nullptr) {
        engine::log("== layout 16makhraj.csb is incomplete");
        return false;
    }
    panel->setCascadeColorEnabled(false);
    backButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        buttonCallback(sender, static_cast<int>(type));
    });
    title->setString(i18n::getInstance()->getString(titleKey));
    listView = ZRK_ListView::create();
    listView->setClippingRegion(devotional::kListClip);
    listView->setDelegate(this);
    listView->setDataSource(this);
    listPanel->addChild(listView);
    return true;
}

void TitledListScreen::onEnter() {
    engine::Layer::onEnter();
    playAnimation(kEntering);
}

void TitledListScreen::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK) {
        return;
    }
    engine::log("MASUK KEY ESCAPE");
    if (timeline == nullptr || !timeline->isPlaying()) {
        playAnimation(kLeaving);
    }
}

void TitledListScreen::buttonCallback(engine::Ref* sender, int touchEventType) {
    if (touchEventType != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED) || sender != backButton) {
        return;
    }
    if (!timeline->isPlaying()) {
        playAnimation(kLeaving);
    }
}

void TitledListScreen::playAnimation(int state) {
    animationState = state;
    if (timeline == nullptr) {
        if (state == kLeaving) {
            backFinish();
        }
        return;
    }
    if (timeline->isPlaying()) {
        return;
    }
    if (state == kEntering) {
        timeline->play("animation0", false);
    } else if (state == kLeaving) {
        timeline->play("animation1", false);
    }
}

void TitledListScreen::animationFinish() {
    if (animationState == kLeaving) {
        backFinish();
    }
}

void TitledListScreen::backFinish() { devotional::leaveScreen(); }
