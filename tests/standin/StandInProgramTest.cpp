#include "core/DeploymentSettings.h"
#include "standin/StandInRoutes.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace {

// Ends the program if a check stops the test before it does.
struct ChildGuard {
    pid_t pid = 0;
    ~ChildGuard() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// The desktop program as scripts/standin.sh starts it: it writes the deployment file, answers every
// route on the port the file names and ends cleanly on Ctrl-C.
TEST(StandInProgramTest, WritesTheDeploymentFileServesEveryRouteAndStopsOnInterrupt) {
    TempFolder data;
    const std::string folder = data / "online";
    char* arguments[] = {const_cast<char*>(SARVONI_STANDIN_PROGRAM), const_cast<char*>(folder.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (data / "out.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, SARVONI_STANDIN_PROGRAM, &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ChildGuard guard{child};

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(folder + "/deployment.json") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const DeploymentSettings settings = DeploymentSettings::load(folder);
    ASSERT_TRUE(settings.hasApiSecrets());
    EXPECT_EQ(settings.contentBaseUrl, settings.apiBaseUrl);
    for (const std::string* address : {&settings.downloadApiBaseUrl, &settings.downloadFileBaseUrl, &settings.storeUrl,
                                       &settings.webPageUrl, &settings.partnerShopUrl, &settings.helpUrl}) {
        EXPECT_EQ(address->rfind(settings.apiBaseUrl + "/", 0), 0u) << *address;
    }

    httplib::Client client(settings.apiBaseUrl);
    struct Route {
        const char* path;
        int status;
        bool empty;
    };
    namespace paths = standin::content_paths;
    const Route routes[] = {
        {"/api/sarvonitheme", 200, false}, {paths::kPictureList, 200, false},     {paths::kObject, 200, false},
        {paths::kTruncated, 200, false},   {paths::kMissing, 404, false},         {paths::kEmpty, 200, true},
        {paths::kSlow, 200, false},        {"/pictures/theme_5.png", 200, false}, {"/pictures/theme_6.jpg", 200, false},
        {"/ads/impression", 204, true},    {"/ads/reply/two", 200, false},        {"/ads/icon-1.png", 200, false},
    };
    for (const Route& route : routes) {
        const auto reply = client.Get(route.path);
        ASSERT_TRUE(reply) << route.path;
        EXPECT_EQ(reply->status, route.status) << route.path;
        EXPECT_EQ(reply->body.empty(), route.empty) << route.path;
    }

    // The prayer wall's sealed paths are there: an unsealed form is refused, not unknown.
    for (const char* path :
         {"/pelora/mine", "/pelora/getrandom", "/pelora/amin", "/pelora/report", "/pelora/delete", "/pelora/submit"}) {
        const auto reply = client.Post(path, "x=1", "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 400) << path;
    }

    kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    guard.pid = 0;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
