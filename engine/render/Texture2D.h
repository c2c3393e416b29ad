#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstddef>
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
    // Decodes a PNG file (a full path); null when it cannot be read. The same as createWithImageFile.
    static Texture2D* createWithPngFile(const std::string& path);
    // Pictures from servers are mostly JPEG, so files are told apart by their first bytes.
    static constexpr int kMaxPictureSide = 8192;
    static constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;
    // Decodes a PNG or a baseline or progressive JPEG file (a full path). Null when it is missing,
    // neither, damaged or cut short, or larger than the caps above; `problem` (when given) then says
    // why, in a few words.
    static Texture2D* createWithImageFile(const std::string& path, std::string* problem = nullptr);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    cairo_surface_t* surface() const { return surface_; }

    bool isSingleColor() const { return singleColor_; }
    // The shared colour of a single-colour picture.
    const Color3B& inkColor() const { return ink_; }

    // A copy of a rectangle of whole pixels, grown by `margin` pixels on each side within the
    // picture, with every pixel multiplied by the colour; kept for later frames. Only multi-colour
    // pictures need it; pass the colour of the node that draws it. The margin holds the neighbours
    // filtering reads, so drawing from the copy gives the pixels drawing from a tinted whole picture
    // would. Null for a rectangle outside the picture.
    struct TintedRegion {
        cairo_surface_t* surface = nullptr;
        int x = 0;  // where the copy starts in the picture, in pixels
        int y = 0;
    };
    TintedRegion tintedRegion(const Rect& rect, int margin, const Color3B& color);
    // A new tinted copy of a rectangle inside the picture, owned by the caller and not kept.
    cairo_surface_t* tintedCopy(int left, int top, int width, int height, const Color3B& color) const;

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
    void dropLeastUsedTints();
    void dropTintedRegions();

    struct TintedCopy {
        cairo_surface_t* surface = nullptr;
        uint64_t lastUse = 0;
    };
    // Keyed by the copied rectangle and the colour.
    std::map<std::array<int, 5>, TintedCopy> tinted_;
    size_t tintedBytes_ = 0;
    uint64_t tintUses_ = 0;
    std::map<std::array<int, 4>, cairo_surface_t*> regions_;
};

}  // namespace engine
