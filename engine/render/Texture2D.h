#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A picture in memory: a Cairo image surface (premultiplied ARGB, y down, in pixels).
//
// A picture whose visible pixels all share one colour (a glyph, an icon drawn in white) is marked
// single-colour: it is drawn as a mask, so tinting it costs no more than drawing it plainly.
class Texture2D : public Ref {
public:
    // Takes over the caller's reference to the surface; null for a surface that is not an image.
    static Texture2D* createWithSurface(cairo_surface_t* surface);
    // Decodes a PNG file (a full path); null when it cannot be read.
    static Texture2D* createWithPngFile(const std::string& path);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    cairo_surface_t* surface() const { return surface_; }

    bool isSingleColor() const { return singleColor_; }
    // The shared colour of a single-colour picture.
    const Color3B& inkColor() const { return ink_; }

    // A copy with every pixel multiplied by the colour, kept for later frames. Only multi-colour
    // pictures need it; pass the colour of the node that draws it.
    cairo_surface_t* tintedSurface(const Color3B& color);

    // A view of whole pixels of the picture, kept for later frames (sheet frames drawn every frame);
    // null for a rectangle that is not whole pixels inside the picture.
    cairo_surface_t* regionSurface(const Rect& rect);

    // Call after drawing into the surface (render textures), so the colour analysis and the tinted
    // copies follow the new pixels.
    void contentChanged();

private:
    explicit Texture2D(cairo_surface_t* surface);
    void analyseColors();

    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool singleColor_ = false;
    Color3B ink_;
    std::map<uint32_t, cairo_surface_t*> tinted_;
    std::map<std::array<int, 4>, cairo_surface_t*> regions_;
};

}  // namespace engine
