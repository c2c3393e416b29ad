/*
 * Shows a layout with a palette and lets the finger drag a marker across it. build() looks up the
 * nodes and fails unless the marker is found, so the touch handlers use it unchecked.
 * onTouchBegan() decides whether a drag starts and stores the touch point, onTouchMoved() adds the
 * distance from that point to the marker and stores the new one, and onTouchEnded() ends the drag.
 */
#include "ui/dialogs/DialogColor.h"

#include "ui/dialogs/OverlayLayout.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

DialogColor* DialogColor::create(DialogDelegate* delegate, int dialogId) {
    auto* dialog = new DialogColor();
    if (!dialog->build(delegate, dialogId)) {
        delete dialog;
        return nullptr;
    }
    return engine::autoreleased(dialog);
}

bool DialogColor::build(DialogDelegate* listener, int id) {
    if (!init()) return false;
    delegate = listener;
    dialogId = id;
    root = engine::LayoutLoader::getInstance().createNode(kLayout);
    if (root == nullptr) return false;
    addChild(root, kZOrder);
    SarvoniColors::getInstance()->setStringAndColor(root);
    engine::Node* panel = engine::seekNodeByPath(root, "Panel_surat/Panel_Color");
    if (panel == nullptr) return false;
    fitOverlayToWindow(panel->getParent(), panel);
    if (auto* button = engine::seekWidgetByPath<engine::ui::Button>(panel, "Button_2")) {
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) result = 1;
        });
    }
    palette = engine::seekNodeByPath(panel, "Image_Palette");
    marker = palette == nullptr ? nullptr : engine::seekNodeByPath(palette, "Sprite_Petunjuk");
    setTouchEnabled(true);
    setSwallowsTouches(false);
    // The marker is looked up under the palette, so a missing palette fails here too.
    return marker != nullptr;
}

bool DialogColor::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = touch->getLocation();
    engine::log(" ==== touchLoc %d, %d", static_cast<int>(point.x), static_cast<int>(point.y));
    // The bounding box is in the space of the marker's parent, so the touch has to be converted to
    // that space before the test.
    const engine::Vec2 local = marker->getParent()->convertToNodeSpace(point);
    dragging = marker->getBoundingBox().containsPoint(local);
    lastPoint = point;
    return dragging;
}

void DialogColor::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!dragging) return;
    const engine::Vec2 point = touch->getLocation();
    // Both points go through the parent's transform, so the marker keeps up with the finger on a
    // scaled panel: at scale 0.5, a move of 10 on screen is 20 here.
    const engine::Vec2 from = marker->getParent()->convertToNodeSpace(lastPoint);
    const engine::Vec2 to = marker->getParent()->convertToNodeSpace(point);
    marker->setPosition(marker->getPosition() + (to - from));
    lastPoint = point;
}

void DialogColor::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) { dragging = false; }
