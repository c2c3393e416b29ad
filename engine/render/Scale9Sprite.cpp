#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createWithSpriteFrame(nullptr); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())),
                                 capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->setSpriteFrame(frame, capInsets);
    return autoreleased(sprite);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name), capInsets);
}

Rect Scale9Sprite::centerFromEdges(const Size& original, float left, float top, float right, float bottom) {
    return Rect(left, top, std::max(1.0f, original.width - left - right),
                std::max(1.0f, original.height - top - bottom));
}

Scale9Sprite::~Scale9Sprite() { safeRelease(frame_); }

bool Scale9Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame != nullptr) {
        frame->retain();
    }
    safeRelease(frame_);
    frame_ = frame;
    capInsets_ = capInsets;
    if (getContentSize().width <= 0 && getContentSize().height <= 0) {
        setContentSize(getOriginalSize());
    }
}

Size Scale9Sprite::getOriginalSize() const { return frame_ != nullptr ? frame_->getRect().size : Size::ZERO; }

void Scale9Sprite::draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) {
    visitor.drawNode(*this, nodeToWorld);
}

void Scale9Sprite::paint(Painter& painter, const AffineTransform& nodeToWorld) {
    if (frame_ == nullptr) {
        return;
    }
    const Size picture = frame_->getRect().size;
    const Size box = getContentSize();
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0) {
        return;
    }
    Rect center = capInsets_;
    if (center.size.width <= 0 && center.size.height <= 0 && center.origin == Vec2::ZERO) {
        center = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
    }
    // Caps from the centre rectangle, kept inside the picture.
    const float left = std::clamp(center.getMinX(), 0.0f, picture.width);
    const float right = std::clamp(picture.width - center.getMaxX(), 0.0f, picture.width - left);
    const float top = std::clamp(center.getMinY(), 0.0f, picture.height);
    const float bottom = std::clamp(picture.height - center.getMaxY(), 0.0f, picture.height - top);
    const float shrinkX = left + right > box.width ? box.width / (left + right) : 1.0f;
    const float shrinkY = top + bottom > box.height ? box.height / (top + bottom) : 1.0f;
    const float drawnLeft = left * shrinkX, drawnRight = right * shrinkX;
    const float drawnTop = top * shrinkY, drawnBottom = bottom * shrinkY;

    // Columns and rows: picture pixels (y down) beside the box's spans (y up).
    const float sourceX[4] = {0, left, picture.width - right, picture.width};
    float boxX[4] = {0, drawnLeft, box.width - drawnRight, box.width};
    const float sourceY[4] = {0, top, picture.height - bottom, picture.height};
    float boxY[4] = {box.height, box.height - drawnTop, drawnBottom, 0};
    // Pieces that meet inside a pixel leave it partly covered twice, which shows as a pale seam:
    // without rotation, every edge goes to a whole pixel of the surface drawn on.
    const AffineTransform device = painter.nodeToDevice(nodeToWorld);
    if (device.b == 0 && device.c == 0 && device.a != 0 && device.d != 0) {
        for (float& x : boxX)
            x = (std::round(device.a * x + device.tx) - device.tx) / device.a;
        for (float& y : boxY)
            y = (std::round(device.d * y + device.ty) - device.ty) / device.d;
    }
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]);
            const Rect destination(boxX[column], boxY[row + 1], boxX[column + 1] - boxX[column],
                                   boxY[row] - boxY[row + 1]);
            if (source.size.width <= 0 || source.size.height <= 0 || destination.size.width <= 0 ||
                destination.size.height <= 0) {
                continue;
            }
            const TextureRegion region{
                frame_->getTexture(), frame_->getRect(), frame_->isRotated(), source, false, false};
            painter.drawTexture(nodeToWorld, region, destination, color);
        }
    }
}

}  // namespace engine
