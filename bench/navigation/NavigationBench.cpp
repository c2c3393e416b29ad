// The quick-search filter as it runs on every keystroke, and one build of the main menu (layout,
// wheels, lists and tiles), the work between the launch and the menu's first frame.
#include "navigation/MenuScene.h"
#include "navigation/QuickSearch.h"
#include "navigation/SurahDisplayKeys.h"
#include "qurandata/QuranTables.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"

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

void BM_MenuBuild(benchmark::State& state) {
    engine::setLogEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "sarvoni-navigation-bench";
    std::filesystem::create_directories(data);
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.string() + "/");
    files.setSearchPaths(
        {SARVONI_RES_DIR, std::filesystem::path(SARVONI_PROJECT_RES).parent_path().string(), SARVONI_PROJECT_RES});
    engine::PreferenceStore::getInstance().reload();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    auto* view = engine::GLView::create("bench", engine::Size(614, 1024));
    view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist")) {
        state.SkipWithError("no sprite sheet");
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
    director->reset();
    files.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MenuBuild)->Unit(benchmark::kMillisecond);

}  // namespace
