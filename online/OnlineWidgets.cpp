/*
 * Puts a loading spinner on a panel, and turns picture files into textures fitted to a sprite. A
 * null from loadPicture can go straight to showPicture, which then leaves the sprite as it was,
 * placeholder and tint included.
 */
#include "online/OnlineWidgets.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace online_widgets {

namespace {

constexpr float kSpinSeconds = 0.6f;

}  // namespace

void addLoadingSpinner(engine::Node* panel) {
    if (panel == nullptr) {
        return;
    }
    engine::Sprite* spinner = engine::Sprite::createWithSpriteFrameName("loading.png");
    if (spinner == nullptr) {
        return;
    }
    spinner->setPosition(engine::Vec2(307, 512));
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinSeconds, 360)));
    panel->addChild(spinner);
}

engine::Texture2D* loadPicture(const std::string& path) {
    if (path.empty() || !engine::FileUtils::getInstance().isFileExist(path)) {
        return nullptr;
    }
    std::string problem;
    engine::Texture2D* texture = engine::Texture2D::createWithImageFile(path, &problem);
    if (texture == nullptr) {
        engine::logText("=== picture not shown: " + problem);
    }
    return texture;
}

void showPicture(engine::Sprite* sprite, engine::Texture2D* texture, const engine::Size& box) {
    if (sprite == nullptr || texture == nullptr) {
        return;
    }
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // The smaller ratio keeps the whole picture inside the box in its own proportions: 400 x 200
    // in a box of 200 x 200 gives min(0.5, 1) = 0.5, so it shows at 200 x 100. A texture without a
    // width or height would divide by zero, so the sprite then keeps its scale.
    if (size.width > 0 && size.height > 0) {
        sprite->setScale(std::min(box.width / size.width, box.height / size.height));
    }
    // A picture is shown in its own colours, not tinted like the placeholder.
    sprite->setColor(engine::Color3B::WHITE);
}

}  // namespace online_widgets
