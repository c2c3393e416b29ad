/*
 * Checks what Downloader delivers, and what it leaves on disk, when downloads succeed, fail, are
 * cancelled or lose their downloader halfway. A test sets canned replies on a StandInServer, hooks
 * an Events record to the downloader with watch(), creates tasks and pumps main-thread frames
 * until the record shows the expected number of endings. Results are expected to arrive only
 * inside pumped frames, so a loop that sleeps without pumping holds a finished transfer just
 * before its delivery. The main-thread queue is shared by the tests, which is why the fixture
 * empties it before and after each one.
 */
#include "engine/network/Downloader.h"

#include "NetworkTestSupport.h"
#include "support/MainThreadPump.h"
#include "support/StandInServer.h"

#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::Downloader;
using engine::DownloadError;
using engine::DownloadTask;
using networktest::readFile;
using networktest::ScratchFolder;
using networktest::writeFile;
using testsupport::CannedReply;
using testsupport::pumpUntil;
using testsupport::StandInServer;
using Clock = std::chrono::steady_clock;

// The numbers of one progress call: the deltas of a download add up to its last total, and
// expected is the announced length, or -1 when the server gave none.
struct Progress {
    int64_t delta;
    int64_t total;
    int64_t expected;
};

// What the handlers of one downloader saw, in order.
struct Events {
    std::vector<Progress> progress;
    std::vector<std::string> finishedFiles;                 // identifiers
    std::vector<std::pair<std::string, std::string>> data;  // identifier, bytes
    std::vector<std::pair<std::string, DownloadError>> errors;
    // Overwritten by each error; the assertions stream it so that a failing test shows the
    // downloader's own reason.
    std::string lastErrorText;
    // Both flags start true and can only turn false, so a single stray call marks the whole run.
    // With no call at all they stay true, so check them only after something has ended.
    bool allOnMainThread = true;
    bool allInsideFrames = true;

    // Counts successes and failures alike but not progress, so a wait on it also returns when a
    // download fails unexpectedly, instead of running into its time limit.
    size_t ended() const { return finishedFiles.size() + data.size() + errors.size(); }
};

// Call it on the thread that pumps the frames, since that thread's id is what later calls are
// compared with. The handlers keep a reference to events, so the record must be alive whenever one
// of them can run.
void watch(Downloader& downloader, Events& events) {
    const auto mainThread = std::this_thread::get_id();
    auto where = [&events, mainThread] {
        events.allOnMainThread = events.allOnMainThread && std::this_thread::get_id() == mainThread;
        events.allInsideFrames = events.allInsideFrames && testsupport::isPumping();
    };
    downloader.onTaskProgress = [&events, where](const DownloadTask&, int64_t delta, int64_t total, int64_t expected) {
        where();
        events.progress.push_back({delta, total, expected});
    };
    downloader.onFileTaskSuccess = [&events, where](const DownloadTask& task) {
        where();
        events.finishedFiles.push_back(task.identifier);
    };
    downloader.onDataTaskSuccess = [&events, where](const DownloadTask& task, const std::vector<char>& bytes) {
        where();
        // Built from the iterator range, so zero bytes in the data are kept.
        events.data.emplace_back(task.identifier, std::string(bytes.begin(), bytes.end()));
    };
    downloader.onTaskError = [&events, where](const DownloadTask& task, DownloadError error, int,
                                              const std::string& text) {
        where();
        events.errors.emplace_back(task.identifier, error);
        events.lastErrorText = text;
    };
}

class DownloaderTest : public ::testing::Test {
protected:
    // Work left in the queue by one test would otherwise run in the frames of the next, with
    // captures that no longer exist.
    void SetUp() override { engine::MainThreadQueue::instance().discard(); }
    void TearDown() override { engine::MainThreadQueue::instance().discard(); }
};

