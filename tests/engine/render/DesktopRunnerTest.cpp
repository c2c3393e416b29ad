/*
 * Checks the desktop runner at two levels. The DesktopOptions tests call parseDesktopOptions
 * through a small helper and look at the parsed values or the error text. The DesktopSmoke tests
 * start a built program through the shell, then judge it by its exit status, its log and the PNG
 * it leaves. Each smoke test has its own temporary folder, which holds the program's data, log and
 * screenshots. Runs within one test share that folder, so a later run replaces the log of an
 * earlier one.
 */
#include "app/DesktopRunner.h"

#include "support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using sarvoni::DesktopOptions;
using sarvoni::parseDesktopOptions;

namespace {

// Hands the error text over only when the caller asks for it, so tests of good input can leave out
// the second argument.
std::optional<DesktopOptions> parse(const std::vector<std::string>& arguments, std::string* error = nullptr) {
    std::string message;
    auto options = parseDesktopOptions(arguments, message);
    if (error != nullptr) *error = message;
    return options;
}

TEST(DesktopOptions, ReadsEveryOption) {
    const auto options = parse({"--headless", "--frames", "30", "--screenshot", "out.png", "--size", "1024x614",
                                "--tap", "307.5,512@10", "--tap", "1,2@0", "--data-dir", "data"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 30u);
    EXPECT_EQ(options->screenshot, "out.png");
    EXPECT_EQ(options->width, 1024);
    EXPECT_EQ(options->height, 614);
    ASSERT_EQ(options->taps.size(), 2u);
    // The part before the @ is the point and the part after it the frame: "307.5,512@10" taps
    // (307.5, 512) at frame 10. Repeated --tap options add up in the order given.
    EXPECT_EQ(options->taps[0].point, engine::Vec2(307.5f, 512));
    EXPECT_EQ(options->taps[0].frame, 10u);
    EXPECT_EQ(options->taps[1].frame, 0u);
    // Relative to the folder it was started from, whatever folder the program works in later.
    EXPECT_EQ(options->dataDir, (std::filesystem::current_path() / "data").string());
    const auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->frames);
    EXPECT_EQ(defaults->width, 614);
    EXPECT_EQ(defaults->height, 1024);
}

TEST(DesktopOptions, TypedTextsTakeBackslashNAsALineBreak) {
    struct Case {
        const char* argument;
        const char* text;
        uint64_t frame;
    };
    const Case cases[] = {
        {"first\\nsecond@40", "first\nsecond", 40},
        {"a@b.c@7", "a@b.c", 7},
        {"ends with \\@3", "ends with \\", 3},
        {"\\\\n@1", "\\\n", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.argument);
        const auto options = parse({"--text", test.argument});
        ASSERT_TRUE(options);
        ASSERT_EQ(options->texts.size(), 1u);
        EXPECT_EQ(options->texts[0].text, test.text);
        EXPECT_EQ(options->texts[0].frame, test.frame);
    }
}

TEST(DesktopOptions, RefusesWhatItCannotRead) {
    // One kind of mistake per entry: a missing or empty value, a number with a sign, letters or a
    // hex prefix, a size with one or three parts, a tap without a frame or with its halves
    // swapped, and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},       {"--frames", "-3"},       {"--frames", "ten"}, {"--size", "614"},
        {"--size", "0x10"}, {"--size", "614x1024x3"}, {"--tap", "1,2"},    {"--tap", "1@2,3"},
        {"--tap", "a,b@1"}, {"--screenshot", ""},     {"--data-dir"},      {"--fullscreen"},
    };
    for (const auto& arguments : bad) {
        std::string error;
        EXPECT_FALSE(parse(arguments, &error)) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
    }
}

// Runs the smoke program built beside this test with the options, in its own data folder.
class DesktopSmoke : public ::testing::Test {
protected:
    // The environment text goes in front of the quoted program path, so it can be a variable
    // assignment or a wrapper command such as env or xvfb-run. Output and errors both go to
    // log.txt, which the shell empties at the start of each run. The result is the exit status, or
    // -1 when the shell did not end normally.
    int run(const std::string& options, const std::string& environment = "") {
        const std::string command = environment + " \"" + std::string(SARVONI_SMOKE_APP) + "\" --data-dir \"" +
                                    (folder_ / "data") + "\" " + options + " > \"" + (folder_ / "log.txt") + "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Straight RGB of a pixel of the PNG, (x, y) from the top-left.
    static std::array<int, 4> pixel(cairo_surface_t* png, int x, int y) {
        // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png) +
                                                            y * cairo_image_surface_get_stride(png));
        // Cairo keeps alpha in the top byte and stores colours multiplied by it. The channels are
        // returned as stored, which equals the straight colour where alpha is 255, as in the exact
        // comparisons below.
        const uint32_t v = row[x];
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff),
                static_cast<int>(v >> 24)};
    }
    TempFolder folder_;
};

