// The prayer wall's label: made anew for every prayer shown, a 300-character prayer in the random
// view's box (450 x 418) and the own list's (500 x 525), laid out until its size is known.

#include "online/PeloraScene.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string prayerOf300Characters() {
    const std::string words = "Ya Allah, lapangkanlah rezeki kami, sembuhkanlah yang sakit, mudahkanlah urusan kami. ";
    std::string text;
    while (text.size() < 300) {
        text += words;
    }
    return text.substr(0, 300);
}

void BM_PrayerLabel(benchmark::State& state) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(SARVONI_DEFAULT_RES);
    files.addSearchPath(SARVONI_PROJECT_RES);
    const std::string text = prayerOf300Characters();
    const auto width = static_cast<float>(state.range(0));
    const auto height = static_cast<float>(state.range(1));
    int lines = 0;
    for (auto _ : state) {
        engine::Label* label = PeloraScene::createPrayerLabel(text, width, height);
        lines = label->getStringNumLines();
        benchmark::DoNotOptimize(label->getContentSize());
        label->retain();
        label->release();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_PrayerLabel)->Args({450, 418})->Args({500, 525})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
