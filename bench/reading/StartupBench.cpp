// Start-up on the built content, beside its floors: the program started headless to the launch's
// first drawn frame and to the menu's first, against the same program asked only for its usage
// (process start and loading, no app); and the decode of the glyph sheet against a plain read of
// the same file.

#include "BenchTiming.h"
#include "navigation/SplashScene.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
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

// Headless runs step 1/60 s a frame without waiting: the launch stays its minimum time, gives way
// to the menu on the next frame, and the menu draws its first frame on the one after.
constexpr int kMenuFirstFrame = static_cast<int>(SplashScene::kMinimumSeconds * 60) + 2;

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    const std::string program = SARVONI_PROGRAM;
    const std::string frames = std::to_string(state.range(0));
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "sarvoni-startup-bench";
    const double floorMillis = meanMillis(5, [&] { runProgram({program, "--help"}); });
    double millis = 0;
    bool ran = true;
    for (auto _ : state) {
        // A first start each time: no preferences from an earlier run.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto start = std::chrono::steady_clock::now();
        ran = runProgram({program, "--headless", "--frames", frames, "--data-dir", data.string()}) && ran;
        millis += millisSince(start);
    }
    std::filesystem::remove_all(data);
    if (!ran) {
        state.SkipWithError("the program did not run to the frame");
        return;
    }
    reportBesideFloor(state, millis, "ms_to_frame", floorMillis, "floor_ms", "x_floor");
    state.SetLabel(state.range(0) == 1 ? "the launch's first frame" : "the menu's first frame");
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Arg(1)->Arg(kMenuFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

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
