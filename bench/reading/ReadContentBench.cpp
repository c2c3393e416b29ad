// The reading screen's content step (generation, titles, list fill and selection) for surah 2, the
// page with the most ayat and a five-juz khatam task; and the screen's ayah list flung through
// surah 2 in ayah and in word view, drawn each frame: the 90th percentile and the worst frame, and
// the glyph sprites made on the way.

#include "core/GlobalVariables.h"
#include "core/TaskEntity.h"
#include "core/ZRK_DownloaderService.h"
#include "qurandata/QuranTables.h"
#include "reading/ArabicSpritePool.h"
#include "reading/ReadScene.h"
#include "settings/ZRK_Downloader.h"
#include "tools/readpreview/ReadingShowcase.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Each benchmark below calls this from its own function-local static, so it runs once for each of
// them, however often the library enters the function.
void setUp() {
    readingshowcase::start(SARVONI_DEFAULT_RES, SARVONI_PROJECT_RES, "sarvoni-readcontent-bench");
    GlobalVariables* g = GlobalVariables::getInstance();
    g->adjustedSize = engine::Size(614, 1024);
    SarvoniColors::getInstance();
    ZRK_DownloaderService::setShared(ZRK_Downloader::getInstance());
}

// The page index holding the most ayat.
int densestPage() {
    // A page runs from its own start to the ayah before the next page's start, so the last entry
    // of the list serves only as an end and is not weighed itself.
    const auto& pages = QuranTables::shared().pageList;
    int best = 0;
    int bestCount = 0;
    for (size_t i = 0; i + 1 < pages.size(); ++i) {
        const AyahPosition from = pages[i]->start;
        const AyahPosition to = pages[i + 1]->start;
        int count = 0;
        // A page may cross surahs, so each surah it touches adds its own part. From 1:1 to a next
        // start of 2:1, surah 1 adds its 7 ayat and surah 2 adds none, since its last ayah comes
        // out as 0.
        for (int surah = from.surah; surah <= to.surah; ++surah) {
            const int first = surah == from.surah ? from.ayah : 1;
            const int last = surah == to.surah ? to.ayah - 1 : QuranTables::shared().ayahCount(surah);
            count += std::max(0, last - first + 1);
        }
        // Strictly more, so the first of several equally full pages wins.
        if (count > bestCount) {
            bestCount = count;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Opens the screen with the state as set and runs until its content is there.
ReadScene* openScreen() {
    engine::Director* director = engine::Director::getInstance();
    director->pushScene(ReadScene::createScene());
    ReadScene* screen = ReadScene::readInstance;
    // Waits for both the flag and a filled list. The cap of 300 ticks, ten seconds of the screen's
    // time, keeps a screen that never gets ready from hanging the benchmark.
    for (int frame = 0; frame < 300 && !(screen->isContentReady && !screen->contentAyat.empty()); ++frame)
        director->tick(1.0f / 30.0f);
    return screen;
}

// The pool is drained last, so that what the pop and the tick leave in it is let go before another
// screen is opened.
void closeScreen() {
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    director->tick(1.0f / 30.0f);
    engine::AutoreleasePool::instance().drain();
}

// Opens the screen once, outside the timed loop, then repeats only its content step on that same
// screen. The argument picks what is read: 0 for surah 2, 1 for the densest page, 2 for the khatam
// task.
void BM_ContentStep(benchmark::State& state) {
    // The comma expression turns the void call into a value, so the static's one-time
    // initialisation runs the set-up.
    static const bool ready = (setUp(), true);
    benchmark::DoNotOptimize(ready);
    engine::LogCapture quiet;
    GlobalVariables* g = GlobalVariables::getInstance();
    g->view_mode = 0;
    g->callerScreen.clear();
    switch (state.range(0)) {
        case 0:
            g->readingMode = 0;
            g->currentSurah = 2;
            g->currentAyah = 1;
            state.SetLabel("surah 2");
            break;
        case 1:
            g->readingMode = 1;
            // Replaces the 0 set before the switch; the other two cases keep it.
            g->view_mode = 1;
            g->pageIndex = densestPage();
            g->currentSurah = 1;
            g->currentAyah = 1;
            state.SetLabel("page " + std::to_string(g->pageIndex + 1));
            break;
        default: {
            // Juz 1 to 5: 1:1 up to the ayah before juz 6.
            auto* task = new TaskEntity("khatam", 1, 1, 4, 147, false, "bench", 1);
            // Stored before the release gives up the reference that came from `new`; the other way
            // round, the task could be gone before the global had it.
            g->currentTask = task;
            task->release();
            g->readingMode = 3;
            state.SetLabel("juz 1-5 task");
            break;
        }
    }
    ReadScene* screen = openScreen();
    size_t ayat = 0;
    for (auto _ : state) {
        // The flag and the timer are set anew before each pass, so that every iteration starts the
        // step from the same state. The step is called directly, without a director tick, so no
        // frame's work is mixed into the time.
        screen->isContentReady = false;
        screen->generateTimer = 1;
        screen->threadGenerateContent(0);
        ayat = screen->contentAyat.size();
    }
    state.counters["ayat"] = static_cast<double>(ayat);
    closeScreen();
    // Cleared once the screen that was opened on them is closed, so that a later benchmark does
    // not inherit the task or the page view.
    g->currentTask = nullptr;
    g->view_mode = 0;
}
BENCHMARK(BM_ContentStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Frames of the screen's list flung down surah 2, each drawn as the screen would be.
void BM_FlingSurahTwo(benchmark::State& state) {
    static const bool ready = (setUp(), true);
    benchmark::DoNotOptimize(ready);
    engine::LogCapture quiet;
    GlobalVariables* g = GlobalVariables::getInstance();
    g->readingMode = 0;
    g->view_mode = 0;
    g->currentSurah = 2;
    g->currentAyah = 1;
    // Set before the screen is opened, so that its first content is already in the view being
    // measured.
    g->isWordView = state.range(0) == 1;
    state.SetLabel(g->isWordView ? "word view" : "ayah view");
    ReadScene* screen = openScreen();
    ZRK_ListView* list = screen->ayahList;
    engine::Director* director = engine::Director::getInstance();
    engine::Canvas canvas(614, 1024);
    canvas.setWorldToDevice(engine::Canvas::flipped(1024));
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    // Taken after the screen is open: sprites made for its first rows are not counted, only those
    // made during the fling.
    const size_t madeBefore = pool->created();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A new fling starts only when the list is at rest. If the last row is in view by then
        // (index 285 of 286 ayat), the list first goes back to the top, so there is always a way
        // to scroll.
        if (!list->isFlinging() && !list->isBounceRunning()) {
            const auto& rows = list->getVisibleItems();
            if (!rows.empty() && rows.back()->index + 1 >= static_cast<int>(screen->contentAyat.size())) {
                list->jumpToIndex(0);
            }
            list->performScroll(1, 50);
        }
        director->tick(1.0f / 30.0f);
        canvas.clear(engine::Color4B::WHITE);
        canvas.drawTree(director->getRunningScene());
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        // With 300 frames this is index 270 of the sorted times, so 270 frames took no longer than
        // the one reported.
        state.counters["p90_ms"] = frames[std::min(frames.size() - 1, frames.size() * 9 / 10)];
        state.counters["worst_ms"] = frames.back();
    }
    state.counters["sprites_made"] = static_cast<double>(pool->created() - madeBefore);
    closeScreen();
    g->isWordView = false;
}
// The iteration count is fixed, so both views are judged over the same number of frames.
BENCHMARK(BM_FlingSurahTwo)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
