// The quick-search filter as it runs on every keystroke, one build of the main menu (layout,
// wheels, lists and tiles), the work between the launch and the menu's first frame, and the
// translation search's scan and detail panel.
#include "bench/qurandata/AllocationCounter.h"
#include "core/GlobalVariables.h"
#include "navigation/MenuScene.h"
#include "navigation/QuickSearch.h"
#include "navigation/SearchScene.h"
#include "navigation/SurahDisplayKeys.h"
#include "navigation/TranslationSearch.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranTables.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// What a reader types, one keystroke at a time: a name, a partial name, "surah:ayah", a number.
void BM_FilterSurahPerKeystroke(benchmark::State& state) {
    const QuranTables& tables = QuranTables::shared();
    const auto& keys = surahDisplayKeys();
    const std::string words[] = {"al-baqarah", "yas", "2:255", "114", "mutaffifin"};
    size_t listed = 0;
    size_t keystrokes = 0;
    for (auto _ : state) {
        for (const std::string& word : words) {
            for (size_t length = 1; length <= word.size(); ++length) {
                const SurahFilter filter = filterSurah(word.substr(0, length), keys, tables);
                listed += filter.surahs.size();
                ++keystrokes;
            }
        }
    }
    benchmark::DoNotOptimize(listed);
    state.SetItemsProcessed(static_cast<int64_t>(keystrokes));
}
BENCHMARK(BM_FilterSurahPerKeystroke);

// A data folder, the built resources, the sheet and a running director on a 614 x 1024 view, as
// the app has them once launched; cleared again when it goes.
class ScreenBench {
public:
    explicit ScreenBench(benchmark::State& state) {
        engine::setLogEcho(false);
        std::filesystem::create_directories(data_);
        auto& files = engine::FileUtils::getInstance();
        files.setWritablePath(data_.string() + "/");
        files.setSearchPaths(
            {SARVONI_RES_DIR, std::filesystem::path(SARVONI_PROJECT_RES).parent_path().string(), SARVONI_PROJECT_RES});
        engine::PreferenceStore::getInstance().reload();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        auto* view = engine::GLView::create("bench", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        ready_ = engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist");
        if (!ready_) {
            state.SkipWithError("no sprite sheet");
        }
    }
    ~ScreenBench() {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(data_);
    }
    bool ready() const { return ready_; }

private:
    std::filesystem::path data_ = std::filesystem::temp_directory_path() / "sarvoni-navigation-bench";
    bool ready_ = false;
};

void BM_MenuBuild(benchmark::State& state) {
    ScreenBench screens(state);
    if (!screens.ready()) {
        return;
    }
    // The first build reads the layout files; the timed ones build from the parsed documents.
    if (MenuScene::createScene() == nullptr) {
        state.SkipWithError("the menu did not build");
        return;
    }
    engine::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        engine::Scene* scene = MenuScene::createScene();
        benchmark::DoNotOptimize(scene);
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_MenuBuild)->Unit(benchmark::kMillisecond);

// The translation search over the shipped Indonesian translation held in memory (the scan alone):
// a rare word, a two-letter query that hits almost every ayah, and a phrase.
void BM_SearchTranslation(benchmark::State& state, const std::string& query) {
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths({SARVONI_RES_DIR});
    const QuranTables& tables = QuranTables::shared();
    std::vector<std::vector<std::string>> surahs(115);
    for (int surah = 1; surah <= 114; ++surah) {
        if (const auto bytes = files.readBytes(linefiles::assetTranslationPath(103, surah))) {
            surahs[static_cast<size_t>(surah)] = linefiles::splitLines(*bytes);
        }
    }
    files.reset();
    if (surahs[2].empty()) {
        state.SkipWithError("no built translation");
        return;
    }
    const auto source = [&surahs](int surah) { return surahs[static_cast<size_t>(surah)]; };
    const auto count = [&tables](int surah) { return tables.ayahCount(surah); };
    const auto name = [&tables](int surah) { return tables.surahName(surah); };
    int hits = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationsSoFar();
        const SearchResults results = searchTranslation(query, source, count, name);
        allocations += allocationsSoFar() - before;
        hits = results.total;
        benchmark::DoNotOptimize(results.all.size());
    }
    state.counters["hits"] = hits;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_SearchTranslation, rare_word, std::string("unta betina"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTranslation, two_letters, std::string("an"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTranslation, phrase, std::string("maha pengasih, maha penyayang"))
    ->Unit(benchmark::kMillisecond);

// A tap on Al-Baqarah's header after a search: the detail rows, the header and the first frame
// of the panel's "Detail_Show".
void BM_SearchDetailShowFirstFrame(benchmark::State& state) {
    ScreenBench screens(state);
    if (!screens.ready()) {
        return;
    }
    engine::Scene* scene = SearchScene::createScene();
    if (scene == nullptr) {
        state.SkipWithError("the search did not build");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    auto* search = dynamic_cast<SearchScene*>(scene->getChildren().at(0));
    for (int frame = 0; frame < 30; ++frame) {
        director->tick(1.0f / 60);
    }
    GlobalVariables::getInstance()->translation = 103;
    search->searchField->setString("pengasih");
    search->searchClicked();
    for (int frame = 0; frame < 40 && !search->ready; ++frame) {
        director->tick(1.0f / 60);
    }
    ResultListHeader* baqarah = nullptr;
    for (ZRK_ListViewItem* item : search->listView->getVisibleItems()) {
        auto* row = dynamic_cast<ResultListHeader*>(item);
        if (row != nullptr && row->result->surah == 2) {
            baqarah = row;
        }
    }
    if (baqarah == nullptr) {
        state.SkipWithError(("no hit in Al-Baqarah; " + std::to_string(search->results.headers.size()) + " surahs, " +
                             std::to_string(search->listView->getVisibleItems().size()) + " rows, " +
                             search->countLabel->getString() + (search->ready ? " ready" : " busy"))
                                .c_str());
        return;
    }
    for (auto _ : state) {
        search->listItemClicked(search->listView, baqarah);
        director->tick(1.0f / 60);
        state.PauseTiming();
        search->timeline->gotoFrameAndPause(0);
        search->animationState = SearchScene::kEnter;
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(search->detailResults.size());
}
BENCHMARK(BM_SearchDetailShowFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
