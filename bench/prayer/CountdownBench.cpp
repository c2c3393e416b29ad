#include "prayer/PrayerTimesView.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// One frame of the prayer-times screen's countdown at 60 frames a second: most frames show the
// same second and make no text; one in sixty formats the new one.
void BM_CountdownFrameStep(benchmark::State& state) {
    PrayerCountdown countdown;
    int64_t now = 1'000'000;
    countdown.start("05:00:00,2", now);
    int64_t changes = 0;
    for (auto _ : state) {
        now += 16;
        if (now > 1'000'000 + 4 * 3600 * 1000) {
            now = 1'000'000;
        }
        if (auto label = countdown.labelIfChanged(now)) {
            benchmark::DoNotOptimize(label->data());
            ++changes;
        }
    }
    state.counters["labelChangesPerFrame"] =
        benchmark::Counter(static_cast<double>(changes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CountdownFrameStep);

}  // namespace