TEST_F(DownloaderTest, FileDownloadReportsProgressAndLandsWhole) {
    StandInServer server;
    ScratchFolder folder;
    const std::string content = networktest::binaryBytes(64 * 1024);
    CannedReply canned;
    canned.body = content;
    // 64 KiB in slices of 16 KiB makes four slices; the pauses spread them over several frames, so
    // that progress can be seen more than once.
    canned.sliceBytes = 16 * 1024;
    canned.slicePause = 80ms;
    server.reply("GET", "/sarvoniV3/alafasy/002255.mp3", canned);

    Downloader downloader;
    Events events;
    watch(downloader, events);
    const auto path = folder / "002255.mp3";
    auto task =
        downloader.createDownloadFileTask(server.url("/sarvoniV3/alafasy/002255.mp3"), path.string(), "SHARE_BG");
    EXPECT_EQ(task->storagePath, path.string());
    ASSERT_TRUE(pumpUntil([&] { return events.ended() > 0; }, 5s));

    ASSERT_EQ(events.finishedFiles, std::vector<std::string>{"SHARE_BG"}) << events.lastErrorText;
    EXPECT_EQ(readFile(path), content);
    EXPECT_EQ(folder.entryCount(), 1u);  // no temporary file left beside it
    // A lower bound, not exactly four: the network may join or split the slices the server writes.
    ASSERT_GE(events.progress.size(), 2u);
    int64_t sum = 0;
    int64_t previous = 0;
    for (const Progress& p : events.progress) {
        // Strictly greater: a progress call that brings no new bytes fails here.
        EXPECT_GT(p.total, previous);
        EXPECT_EQ(p.expected, static_cast<int64_t>(content.size()));
        sum += p.delta;
        previous = p.total;
    }
    // The deltas and the running total are checked separately, and both must come to 65536.
    EXPECT_EQ(sum, static_cast<int64_t>(content.size()));
    EXPECT_EQ(previous, static_cast<int64_t>(content.size()));
    EXPECT_TRUE(events.allOnMainThread);
    EXPECT_TRUE(events.allInsideFrames);
    // A task that has ended no longer counts.
    EXPECT_EQ(downloader.taskCount(), 0u);
}

TEST_F(DownloaderTest, DataDownloadWithoutAnnouncedLengthDeliversTheBytes) {
    StandInServer server;
    CannedReply canned;
    canned.body = "[{\"image_url\":\"https://cdn.sarvoni.invalid/a.png\"}]";
    canned.chunked = true;
    // The body is 51 bytes long, so it goes out as six slices of 8 and a last one of 3.
    canned.sliceBytes = 8;
    canned.slicePause = 60ms;
    server.reply("GET", "/api/sarvonitheme", canned);

    Downloader downloader;
    Events events;
    watch(downloader, events);
    downloader.createDownloadDataTask(server.url("/api/sarvonitheme"), "theme");
    ASSERT_TRUE(pumpUntil([&] { return events.ended() > 0; }, 5s));
    ASSERT_EQ(events.data.size(), 1u) << events.lastErrorText;
    EXPECT_EQ(events.data[0].first, "theme");
    EXPECT_EQ(events.data[0].second, canned.body);
    ASSERT_FALSE(events.progress.empty());
    EXPECT_EQ(events.progress.back().total, static_cast<int64_t>(canned.body.size()));
    for (const Progress& p : events.progress) {
        // The call that reaches the full size is left out: with the whole body in, the test
        // accepts any expected value there.
        if (p.total < static_cast<int64_t>(canned.body.size())) {
            EXPECT_EQ(p.expected, -1);  // the server announced no length
        }
    }
}

