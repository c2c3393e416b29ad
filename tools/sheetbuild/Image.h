#pragma once
// An RGBA picture with straight (not premultiplied) alpha, rows top to bottom.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace sheetbuild {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// Cairo draws premultiplied native-endian ARGB; the sheet stores straight RGBA.
Image imageFromSurface(cairo_surface_t* surface);
// A premultiplied ARGB surface of the picture, for drawing it onto other surfaces.
cairo_surface_t* surfaceFromImage(const Image& image);

// The smallest box holding every pixel with alpha above zero; empty rect when all are clear.
Rect opaqueBounds(const Image& image);
Image crop(const Image& image, const Rect& box);

}  // namespace sheetbuild
