#pragma once

// The floor of a frame: the same drawing replayed by Cairo alone. The frame is drawn once through
// the engine into a recording surface (so every picture and tinted copy it needs is made), and the
// recording is then painted onto an image of the frame's size: no tree walk, no look-ups.

#include <cairo.h>

#include <functional>

namespace engine {
class Canvas;
}

class CairoFloor {
public:
    // `draw` draws the frame onto the canvas it is given.
    CairoFloor(int width, int height, const std::function<void(engine::Canvas&)>& draw);
    ~CairoFloor();
    CairoFloor(const CairoFloor&) = delete;
    CairoFloor& operator=(const CairoFloor&) = delete;

    // Mean milliseconds of one replay over `repeats`.
    double replayMillis(int repeats);

private:
    cairo_surface_t* recording_ = nullptr;
    cairo_surface_t* image_ = nullptr;
};
