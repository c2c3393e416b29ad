#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class ZRK_ClickSprite;

class ZRK_ClickSpriteDelegate {
public:
    virtual ~ZRK_ClickSpriteDelegate() = default;
    virtual void clickSpriteClicked(ZRK_ClickSprite* /*sprite*/) {}
};

// A sprite that works as a button: it tests points against its own box, can blink while a finger
// hovers over it, and plays a short press bounce before it tells its delegate. It does not listen
// to touches itself; a ZRK_ParentLayer routes them to it.
class ZRK_ClickSprite : public engine::Sprite {
public:
    static constexpr float kBlinkStep = 0.1f;
    static constexpr float kBounceStep = 0.1f;
    static constexpr float kBounceGrowth = 0.1f;

    static ZRK_ClickSprite* create();
    // Null when the picture cannot be loaded.
    static ZRK_ClickSprite* create(const char* file);
    static ZRK_ClickSprite* createWithSpriteFrameName(const char* name);
    // An empty sprite of `size` with a nine-slice background of the frame at its origin.
    static ZRK_ClickSprite* createWithScale9Sprite(const char* frameName, engine::Size size);
    // The same with the background centred in the sprite.
    static ZRK_ClickSprite* createWithScale9SpriteOK(const char* frameName, engine::Size size);

    ~ZRK_ClickSprite() override;

    // A bitmap-font caption at the centre, half size; replaces an earlier one.
    void addTextLabel(const std::string& text, const std::string& font, engine::Color3B color);
    // A TrueType caption at the centre; replaces an earlier one.
    void addTextLabelTTF(const std::string& text, const std::string& fontName, float size, engine::Color3B color);
    // An extra picture centred on the sprite.
    void addClickedSprite(const char* frameName);

    // The world point lies in the content box, edges included; false while hidden.
    bool isPointContain(engine::Vec2 point) const;
    virtual bool isClicked(engine::Vec2 point);
    void onHoverEffect(engine::Vec2 point);
    // A release at the point: bounces and then tells the delegate, when the point hits the sprite.
    void onTouchEnded(engine::Vec2 point);
    virtual void touchAnimationEnded();

    bool hoverEnabled = false;
    bool isBlinking = false;
    engine::Sprite* clickedSprite = nullptr;
    bool isAnimating = false;
    engine::Scale9Sprite* background = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Label* ttfLabel = nullptr;
    ZRK_ClickSpriteDelegate* delegate = nullptr;  // not owned

protected:
    ZRK_ClickSprite() = default;

private:
    static ZRK_ClickSprite* createWithBackground(const char* frameName, engine::Size size, bool centered);
    void stopBlinking();
    engine::Vec2 center() const;
};
