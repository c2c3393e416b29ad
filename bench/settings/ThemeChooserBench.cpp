// The colour-theme chooser over catalogues of 10 and 50 themes (the five built-in ones and the rest
// downloaded): building the screen with all its rows, and building it with its first frame drawn.

#include "settings/SceneColorThemeSelection.h"
#include "ui/theme/SarvoniColors.h"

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
#include <string>

namespace {

void startStage() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "sarvoni-settings-bench";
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
    director->runWithScene(engine::Scene::create());
    director->tick(0);
}

// A catalogue of `count` themes: the built-in five and downloaded ones numbered from 5.
void useCatalogue(int count) {
    std::string list = "[";
    for (int index = 5; index < count; ++index) {
        list += (index > 5 ? "," : "") + std::string(R"({"index":)") + std::to_string(index) + R"(,"image":"theme_)" +
                std::to_string(index) +
                R"(.png","url":"https://example.test/","ColorBackground":"F4F1E8","ColorButton1":"1F6F54"})";
    }
    list += "]";
    engine::PreferenceStore::getInstance().setString("theme_json", list);
    SarvoniColors::destroyInstance();
    SarvoniColors::getInstance();
}

void BM_ThemeChooserConstruction(benchmark::State& state) {
    startStage();
    useCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SceneColorThemeSelection* screen = SceneColorThemeSelection::create();
        benchmark::DoNotOptimize(screen);
        engine::AutoreleasePool::instance().drain();
    }
    state.SetLabel(std::to_string(SarvoniColors::getInstance()->getThemes().size()) + " themes");
}
BENCHMARK(BM_ThemeChooserConstruction)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ThemeChooserFirstFrame(benchmark::State& state) {
    startStage();
    useCatalogue(static_cast<int>(state.range(0)));
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->pushScene(SceneColorThemeSelection::createScene());
        director->tick(1.0f / 60.0f);
        state.PauseTiming();
        director->popScene();
        director->tick(1.0f / 60.0f);
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThemeChooserFirstFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
