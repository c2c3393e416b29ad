#pragma once

// Wall-clock timing of work done beside a benchmark's own loop (floors, anchors).

#include <benchmark/benchmark.h>

#include <chrono>

inline double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Mean milliseconds of one run of `work` over `repeats` runs.
template <typename Work>
double meanMillis(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        work();
    }
    return millisSince(start) / repeats;
}

// Reports the mean of the loop's milliseconds as `counter`, the floor's as `floorCounter`, and
// their ratio as `ratioCounter`.
inline void reportBesideFloor(benchmark::State& state, double loopMillis, const char* counter, double floorMillis,
                              const char* floorCounter, const char* ratioCounter) {
    const double mean = loopMillis / static_cast<double>(state.iterations());
    state.counters[counter] = mean;
    state.counters[floorCounter] = floorMillis;
    state.counters[ratioCounter] = mean / floorMillis;
}
