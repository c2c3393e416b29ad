#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A part of a picture to draw: the frame's rectangle in the texture (see SpriteFrame for the
// rotated layout) and the area of the upright frame wanted, in pixels with y down.
struct TextureRegion {
    Texture2D* texture = nullptr;
    Rect frameRect;
    bool rotated = false;
    Rect source;
    bool flippedX = false;
    bool flippedY = false;
};

// What drawing nodes ask of a renderer. Rectangles and positions are in the node's own space
// (y up); colours carry the node's displayed opacity in their alpha.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) = 0;
    // The colour multiplies the picture's pixels; a single-colour picture thus takes the colour.
    virtual void drawTexture(const AffineTransform& nodeToWorld, const TextureRegion& region, const Rect& destination,
                             const Color4B& color) = 0;
    // Glyph positions are measured down from the top of a box of the given height whose lower-left
    // corner is the node's origin.
    virtual void drawGlyphs(const AffineTransform& nodeToWorld, const GlyphRun& run, float boxHeight,
                            const Color4B& color) = 0;
    // Node space to the pixels drawn on, for nodes that place their parts on whole pixels.
    virtual AffineTransform nodeToDevice(const AffineTransform& nodeToWorld) const { return nodeToWorld; }
    // Cuts what follows to a rectangle of node space until the matching popClip.
    virtual void pushClip(const AffineTransform& nodeToWorld, const Rect& rect) = 0;
    // Cuts what follows to a pie slice of node space: from the top of the circle, clockwise through
    // `sweepDegrees`, until the matching popClip. A painter without curves keeps the circle's box.
    virtual void pushSectorClip(const AffineTransform& nodeToWorld, const Vec2& center, float radius,
                                float sweepDegrees) {
        (void)sweepDegrees;
        pushClip(nodeToWorld, Rect(center.x - radius, center.y - radius, 2 * radius, 2 * radius));
    }
    virtual void popClip() = 0;
};

// A node that draws itself through a painter.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void paint(Painter& painter, const AffineTransform& nodeToWorld) = 0;
};

// A node that cuts its own drawing and its children's to a rectangle of its space (a list's
// visible area). The renderer asks before the node's subtree is drawn and undoes it after.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    virtual bool isClippingEnabled() const = 0;
    virtual Rect getClippingRect() const = 0;
};

}  // namespace engine
