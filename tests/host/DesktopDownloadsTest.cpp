/*
 * Runs recitation and translation download jobs against a test HTTP server and checks what is
 * fetched, stored and reported. SetUp gives each test a fresh host whose events are written as
 * short texts to `told`, while calls to the `downloadFinish` export land in `exported`. A test
 * starts a job, pumps the main thread until the job has ended, then compares those two lists with
 * the server's request list and the files on disk. The preference store, the bridge and the
 * main-thread queue are shared by the whole process, so the fixture clears its traces from the
 * queue and the bridge.
 */
#include "host/DesktopHost.h"
#include "support/MainThreadPump.h"
#include "support/StandInServer.h"
#include "support/TempFolder.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using host::DesktopHost;
using namespace std::chrono_literals;

// The upper bound for a wait, not a delay: pumpUntil returns as soon as its condition holds. It is
// longer than the 20-second read timeout set in SetUp, so a stalled read can fail by itself before
// the test gives up.
constexpr auto kNetworkWait = 30s;

// Builds the job text by hand because the tests compare it character for character with what
// getDownloadTask and the finish report give back. With taskMode 3 the last field carries a
// translation number instead of a reciter: job(1, 1, 114, 6, 3, 40) fetches from
// /translations/40/.
std::string job(int fromSurah, int fromAyah, int toSurah, int toAyah, int taskMode = 0, int reciter = 0) {
    return "{\"surahAsal\": " + std::to_string(fromSurah) + ",\"ayyahAsal\": " + std::to_string(fromAyah) +
           ",\"surahAkhir\": " + std::to_string(toSurah) + ",\"ayyahAkhir\": " + std::to_string(toAyah) +
           ",\"taskMode\": " + std::to_string(taskMode) + ",\"reciterIndex\": " + std::to_string(reciter) + "}";
}

class DesktopDownloadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tasks left in the shared queue by an earlier test would otherwise run during this test's
        // first pump.
        engine::MainThreadQueue::instance().discard();
        engine::FileUtils::getInstance().setWritablePath(folder.path().string() + "/");
        // Every recitation file answers with a body naming it, unless a test says otherwise.
        for (const char* name :
             {"001001", "001002", "002001", "002002", "002255", "002257", "003001", "003002", "003003"}) {
            // 002256 is not in the list. The first test puts that file on disk itself, and a
            // request for it would show up in the recorded paths. 001001 is there because a
            // recitation job fetches it too, even when its range lies in another surah.
            server.handle("GET", std::string("/sarvoniV3/qari_a/") + name + ".mp3",
                          [](const testsupport::RecordedRequest& request) {
                              return testsupport::CannedReply::with(200, "ID3 " + request.path);
                          });
        }
        DesktopHost::Options options{folder.path().string(), "id.example.desktop"};
        options.contentBaseUrl = server.url("/");
        // An empty folder name is how an unknown reciter is signalled; index 3 leads to "failed
        // unknown reciter 3".
        options.reciterFolder = [](int index) { return index == 0 ? std::string("qari_a") : std::string(); };
        // Gives 5 for numbers outside 1 to 114 as well, so the refusals of surah 0 and surah 115
        // have to come from the surah number, not from a missing ayah count. The translation job
        // ends at 114:6, beyond the 5 given here, and still runs, so this limit does not stop it.
        options.ayahCount = [](int surah) { return surah == 1 ? 7 : surah == 2 ? 286 : 5; };
        options.downloads.readTimeoutSeconds = 20;
        host = std::make_unique<DesktopHost>(std::move(options));
        host->install();
        DesktopHost::DownloadEvents events;
        events.started = [this](int kind) {
            told.push_back("started " + std::to_string(kind));
            // Read inside the callback because the flag is false again once the job has ended; a
            // later read could not show that it was set before the start was announced.
            downloadingAtStart = engine::PreferenceStore::getInstance().getBool("IsDownloading", false);
        };
        events.status = [this](const std::string& text) { told.push_back(text); };
        events.failed = [this](const std::string& message) { told.push_back("failed " + message); };
        events.cancelled = [this] { told.push_back("cancelled"); };
        events.finished = [this](int kind) { told.push_back("finished " + std::to_string(kind)); };
        // The host asks this while a job runs. Setting `wanted` to false is how a test cancels,
        // and the job then ends with the cancelled event.
        events.stillWanted = [this] { return wanted; };
        host->setDownloadEvents(events);
        // The export receives the text of the finished job as its first argument. std::get throws
        // if that argument has another type, so a wrong type fails the test instead of being
        // recorded.
        engine::HostBridge::getInstance().registerExport("downloadFinish", [this](const auto& arguments) {
            exported.push_back(std::get<std::string>(arguments.at(0)));
        });
    }
    // The host goes first, since its event callbacks write to members of this fixture. The queue
    // is discarded last so that tasks posted while the host shuts down are dropped too and cannot
    // run in the next test.
    void TearDown() override {
        host.reset();
        engine::HostBridge::getInstance().unregisterExport("downloadFinish");
        engine::MainThreadQueue::instance().discard();
    }

    // Ends in a slash because callers append file names directly.
    std::string reciterFolder() const { return folder.path().string() + "/external/Sarvoni/reciter/qari_a/"; }
    // Lists whatever is in the reciter folder without filtering, so a comparison with an exact set
    // also catches leftover temporary files. The error_code overloads turn a folder that does not
    // exist yet into an empty set instead of an exception, and the set makes the result
    // independent of directory order.
    std::set<std::string> filesOnDevice() const {
        std::set<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(reciterFolder(), error), end; !error && entry != end;
             entry.increment(error)) {
            names.insert(entry->path().filename().string());
        }
        return names;
    }
    // Also true before a job has started, so waiting on it is meaningful after startDownload has
    // been called.
    bool ended() const { return !host->isDownloading(); }
    // Keeps the server's order and any repeats, so comparisons check the sequence of requests and
    // not just which files were asked for.
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests())
            paths.push_back(request.path);
        return paths;
    }

    // The folder and the server are declared before the host and so are destroyed after it. The
    // recorders below are declared after it and would go first, which is why TearDown resets the
    // host explicitly.
    TempFolder folder;
    testsupport::StandInServer server;
    std::unique_ptr<DesktopHost> host;
    std::vector<std::string> told;
    std::vector<std::string> exported;
    bool downloadingAtStart = false;
    bool wanted = true;
};

