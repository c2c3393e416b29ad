#pragma once

#include "ui/widgets/ZRK_ClickSprite.h"

#include "engine/base/Geometry.h"
#include "engine/base/RefContainers.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class ActionTimeline;
}

// A base layer for screens that routes its touches to registered click sprites: hover on move, and
// on release the one sprite hit by both the press and the release (the nearest of several).
class ZRK_ParentLayer : public engine::Layer {
public:
    static ZRK_ParentLayer* create();
    bool init() override;
    ~ZRK_ParentLayer() override;

    void addClickedSprite(ZRK_ClickSprite* sprite, bool addAsChild);
    void addClickedSprite(ZRK_ClickSprite* sprite) { addClickedSprite(sprite, true); }
    // Drops the first registration; with `removeChild` also removes the sprite from the children.
    void removeClickedSprite(ZRK_ClickSprite* sprite, bool removeChild);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const engine::RefVector<ZRK_ClickSprite>& getClickSprites() const { return clickSprites; }

protected:
    ZRK_ParentLayer() = default;

    // Adds a layout and runs its timeline on it; at the timeline's last frame it pauses and calls
    // `lastFrame`. The timeline is retained, for the screen to release. False when either is missing.
    bool addTimedLayout(const std::string& layout, engine::Node*& root, engine::ActionTimeline*& timeline,
                        std::function<void()> lastFrame);

    engine::RefVector<ZRK_ClickSprite> clickSprites;
    engine::Vec2 touchStartPoint;
    engine::Size screenSize;
};
