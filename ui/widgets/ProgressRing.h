#pragma once

#include "engine/render/Sprite.h"

#include <string>

// A circular progress indicator: a ring picture shown from its top, clockwise, over the given
// share of the circle. Under it the same ring shows faintly as the track.
class ProgressRing : public engine::Sprite {
public:
    // Null when the frame is unknown.
    static ProgressRing* create(const std::string& frameName);

    // 0..100; values outside are clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }

    void paint(engine::Painter& painter, const engine::AffineTransform& nodeToWorld) override;

private:
    ProgressRing() = default;

    float percent_ = 0;
};
