// Start-up on the built content, beside its floors: the program started headless to its first drawn
// frame against the same program asked only for its usage (process start and loading, no app), and
// the decode of the glyph sheet against a plain read of the same file.

#include "BenchTiming.h"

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
        millis += millisSince(start);
    }
    if (!ran) {
        state.SkipWithError("the program did not run to its first frame");
        return;
    }
    reportBesideFloor(state, millis, "ms_to_first_frame", floorMillis, "floor_ms", "x_floor");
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
        millis += millisSince(start);
        if (sheet == nullptr) {
            state.SkipWithError("no built glyph sheet");
            return;
        }
        engine::AutoreleasePool::instance().drain();
    }
    reportBesideFloor(state, millis, "ms_per_decode", floorMillis, "floor_read_ms", "x_floor");
}
BENCHMARK(BM_GlyphSheetDecode)->Unit(benchmark::kMillisecond);

}  // namespace
