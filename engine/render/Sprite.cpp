#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

template <typename Setup>
Sprite* made(Sprite* sprite, Setup setup) {
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    setup(sprite);
    return autoreleased(sprite);
}

}  // namespace

Sprite::~Sprite() {
    safeRelease(frame_);
    safeRelease(texture_);
}

Sprite* Sprite::create() {
    return made(new Sprite(), [](Sprite*) {});
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture == nullptr ? nullptr : createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture == nullptr ? nullptr : createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return made(new Sprite(), [texture](Sprite* sprite) { sprite->setTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return made(new Sprite(), [texture, rect, rotated](Sprite* sprite) {
        sprite->setTextureOnly(texture);
        sprite->setTextureRect(rect, rotated, rect.size);
    });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made(new Sprite(), [frame](Sprite* sprite) { sprite->setSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Sprite::setTextureOnly(Texture2D* texture) {
    if (texture != nullptr) {
        texture->retain();
    }
    safeRelease(texture_);
    texture_ = texture;
}

void Sprite::setTexture(const std::string& file) {
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) {
        setTexture(texture);
    }
}

void Sprite::setTexture(Texture2D* texture) {
    safeRelease(frame_);
    setTextureOnly(texture);
    setTextureRect(texture != nullptr ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    offset_ = Vec2::ZERO;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->retain();
    safeRelease(frame_);
    frame_ = frame;
    setTextureOnly(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    offset_ = frame->getOffset();
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Sprite::draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) { visitor.drawNode(*this, nodeToWorld); }

void Sprite::paint(Painter& painter, const AffineTransform& nodeToWorld) {
    if (texture_ == nullptr || rect_.size.width <= 0 || rect_.size.height <= 0) {
        return;
    }
    TextureRegion region{texture_, rect_, rotated_, Rect(Vec2::ZERO, rect_.size), flippedX_, flippedY_};
    // The kept pixels are centred in the untrimmed box, moved by the frame's offset (y up).
    const Vec2 origin((untrimmedSize_.width - rect_.size.width) / 2 + offset_.x,
                      (untrimmedSize_.height - rect_.size.height) / 2 + offset_.y);
    painter.drawTexture(nodeToWorld, region, Rect(origin, rect_.size),
                        Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
