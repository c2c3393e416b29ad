#include "host/DesktopHostStore.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int kKills = 200;

// Starts the writer and returns once it has opened its stores (it says so on its output), so that
// the kill lands in its loop of saves however slowly it started.
pid_t startChild(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::close(ready[1]);
        ::execl(SARVONI_STORE_KILL_CHILD, SARVONI_STORE_KILL_CHILD, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    pollfd started{ready[0], POLLIN, 0};
    char signal = 0;
    const bool said = ::poll(&started, 1, 20000) == 1 && ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    if (!said) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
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
    std::uniform_int_distribution<int> pause(0, 40000);  // microseconds into the loop of saves
    int lastRound = 0;
    int temporariesSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = startChild(folder);
        ASSERT_GT(child, 0) << "the writer did not start";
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
