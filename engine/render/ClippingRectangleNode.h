#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that cuts its own subtree to a rectangle of its space, like a scissor: the rectangle's
// bounds on screen in whole pixels. Nested clips cut to their intersection.
class ClippingRectangleNode : public Node, public ClipSource {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }

    bool isClippingEnabled() const override { return enabled_; }
    Rect getClippingRect() const override { return region_; }

protected:
    ClippingRectangleNode() = default;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
