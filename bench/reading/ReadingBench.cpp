// Builds and lays out reading rows on the built content: every ayah of surah 2 in ayah view and
// all 604 mushaf pages in page view. Reports the time per ayah or page and how many glyph
// sprites came from the pool against how many were made.

#include "core/GlobalVariables.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/ArabicSpritePool.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// The running scene and the content, made once for every benchmark of the run.
struct Content {
    engine::Scene* scene = nullptr;
    AyatList surah;
    std::vector<AyatList> pages;

    static Content& get() {
        static Content content;
        return content;
    }

private:
    Content() {
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "sarvoni-reading-bench";
        std::filesystem::create_directories(data);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(data.string());
        engine::PreferenceStore::getInstance().reload();
        files.setResourceRoot(SARVONI_DEFAULT_RES);
        files.addSearchPath(SARVONI_PROJECT_RES);
        if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist")) {
            std::fprintf(stderr, "no Sarvoni5Image.plist in the build's resource folder: build the content first\n");
            std::exit(1);
        }
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("bench", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->tick(0);
        GlobalVariables* g = GlobalVariables::getInstance();
        g->arabiczoom = 0.7f;
        g->showtranslation = true;
        g->showtransliteration = true;
        SarvoniColors::getInstance();
        surah = QuranGenerator::getInstance()->generateSurah(2);
        for (int page = 0; page < 604; ++page)
            pages.push_back(QuranGenerator::getInstance()->generateSurahByPage(page));
    }
};

void countSprites(benchmark::State& state, size_t createdBefore, size_t reusedBefore, double items) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    state.counters["per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["sprites_created"] = static_cast<double>(pool->created() - createdBefore);
    state.counters["sprites_from_pool"] = static_cast<double>(pool->reused() - reusedBefore);
}

void BM_SurahTwoAyahRows(benchmark::State& state) {
    Content& content = Content::get();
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
        }
    }
    row->removeFromListView();
    row->removeFromParent();
    countSprites(state, created, reused, static_cast<double>(content.surah.size()));
}
BENCHMARK(BM_SurahTwoAyahRows)->Unit(benchmark::kMillisecond);

void BM_AllPagesPageRows(benchmark::State& state) {
    Content& content = Content::get();
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    const size_t created = pool->created();
    const size_t reused = pool->reused();
    engine::LogCapture quiet;
    ArabicReadPageNode* row = ArabicReadPageNode::create(false);
    content.scene->addChild(row);
    for (auto _ : state) {
        for (size_t page = 0; page < content.pages.size(); ++page) {
            std::vector<NewAyat*> ayat(content.pages[page].begin(), content.pages[page].end());
            row->setAyats(ayat);
            row->setPage(static_cast<int>(page));
            benchmark::DoNotOptimize(row->height);
        }
    }
    row->removeFromListView();
    row->removeFromParent();
    countSprites(state, created, reused, static_cast<double>(content.pages.size()));
}
BENCHMARK(BM_AllPagesPageRows)->Unit(benchmark::kMillisecond);

}  // namespace
