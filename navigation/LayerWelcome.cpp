/*
 * Builds the welcome card from its layout, hangs it on the owner layer and passes the back key
 * between the two. A new card starts with its keyboard off. openTips silences the owner at once
 * but listens itself only when the opening animation has ended, and closeTips hands the keyboard
 * back at the end of the closing one. The end callbacks use the layer, so it has to stay alive
 * until they have run.
 */
#include "navigation/LayerWelcome.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "navigation/NavigationLinks.h"
#include "ui/theme/SarvoniColors.h"
#include "ui/widgets/TimelineOnce.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <new>

LayerWelcome::LayerWelcome(engine::Layer* ownerLayer) : owner(ownerLayer), moreAddress(kWelcomeArticleAddress) {}

LayerWelcome* LayerWelcome::create(engine::Layer* owner) {
    if (owner == nullptr) {
        return nullptr;
    }
    auto* layer = new (std::nothrow) LayerWelcome(owner);
    if (layer == nullptr) {
        return nullptr;
    }
    // Until build succeeds the layer is neither autoreleased nor a child of the owner, so a failed
    // one is deleted directly.
    if (!layer->build()) {
        delete layer;
        return nullptr;
    }
    engine::autoreleased(layer);
    owner->addChild(layer, kZOrder, kChildName);
    layer->setKeyboardEnabled(false);
    return layer;
}

bool LayerWelcome::build() {
    if (!engine::Layer::init()) {
        return false;
    }
    root = engine::LayoutLoader::getInstance().createNode(kLayout);
    if (root == nullptr) {
        return false;
    }
    addChild(root);
    fitTallScreen();
    moreButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_1/Panel_29/Button_more");
    closeButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_1/Panel_29/Button_Close_Setting");
    detailText = engine::seekWidgetByPath<engine::ui::TextWidget>(root, "Panel_1/Panel_29/BitmapFontLabel_detail");
    // Both buttons are required and a missing one fails the build. detailText is not checked, so
    // it can be null in a layer that was built.
    for (engine::ui::Button* button : {moreButton, closeButton}) {
        if (button == nullptr) {
            return false;
        }
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonClicked(sender, type); });
    }
    SarvoniColors::getInstance()->setStringAndColor(this);
    isOpen = false;
    return true;
}

void LayerWelcome::fitTallScreen() {
    // The layout covers the design height; a taller screen is dimmed to its top with the card in
    // the middle of it.
    const GlobalVariables* state = GlobalVariables::getInstance();
    engine::Node* dimmer = engine::seekNodeByPath(root, "Panel_1");
    engine::Node* card = engine::seekNodeByPath(root, "Panel_1/Panel_29");
    if (!state->isTallScreen || dimmer == nullptr || card == nullptr) {
        return;
    }
    // Measured before the dimmer is resized below. With a dimmer 1024 high and an adjusted height
    // of 1200, extra is 176, so the dimmer grows to 1200 and the card moves up by 88.
    const float extra = state->adjustedSize.height - dimmer->getContentSize().height;
    if (extra <= 0) {
        return;
    }
    dimmer->setContentSize(engine::Size(dimmer->getContentSize().width, state->adjustedSize.height));
    card->setPositionY(card->getPositionY() + extra / 2);
}

void LayerWelcome::playOnce(const std::string& name, std::function<void()> done) {
    playTimelineOnce(root, kLayout, name, std::move(done));
}

void LayerWelcome::openTips() {
    owner->setKeyboardEnabled(false);
    playOnce("animation_opentips", [this] {
        setKeyboardEnabled(true);
        // Set at the end of the animation, so a back key released while the card is still opening
        // does not close it.
        isOpen = true;
    });
}

void LayerWelcome::closeTips() {
    playOnce("animation_closetips", [this] {
        owner->setKeyboardEnabled(true);
        isOpen = false;
        setKeyboardEnabled(false);
        // Removed a frame later: this callback runs inside the layer's own timeline.
        engine::Layer* holder = owner;
        // The lambda holds the owner instead of this, because removing the child can destroy the
        // layer.
        holder->scheduleOnce([holder](float) { holder->removeChildByName(kChildName); }, 0, "removeWelcome");
    });
}

void LayerWelcome::buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    if (sender == moreButton) {
        Functions::openURL(moreAddress);
    } else if (sender == closeButton) {
        closeTips();
    }
}

void LayerWelcome::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK && isOpen) {
        closeTips();
    }
}
