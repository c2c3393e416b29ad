// Generation on the built content, beside its floors: surah 2 against a plain read of the files it
// reads, and all 604 pages generated one by one against the whole Quran generated at once.

#include "BenchTiming.h"
#include "ReadingBenchContent.h"
#include "bench/qurandata/AllocationCounter.h"
#include "core/GlobalVariables.h"
#include "core/TaskEntity.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranGenerator.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The glyph stream and the line files of surah 2, read whole with one sized read each.
size_t readSurah2Plainly() {
    const GlobalVariables* g = GlobalVariables::getInstance();
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    // The paths are built from the same global settings as the app's own (mushaf type, glyph set,
    // transliteration), so the floor reads the files of the variant in use. A change to the files
    // generation reads has to be made here too.
    const std::string names[] = {QuranGenerator::getChapsFolder(g->mushaf_type, g->isNewGlyph) + "2.res",
                                 linefiles::transliterationPath(2, g->isTransliterationIna),
                                 linefiles::wordByWordPath(2), QuranGenerator::getInstance()->getTranslationFile(2)};
    size_t bytes = 0;
    for (const std::string& name : names) {
        // Opened at its end, so that tellg gives the size and the string is allocated once, before
        // the seek back to the start.
        std::ifstream in(files.fullPathForFilename(name), std::ios::binary | std::ios::ate);
        std::string data(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
        bytes += data.size();
    }
    return bytes;
}

void BM_GenerateSurah2Built(benchmark::State& state) {
    ReadingBenchContent::get();
    engine::LogCapture quiet;
    // The floor is taken before the allocation count starts, so the strings of its 50 runs stay
    // out of the "allocations" counter.
    const double floorMillis = meanMillis(50, [] { benchmark::DoNotOptimize(readSurah2Plainly()); });
    double millis = 0;
    const uint64_t allocationsBefore = allocationsSoFar();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const AyatList ayat = QuranGenerator::getInstance()->generateSurah(2);
        benchmark::DoNotOptimize(ayat.size());
        // Added up before `ayat` goes out of scope: freeing the list is left out of
        // ms_per_generation, though the library's own time includes it.
        millis += millisSince(start);
    }
    reportBesideFloor(state, millis, "ms_per_generation", floorMillis, "floor_read_ms", "x_floor");
    state.counters["allocations"] =
        static_cast<double>(allocationsSoFar() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GenerateSurah2Built)->Unit(benchmark::kMillisecond);

void BM_AllPagesOneByOneBuilt(benchmark::State& state) {
    ReadingBenchContent::get();
    engine::LogCapture quiet;
    // The span starts at 1:1 and ends in surah 114. The task lives on the stack and outlasts the
    // ten runs that take its address.
    TaskEntity wholeQuran("khatam", 1, 1, 114, -1, false, "finishing-1", 1);
    const double wholeMillis = meanMillis(10, [&wholeQuran] {
        const AyatList ayat = QuranGenerator::getInstance()->generateSurahByTaskEntity(&wholeQuran);
        benchmark::DoNotOptimize(ayat.size());
    });
    double millis = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Page indexes start at 0, so index 2 is mushaf page 3 and 603 is the last. Each page's
        // list is dropped before the next is made.
        for (int page = 0; page < 604; ++page) {
            const AyatList ayat = QuranGenerator::getInstance()->generateSurahByPage(page);
            benchmark::DoNotOptimize(ayat.size());
        }
        millis += millisSince(start);
    }
    // Here the floor is itself a generation: 300 ms for the single pages beside 100 ms for the
    // whole would give an x_whole_quran of 3.
    reportBesideFloor(state, millis, "ms_all_pages", wholeMillis, "whole_quran_ms", "x_whole_quran");
}
BENCHMARK(BM_AllPagesOneByOneBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
