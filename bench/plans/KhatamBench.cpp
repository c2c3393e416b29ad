#include "plans/KhatamSchedule.h"
#include "plans/QuranFixture.h"

#include <benchmark/benchmark.h>

namespace {

// A 30-day plan from every one of the 6236 start ayahs.
void BM_KhatamPlanForEveryStartAyah(benchmark::State& state) {
    const KhatamSchedule schedule(QuranFixture::kRukuEnds, QuranFixture::kAyahCounts);
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int surah = 1; surah <= 114; ++surah) {
            for (int ayah = 1; ayah <= QuranFixture::kAyahCounts[static_cast<size_t>(surah) - 1]; ++ayah) {
                benchmark::DoNotOptimize(schedule.calculateKhatamSchedule(days, 0, surah, ayah));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 6236);
}
BENCHMARK(BM_KhatamPlanForEveryStartAyah)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
