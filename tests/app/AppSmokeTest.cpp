#include "support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the program headless and returns its exit code; what it logs goes to `logFile`.
int runProgram(const std::string& arguments, const std::string& logFile) {
    const std::string command =
        std::string("env -u DISPLAY ") + SARVONI_PROGRAM + " " + arguments + " > " + logFile + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AppSmokeTest, StartsThroughTheDelegateAndWritesTheLastFrame) {
    TempFolder folder;
    const std::string picture = folder / "frame.png";
    const std::string log = folder / "run.log";
    ASSERT_EQ(runProgram("--headless --frames 30 --data-dir " + (folder / "data") + " --screenshot " + picture, log), 0)
        << readAll(log);
    const std::string output = readAll(log);
    EXPECT_NE(output.find("===== SCREEN RESOLUTION == 614:1024"), std::string::npos) << output;

    cairo_surface_t* surface = cairo_image_surface_create_from_png(picture.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << picture;
    EXPECT_EQ(cairo_image_surface_get_width(surface), 614);
    EXPECT_EQ(cairo_image_surface_get_height(surface), 1024);
    cairo_surface_destroy(surface);
}

TEST(AppSmokeTest, TallFrameReadsAndWritesTheGivenDataFolder) {
    TempFolder folder;
    // The host reported a navigation bar: the first launch on a tall frame tests it once and stores the result.
    folder.write("data/preferences.json", "{\"NAVIGASI_HEIGHT\":126}");
    const std::string log = folder / "run.log";
    ASSERT_EQ(runProgram("--headless --frames 3 --size 1080x2340 --data-dir " + (folder / "data"), log), 0)
        << readAll(log);
    const std::string output = readAll(log);
    EXPECT_NE(output.find("==== RESIZE : YES, FRAME SIZE ORI = 1080, 2340"), std::string::npos) << output;
    EXPECT_NE(output.find("=== TAMPILKAN NAVIGATION"), std::string::npos) << output;
    const std::string stored = folder.read("data/preferences.json");
    EXPECT_NE(stored.find("\"TAMPILKAN_NAVIGASI\":true"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"is_navigasi_check_first_time\":false"), std::string::npos) << stored;

    EXPECT_NE(runProgram("--frames nine", log), 0);
}

TEST(AppSmokeTest, ScriptedOptionsOpenThroughTheMenuAndPressBack) {
    TempFolder folder;
    const std::string log = folder / "run.log";
    // Code 99 opens nothing: the menu leaves ("Out"), comes back (state 2) and back then closes the app.
    ASSERT_EQ(runProgram("--headless --frames 200 --open 99 --key back@190 --data-dir " + (folder / "data"), log), 0)
        << readAll(log);
    const std::string output = readAll(log);
    const size_t left = output.find("===== ANIM FINISHED 1");
    ASSERT_NE(left, std::string::npos) << output;
    EXPECT_NE(output.find("===== ANIM FINISHED 2", left), std::string::npos) << output;
    EXPECT_NE(output.find("DesktopHost: close requested", left), std::string::npos) << output;

    for (const char* bad : {"--key front@3", "--key back", "--text yasin", "--open x", "--open"}) {
        EXPECT_EQ(runProgram(std::string("--headless ") + bad, log), 2) << bad;
    }
}

// The launch saves the preferences (the navigation bar test); what the app has no getter for must
// survive that save as it was.
TEST(AppSmokeTest, ValuesOfKindsTheAppDoesNotReadSurviveTheSaveAtLaunch) {
    TempFolder folder;
    const std::string kept[] = {"\"list\":[1,\"two\",{\"three\":null}]", "\"nothing\":null", "\"object\":{\"a\":[]}"};
    folder.write("data/preferences.json", "{\"NAVIGASI_HEIGHT\":126," + kept[0] + "," + kept[1] + "," + kept[2] + "}");
    const std::string log = folder / "run.log";
    ASSERT_EQ(runProgram("--headless --frames 3 --size 1080x2340 --data-dir " + (folder / "data"), log), 0)
        << readAll(log);
    const std::string stored = folder.read("data/preferences.json");
    ASSERT_NE(stored.find("\"is_navigasi_check_first_time\":false"), std::string::npos) << "not saved: " << stored;
    for (const std::string& value : kept) {
        EXPECT_NE(stored.find(value), std::string::npos) << value << " lost: " << stored;
    }
}

}  // namespace
