// Start-up on the built content, beside its floors: the program started headless to its first drawn
// frame against the same program asked only for its usage (process start and loading, no app), and
// the decode of the glyph sheet against a plain read of the same file.

#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

template <typename Work>
double meanMillis(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        work();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
}

// Runs the program with the arguments, its output thrown away; false when it did not end well.
bool runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    const std::string program = SARVONI_PROGRAM;
    const double floorMillis = meanMillis(5, [&] { runProgram({program, "--help"}); });
    double millis = 0;
    bool ran = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ran = runProgram({program, "--headless", "--frames", "1"}) && ran;
        millis += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!ran) {
        state.SkipWithError("the program did not run to its first frame");
        return;
    }
    const double perStart = millis / static_cast<double>(state.iterations());
    state.counters["ms_to_first_frame"] = perStart;
    state.counters["floor_ms"] = floorMillis;
    state.counters["x_floor"] = perStart / floorMillis;
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GlyphSheetDecode(benchmark::State& state) {
    const std::string path = std::string(SARVONI_DEFAULT_RES) + "/Sarvoni5Image.png";
    const double floorMillis = meanMillis(10, [&] {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    });
    double millis = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Texture2D* sheet = engine::Texture2D::createWithPngFile(path);
        benchmark::DoNotOptimize(sheet);
        millis += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (sheet == nullptr) {
            state.SkipWithError("no built glyph sheet");
            return;
        }
        engine::AutoreleasePool::instance().drain();
    }
    const double perDecode = millis / static_cast<double>(state.iterations());
    state.counters["ms_per_decode"] = perDecode;
    state.counters["floor_read_ms"] = floorMillis;
    state.counters["x_floor"] = perDecode / floorMillis;
}
BENCHMARK(BM_GlyphSheetDecode)->Unit(benchmark::kMillisecond);

}  // namespace
