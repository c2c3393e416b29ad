#include "host/DesktopHostStore.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int kKills = 200;

pid_t startChild(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(SARVONI_STORE_KILL_CHILD, SARVONI_STORE_KILL_CHILD, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

int roundOf(const std::optional<std::string>& text) { return text ? std::stoi(*text) : 0; }

// A writer killed at random moments leaves every store whole, with the value before or after the
// write it was in, and the next start clears what the interrupted writes left.
TEST(StoreKillTest, KilledWritersLeaveEveryStoreWholeAndNoTemporaryAfterTheNextStart) {
    TempFolder data;
    const std::string folder = data.path().string() + "/";
    engine::FileUtils::getInstance().setWritablePath(folder);
    auto& preferences = engine::PreferenceStore::getInstance();
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> pause(0, 15000);  // microseconds: start-up included
    int lastRound = 0;
    int temporariesSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = startChild(folder);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        for (const auto& name : data.entries()) {
            temporariesSeen += name.find(".tmp-") != std::string::npos ? 1 : 0;
        }
        engine::LogCapture capture;
        preferences.reload();
        const int round = preferences.getInt("round", 0);
        host::DesktopHostStore store(folder);
        const auto bookmarks = store.bookmarks();
        const int bookmarkRound = bookmarks.empty() ? 0 : std::stoi(bookmarks[0]);
        const int cloudRound = roundOf(store.cloudValue("round"));
        EXPECT_FALSE(capture.contains("unreadable")) << "a store was damaged";
        EXPECT_GE(cloudRound, lastRound);
        EXPECT_GE(round, bookmarkRound);
        EXPECT_GE(bookmarkRound, cloudRound);
        EXPECT_LE(round - 1, cloudRound);
        if (!bookmarks.empty()) {
            EXPECT_EQ(bookmarks.size(), 2u);
        }
        for (const auto& name : data.entries()) {
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " left after the start";
        }
        lastRound = cloudRound;
    }
    // The kills did land inside writes, and the writer got somewhere.
    EXPECT_GT(temporariesSeen, 0);
    EXPECT_GT(lastRound, 0);
    engine::FileUtils::getInstance().reset();
    preferences.reload();
}

}  // namespace
