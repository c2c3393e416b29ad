#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;

namespace engine {

// The CPU renderer: an image surface that a scene tree is drawn into. Walks the tree through the
// nodes' visit, so z-order, visibility and transforms are the tree's own; nodes that draw are
// Drawables, colour layers are filled directly. The same tree always gives the same bytes.
class Canvas : public NodeVisitor, public Painter {
public:
    // A transparent surface of whole pixels (at least one each way).
    Canvas(int width, int height);
    // Draws into a surface the caller made (a recording surface to replay, say), taken as `width` by
    // `height` pixels; pixel() reads nothing and the PNG functions give nothing unless it is an image.
    Canvas(cairo_surface_t* target, int width, int height);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }
    // Starts again with a new transparent surface of another size.
    void resize(int width, int height);

    // Design points (y up) to surface pixels (y down). The default puts one point on one pixel with
    // the origin at the lower-left corner.
    void setWorldToDevice(const AffineTransform& worldToDevice) { worldToDevice_ = worldToDevice; }
    const AffineTransform& worldToDevice() const { return worldToDevice_; }
    static AffineTransform flipped(float surfaceHeight) { return AffineTransform{1, 0, 0, -1, 0, surfaceHeight}; }

    // Tints a multi-colour picture by copying all of it once per colour, kept for the canvas's life,
    // instead of the frame's own pixels: the plain way, slow and large, for reference frames.
    void setTintWholePictures(bool whole);

    void clear(const Color4B& color);
    // Keeps all later drawing inside this rectangle of design points (the view's area on the
    // surface), like a viewport; replaces an earlier limit. Call it with no clip open.
    void limitDrawingTo(const Rect& designRect);
    // Draws the subtree as if its parent's world transform were the one given.
    void drawTree(Node* root, const AffineTransform& parentToWorld = AffineTransform::IDENTITY);

    // The pixel at (x, y) counted from the lower-left corner, with straight alpha.
    Color4B pixel(int x, int y) const;
    // PNG bytes of the surface; without alpha the picture is flattened onto black.
    std::vector<uint8_t> encodePng(bool withAlpha = true) const;
    // Written atomically (temporary file, then rename); false when it cannot be.
    bool savePng(const std::string& path, bool withAlpha = true) const;

    // NodeVisitor
    void drawNode(Node& node, const AffineTransform& nodeToWorld) override;
    void beforeChildren(Node& node, const AffineTransform& nodeToWorld) override;
    void afterChildren(Node& node) override;

    // Painter
    void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) override;
    void drawTexture(const AffineTransform& nodeToWorld, const TextureRegion& region, const Rect& destination,
                     const Color4B& color) override;
    void drawGlyphs(const AffineTransform& nodeToWorld, const GlyphRun& run, float boxHeight,
                    const Color4B& color) override;
    AffineTransform nodeToDevice(const AffineTransform& nodeToWorld) const override {
        return nodeToWorld.concat(worldToDevice_);
    }
    void pushClip(const AffineTransform& nodeToWorld, const Rect& rect) override;
    void pushSectorClip(const AffineTransform& nodeToWorld, const Vec2& center, float radius,
                        float sweepDegrees) override;
    void popClip() override;

protected:
    // Like clear, but left undone when the first drawing is an opaque fill over the whole surface
    // with nothing clipped, which hides it anyway (a screen's background): one full-surface fill a
    // frame instead of two. Any other drawing, and drawTree's end, clear first. Whoever reads the
    // surface without drawing a tree calls finishClear() first.
    void clearUnderFirstFill(const Color4B& color) { pendingClear_ = color; }
    void finishClear();

private:
    // Whether an opaque fill of `rect` hides every pixel of the surface.
    bool fillHidesWholeSurface(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) const;
    void createSurface(int width, int height);
    void drawOn(cairo_surface_t* surface, int width, int height);
    void setTransform(const AffineTransform& nodeToWorld);

    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    AffineTransform worldToDevice_;
    bool tintWholePictures_ = false;
    // Whole-picture tinted copies by picture and colour; the picture is held so its key stays its own.
    std::map<std::pair<Texture2D*, uint32_t>, cairo_surface_t*> wholeTints_;
    std::vector<const Node*> clipOwners_;
    int openClips_ = 0;
    std::optional<Color4B> pendingClear_;
};

}  // namespace engine
