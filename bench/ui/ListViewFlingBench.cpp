// A list of one row per ayah (6236 rows of mixed heights) flung from top to bottom: the time of
// one frame of list logic, and how many rows were made against how many were reused.
#include "ui/lists/ZRK_ListView.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class BenchRow : public ZRK_ListViewItem {
public:
    static BenchRow* create() { return engine::autoreleased(new BenchRow()); }
    void invalidate() override { height = rowHeight; }
    float rowHeight = 0;

private:
    BenchRow() { init(); }
};

class AyahRows : public ZRK_ListViewDataSource {
public:
    AyahRows() {
        // Short, medium and long ayat in a fixed pattern.
        const float pattern[] = {90, 140, 60, 220, 110, 480, 75, 160};
        for (int i = 0; i < 6236; ++i) {
            heights.push_back(pattern[(i * 7 + i / 13) % 8]);
        }
    }
    int numberOfItems(ZRK_ListView* /*list*/) override { return static_cast<int>(heights.size()); }
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override {
        auto* row = static_cast<BenchRow*>(list->getReuseNode());
        if (row == nullptr) {
            row = BenchRow::create();
            ++created;
        } else {
            ++reused;
        }
        row->rowHeight = heights[index];
        return row;
    }
    std::vector<float> heights;
    int64_t created = 0;
    int64_t reused = 0;
};

void BM_ListFlingFrame(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0));  // points per millisecond
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    auto* view = engine::GLView::create("bench", engine::Size(614, 1024));
    view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->tick(0);

    AyahRows rows;
    auto* list = ZRK_ListView::create();
    list->setClippingRegion(engine::Rect(0, 0, 614, 900));
    list->setDataSource(&rows);
    scene->addChild(list);
    list->recreateListViewData();

    int64_t frames = 0;
    int64_t passes = 0;
    for (auto _ : state) {
        if (!list->isFlinging() && !list->isBounceRunning()) {
            if (list->getVisibleItems().back()->index == 6235) {
                list->recreateListViewData();
                ++passes;
            }
            list->performScroll(1, speed);
        }
        director->tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["rows_created"] = static_cast<double>(rows.created);
    state.counters["rows_reused"] = static_cast<double>(rows.reused);
    state.counters["reused_per_created"] = static_cast<double>(rows.reused) / static_cast<double>(rows.created);
    state.counters["passes_to_bottom"] = static_cast<double>(passes);
    state.counters["frames"] = static_cast<double>(frames);
    list->removeFromParent();
    director->reset();
}

}  // namespace

BENCHMARK(BM_ListFlingFrame)->Arg(5)->Arg(50)->Arg(270);
