// The content feeds: a kept copy of 200 items parsed and its cards built, as the charity feed does
// when its entry ends; and one frame of the dashboard's campaign wait while both documents are
// stored, the campaign list being 100 KB.

#include "online/KantivaScene.h"
#include "online/OnlineWaits.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

std::string feedOf(int items) {
    std::string feed = "[";
    for (int i = 1; i <= items; ++i) {
        if (i > 1) feed += ",";
        feed += R"({"id":)" + std::to_string(i) + R"(,"status":1,"title":"Sedekah untuk program nomor )" +
                std::to_string(i) +
                R"(","short_desc":"Bantu saudara kita dengan sedekah terbaik, setiap rupiah menjadi amal jariyah.",)"
                R"("url":"https://kantiva.example/program/)" +
                std::to_string(i) + R"(","image_url":"https://kantiva.example/pictures/program_)" + std::to_string(i) +
                R"(.jpg","cta_button":"Donasi"})";
    }
    return feed + "]";
}

// A private data folder, the built resources and a running 614 x 1024 director.
void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(SARVONI_DEFAULT_RES);
    files.addSearchPath(SARVONI_PROJECT_RES);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("sarvoni_feed_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    files.setWritablePath(data.string() + "/");
    engine::PreferenceStore::getInstance().reload();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist");
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("bench", engine::Size(614, 1024));
    view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    director->runWithScene(engine::Scene::create());
    director->tick(0);
}

void BM_FeedOf200ItemsToCards(benchmark::State& state) {
    setUpOnce();
    engine::PreferenceStore::getInstance().setString("dashboard_json", feedOf(200));
    size_t cards = 0;
    for (auto _ : state) {
        auto* screen = new KantivaScene(0);
        screen->generateContent();
        cards = screen->listView()->getItems().size();
        screen->release();
        engine::AutoreleasePool::instance().drain();
    }
    state.counters["cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_FeedOf200ItemsToCards)->Unit(benchmark::kMillisecond);

void BM_CampaignWaitFrameWith100KB(benchmark::State& state) {
    setUpOnce();
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    store.setString("dashboard_rumo",
                    R"([{"title":"Zakat","image_url":"https://z.example/z.png","url":"https://z.example"}])");
    const std::string campaigns = feedOf(400);
    store.setString("dashboard_promo", campaigns.substr(0, 100 * 1024 - 1) + "]");
    online_waits::CampaignWait wait;
    for (auto _ : state) {
        const bool both =
            online_waits::storedTextPresent("dashboard_rumo") && online_waits::storedTextPresent("dashboard_promo");
        benchmark::DoNotOptimize(wait.step(1.0f / 60.0f, both));
        wait = {};
    }
}
BENCHMARK(BM_CampaignWaitFrameWith100KB)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
