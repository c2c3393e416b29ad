/*
 * Builds button sprites and turns the points handed to them into feedback and a delegate call. The
 * factories share one path that allocates, initialises and autoreleases, then add a texture, a
 * frame or a nine-slice background. Hover points start or stop a blink, while a release runs a
 * bounce whose last step calls touchAnimationEnded, which notifies the delegate. isBlinking and
 * isAnimating carry the state between these calls, so the code that starts or ends an effect must
 * keep its flag in step.
 */
#include "ui/widgets/ZRK_ClickSprite.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

// A sprite whose init fails is deleted directly, as it has not been autoreleased yet. On success
// the caller gets an autoreleased sprite and must retain it or add it to a parent to keep it.
ZRK_ClickSprite* initialised(ZRK_ClickSprite* sprite) {
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    return engine::autoreleased(sprite);
}

}  // namespace

ZRK_ClickSprite::~ZRK_ClickSprite() = default;

ZRK_ClickSprite* ZRK_ClickSprite::create() { return initialised(new ZRK_ClickSprite()); }

ZRK_ClickSprite* ZRK_ClickSprite::create(const char* file) {
    // The texture is fetched before the sprite is made, so a failed load returns with nothing to
    // free.
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(file != nullptr ? file : "");
    if (texture == nullptr) return nullptr;
    ZRK_ClickSprite* sprite = create();
    if (sprite != nullptr) sprite->setTexture(texture);
    return sprite;
}

ZRK_ClickSprite* ZRK_ClickSprite::createWithSpriteFrameName(const char* name) {
    ZRK_ClickSprite* sprite = create();
    // A null name still gives a usable sprite, just without a frame.
    if (sprite != nullptr && name != nullptr) {
        sprite->setSpriteFrame(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name));
    }
    return sprite;
}

ZRK_ClickSprite* ZRK_ClickSprite::createWithScale9Sprite(const char* frameName, engine::Size size) {
    return createWithBackground(frameName, size, false);
}

ZRK_ClickSprite* ZRK_ClickSprite::createWithScale9SpriteOK(const char* frameName, engine::Size size) {
    return createWithBackground(frameName, size, true);
}

// Both modes give sprite and background the same size and differ in placement. For 200 by 80, the
// centred background sits at (100, 40) and fills the content box; otherwise it sits at (0, 0) and
// spans -100 to 100 across, so only its upper right quarter overlaps the box that takes hits.
ZRK_ClickSprite* ZRK_ClickSprite::createWithBackground(const char* frameName, engine::Size size, bool centered) {
    ZRK_ClickSprite* sprite = create();
    if (sprite == nullptr) return nullptr;
    sprite->background = engine::Scale9Sprite::createWithSpriteFrameName(frameName != nullptr ? frameName : "");
    sprite->setContentSize(size);
    if (centered) {
        sprite->background->setPreferredSize(size);
        sprite->background->setPosition(size.width / 2, size.height / 2);
    } else {
        // Kept as the older screens had it: the background's anchor (its centre) on the origin.
        sprite->background->setContentSize(size);
        sprite->background->setPosition(engine::Vec2::ZERO);
    }
    sprite->addChild(sprite->background);
    return sprite;
}

engine::Vec2 ZRK_ClickSprite::center() const {
    return engine::Vec2(getContentSize().width / 2, getContentSize().height / 2);
}

void ZRK_ClickSprite::addTextLabel(const std::string& text, const std::string& font, engine::Color3B color) {
    // Only the earlier bitmap caption goes; a TrueType caption has its own field and can show at
    // the same time.
    if (textLabel != nullptr) {
        textLabel->removeFromParent();
        textLabel = nullptr;
    }
    textLabel = engine::Label::createWithBMFont(font, text, engine::TextHAlignment::LEFT, 0);
    textLabel->setPosition(center());
    textLabel->setColor(color);
    textLabel->setScale(0.5f);
    addChild(textLabel);
}

void ZRK_ClickSprite::addTextLabelTTF(const std::string& text, const std::string& fontName, float size,
                                      engine::Color3B color) {
    if (ttfLabel != nullptr) {
        ttfLabel->removeFromParent();
        ttfLabel = nullptr;
    }
    ttfLabel = engine::Label::createWithTTF(text, fontName, size, engine::Size::ZERO, engine::TextHAlignment::CENTER,
                                            engine::TextVAlignment::TOP);
    ttfLabel->setPosition(center());
    ttfLabel->setColor(color);
    addChild(ttfLabel);
}

void ZRK_ClickSprite::addClickedSprite(const char* frameName) {
    clickedSprite = engine::Sprite::createWithSpriteFrameName(frameName != nullptr ? frameName : "");
    clickedSprite->setPosition(center());
    clickedSprite->setVisible(true);
    addChild(clickedSprite);
}

bool ZRK_ClickSprite::isPointContain(engine::Vec2 point) const {
    if (!isVisible()) return false;
    // In the sprite's own space the box starts at (0, 0) whatever its position or scale. With a
    // 100 by 50 box, local (100, 50) hits and (101, 50) misses.
    const engine::Vec2 local = convertToNodeSpace(point);
    const engine::Size& size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool ZRK_ClickSprite::isClicked(engine::Vec2 point) { return isPointContain(point) && isVisible(); }

void ZRK_ClickSprite::onHoverEffect(engine::Vec2 point) {
    const bool inside = isPointContain(point);
    // The isBlinking test keeps repeated moves inside the box from stacking endless fades. Leaving
    // the box ends a blink even if hoverEnabled was cleared meanwhile.
    if (hoverEnabled && !isBlinking && inside) {
        runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeIn::create(kBlinkStep), engine::FadeOut::create(kBlinkStep))));
        isBlinking = true;
    } else if (!inside && isBlinking) {
        stopBlinking();
    }
}

void ZRK_ClickSprite::stopBlinking() {
    stopAllActions();
    isBlinking = false;
    // The fade may be cut at any opacity, so full opacity is put back by hand.
    setOpacity(255);
}

void ZRK_ClickSprite::onTouchEnded(engine::Vec2 point) {
    // Releases during a bounce are dropped, so quick taps do not queue further delegate calls.
    if (isAnimating) return;
    if (isBlinking && isVisible()) stopBlinking();
    if (!isVisible() || !isClicked(point)) return;
    isAnimating = true;
    // Read while no bounce is running, so the scale returns to its true value and does not creep
    // up. From 1.0 it grows to 1.1 and is back after 0.2 seconds.
    const float scale = getScale();
    runAction(engine::Sequence::create(engine::ScaleTo::create(kBounceStep, scale + kBounceGrowth),
                                       engine::ScaleTo::create(kBounceStep, scale),
                                       engine::CallFunc::create([this] { touchAnimationEnded(); })));
}

void ZRK_ClickSprite::touchAnimationEnded() {
    // Cleared before the delegate runs, so a release sent from inside the callback is accepted.
    isAnimating = false;
    if (delegate != nullptr) delegate->clickSpriteClicked(this);
}