TEST_F(DesktopSmoke, AHeadlessRunWritesTheLastFrame) {
    ASSERT_EQ(run("--headless --frames 30 --screenshot \"" + (folder_ / "shot.png") + "\""), 0)
        << folder_.read("log.txt");
    EXPECT_NE(folder_.read("log.txt").find("ran 30 frames"), std::string::npos) << folder_.read("log.txt");
    cairo_surface_t* png = cairo_image_surface_create_from_png((folder_ / "shot.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 614);
    EXPECT_EQ(cairo_image_surface_get_height(png), 1024);
    EXPECT_EQ(pixel(png, 5, 5), (std::array<int, 4>{30, 90, 60, 255}));               // the layer
    EXPECT_EQ(pixel(png, 307, 1024 - 512), (std::array<int, 4>{250, 200, 40, 255}));  // the sprite's centre
    // The label, centred on (307, 800): some of its pixels are near white.
    int light = 0;
    // PNG rows count from the top, so heights 760 to 840 above the bottom edge become rows 184 to
    // 263. The columns 180 to 433 lie evenly around x 307.
    for (int y = 1024 - 840; y < 1024 - 760; ++y) {
        for (int x = 180; x < 434; ++x) {
            const auto c = pixel(png, x, y);
            light += c[0] > 200 && c[1] > 200 && c[2] > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 200);
    cairo_surface_destroy(png);
}

TEST_F(DesktopSmoke, AScriptedTapReachesTheAppAndTheSizeOptionSetsTheFrame) {
    ASSERT_EQ(run("--headless --frames 8 --size 400x300 --tap 10,10@3 --screenshot \"" + (folder_ / "tap.png") + "\""),
              0)
        << folder_.read("log.txt");
    cairo_surface_t* png = cairo_image_surface_create_from_png((folder_ / "tap.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 400);
    EXPECT_EQ(cairo_image_surface_get_height(png), 300);
    // SHOW_ALL puts the design area in the middle with black bars at the sides.
    EXPECT_EQ(pixel(png, 200, 5), (std::array<int, 4>{20, 40, 200, 255}));
    // Column 2 of 400 lies in the left bar, while column 200 above is the middle of the frame. The
    // blue there differs from the 30, 90, 60 of the run without a tap, which is how the tap shows.
    EXPECT_EQ(pixel(png, 2, 150), (std::array<int, 4>{0, 0, 0, 255}));
    cairo_surface_destroy(png);
}

TEST_F(DesktopSmoke, WithoutADisplayItRunsHeadlessByItself) {
    // env -u removes both display variables for the child process only, so the test gives the same
    // result on a machine with a desktop.
    ASSERT_EQ(
        run("--frames 3 --screenshot \"" + (folder_ / "nodisplay.png") + "\"", "env -u DISPLAY -u WAYLAND_DISPLAY"), 0)
        << folder_.read("log.txt");
    EXPECT_NE(folder_.read("log.txt").find("running headless"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "nodisplay.png"));
    // Options that cannot be read end the program with status 64. A screenshot that cannot be
    // written must fail the run too, even though its frames were drawn.
    EXPECT_EQ(run("--frames"), 64);
    EXPECT_NE(run("--headless --frames 1 --screenshot \"" + (folder_ / "missing-folder/x.png") + "\""), 0);
}

TEST_F(DesktopSmoke, AWindowShowsTheSameFrameBytesAsAHeadlessRun) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    // SDL's video start-up leaves allocations of the session-bus library that a leak checker reports
    // at exit; they are not ours, so leak checks are off for the windowed run only.
    ASSERT_EQ(
        run("--frames 12 --screenshot \"" + (folder_ / "window.png") + "\"", "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a"),
        0)
        << folder_.read("log.txt");
    // This has to be read before the headless run below, which overwrites the log. Without it a
    // silent fall-back to headless would compare two headless pictures and prove nothing about the
    // window.
    EXPECT_EQ(folder_.read("log.txt").find("running headless"), std::string::npos) << folder_.read("log.txt");
    ASSERT_EQ(run("--headless --frames 12 --screenshot \"" + (folder_ / "headless.png") + "\""), 0);
    const std::string window = folder_.read("window.png");
    // Two empty strings would also compare equal, so the window's picture must have content first.
    EXPECT_FALSE(window.empty());
    // A plain truth check keeps the binary PNG bytes out of the failure message.
    EXPECT_TRUE(window == folder_.read("headless.png"));
}

}  // namespace
