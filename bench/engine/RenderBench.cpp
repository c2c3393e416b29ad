// One 614 x 1024 frame of a reading page: 2000 glyph sprites in the tajweed colours and 50 labels,
// beside its floor, the same frame replayed by Cairo alone (see CairoFloor.h). Counters:
// ms_per_frame (the engine), floor_ms and x_floor (their ratio).
#include "bench/reading/BenchTiming.h"
#include "bench/reading/CairoFloor.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Sixteen white glyph-like pictures (a stroke and a dot each), as the glyph sheet holds them.
std::vector<Texture2D*> glyphPictures() {
    // Each picture is retained here and stays the caller's to release; BM_ReadingPageFrame does so
    // once its page is gone.
    std::vector<Texture2D*> pictures;
    for (int shape = 0; shape < 16; ++shape) {
        // Widths run from 24 to 69 in steps of 3, so the page mixes sixteen picture sizes.
        const int width = 24 + shape * 3;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, 60);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, 3, 40 - shape);
        cairo_curve_to(cr, width / 3.0, 55, width * 0.7, 20, width - 3.0, 38);
        cairo_stroke(cr);
        cairo_arc(cr, width / 2.0, 12 + shape, 4, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_destroy(cr);
        Texture2D* picture = Texture2D::createWithSurface(surface);
        picture->retain();
        pictures.push_back(picture);
    }
    return pictures;
}

// The caller must retain the page to keep it past a drain of the autorelease pool. The labels are
// added after the glyphs and so lie over them.
Node* readingPage(const std::vector<Texture2D*>& pictures) {
    const Color3B colors[] = {{0, 0, 0}, {200, 30, 30}, {30, 140, 60}, {30, 60, 200}, {160, 90, 0}, {120, 0, 160}};
    LayerColor* page = LayerColor::create(Color4B(250, 246, 236, 255), 614, 1024);
    for (int index = 0; index < 2000; ++index) {
        // 7 and 16 share no factor, so the pictures come as 0, 7, 14, 5 and so on: neighbours
        // differ and all sixteen turn up in every sixteen glyphs.
        Sprite* glyph = Sprite::createWithTexture(pictures[static_cast<size_t>(index * 7) % pictures.size()]);
        // Forty lines of fifty glyphs, right to left.
        const int line = index / 50;
        const int column = index % 50;
        glyph->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
        glyph->setScale(0.7f);
        glyph->setPosition(600.0f - column * 11.7f, 1010.0f - line * 24.6f);
        // The colour changes every three glyphs: 0 to 2 are black, 3 to 5 red, and glyph 18 starts
        // again at black.
        glyph->setColor(colors[(index / 3) % 6]);
        page->addChild(glyph);
    }
    for (int index = 0; index < 50; ++index) {
        // The number at the end makes each label's text different from the others.
        Label* label = Label::createWithTTF("Segala puji bagi Allah, Tuhan semesta alam " + std::to_string(index + 1),
                                            "fonts/arial.ttf", 18, Size(560, 0), TextHAlignment::CENTER);
        label->setTextColor(Color4B(40, 40, 40, 255));
        label->setPosition(307, 1000.0f - index * 20.0f);
        page->addChild(label);
    }
    return page;
}

void BM_ReadingPageFrame(benchmark::State& state) {
    setLogEcho(false);
    FontLibrary::getInstance().setFontMapFile("res/fonts/fontmap.json");
    const std::vector<Texture2D*> pictures = glyphPictures();
    Node* page = readingPage(pictures);
    page->retain();
    // The floor and the timed loop share this one drawing, so their ratio compares the same frame.
    const auto draw = [page](Canvas& canvas) {
        canvas.clear(Color4B::BLACK);
        canvas.drawTree(page);
    };
    CairoFloor floor(614, 1024, draw);
    const double floorMillis = floor.replayMillis(20);
    Canvas canvas(614, 1024);
    // A sum over all iterations, not the time of one frame.
    double engineMillis = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        draw(canvas);
        benchmark::DoNotOptimize(canvas.surface());
        engineMillis += millisSince(start);
    }
    reportBesideFloor(state, engineMillis, "ms_per_frame", floorMillis, "floor_ms", "x_floor");
    page->release();
    for (Texture2D* picture : pictures) {
        picture->release();
    }
    // The retains are balanced by now, so this drain drops the pool's own references.
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_ReadingPageFrame)->Unit(benchmark::kMillisecond);

}  // namespace
