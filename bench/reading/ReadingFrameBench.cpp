// Frames of real reading content drawn by the CPU renderer, each beside its floor: the same drawing
// replayed by Cairo alone (see CairoFloor.h). Counters: ms_per_frame (the engine), floor_ms, x_floor
// (their ratio) and peak_rss_MiB (of the whole run so far).

#include "BenchTiming.h"
#include "CairoFloor.h"
#include "ReadingBenchContent.h"
#include "qurandata/QuranGenerator.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "tools/readpreview/ReadingShowcase.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>

namespace {

using readingshowcase::kHeight;
using readingshowcase::kWidth;

engine::Color4B background() {
    return engine::Color4B(SarvoniColors::getInstance()->getColor(ColorBackgroundRead), 255);
}

// Rows hang below their origin: the origin goes to the frame's top.
const engine::AffineTransform kTopDown{1, 0, 0, 1, 0, static_cast<float>(kHeight)};

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Times `frame` in the benchmark's loop and reports it beside the floor of `draw`.
void runFrames(benchmark::State& state, const std::function<void(engine::Canvas&)>& draw,
               const std::function<void(engine::Canvas&)>& frame) {
    CairoFloor floor(kWidth, kHeight, draw);
    const double floorMillis = floor.replayMillis(20);
    engine::Canvas canvas(kWidth, kHeight);
    double engineMillis = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame(canvas);
        benchmark::DoNotOptimize(canvas.surface());
        engineMillis += millisSince(start);
    }
    reportBesideFloor(state, engineMillis, "ms_per_frame", floorMillis, "floor_ms", "x_floor");
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

// A screen of ayah rows of surah 2 (translation and transliteration shown), drawn each frame.
void BM_AyahRowsFrame(benchmark::State& state) {
    ReadingBenchContent& content = ReadingBenchContent::get();
    engine::LogCapture quiet;
    float height = 0;
    engine::Node* rows = readingshowcase::addAyahRows(content.scene, content.surah, 12, height);
    readingshowcase::settle();
    const auto draw = [rows](engine::Canvas& canvas) {
        canvas.clear(background());
        canvas.drawTree(rows, kTopDown);
    };
    runFrames(state, draw, draw);
    state.counters["rows_height"] = height;
    readingshowcase::removeAyahRows(rows);
}
BENCHMARK(BM_AyahRowsFrame)->Unit(benchmark::kMillisecond);

// One mushaf page in page view (page 3, the first full page of surah 2), drawn each frame.
void BM_MushafPageFrame(benchmark::State& state) {
    ReadingBenchContent& content = ReadingBenchContent::get();
    engine::LogCapture quiet;
    const AyatList pageThree = QuranGenerator::getInstance()->generateSurahByPage(2);
    ArabicReadPageNode* page = readingshowcase::addPageRow(content.scene, pageThree, 2);
    readingshowcase::settle();
    const auto draw = [page](engine::Canvas& canvas) {
        canvas.clear(background());
        canvas.drawTree(page, kTopDown);
    };
    runFrames(state, draw, draw);
    page->removeFromListView();
    page->removeFromParent();
}
BENCHMARK(BM_MushafPageFrame)->Unit(benchmark::kMillisecond);

// The rows of surah 2 in the recycling list, as the reading screen shows them.
class SurahRows : public ZRK_ListViewDataSource {
public:
    explicit SurahRows(const AyatList& ayat) : ayat_(ayat) {}
    int numberOfItems(ZRK_ListView* /*list*/) override { return static_cast<int>(ayat_.size()); }
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override {
        auto* row = static_cast<ArabicReadAyatNode*>(list->getReuseNode());
        if (row == nullptr) {
            row = ArabicReadAyatNode::create(false, false);
            ++created;
        } else {
            ++reused;
        }
        NewAyat* ayah = ayat_[index];
        row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, false);
        return row;
    }
    int64_t created = 0;
    int64_t reused = 0;

private:
    const AyatList& ayat_;
};

// The list flung from the top to the bottom of surah 2 and again: a frame is the list's tick
// (rows recycled and refilled) and the drawing of the screen. The floor is the first frame replayed.
void BM_ListFlingFrame(benchmark::State& state) {
    ReadingBenchContent& content = ReadingBenchContent::get();
    engine::LogCapture quiet;
    engine::Director* director = engine::Director::getInstance();
    SurahRows rows(content.surah);
    ZRK_ListView* list = ZRK_ListView::create();
    list->setContentSize(engine::Size(kWidth, kHeight));
    list->setClippingRegion(engine::Rect(0, 0, kWidth, kHeight));
    list->setDataSource(&rows);
    content.scene->addChild(list);
    list->recreateListViewData();
    director->tick(1.0f / 60.0f);
    const auto draw = [&content](engine::Canvas& canvas) {
        canvas.clear(background());
        canvas.drawTree(content.scene);
    };
    int64_t passes = 0;
    const auto frame = [&](engine::Canvas& canvas) {
        if (!list->isFlinging() && !list->isBounceRunning()) {
            if (list->getVisibleItems().back()->index + 1 == static_cast<int>(content.surah.size())) {
                list->recreateListViewData();
                ++passes;
            }
            list->performScroll(1, 50);
        }
        director->tick(1.0f / 60.0f);
        draw(canvas);
    };
    runFrames(state, draw, frame);
    state.counters["rows_created"] = static_cast<double>(rows.created);
    state.counters["rows_reused"] = static_cast<double>(rows.reused);
    state.counters["passes_to_bottom"] = static_cast<double>(passes);
    for (engine::Node* child : list->getChildren()) {
        if (auto* row = dynamic_cast<ArabicReadAyatNode*>(child)) {
            row->removeFromListView();
        }
    }
    list->removeFromParent();
}
BENCHMARK(BM_ListFlingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