TEST_F(DownloaderTest, FailedDownloadsLeaveNoFileAndKeepAnOlderOne) {
    StandInServer server;
    CannedReply error;
    // The error page has a body of its own, which must not end up in the picture's file.
    error.status = 500;
    error.body = "<html>error page</html>";
    server.reply("GET", "/error", error);
    server.reply("GET", "/empty", CannedReply::with(200, ""));
    server.reply("GET", "/moved", CannedReply::with(404, "not here"));
    CannedReply cut;
    cut.body = std::string(4096, 'n');
    // The connection ends after 1000 of 4096 bytes; that has to count as a network error and not
    // as a short but complete file.
    cut.cutAfterBytes = 1000;
    server.reply("GET", "/cut", cut);
    const std::string closedPortUrl = "http://127.0.0.1:" + std::to_string(networktest::closedLoopbackPort()) + "/x";

    struct Case {
        std::string url;
        DownloadError error;
    };
    // The .invalid domain is reserved and does not resolve, so Refused instead of Network for that
    // entry shows that the address was turned down before any lookup. The loopback entries use
    // plain http too and must get past that check.
    const Case cases[] = {
        {server.url("/error"), DownloadError::HttpStatus},
        {server.url("/moved"), DownloadError::HttpStatus},
        {server.url("/empty"), DownloadError::EmptyBody},
        {server.url("/cut"), DownloadError::Network},
        {closedPortUrl, DownloadError::Network},
        {"http://cdn.sarvoni.invalid/picture.png", DownloadError::Refused},
        {"ftp://127.0.0.1/picture.png", DownloadError::Refused},
    };
    for (const bool olderFile : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.url + (olderFile ? " over an older file" : " with no older file"));
            // A new folder for each run keeps the entry count below to the files of this case
            // alone.
            ScratchFolder folder;
            const auto path = folder / "picture.png";
            if (olderFile) {
                writeFile(path, "older good picture");
            }
            Downloader downloader;
            Events events;
            watch(downloader, events);
            downloader.createDownloadFileTask(c.url, path.string(), "pic");
            ASSERT_TRUE(pumpUntil([&] { return events.ended() > 0; }, 5s));
            // Exactly one ending for each task, however the transfer broke.
            ASSERT_EQ(events.errors.size(), 1u);
            EXPECT_EQ(events.errors[0].second, c.error) << events.lastErrorText;
            EXPECT_TRUE(events.finishedFiles.empty());
            EXPECT_FALSE(events.lastErrorText.empty());
            EXPECT_EQ(std::filesystem::exists(path), olderFile);
            if (olderFile) {
                EXPECT_EQ(readFile(path), "older good picture");
            }
            // A partly written temporary file would raise this count even though the target path
            // looks right.
            EXPECT_EQ(folder.entryCount(), olderFile ? 1u : 0u);
        }
    }
}

// The downloader's own limits: its byte cap, whether the length is announced or not, and its
// deadline for a peer that drips bytes.
TEST_F(DownloaderTest, DownloadsPastTheByteCapOrTheDeadlineFailAndLeaveNoFile) {
    // The drip sends 3 bytes a second, about 20 s for its 60 bytes. Its one-second gaps stay under
    // the read time-out of 2 s, so only the total limit of 3 s can end it.
    StandInServer server;
    CannedReply announced = CannedReply::with(200, std::string(5000, 'a'));
    announced.cutAfterBytes = 0;  // only its header says how long it is
    server.reply("GET", "/announced", announced);
    CannedReply unannounced = CannedReply::with(200, std::string(5000, 'u'));
    unannounced.chunked = true;
    server.reply("GET", "/unannounced", unannounced);
    CannedReply drip = CannedReply::with(200, std::string(60, 'd'));
    drip.sliceBytes = 3;
    drip.slicePause = 1s;
    server.reply("GET", "/drip", drip);

    struct Case {
        const char* path;
        const char* errorText;
    };
    const Case cases[] = {
        {"/announced", "larger than 1000"},
        {"/unannounced", "larger than 1000"},
        {"/drip", "timed out"},
    };
    Downloader::Options options;
    options.maxBytes = 1000;
    options.readTimeoutSeconds = 2;
    options.totalTimeoutSeconds = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScratchFolder folder;
        Downloader downloader(options);
        Events events;
        watch(downloader, events);
        downloader.createDownloadFileTask(server.url(c.path), (folder / "file.dat").string(), "f");
        // Shorter than the 20 s the drip would need, so the wait fails if the deadline does not
        // work.
        ASSERT_TRUE(pumpUntil([&] { return events.ended() > 0; }, 15s));
        ASSERT_EQ(events.errors.size(), 1u);
        // The cap and the deadline share one error kind; only the text tells them apart.
        EXPECT_EQ(events.errors[0].second, DownloadError::Network);
        EXPECT_NE(events.lastErrorText.find(c.errorText), std::string::npos) << events.lastErrorText;
        EXPECT_EQ(folder.entryCount(), 0u);
    }
}

