/*
 * Records one drawing made through the engine and times how long Cairo alone takes to paint it
 * again. The constructor fills the recording and creates an image of the same size, and
 * replayMillis then paints the first onto the second.
 */
#include "CairoFloor.h"

#include "BenchTiming.h"

#include "engine/render/Canvas.h"

#include <chrono>

CairoFloor::CairoFloor(int width, int height, const std::function<void(engine::Canvas&)>& draw) {
    const cairo_rectangle_t extents{0, 0, static_cast<double>(width), static_cast<double>(height)};
    recording_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    {
        engine::Canvas recorder(recording_, width, height);
        draw(recorder);
    }
    image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

CairoFloor::~CairoFloor() {
    cairo_surface_destroy(image_);
    cairo_surface_destroy(recording_);
}

// `repeats` must be above zero, as it divides the total. The image is not cleared between replays,
// so each paint goes over the last.
double CairoFloor::replayMillis(int repeats) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        // Drops any picture Cairo kept of an earlier replay, so each one draws again.
        cairo_surface_mark_dirty(recording_);
        cairo_t* cr = cairo_create(image_);
        cairo_set_source_surface(cr, recording_, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(image_);
    }
    return millisSince(start) / repeats;
}