TEST_F(DesktopDownloadsTest, FetchesOnlyTheMissingFilesThenReportsTheEnd) {
    std::filesystem::create_directories(reciterFolder());
    // The content differs from what the server would send, and the file must survive the job. The
    // range 2:255 to 2:257 names three files; with this one present and 001001 added, three
    // downloads remain, hence "(1/3)" to "(3/3)".
    std::ofstream(reciterFolder() + "002256.mp3") << "kept";
    const std::string text = job(2, 255, 2, 257);
    engine::callStaticVoid("HostActivity", "startDownload", "(Ljava/lang/String;)V", text);
    // The task text can be read back as soon as the call returns, before the main thread is
    // pumped, and is empty again after the end.
    EXPECT_EQ(engine::callStaticString("HostActivity", "getDownloadTask", "()Ljava/lang/String;"), text);
    // Waits for the report as well as for the end of the job, since the checks below need both.
    ASSERT_TRUE(testsupport::pumpUntil([this] { return ended() && !exported.empty(); }, kNetworkWait));

    EXPECT_EQ(requestedPaths(),
              (std::vector<std::string>{"/sarvoniV3/qari_a/001001.mp3", "/sarvoniV3/qari_a/002255.mp3",
                                        "/sarvoniV3/qari_a/002257.mp3"}));
    EXPECT_EQ(told,
              (std::vector<std::string>{"started 1", "Downloading 001001.mp3 (1/3)", "Downloading 002255.mp3 (2/3)",
                                        "Downloading 002257.mp3 (3/3)", "finished 1"}));
    EXPECT_EQ(exported, std::vector<std::string>{text});
    EXPECT_TRUE(downloadingAtStart);
    // The default is the opposite of the expected value, so this passes only if false was really
    // stored, not if the key is missing.
    EXPECT_FALSE(engine::PreferenceStore::getInstance().getBool("IsDownloading", true));
    EXPECT_EQ(engine::callStaticString("HostActivity", "getDownloadTask", "()Ljava/lang/String;"), "");
    EXPECT_EQ(filesOnDevice(), (std::set<std::string>{"001001.mp3", "002255.mp3", "002256.mp3", "002257.mp3"}));
    EXPECT_EQ(engine::FileUtils::getInstance().readString(reciterFolder() + "002255.mp3").value_or(""),
              "ID3 /sarvoniV3/qari_a/002255.mp3");

    // Everything is there now: the next job asks for nothing and still ends with its report.
    told.clear();
    engine::callStaticVoid("HostActivity", "startDownload", "(Ljava/lang/String;)V", text);
    // `told` was cleared but `exported` was not, so the second report is recognised by the size
    // reaching 2.
    ASSERT_TRUE(testsupport::pumpUntil([this] { return exported.size() == 2; }, kNetworkWait));
    EXPECT_EQ(told, (std::vector<std::string>{"started 1", "finished 1"}));
    // Still the three requests of the first job: 001001 is not fetched again once it is on disk.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(DesktopDownloadsTest, AFailedFileEndsTheJobAndLeavesNothingOfIt) {
    struct Case {
        const char* name;
        testsupport::CannedReply reply;
    };
    // The status is 200 and 1000 of the 4000 bytes arrive, so neither the status nor a non-empty
    // body is enough to accept the file.
    testsupport::CannedReply cut = testsupport::CannedReply::with(200, std::string(4000, 'x'));
    cut.cutAfterBytes = 1000;
    const Case cases[] = {
        {"server error", testsupport::CannedReply::with(500, "oops")},
        {"empty body", testsupport::CannedReply::with(200, "")},
        {"not found", testsupport::CannedReply::with(404, "missing")},
        {"cut off", cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find 001001 and 003001 on disk and skip them, leaving
        // three events (start, 003002, failure) instead of the five expected below.
        std::filesystem::remove_all(reciterFolder());
        told.clear();
        exported.clear();
        // Replaces the answer SetUp gave for the middle file of the range, so one file succeeds
        // before it and 003003 would come after it.
        server.reply("GET", "/sarvoniV3/qari_a/003002.mp3", c.reply);
        host->startDownload(job(3, 1, 3, 3));
        ASSERT_TRUE(testsupport::pumpUntil([this] { return ended(); }, kNetworkWait));
        // Gives late events a chance to arrive, so that the exact event count and the empty
        // `exported` mean something.
        testsupport::pumpFor(50ms);
        // Started, the three files up to the failed one, then the failure.
        ASSERT_EQ(told.size(), 5u);
        // rfind with position 0 is a starts-with test; the wording after "failed " is left open
        // because it may differ between the cases.
        EXPECT_EQ(told.back().rfind("failed ", 0), 0u) << told.back();
        EXPECT_TRUE(exported.empty());
        // The files before it stay; the failed one and anything after it are not there, nor any
        // temporary file.
        EXPECT_EQ(filesOnDevice(), (std::set<std::string>{"001001.mp3", "003001.mp3"}));
        EXPECT_FALSE(engine::PreferenceStore::getInstance().getBool("IsDownloading", true));
        EXPECT_FALSE(host->isDownloading());
    }
}

TEST_F(DesktopDownloadsTest, ASlowFileIsNotPresentUntilItIsWholeAndCancellingDropsIt) {
    testsupport::CannedReply slow = testsupport::CannedReply::with(200, std::string(3000, 'a'));
    // 3000 bytes in slices of 100 with 100 ms between them take about three seconds, which leaves
    // ample time to look at the folder and cancel in the middle.
    slow.sliceBytes = 100;
    slow.slicePause = 100ms;
    server.reply("GET", "/sarvoniV3/qari_a/001001.mp3", slow);
    host->startDownload(job(1, 1, 1, 2));
    ASSERT_TRUE(testsupport::pumpUntil([this] { return !server.requestsTo("/sarvoniV3/qari_a/001001.mp3").empty(); },
                                       kNetworkWait));
    // Roughly three of the thirty slices are out by now, so the transfer is under way but far from
    // whole.
    testsupport::pumpFor(300ms);
    EXPECT_TRUE(host->isDownloading());
    // A partly received file must not appear under its final name, because a later job takes a
    // file that is present as done.
    EXPECT_EQ(filesOnDevice().count("001001.mp3"), 0u);

    wanted = false;
    ASSERT_TRUE(testsupport::pumpUntil([this] { return ended(); }, kNetworkWait));
    testsupport::pumpFor(100ms);
    EXPECT_EQ(told.back(), "cancelled");
    EXPECT_TRUE(exported.empty());
    // The streamed message is evaluated only when the check fails, that is when the set has an
    // entry, so begin() is not dereferenced on an empty set.
    EXPECT_TRUE(filesOnDevice().empty()) << *filesOnDevice().begin();
    EXPECT_TRUE(server.requestsTo("/sarvoniV3/qari_a/001002.mp3").empty());
}

TEST_F(DesktopDownloadsTest, RefusesJobsItCannotServe) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    // The rows cover separate checks: text that is no JSON object, an object lacking fields, and
    // numbers out of range. In the range 2:5 to 2:4 both ends exist and only their order is wrong.
    // The last row uses taskMode 3, where the final argument is the translation number.
    const Case cases[] = {
        {"not JSON", "surah=1", "failed not a download job"},
        {"an array", "[1]", "failed not a download job"},
        {"no taskMode", "{\"surahAsal\": 1}", "failed not a download job"},
        {"a surah past the Quran", job(115, 1, 115, 1), "failed range outside the Quran"},
        {"an ayah past its surah", job(1, 1, 1, 8), "failed range outside the Quran"},
        {"a range that ends before it starts", job(2, 5, 2, 4), "failed range outside the Quran"},
        {"surah 0", job(0, 1, 1, 1), "failed range outside the Quran"},
        {"an unknown reciter", job(1, 1, 1, 7, 0, 3), "failed unknown reciter 3"},
        {"translation 0", job(1, 1, 114, 6, 3, 0), "failed unknown translation 0"},
    };
    for (const Case& c : cases) {
        told.clear();
        host->startDownload(c.text);
        // Compared straight after the call without pumping, so a refusal is reported before
        // startDownload returns. The list holds nothing else, so no start was announced.
        EXPECT_EQ(told, std::vector<std::string>{c.problem}) << c.name;
        EXPECT_FALSE(host->isDownloading()) << c.name;
    }
    // Pumps for a moment so that a request sent in spite of the refusal would be seen.
    testsupport::pumpFor(50ms);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(exported.empty());
}