TEST_F(DownloaderTest, CancelledDownloadLeavesNoFileAndKeepsAnOlderOne) {
    StandInServer server;
    CannedReply slow;
    slow.body = std::string(3 * 8192, 'a');
    slow.sliceBytes = 8192;
    slow.slicePause = 10s;  // the cancel comes during the first pause
    server.reply("GET", "/slow.mp3", slow);

    for (const bool olderFile : {true, false}) {
        SCOPED_TRACE(olderFile ? "over an older file" : "with no older file");
        ScratchFolder folder;
        const auto path = folder / "001001.mp3";
        if (olderFile) {
            writeFile(path, "older recitation");
        }
        Downloader downloader;
        Events events;
        watch(downloader, events);
        auto task = downloader.createDownloadFileTask(server.url("/slow.mp3"), path.string(), "ayah");
        // Replaces the handler set by watch() and cancels from inside the callback, while the
        // downloader is busy delivering. Setting it after the task is created loses nothing, as no
        // frame has run yet. The zeros are placeholders: only the number of calls is checked.
        downloader.onTaskProgress = [&](const DownloadTask& progressed, int64_t, int64_t, int64_t) {
            events.progress.push_back({0, 0, 0});
            downloader.cancelTask(progressed.id);
        };
        const auto started = Clock::now();
        ASSERT_TRUE(pumpUntil([&] { return events.ended() > 0; }, 5s));
        // The server's pause is 10 s, so ending within 3 s shows that a cancel does not wait for
        // the next bytes.
        EXPECT_LT(Clock::now() - started, 3s);
        EXPECT_EQ(events.progress.size(), 1u);
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(events.errors[0].second, DownloadError::Cancelled);
        testsupport::pumpFor(100ms);  // nothing more may arrive for the cancelled task
        EXPECT_EQ(events.ended(), 1u);
        EXPECT_EQ(std::filesystem::exists(path), olderFile);
        if (olderFile) {
            EXPECT_EQ(readFile(path), "older recitation");
        }
        EXPECT_EQ(folder.entryCount(), olderFile ? 1u : 0u);
        EXPECT_EQ(downloader.taskCount(), 0u);
    }
}

