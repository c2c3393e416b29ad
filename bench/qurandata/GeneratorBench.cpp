// Generation of a long surah and of the whole Quran as a task, on fixtures of realistic size:
// about ten stream bytes per letter and 150-byte translation and transliteration lines.
#include "AllocationCounter.h"
#include "core/CoreTestEnvironment.h"
#include "core/TaskEntity.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "qurandata/support/QuranFixtures.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

namespace {

constexpr size_t kLineBytes = 150;
// Letters per ayah: surah 2 has about 25,600 letters in 286 ayat, the Quran about 330,000 in 6236.
constexpr int32_t kLettersPerAyahOfSurah2 = 90;
constexpr int32_t kLettersPerAyah = 53;

// One fixture folder with all 114 surahs, built on first use and kept for the whole run.
struct QuranAssets {
    QuranAssets() {
        engine::setLogEcho(false);
        for (int32_t surah = 1; surah <= 114; ++surah) {
            const int32_t ayahCount = QuranTables::shared().ayahCount(surah);
            const int32_t letters = surah == 2 ? kLettersPerAyahOfSurah2 : kLettersPerAyah;
            const std::string number = std::to_string(surah);
            assets.write("chapsInaNew/" + number + ".res", qurantest::realisticSurahStream(ayahCount, letters));
            const std::string lines = qurantest::realisticLineFile(ayahCount, kLineBytes);
            assets.write("inatransliteration/" + number + ".dat", lines);
            assets.write(linefiles::assetTranslationPath(103, surah), lines);
        }
        engine::FileUtils::getInstance().setResourceRoot(assets.root().string());
        const std::vector<std::string> bookmarks{"{\"surah\": 2,\"ayat\": 255}", "{\"surah\": 36,\"ayat\": 1}"};
        environment.host.answer(host_classes::kHostActivity, "getBookmark", "()[Ljava/lang/String;", bookmarks);
        GlobalVariables::getInstance();
    }

    CoreTestEnvironment environment;
    qurantest::FixtureAssetFolder assets;
};

QuranAssets& quranAssets() {
    static QuranAssets* const assets = new QuranAssets();  // kept until the process ends
    return *assets;
}

void reportPerGeneration(benchmark::State& state, uint64_t allocations, size_t ayat) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocations_per_generation"] = static_cast<double>(allocations) / iterations;
    state.counters["ayat"] = static_cast<double>(ayat);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ayat));
}

void BM_GenerateSurah2(benchmark::State& state) {
    quranAssets();
    size_t ayat = 0;
    const uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        const AyatList result = QuranGenerator::getInstance()->generateSurah(2);
        ayat = result.size();
        benchmark::DoNotOptimize(result.front());
    }
    reportPerGeneration(state, allocationsSoFar() - before, ayat);
}
BENCHMARK(BM_GenerateSurah2)->Unit(benchmark::kMillisecond);

void BM_GenerateWholeQuranTask(benchmark::State& state) {
    quranAssets();
    TaskEntity task("khatam", 1, 1, 114, -1, false, "finishing-1", 1);
    size_t ayat = 0;
    const uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        const AyatList result = QuranGenerator::getInstance()->generateSurahByTaskEntity(&task);
        ayat = result.size();
        benchmark::DoNotOptimize(result.front());
    }
    reportPerGeneration(state, allocationsSoFar() - before, ayat);
}
BENCHMARK(BM_GenerateWholeQuranTask)->Unit(benchmark::kMillisecond);

}  // namespace
