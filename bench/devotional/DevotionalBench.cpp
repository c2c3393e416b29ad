// The devotional screens on the built content: building the dzikir readings, binding the rows of
// the largest readings, a tap that opens or closes a Name with its list on screen, opening and
// closing the supplication group with the most entries, setting up the makhraj screen with its
// tajweed panel, and the tasbih counter's taps.

#include "core/GlobalVariables.h"
#include "devotional/AlMatsuratScene.h"
#include "devotional/AsmaulHusnaScene.h"
#include "devotional/DoaScene.h"
#include "devotional/DzikirTable.h"
#include "devotional/MakhrojScene.h"
#include "devotional/TasbihScene.h"
#include "qurandata/QuranTables.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Device.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The running director over the built content, made once for the whole run.
struct Stage {
    static Stage& get() {
        static Stage stage;
        return stage;
    }

    engine::Scene* scene = nullptr;

private:
    Stage() {
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "sarvoni-devotional-bench";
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
        QuranTables::registerWithGlobalVariables();
        SarvoniColors::getInstance();
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("bench", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->tick(0);
    }
};

template <typename Screen>
Screen* pushScreen(engine::Scene* scene) {
    engine::Director::getInstance()->pushScene(scene);
    engine::Director::getInstance()->tick(1.0f / 60.0f);
    return static_cast<Screen*>(scene->getChildren().front());
}

void popScreen() {
    engine::Director::getInstance()->popScene();
    engine::Director::getInstance()->tick(1.0f / 60.0f);
    engine::AutoreleasePool::instance().drain();
}

void BM_GenerateDzikir(benchmark::State& state) {
    Stage::get();
    DisplayOverride mushaf(DisplaySetting::MushafType, 1);
    for (auto _ : state) {
        engine::RefVector<DzikirEntity> items = generateDzikirItems(1);
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_GenerateDzikir)->Unit(benchmark::kMillisecond);

// Binds one row again and again to the reading with the most ayat, as scrolling back to it does.
// Each bind ends its frame: the frame's pool is drained, so the page a bind replaces goes with its
// bind and gives its glyph sprites back, as in the running list.
void BM_DzikirRowBindLargest(benchmark::State& state) {
    Stage::get();
    auto* screen = pushScreen<AlMatsuratScene>(AlMatsuratScene::createScene());
    size_t largest = 0;
    for (size_t i = 0; i < screen->items.size(); ++i) {
        if (screen->items[i]->ayat.size() > screen->items[largest]->ayat.size()) {
            largest = i;
        }
    }
    DzikirList row(screen);
    row.build();
    for (auto _ : state) {
        row.setEntity(screen->items[largest], static_cast<int>(largest) + 1);
        benchmark::DoNotOptimize(row.height);
        engine::AutoreleasePool::instance().drain();
    }
    state.SetLabel(screen->items[largest]->title);
    popScreen();
}
BENCHMARK(BM_DzikirRowBindLargest)->Unit(benchmark::kMillisecond);

// A tap on the second row opens it and the next tap closes it; about ten rows are on screen.
void BM_NamesTapToggle(benchmark::State& state) {
    Stage::get();
    auto* screen = pushScreen<AsmaulHusnaScene>(AsmaulHusnaScene::createScene());
    ZRK_ListView* list = screen->listView;
    for (auto _ : state) {
        ZRK_ListViewItem* row = nullptr;
        for (ZRK_ListViewItem* item : list->getVisibleItems()) {
            if (item->index == 1) {
                row = item;
            }
        }
        screen->listItemClicked(list, row);
    }
    state.counters["visible_rows"] = static_cast<double>(list->getVisibleItems().size());
    popScreen();
}
BENCHMARK(BM_NamesTapToggle)->Unit(benchmark::kMicrosecond);

// Group 3 (29 entries) opens on one tap and closes on the next.
void BM_DoaToggleGroupThree(benchmark::State& state) {
    Stage::get();
    auto* screen = pushScreen<DoaScene>(DoaScene::createScene());
    ZRK_ListView* list = screen->listView;
    for (auto _ : state) {
        ZRK_ListViewItem* heading = nullptr;
        for (ZRK_ListViewItem* item : list->getVisibleItems()) {
            if (item->index == 2) {
                heading = item;
            }
        }
        screen->listItemClicked(list, heading);
    }
    popScreen();
}
BENCHMARK(BM_DoaToggleGroupThree)->Unit(benchmark::kMicrosecond);

// The whole set-up of the lessons screen: 29 letter records, the first rows, the eight tajweed rows
// with their verses, and the layout's colours.
void BM_MakhrajSetUp(benchmark::State& state) {
    Stage::get();
    for (auto _ : state) {
        MakhrojScene* screen = MakhrojScene::create();
        benchmark::DoNotOptimize(screen);
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_MakhrajSetUp)->Unit(benchmark::kMillisecond);

// Frames of the running director, each a sixtieth of a second.
void frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->tick(1.0f / 60.0f);
    }
}

// The tasbih screen with its counting panel in, for a single phrase (mode 1 to 5) or the full
// sequence (mode 0, through the front panel). Vibrations go nowhere and sounds to the silent device.
TasbihScene* countingTasbih(int mode) {
    engine::Device::setVibrator([](float) {});
    engine::AudioPlayer::getInstance().useSilentDevice();
    auto* screen = pushScreen<TasbihScene>(TasbihScene::createScene());
    frames(40);
    screen->buttonCallback(screen->menuButtons[static_cast<size_t>(mode)], 2);
    frames(40);
    if (mode == TasbihCounter::kFullSequence) {
        screen->buttonCallback(screen->startButton, 2);
        frames(40);
    }
    return screen;
}

// A single phrase counted at ten taps a second: each tap, then the frames of the tenth of a second
// up to the next one, of which the tap and the frame that draws it are timed.
void BM_TasbihTapToCounter(benchmark::State& state) {
    Stage::get();
    TasbihScene* screen = countingTasbih(1);
    for (auto _ : state) {
        screen->buttonCallback(screen->countButton, 2);
        frames(1);
        state.PauseTiming();
        frames(5);
        state.ResumeTiming();
    }
    state.counters["count"] = screen->counter.countValue();
    popScreen();
    engine::Device::setVibrator(nullptr);
}
BENCHMARK(BM_TasbihTapToCounter)->Unit(benchmark::kMicrosecond);

// The tap that starts the next phrase of the full sequence and the frame that draws it.
void BM_TasbihPhraseChangeFrame(benchmark::State& state) {
    Stage::get();
    TasbihScene* screen = countingTasbih(TasbihCounter::kFullSequence);
    for (auto _ : state) {
        state.PauseTiming();
        screen->buttonCallback(screen->resetButton, 2);
        for (int i = 0; i < 33; ++i) {
            screen->buttonCallback(screen->countButton, 2);
        }
        frames(1);
        state.ResumeTiming();
        screen->buttonCallback(screen->countButton, 2);
        frames(1);
    }
    popScreen();
    engine::Device::setVibrator(nullptr);
}
BENCHMARK(BM_TasbihPhraseChangeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
