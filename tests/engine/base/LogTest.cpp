#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(LogTest, CaptureKeepsLinesAsGivenAndNeverFormatsText) {
    engine::LogCapture capture;
    engine::log("C===== %s %d", "OPEN", 3);
    engine::logText("%s%n from outside");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "C===== OPEN 3");
    EXPECT_EQ(lines[1], "%s%n from outside");
}

TEST(LogTest, NestedCapturesAndOtherThreads) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        std::thread worker([] { engine::log("=== from worker"); });
        worker.join();
        EXPECT_EQ(inner.count("from worker"), 1);
    }
    engine::log("=== after inner");
    EXPECT_TRUE(outer.contains("from worker"));
    EXPECT_TRUE(outer.contains("after inner"));
}

}  // namespace
