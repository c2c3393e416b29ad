/*
 * Collects click sprites for a screen and passes the layer's touches on to them. A press only
 * stores its point, moves go to every registered sprite as hover, and a release picks one sprite
 * and checks it against the stored press. Registration is separate from parenthood, so a sprite
 * can sit deeper in the scene and still be served. A helper also loads layouts together with their
 * timelines.
 */
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"

#include <limits>

ZRK_ParentLayer* ZRK_ParentLayer::create() {
    auto* layer = new ZRK_ParentLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

bool ZRK_ParentLayer::init() {
    if (!engine::Layer::init()) return false;
    // Touches this layer handles can still reach listeners behind it.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    screenSize = engine::Director::getInstance()->getWinSize();
    return true;
}

ZRK_ParentLayer::~ZRK_ParentLayer() = default;

void ZRK_ParentLayer::addClickedSprite(ZRK_ClickSprite* sprite, bool addAsChild) {
    if (sprite == nullptr) return;
    clickSprites.pushBack(sprite);
    // Pass false for a sprite that already has a parent, such as one inside a panel.
    if (addAsChild) addChild(sprite);
}

void ZRK_ParentLayer::removeClickedSprite(ZRK_ClickSprite* sprite, bool removeChild) {
    if (sprite == nullptr) return;
    // Held while both lists let go of it.
    sprite->retain();
    clickSprites.eraseObject(sprite);
    if (removeChild && sprite->getParent() == this) this->removeChild(sprite, true);
    sprite->release();
}

bool ZRK_ParentLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible()) return false;
    touchStartPoint = touch->getLocation();
    return true;
}

void ZRK_ParentLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible()) return;
    const engine::Vec2 point = touch->getLocation();
    // A copy: a sprite's effect may change the registrations.
    const engine::RefVector<ZRK_ClickSprite> sprites = clickSprites;
    for (ZRK_ClickSprite* sprite : sprites)
        sprite->onHoverEffect(point);
}

void ZRK_ParentLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible()) return;
    const engine::Vec2 point = touch->getLocation();
    const engine::RefVector<ZRK_ClickSprite> sprites = clickSprites;
    ZRK_ClickSprite* nearest = nullptr;
    // Starting at infinity lets the first sprite hit win at any distance. With hits 30 and then 12
    // units away, the second replaces the first.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (ZRK_ClickSprite* sprite : sprites) {
        if (!sprite->isClicked(point)) continue;
        // The sprite's position in world space, so sprites inside a moved panel compare fairly.
        const engine::Node* parent = sprite->getParent();
        const engine::Vec2 position =
            parent != nullptr ? parent->convertToWorldSpace(sprite->getPosition()) : sprite->getPosition();
        const float distance = position.distance(point);
        if (distance < nearestDistance) {  // on a tie the earlier registration stays
            nearest = sprite;
            nearestDistance = distance;
        }
    }
    // The press point is tested on the nearest sprite alone; if it misses there, no other sprite
    // under the release is tried.
    if (nearest != nullptr && nearest->isClicked(touchStartPoint)) nearest->onTouchEnded(point);
}

bool ZRK_ParentLayer::addTimedLayout(const std::string& layout, engine::Node*& root, engine::ActionTimeline*& timeline,
                                     std::function<void()> lastFrame) {
    auto& loader = engine::LayoutLoader::getInstance();
    root = loader.createNode(layout);
    timeline = loader.createTimeline(layout);
    if (root == nullptr || timeline == nullptr) {
        // On failure the caller sees a null timeline, and nothing has been added to the layer or
        // retained.
        timeline = nullptr;
        return false;
    }
    addChild(root);
    // This extra reference keeps the caller's pointer valid even after the root drops the action.
    timeline->retain();
    root->runAction(timeline);
    // `timeline` refers to the caller's variable, which may change or be gone by the last frame,
    // so the callback captures a copy of the pointer. `lastFrame` must hold a callable, since
    // calling an empty std::function throws.
    engine::ActionTimeline* running = timeline;
    timeline->setLastFrameCallFunc([running, lastFrame = std::move(lastFrame)] {
        running->pause();
        lastFrame();
    });
    return true;
}
