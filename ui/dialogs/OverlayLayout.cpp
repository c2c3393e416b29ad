/*
 * Sizes the dim panel to the window and centres the dialog panel on it, shrinking but never
 * enlarging it.
 */
#include "ui/dialogs/OverlayLayout.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

constexpr float kMargin = 20;

}  // namespace

void fitOverlayToWindow(engine::Node* dimPanel, engine::Node* dialogPanel) {
    if (dimPanel == nullptr || dialogPanel == nullptr) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    dimPanel->setContentSize(win);
    dialogPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dialogPanel->setPosition(win.width / 2, win.height / 2);
    const engine::Size size = dialogPanel->getContentSize();
    float scale = 1.0f;
    if (size.width > 0 && size.height > 0) {
        // In a 320 by 480 window a 400 by 300 panel gets min(1, 0.75, 1.53), so 0.75.
        scale = std::min({1.0f, (win.width - kMargin) / size.width, (win.height - kMargin) / size.height});
    }
    dialogPanel->setScale(scale);
}
