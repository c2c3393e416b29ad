// Opens the reading screen on surah 2 and runs frames until its first content frame (the ayah
// list shows rows), on the built layout, sheet and content. Reports the time per open, the frames
// it took and the translation file checks the download manager made on the way.

#include "core/GlobalVariables.h"
#include "core/ZRK_DownloaderService.h"
#include "reading/ReadScene.h"
#include "settings/ZRK_Downloader.h"
#include "tools/readpreview/ReadingShowcase.h"
#include "ui/lists/ZRK_ListView.h"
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

namespace {

// The download manager, counting the checks the screen asks of it.
class CountingDownloads : public ZRK_DownloaderService {
public:
    // Counts the call, then hands it to the real manager, so the screen gets the answers it would
    // get in the app.
    bool checkTranslationFileAvailable(int id) override {
        ++translationChecks;
        return ZRK_Downloader::getInstance()->checkTranslationFileAvailable(id);
    }
    bool checkReciterFileAvailable(int reciter, const std::vector<NewAyat*>& ayat) override {
        ++reciterChecks;
        return ZRK_Downloader::getInstance()->checkReciterFileAvailable(reciter, ayat);
    }
    void cancelDownload() override { ZRK_Downloader::getInstance()->cancelDownload(); }
    std::string getReciterFileName(int reciter, int surah, int ayah) const override {
        return ZRK_Downloader::getInstance()->getReciterFileName(reciter, surah, ayah);
    }
    // Both counts run on over all opens of a run and are divided by the iterations only at the
    // end.
    long translationChecks = 0;
    long reciterChecks = 0;
};

// Does not install a download service: the benchmark sets its own counting one on each run.
void setUp() {
    readingshowcase::start(SARVONI_DEFAULT_RES, SARVONI_PROJECT_RES, "sarvoni-readscene-bench");
    GlobalVariables* g = GlobalVariables::getInstance();
    g->adjustedSize = engine::Size(614, 1024);
    SarvoniColors::getInstance();
}

void BM_OpenSurahTwoToFirstContentFrame(benchmark::State& state) {
    static const bool ready = (setUp(), true);
    benchmark::DoNotOptimize(ready);
    engine::Director* director = engine::Director::getInstance();
    GlobalVariables* g = GlobalVariables::getInstance();
    CountingDownloads downloads;
    ZRK_DownloaderService::setShared(&downloads);
    engine::LogCapture quiet;
    long frames = 0;
    for (auto _ : state) {
        // Set on every pass, so that each open starts at 2:1 whatever the screen before it left in
        // the globals.
        g->readingMode = 0;
        g->currentSurah = 2;
        g->currentAyah = 1;
        director->pushScene(ReadScene::createScene());
        ReadScene* screen = ReadScene::readInstance;
        // The open ends when the list has its first visible row. `frames` is not reset between
        // opens, so the cap of ten million bounds the whole run, not a single open.
        while (screen->ayahList->getVisibleItems().empty() && frames < 10'000'000) {
            director->tick(1.0f / 30.0f);
            ++frames;
        }
        // Closing the screen and freeing its objects is not part of an open, so the clock stands
        // still until the next one can start.
        state.PauseTiming();
        director->popScene();
        director->tick(1.0f / 30.0f);
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    // The shared service must stop pointing at `downloads` before that local object is destroyed
    // on return.
    ZRK_DownloaderService::setShared(ZRK_Downloader::getInstance());
    // kAvgIterations divides the total by the iterations: 12 frames over 4 opens are reported as
    // 3.
    const auto perOpen = [&](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["frames"] = perOpen(static_cast<double>(frames));
    state.counters["translation_checks"] = perOpen(static_cast<double>(downloads.translationChecks));
    state.counters["reciter_checks"] = perOpen(static_cast<double>(downloads.reciterChecks));
}
BENCHMARK(BM_OpenSurahTwoToFirstContentFrame)->Unit(benchmark::kMillisecond);

}  // namespace
