/*
 * Builds small cairo pictures from per-pixel functions, wraps them as textures or writes them as
 * PNG files, and compares the colours that come out of drawing. makeSurface does the pixel work;
 * the texture helpers build on it and writePng consumes its result. The RenderTest fixture resets
 * the shared director around each test, so a derived fixture that overrides SetUp or TearDown has
 * to call the base version too.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace renderfixtures {

// A picture made in code: `colorAt(x, y)` gives each pixel (y down, straight alpha).
inline cairo_surface_t* makeSurface(int width, int height, const std::function<engine::Color4B(int, int)>& colorAt) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = colorAt(x, y);
            // Cairo's ARGB32 stores colour premultiplied by alpha, so each channel is scaled
            // first, rounding down: 100 at alpha 128 becomes 12800 / 255 = 50.
            const auto pre = [&](uint8_t channel) { return static_cast<uint32_t>(channel * c.a / 255); };
            row[x] = (uint32_t{c.a} << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
        }
    }
    // Cairo has to be told that the pixels were written directly, not through a drawing context.
    cairo_surface_mark_dirty(surface);
    return surface;
}

inline engine::Texture2D* makeTexture(int width, int height, const std::function<engine::Color4B(int, int)>& colorAt) {
    // The surface is handed on and not destroyed here.
    return engine::Texture2D::createWithSurface(makeSurface(width, height, colorAt));
}

inline engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& color) {
    return makeTexture(width, height, [color](int, int) { return color; });
}

// On success this gives up the caller's reference, so a makeSurface result can be passed straight
// in and must not be used afterwards.
inline void writePng(const std::string& path, cairo_surface_t* surface) {
    ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}

// Channels within a tolerance, for filtered and blended pixels.
inline ::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected,
                                       int tolerance = 1) {
    // The channels arrive as int, so a difference can go negative before abs instead of wrapping
    // as uint8_t would.
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") want (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}

constexpr engine::Color4B kClear(0, 0, 0, 0);
constexpr engine::Color4B kRed(255, 0, 0, 255);
constexpr engine::Color4B kGreen(0, 255, 0, 255);
constexpr engine::Color4B kBlue(0, 0, 255, 255);
constexpr engine::Color4B kWhite(255, 255, 255, 255);

// A fresh director and resource state around each test; drawing needs no view.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        // Drained last, so references still waiting in the pool after the reset do not reach the
        // next test.
        engine::AutoreleasePool::instance().drain();
    }
};

}  // namespace renderfixtures
