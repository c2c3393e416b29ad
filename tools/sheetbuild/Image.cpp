/*
 * Converts pictures between Cairo's premultiplied ARGB surfaces and straight RGBA bytes, and trims
 * them to their visible part. The bounds found by the scan are meant to be fed to the crop.
 */
#include "tools/sheetbuild/Image.h"

#include <algorithm>

namespace sheetbuild {

// Expects a 32-bit ARGB image surface, which stays the caller's to destroy.
Image imageFromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, since Cairo may pad them.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            std::uint8_t* out = image.pixel(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // Fully clear pixels have no colour to recover, and dividing by alpha would fail.
            if (a == 0) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            const unsigned channels[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
            for (int c = 0; c < 3; ++c) {
                // Divides alpha back out, rounding to nearest: channel 64 at alpha 128 gives (64 *
                // 255 + 64) / 128 = 128. The cap handles a channel greater than its alpha.
                out[c] = static_cast<std::uint8_t>(std::min(255u, (channels[c] * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* surfaceFromImage(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            const unsigned a = p[3];
            // Adding 127 rounds to nearest: 128 at alpha 128 becomes 64.
            auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    // Cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface);
    return surface;
}

Rect opaqueBounds(const Image& image) {
    // The limits start inverted, so maxX stays -1 if no pixel is visible.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y)[3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    // Both limits are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The box must lie inside the picture, as nothing is clamped. A box of zero height copies no rows.
Image crop(const Image& image, const Rect& box) {
    Image out(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(image.pixel(box.x, box.y + y), static_cast<std::size_t>(box.width) * 4, out.pixel(0, y));
    }
    return out;
}

}  // namespace sheetbuild
