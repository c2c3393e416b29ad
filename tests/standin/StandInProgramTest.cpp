#include "core/DeploymentSettings.h"
#include "core/WebServices.h"
#include "standin/StandInRoutes.h"
#include "support/SealedApi.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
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

// A sealed web-API request as the app sends it; the opened reply, or nullopt when the body does not
// open with the response key.
struct SealedCall {
    int status = 0;
    std::optional<std::string> opened;
};

std::string formField(const std::string& base64) {
    std::string field;
    for (char c : base64) {
        field += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
    }
    return field;
}

SealedCall postSealed(httplib::Client& client, const DeploymentSettings& settings, const std::string& path,
                      const std::string& json) {
    namespace sealed = testsupport::sealed;
    const std::string signature =
        testsupport::SealedApiEndpoint::expectedSignature(json, settings.signatureSecret).value_or("");
    const std::string body = "a=" + formField(sealed::sealToBase64(json, settings.requestKey)) +
                             "&r=" + formField(sealed::sealToBase64(signature, settings.requestKey));
    const httplib::Headers headers = {{"User-Agent", "tveskAPI"}, {"Authorization", "Bearer " + settings.bearerToken}};
    const auto reply = client.Post(path, headers, body, "application/x-www-form-urlencoded");
    if (!reply) return {};
    return {reply->status, sealed::openBase64(reply->body, settings.responseKey)};
}