TEST_F(DesktopDownloadsTest, TranslationJobFetchesTheMissingSurahFiles) {
    server.handlePrefix("GET", "/translations/40/", [](const testsupport::RecordedRequest& request) {
        return testsupport::CannedReply::with(200, "line of " + request.path + "\n");
    });
    const std::string translationFolder = folder.path().string() + "/external/Sarvoni/trans/40/";
    std::filesystem::create_directories(translationFolder);
    // Files 001 to 110 are present, so of the 114 surah files four are left to fetch, 111 to 114.
    for (int surah = 1; surah <= 110; ++surah) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.dat", surah);
        std::ofstream(translationFolder + name) << "kept\n";
    }
    const std::string text = job(1, 1, 114, 6, 3, 40);
    engine::callStaticVoid("HostActivity", "startDownload", "(Ljava/lang/String;)V", text);
    EXPECT_EQ(engine::callStaticString("HostActivity", "getDownloadTask", "()Ljava/lang/String;"), text);
    ASSERT_TRUE(testsupport::pumpUntil([this] { return ended() && !exported.empty(); }, kNetworkWait));
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/translations/40/111.dat", "/translations/40/112.dat",
                                                          "/translations/40/113.dat", "/translations/40/114.dat"}));
    // Translation jobs report kind 2 where recitation jobs report kind 1.
    EXPECT_EQ(told.front(), "started 2");
    EXPECT_EQ(told.back(), "finished 2");
    EXPECT_EQ(engine::FileUtils::getInstance().readString(translationFolder + "114.dat").value_or(""),
              "line of /translations/40/114.dat\n");
    EXPECT_EQ(engine::FileUtils::getInstance().readString(translationFolder + "001.dat").value_or(""), "kept\n");
    EXPECT_FALSE(engine::PreferenceStore::getInstance().getBool("IsDownloading", true));
}

TEST_F(DesktopDownloadsTest, ASecondJobWhileOneRunsIsDropped) {
    testsupport::CannedReply slow = testsupport::CannedReply::with(200, "slow");
    // Keeps the first job busy while the second is handed in; with an instant reply the two might
    // not overlap.
    slow.delay = 300ms;
    server.reply("GET", "/sarvoniV3/qari_a/001001.mp3", slow);
    const std::string first = job(1, 1, 1, 1);
    host->startDownload(first);
    host->startDownload(job(2, 1, 2, 2));
    ASSERT_TRUE(testsupport::pumpUntil([this] { return !exported.empty(); }, kNetworkWait));
    // The second job gets no report, and none of its files in surah 2 is requested.
    EXPECT_EQ(exported, std::vector<std::string>{first});
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/sarvoniV3/qari_a/001001.mp3"});
}

}  // namespace