TEST_F(DownloaderTest, CancelAfterArrivalButBeforeItsFrameStillKeepsThePathUntouched) {
    StandInServer server;
    server.reply("GET", "/quick.png", CannedReply::with(200, "new picture"));
    ScratchFolder folder;
    const auto path = folder / "quick.png";
    writeFile(path, "older picture");
    Downloader downloader;
    Events events;
    watch(downloader, events);
    auto task = downloader.createDownloadFileTask(server.url("/quick.png"), path.string());

    // Let the transfer finish without running a frame, then cancel before its completion is handed over.
    const auto deadline = Clock::now() + 5s;
    // Sleeps instead of pumping, so the worker can queue its results while none of them is
    // delivered.
    while (engine::MainThreadQueue::instance().pending() == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    // The queue is non-empty from its first entry on, which need not be the completion; this gives
    // the rest time to arrive.
    std::this_thread::sleep_for(20ms);
    downloader.cancelTask(task->id);
    testsupport::pumpFor(100ms);
    ASSERT_EQ(events.errors.size(), 1u);
    EXPECT_EQ(events.errors[0].second, DownloadError::Cancelled);
    EXPECT_TRUE(events.finishedFiles.empty());
    // The new bytes had already arrived, so the older file survives only if it is replaced at
    // delivery and not at the end of the transfer.
    EXPECT_EQ(readFile(path), "older picture");
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST_F(DownloaderTest, QueuedDownloadsRespectTheLimitInFlight) {
    StandInServer server;
    CannedReply slowish;
    slowish.body = "x";
    // Holds each request open long enough for requests to overlap at the server, where the peak is
    // measured.
    slowish.delay = 150ms;
    for (int i = 0; i < 5; ++i) {
        server.reply("GET", "/item" + std::to_string(i), slowish);
    }
    Downloader::Options options;
    options.maxConcurrentTasks = 2;
    Downloader downloader(options);
    Events events;
    watch(downloader, events);
    for (int i = 0; i < 5; ++i) {
        downloader.createDownloadDataTask(server.url("/item" + std::to_string(i)), std::to_string(i));
    }
    // Counts waiting tasks as well as running ones: two may be in flight, yet all five are there.
    EXPECT_EQ(downloader.taskCount(), 5u);
    ASSERT_TRUE(pumpUntil([&] { return events.ended() == 5; }, 5s));
    EXPECT_EQ(events.data.size(), 5u) << events.lastErrorText;
    // Exactly two: three would break the limit, and one would mean that the downloads ran one
    // after another.
    EXPECT_EQ(server.peakConcurrentRequests(), 2);
    EXPECT_EQ(server.requests().size(), 5u);
}

TEST_F(DownloaderTest, FileThatCannotBeWrittenFailsCleanly) {
    StandInServer server;
    server.reply("GET", "/a.png", CannedReply::with(200, "bytes"));
    ScratchFolder folder;
    Downloader downloader;
    Events events;
    watch(downloader, events);
    // The first path lies in a folder that does not exist and fails on writing; the second is
    // empty and is refused.
    downloader.createDownloadFileTask(server.url("/a.png"), (folder / "missing-folder" / "a.png").string());
    downloader.createDownloadFileTask(server.url("/a.png"), "");
    ASSERT_TRUE(pumpUntil([&] { return events.ended() == 2; }, 5s));
    ASSERT_EQ(events.errors.size(), 2u);
    std::vector<DownloadError> kinds = {events.errors[0].second, events.errors[1].second};
    // The two failures may arrive in either order, so they are sorted by enum value before
    // comparing.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<DownloadError>{DownloadError::Refused, DownloadError::FileWrite}));
    // Also shows that the missing folder was not created on the way.
    EXPECT_EQ(folder.entryCount(), 0u);
}

TEST_F(DownloaderTest, DestroyingTheDownloaderMidTransferCallsNothingAndLeavesNoFile) {
    StandInServer server;
    CannedReply slow;
    slow.body = std::string(4 * 4096, 'z');
    slow.sliceBytes = 4096;
    slow.slicePause = 10s;
    server.reply("GET", "/bg.jpg", slow);
    server.reply("GET", "/done.jpg", CannedReply::with(200, "finished"));
    ScratchFolder folder;
    // Declared outside the block because it is read after the downloader is gone.
    Events events;
    {
        Downloader downloader;
        watch(downloader, events);
        downloader.createDownloadFileTask(server.url("/bg.jpg"), (folder / "bg.jpg").string());
        // Once progress has come, the first transfer is certainly under way, and the 10 s pause
        // keeps it from finishing.
        ASSERT_TRUE(pumpUntil([&] { return !events.progress.empty(); }, 5s));
        downloader.createDownloadFileTask(server.url("/done.jpg"), (folder / "done.jpg").string());
        // The second one arrives and waits for a frame that comes only after the downloader is gone.
        const auto deadline = Clock::now() + 5s;
        while (server.requestsTo("/done.jpg").empty() && Clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        std::this_thread::sleep_for(50ms);
        // Drops the progress seen so far, so that an entry found after the block can only come
        // from a late call.
        events.progress.clear();
    }  // the downloader goes here, with one task mid-transfer and one finished but not handed over
    // Runs whatever is still queued; a completion that outlived its downloader would call its
    // handler here.
    testsupport::pumpFor(100ms);
    EXPECT_TRUE(events.progress.empty());
    EXPECT_EQ(events.ended(), 0u);
    EXPECT_EQ(folder.entryCount(), 0u);
}

}  // namespace