// Month and year of the first "tanggal" ("dd/MM/yyyy") of a month of prayer times; also checks that
// every day holds the five prayers as "HH:MM" in their order. {0, 0} when it does not.
std::pair<int, int> checkedMonth(const std::string& text, size_t& days) {
    rapidjson::Document month;
    month.Parse(text.c_str(), text.size());
    if (month.HasParseError() || !month.IsArray() || month.Empty()) return {0, 0};
    days = month.Size();
    for (const auto& day : month.GetArray()) {
        std::string previous;
        for (const char* prayer : {"subuh", "dzuhur", "ashar", "maghrib", "isya"}) {
            const auto member = day.FindMember(prayer);
            if (member == day.MemberEnd() || !member->value.IsString()) return {0, 0};
            const std::string time = member->value.GetString();
            const bool clock = time.size() == 5 && time[2] == ':' && time < "24:00";
            if (!clock || time <= previous) return {0, 0};
            previous = time;
        }
    }
    int day = 0, monthNumber = 0, year = 0;
    if (std::sscanf(month[0]["tanggal"].GetString(), "%d/%d/%d", &day, &monthNumber, &year) != 3 || day != 1) {
        return {0, 0};
    }
    return {monthNumber, year};
}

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
        EXPECT_TRUE(*address == settings.apiBaseUrl || address->rfind(settings.apiBaseUrl + "/", 0) == 0) << *address;
    }

    httplib::Client client(settings.apiBaseUrl);
    struct Route {
        const char* path;
        int status;
        bool empty;
    };
    namespace paths = standin::content_paths;
    const Route routes[] = {
        {"/api/sarvonitheme", 200, false},
        {paths::kPictureList, 200, false},
        {paths::kObject, 200, false},
        {paths::kTruncated, 200, false},
        {paths::kMissing, 404, false},
        {paths::kEmpty, 200, true},
        {paths::kSlow, 200, false},
        {"/pictures/theme_5.png", 200, false},
        {"/pictures/theme_6.jpg", 200, false},
        {"/ads/impression", 204, true},
        {"/ads/reply/two", 200, false},
        {"/ads/icon-1.png", 200, false},
        {"/sarvoniV3/folder/002255.mp3", 200, false},
        {"/sarvoniV3/folder/notes.txt", 404, false},
        {"/translations/40/114.dat", 200, false},
        {"/kantiva/getall", 200, false},
        {"/api/campaign/1", 200, false},
        {"/api/campaign/2", 200, false},
        {"/pictures/kantiva_1.jpg", 200, false},
        {"/pictures/kantiva_missing.jpg", 404, false},
        // The course list wants an identity that opens with the course-list key.
        {"/api/sarvoniedu/getall/bm90IHNlYWxlZA==", 403, false},
    };
    for (const Route& route : routes) {
        const auto reply = client.Get(route.path);
        ASSERT_TRUE(reply) << route.path;
        EXPECT_EQ(reply->status, route.status) << route.path;
        EXPECT_EQ(reply->body.empty(), route.empty) << route.path;
    }

    // The prayer wall's sealed paths are there: an unsealed form is refused, not unknown.
    for (const char* path : {"/pelora/mine", "/pelora/getrandom", "/pelora/amin", "/pelora/report", "/pelora/delete",
                             "/pelora/submit", "/content/all", "/sarvoni/rmuser"}) {
        const auto reply = client.Post(path, "x=1", "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 400) << path;
    }
    // So is the download API: a form that is not sealed with today's key is refused.
    const auto download = client.Post(
        "/download", {{"User-Agent", "SarvoniAudio"}, {"Authorization", "Bearer standInDownloadToken000000000000"}},
        "a=AAAA&r=AAAA", "application/x-www-form-urlencoded");
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 403);

    // The ministry's prayer times for a key of the ministry file (Banda Aceh, UTC+7): this month, every
    // day, until the switch asks for another answer.
    const std::string path(web_services::kPrayerTimes);
    const std::string bandaAceh = "{\"kabkode\":\"geo1215502\"}";
    const std::time_t jakartaNow = std::time(nullptr) + 7 * 3600;
    std::tm today{};
    gmtime_r(&jakartaNow, &today);
    const std::pair<int, int> thisMonth{today.tm_mon + 1, today.tm_year + 1900};
    const std::pair<int, int> lastMonth =
        thisMonth.first == 1 ? std::pair{12, thisMonth.second - 1} : std::pair{thisMonth.first - 1, thisMonth.second};
    SealedCall call = postSealed(client, settings, path, bandaAceh);
    ASSERT_EQ(call.status, 200);
    ASSERT_TRUE(call.opened);
    size_t days = 0;
    EXPECT_EQ(checkedMonth(*call.opened, days), thisMonth) << *call.opened;
    EXPECT_GE(days, 28u);
    call = postSealed(client, settings, path, "{\"kabkode\":\"nowhere\"}");
    EXPECT_EQ(call.opened, "[]");

    const struct {
        const char* kind;
        int status;
        std::optional<std::pair<int, int>> month;  // of the opened reply; nullopt: it does not open
    } kinds[] = {
        {"500", 500, std::nullopt},     {"empty", 200, std::nullopt}, {"garbage", 200, std::nullopt},
        {"othermonth", 200, lastMonth}, {"slow", 200, thisMonth},     {"month", 200, thisMonth},
    };
    for (const auto& kind : kinds) {
        const auto switched = client.Get(std::string(standin::kPrayerTimesSwitch) + "?reply=" + kind.kind);
        ASSERT_TRUE(switched);
        EXPECT_EQ(switched->body, std::string(kind.kind) + "\n");
        const auto started = std::chrono::steady_clock::now();
        call = postSealed(client, settings, path, bandaAceh);
        EXPECT_EQ(call.status, kind.status) << kind.kind;
        if (!kind.month) {
            EXPECT_FALSE(call.opened && !call.opened->empty()) << kind.kind;
            continue;
        }
        ASSERT_TRUE(call.opened) << kind.kind;
        EXPECT_EQ(checkedMonth(*call.opened, days), *kind.month) << kind.kind;
        if (std::string(kind.kind) == "slow") {
            EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        }
    }
    const auto unknown = client.Get(std::string(standin::kPrayerTimesSwitch) + "?reply=sometimes");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 400);

    // The feed switch: a garbage document from a plain feed and, sealed, from the Islamic-content
    // feed; then the documents again.
    const std::string account = "{\"email\":\"reader@example.com\",\"key\":\"fid-1\"}";
    for (const char* kind : {"garbage", "document"}) {
        const auto switched = client.Get(std::string(standin::feed_paths::kSwitch) + "?reply=" + kind);
        ASSERT_TRUE(switched);
        EXPECT_EQ(switched->body, std::string(kind) + "\n");
        const bool garbage = std::string(kind) == "garbage";
        for (const char* feed : {standin::feed_paths::kCharity, standin::feed_paths::kCampaigns}) {
            const auto reply = client.Get(feed);
            ASSERT_TRUE(reply) << feed;
            EXPECT_EQ(reply->status, 200) << feed;
            EXPECT_EQ(reply->body.rfind('[', 0) == 0, !garbage) << kind << " " << feed;
        }
        call = postSealed(client, settings, standin::feed_paths::kContent, account);
        ASSERT_TRUE(call.opened) << kind;
        EXPECT_EQ(call.opened->rfind('[', 0) == 0, !garbage) << kind << " " << *call.opened;
    }
    const auto unknownFeedKind = client.Get(std::string(standin::feed_paths::kSwitch) + "?reply=sometimes");
    ASSERT_TRUE(unknownFeedKind);
    EXPECT_EQ(unknownFeedKind->status, 400);

    kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    guard.pid = 0;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
