#pragma once

// How far two drawn frames are apart: the pixels that differ and the largest step of any channel.

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

struct FrameSteps {
    int differing = 0;
    int worst = 0;
    int worstX = -1;
    int worstY = -1;  // counted from the top of the compared rows
};

// Compares `rows` rows of `width` pixels of two ARGB32 surfaces, from row `firstA` of `a` and row
// `firstB` of `b`; `eachOfA` sees every compared pixel of `a` with its row.
inline FrameSteps compareFrames(cairo_surface_t* a, int firstA, cairo_surface_t* b, int firstB, int width, int rows,
                                const std::function<void(uint32_t, int)>& eachOfA = {}) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* bytesA = cairo_image_surface_get_data(a);
    const unsigned char* bytesB = cairo_image_surface_get_data(b);
    const int strideA = cairo_image_surface_get_stride(a);
    const int strideB = cairo_image_surface_get_stride(b);
    FrameSteps steps;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t got, want;
            std::memcpy(&got, bytesA + (firstA + y) * strideA + x * 4, 4);
            std::memcpy(&want, bytesB + (firstB + y) * strideB + x * 4, 4);
            if (eachOfA) eachOfA(got, y);
            if (got == want) continue;
            ++steps.differing;
            for (int shift = 0; shift < 32; shift += 8) {
                const int step =
                    std::abs(static_cast<int>((got >> shift) & 0xff) - static_cast<int>((want >> shift) & 0xff));
                if (step > steps.worst) {
                    steps.worst = step;
                    steps.worstX = x;
                    steps.worstY = y;
                }
            }
        }
    }
    return steps;
}
