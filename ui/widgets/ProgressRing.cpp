/*
 * Paints the same picture twice: first whole and faint as the track, then clipped to a sector for
 * the progress.
 */
#include "ui/widgets/ProgressRing.h"

#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace {

constexpr uint8_t kTrackOpacity = 50;

}  // namespace

ProgressRing* ProgressRing::create(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        return nullptr;
    }
    auto* ring = new ProgressRing();
    if (!ring->init()) {
        delete ring;
        return nullptr;
    }
    ring->setSpriteFrame(frame);
    return engine::autoreleased(ring);
}

void ProgressRing::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressRing::paint(engine::Painter& painter, const engine::AffineTransform& nodeToWorld) {
    const uint8_t opacity = getOpacity();
    // Scales the node's own opacity, so a fading ring fades its track too: 255 gives 50, 128 gives
    // 25. The old value is put back before the second painting.
    setOpacity(static_cast<uint8_t>(opacity * kTrackOpacity / 255));
    Sprite::paint(painter, nodeToWorld);
    setOpacity(opacity);
    if (percent_ <= 0) {
        return;
    }
    const engine::Size& size = getContentSize();
    const engine::Vec2 center(size.width / 2, size.height / 2);
    // The longer side as radius reaches past the corners, so just the angle cuts the picture; 25
    // percent gives 90 degrees.
    painter.pushSectorClip(nodeToWorld, center, std::max(size.width, size.height), percent_ * 3.6f);
    Sprite::paint(painter, nodeToWorld);
    painter.popClip();
}
