// Builds and lays out reading rows on the built content: every ayah of surah 2 in ayah view and
// all 604 mushaf pages in page view. Reports the time per ayah or page and how many glyph
// sprites came from the pool against how many were made.

#include "ReadingBenchContent.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/ArabicSpritePool.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void countSprites(benchmark::State& state, size_t createdBefore, size_t reusedBefore, double items) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    state.counters["per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["sprites_created"] = static_cast<double>(pool->created() - createdBefore);
    state.counters["sprites_from_pool"] = static_cast<double>(pool->reused() - reusedBefore);
}

void BM_SurahTwoAyahRows(benchmark::State& state) {
    ReadingBenchContent& content = ReadingBenchContent::get();
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    const size_t created = pool->created();
    const size_t reused = pool->reused();
    engine::LogCapture quiet;  // rows log their widths on every fill
    // One row refilled for every ayah, as the list recycles its rows.
    ArabicReadAyatNode* row = ArabicReadAyatNode::create(false, false);
    content.scene->addChild(row);
    for (auto _ : state) {
        for (NewAyat* ayah : content.surah) {
            row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, false);
            benchmark::DoNotOptimize(row->height);
            // The running list empties the pool after each frame's binds; the old nodes go then.
            engine::AutoreleasePool::instance().drain();
        }
    }
    row->removeFromListView();
    row->removeFromParent();
    countSprites(state, created, reused, static_cast<double>(content.surah.size()));
}
BENCHMARK(BM_SurahTwoAyahRows)->Unit(benchmark::kMillisecond);

void BM_AllPagesPageRows(benchmark::State& state) {
    ReadingBenchContent& content = ReadingBenchContent::get();
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    const size_t created = pool->created();
    const size_t reused = pool->reused();
    engine::LogCapture quiet;
    // Touch listeners elsewhere on the screen (buttons, other rows): laying out a page must not
    // slow down with their number.
    engine::Node* others = engine::Node::create();
    content.scene->addChild(others);
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Node* target = engine::Node::create();
        others->addChild(target);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
    }
    ArabicReadPageNode* row = ArabicReadPageNode::create(false);
    content.scene->addChild(row);
    for (auto _ : state) {
        for (size_t page = 0; page < content.pages().size(); ++page) {
            std::vector<NewAyat*> ayat(content.pages()[page].begin(), content.pages()[page].end());
            row->setAyats(ayat);
            row->setPage(static_cast<int>(page));
            benchmark::DoNotOptimize(row->height);
            engine::AutoreleasePool::instance().drain();
        }
    }
    row->removeFromListView();
    row->removeFromParent();
    others->removeFromParent();
    countSprites(state, created, reused, static_cast<double>(content.pages().size()));
    state.counters["other_listeners"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AllPagesPageRows)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
