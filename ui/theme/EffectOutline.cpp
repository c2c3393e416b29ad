/*
 * Computes an outline around a picture pixel by pixel. The constructor loads the shader file and
 * records the settings as uniforms, but shade() calculates from the object's own fields and not
 * from the shader text. The load still matters, because without a program state the base class
 * draws the plain sprite and does not call shade().
 */
#include "ui/theme/Effect.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Half the square root of two, which puts the diagonal points at the same distance as the straight
// ones.
constexpr float kDiagonal = 0.70710678f;
constexpr float kDirections[8][2] = {{1, 0},
                                     {-1, 0},
                                     {0, 1},
                                     {0, -1},
                                     {kDiagonal, kDiagonal},
                                     {-kDiagonal, kDiagonal},
                                     {kDiagonal, -kDiagonal},
                                     {-kDiagonal, -kDiagonal}};

// Clamped first because a value above 1 would wrap round in the cast to a byte.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

EffectOutline::EffectOutline(std::array<float, 3> color, float threshold, float radius)
    : color_(color), threshold_(threshold), radius_(radius) {
    // Must come first, as setUniform ignores values while there is no program state.
    initGLProgramState(kShaderFile);
    setUniform("u_outlineColor", {color[0], color[1], color[2]});
    setUniform("u_radius", {radius});
    setUniform("u_threshold", {threshold});
}

EffectOutline* EffectOutline::create() { return create({1.0f, 0.0f, 0.0f}, 2.25f, 0.0f); }

EffectOutline* EffectOutline::create(std::array<float, 3> color, float threshold, float radius) {
    return engine::autoreleased(new EffectOutline(color, threshold, radius));
}

// The same sums as the shader file: eight alpha samples `radius` pixels away, their total over the
// threshold gives the outline's strength, and the picture lies over the outline.
cairo_surface_t* EffectOutline::shade(cairo_surface_t* source) const {
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    const int inStride = cairo_image_surface_get_stride(source);
    const unsigned char* in = cairo_image_surface_get_data(source);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int outStride = cairo_image_surface_get_stride(out);
    unsigned char* outData = cairo_image_surface_get_data(out);

    const auto alphaAt = [&](int x, int y) -> float {
        // Points outside the picture count as transparent.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        const auto* row = reinterpret_cast<const uint32_t*>(in + static_cast<ptrdiff_t>(y) * inStride);
        // Cairo stores ARGB32 as native 32-bit words with alpha in the top byte, so the shift
        // works in either byte order.
        return static_cast<float>(row[x] >> 24) / 255.0f;
    };
    const float radius = std::max(radius_, 0.0f);
    for (int y = 0; y < height; ++y) {
        const auto* inRow = reinterpret_cast<const uint32_t*>(in + static_cast<ptrdiff_t>(y) * inStride);
        auto* outRow = reinterpret_cast<uint32_t*>(outData + static_cast<ptrdiff_t>(y) * outStride);
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (const auto& direction : kDirections) {
                // Offsets round to whole pixels: at radius 2 a diagonal point lies at (1, 1). At
                // radius 0 all eight samples read the pixel itself.
                sum += alphaAt(x + static_cast<int>(std::lround(direction[0] * radius)),
                               y + static_cast<int>(std::lround(direction[1] * radius)));
            }
            // With a threshold of 2.25, one opaque sample gives a strength of about 0.44 and three
            // give 1. A threshold of zero or less is not divided by; any alpha then gives full
            // strength.
            const float strength = threshold_ > 0 ? std::min(1.0f, sum / threshold_) : (sum > 0 ? 1.0f : 0.0f);
            const uint32_t texel = inRow[x];
            const float own = static_cast<float>(texel >> 24) / 255.0f;
            const float outline = strength * (1.0f - own);
            // Premultiplied: the picture plus the outline where the picture lets it through.
            const auto channel = [&](int shift, float color) {
                // Adding 0.5 rounds, as the cast truncates, and the cap stops a channel spilling
                // into its neighbour. A transparent pixel at strength 0.5 with colour 1 gives 128,
                // matching its alpha.
                return static_cast<uint32_t>(
                    std::min(255.0f, static_cast<float>((texel >> shift) & 0xff) + color * outline * 255.0f + 0.5f));
            };
            outRow[x] = (static_cast<uint32_t>(toByte(own + outline)) << 24) | (channel(16, color_[0]) << 16) |
                        (channel(8, color_[1]) << 8) | channel(0, color_[2]);
        }
    }
    // Cairo has to be told that the pixels were written without it.
    cairo_surface_mark_dirty(out);
    return out;
}
