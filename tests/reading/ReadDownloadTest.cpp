/*
 * Drives the reading screen's download flow between a fake downloader and a scripted host. A
 * dialog answer sends a startDownload request to the host. The end of that download comes back
 * either as a direct call on the screen or as the downloadFinish export, which passes through the
 * main-thread queue. The screen then plays the recitation, switches the translation or closes its
 * panel. The tests read the outcome from recorded host calls, panelState and the global settings,
 * so they clear the call log wherever earlier calls would blur a count.
 */
#include "reading/ReadSceneFixture.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"

#include <functional>

namespace {

// Counts the cancels the screen asks for.
class CountingDownloads : public FakeDownloads {
public:
    // The state goes idle before the delegate hears of the cancel, so a delegate that looks at the
    // service from its callback finds it at rest. Without a delegate the cancel is still counted.
    void cancelDownload() override {
        ++cancels;
        state = kIdle;
        if (delegate != nullptr) delegate->downloadCanceled();
    }
    // Nothing resets this by itself; a test that loops over cases zeroes it before each one.
    int cancels = 0;
};

class ReadDownloadTest : public ReadSceneFixture {
protected:
    // The base runs first because it installs its own downloads object as the shared service, and
    // this replaces it with the counting one. Creating the reports last registers the host exports
    // and empties the main-thread queue.
    void SetUp() override {
        ReadSceneFixture::SetUp();
        ZRK_DownloaderService::setShared(&counting);
        for (const char* method : {"playAudio", "startDownload"}) {
            environment.host.answer(host_classes::kHostActivity, method, host_classes::kTakesString, std::monostate{});
        }
        // A false answer agrees with checkReciterFileAvailable in FakeDownloads: the recitation
        // files are missing, so a play tap leads to the download question.
        environment.host.answer(host_classes::kHostActivity, "checkAudioAll", "(Ljava/lang/String;)Z", false);
        environment.host.answer(host_classes::kHostActivity, "stopAudio", "()I", int32_t{0});
        environment.host.answer(host_classes::kHostActivity, "goToNotification", host_classes::kNoArguments,
                                std::monostate{});
        environment.host.answer(host_classes::kEngineActivity, "requestPermission", host_classes::kTakesInt,
                                std::monostate{});
        reports = std::make_unique<HostReports>();
    }
    void TearDown() override {
        // The exports go and the queued reports are dropped before the base resets the director,
        // so no late report runs against a screen being torn down.
        reports.reset();
        ReadSceneFixture::TearDown();
    }
    std::unique_ptr<HostReports> reports;
    void allowStorage(bool allowed) { engine::PreferenceStore::getInstance().setBool("isStorageAllow", allowed); }
    // Gives one entry per recorded call, so the size is also the call count. The first argument is
    // kept if it is a string and written in decimal if it is an int32_t: requestPermission with 0
    // reads "0". Any other type, or no argument, gives an empty string.
    std::vector<std::string> argumentsOf(const char* method) const {
        std::vector<std::string> seen;
        for (const auto& call : environment.host.callsTo(method)) {
            const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
            const auto* number = call.arguments.empty() ? nullptr : std::get_if<int32_t>(&call.arguments[0]);
            seen.push_back(text ? *text : number ? std::to_string(*number) : "");
        }
        return seen;
    }
    // A play tap with the files missing, answered yes: the recitation request goes out.
    void askAndAccept(ReadScene* screen) {
        screen->doPlayPaused();
        // Result 1 is the yes answer. It is handed straight to the screen, so no button of the
        // open dialog has to be tapped.
        screen->dialogClosed(ReadScene::kDialogDownloadRecitation, 1);
    }
    // Reports the end the way the host does. The queue is drained at once, so callers can check
    // the effect on the next line instead of running frames.
    static void finishExport(const std::string& text) {
        engine::HostBridge::getInstance().invokeExport("downloadFinish", {engine::HostValue{text}});
        engine::MainThreadQueue::instance().drain();
    }
    // Builds the request text that the tests compare character by character, so key order and the
    // space after each colon matter. For a translation, taskMode is 3 and reciterIndex carries the
    // translation id: job(1, 1, 114, 6, 3, 40) is translation 40 over the whole Quran.
    static std::string job(int fromSurah, int fromAyah, int toSurah, int toAyah, int mode, int index) {
        const auto n = [](int v) { return std::to_string(v); };
        return "{\"surahAsal\": " + n(fromSurah) + ",\"ayyahAsal\": " + n(fromAyah) + ",\"surahAkhir\": " + n(toSurah) +
               ",\"ayyahAkhir\": " + n(toAyah) + ",\"taskMode\": " + n(mode) + ",\"reciterIndex\": " + n(index) + "}";
    }

    // The shared service points at this member until the base TearDown sets it to null; members
    // are destroyed after that.
    CountingDownloads counting;
};

// One screen serves all the cases, so everything an answer reads or changes is set again at the
// top of the loop.
TEST_F(ReadDownloadTest, DialogAnswersWithAndWithoutStorage) {
    struct Case {
        const char* name;
        bool storage;
        // Result 1 is yes, 2 is no and 0 is a dialog closed by a touch outside; only yes may start
        // anything.
        int dialogId, result;
        std::vector<std::string> downloads;  // startDownload texts
        // Without storage permission a yes turns into requestPermission with 0, and no download is
        // requested.
        std::vector<std::string> permissions;
        int notifications, cancels;
    };
    // The pending range below is 1:1 to 1:7, yet the translation request must span 1:1 to 114:6: a
    // translation is fetched whole. The recitation request keeps the range and takes its
    // reciterIndex, 2, from selectedReciter.
    const std::string translation = job(1, 1, 114, 6, 3, 40);
    const std::string recitation = job(1, 1, 1, 7, 0, 2);
    const Case cases[] = {
        {"translation, yes", true, 0, 1, {translation}, {}, 0, 0},
        {"translation, yes without storage", false, 0, 1, {}, {"0"}, 0, 0},
        {"translation, no", true, 0, 2, {}, {}, 0, 0},
        {"recitation, yes", true, 1, 1, {recitation}, {}, 0, 0},
        {"recitation, yes without storage", false, 1, 1, {}, {"0"}, 0, 0},
        {"notifications, yes", true, 6, 1, {}, {}, 1, 0},
        {"notifications, no", true, 6, 2, {}, {}, 0, 0},
        {"cancel, yes", true, 8, 1, {}, {}, 0, 1},
        {"cancel, no", true, 8, 2, {}, {}, 0, 0},
        {"cancel, touch outside", true, 8, 0, {}, {}, 0, 0},
        {"an unknown dialog", true, 5, 1, {}, {}, 0, 0},
    };
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Reading mode 2 (a task) still asks for recitation files, not a translation.
    g->readingMode = 2;
    g->selectedReciter = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        allowStorage(c.storage);
        // Translation id and range are both filled in for each case, so an answer routed to the
        // wrong dialog would send a request that fails the comparison.
        screen->pendingTranslationId = 40;
        screen->pendingFromSurah = 1;
        screen->pendingFromAyah = 1;
        screen->pendingToSurah = 1;
        screen->pendingToAyah = 7;
        // No dialog is really open here. The flag is raised by hand to prove that each answer
        // lowers it, even for the unknown id 5.
        screen->isDialogShown = true;
        counting.cancels = 0;
        environment.host.clearCalls();
        screen->dialogClosed(c.dialogId, c.result);
        EXPECT_EQ(argumentsOf("startDownload"), c.downloads);
        EXPECT_EQ(argumentsOf("requestPermission"), c.permissions);
        EXPECT_EQ(static_cast<int>(environment.host.callsTo("goToNotification").size()), c.notifications);
        EXPECT_EQ(counting.cancels, c.cancels);
        EXPECT_FALSE(screen->isDialogShown);
    }
}

// The end of one download can be reported twice, by the delegate call and by the host's export, in
// either order. The first valid report ends the wait and plays; the second must find nothing left
// to wait for.
TEST_F(ReadDownloadTest, AFinishedRecitationPlaysOnceWhicheverReportComesFirst) {
    allowStorage(true);
    struct Case {
        const char* name;
        std::function<void(ReadScene*)> reports;
        // Counts playAudio calls right after the case's own reports.
        size_t plays;
        // After the recitation's real end report: an error or a cancel has ended the wait.
        size_t playsAfterALaterEnd;
    };
    const std::string done = job(1, 1, 1, 7, 0, 0);
    const Case cases[] = {
        {"delegate only", [](ReadScene* s) { s->downloadFinish(1); }, 1, 1},
        {"export only", [done](ReadScene*) { finishExport(done); }, 1, 1},
        {"delegate, then export",
         [done](ReadScene* s) {
             s->downloadFinish(1);
             finishExport(done);
         },
         1, 1},
        {"export, then delegate",
         [done](ReadScene* s) {
             finishExport(done);
             s->downloadFinish(1);
         },
         1, 1},
        {"a translation's end report", [](ReadScene*) { finishExport(job(1, 1, 114, 6, 3, 40)); }, 0, 1},
        {"an end report outside the Quran", [](ReadScene*) { finishExport(job(115, 1, 115, 2, 0, 0)); }, 0, 1},
        {"an end report that is not a job", [](ReadScene*) { finishExport("[1,2]"); }, 0, 1},
        {"an error", [](ReadScene* s) { s->downloadError("HTTP 500"); }, 0, 0},
        {"a cancel", [](ReadScene* s) { s->downloadCanceled(); }, 0, 0},
    };
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case used up its wait, so each case has to ask and accept again before a
        // report can start playback.
        askAndAccept(screen);
        ASSERT_EQ(argumentsOf("startDownload").size(), 1u);
        screen->downloadStart();
        seconds(0.7f);
        EXPECT_EQ(screen->panelState, 9);
        environment.host.clearCalls();
        // The fake starts no download itself, so the running state is set by hand before the
        // reports arrive.
        counting.state = ZRK_DownloaderService::kRecitationRange;
        c.reports(screen);
        const auto plays = argumentsOf("playAudio");
        ASSERT_EQ(plays.size(), c.plays);
        if (c.plays == 1) {
            // Playback starts at the beginning of the downloaded range: currentSurah and
            // currentAyyah equal the first surah and ayah.
            EXPECT_EQ(plays[0],
                      "{\"surahAsal\": 1,\"ayyahAsal\": 1,\"currentSurah\": 1,\"currentAyyah\": 1,\"surahAkhir\": "
                      "1,\"ayyahAkhir\": 7,\"taskMode\": 0,\"reciterIndex\": 0,\"taskIndex\": 0}");
        }
        // Later reports start nothing more.
        finishExport(done);
        screen->downloadFinish(1);
        // The log was last cleared before the case's reports, so this total includes them. A
        // success stays at 1. A foreign report leaves the wait standing, so the real end lifts 0
        // to 1. An error or a cancel stays at 0.
        EXPECT_EQ(argumentsOf("playAudio").size(), c.playsAfterALaterEnd);
        seconds(0.7f);
        EXPECT_EQ(screen->panelState, 1);
        environment.host.clearCalls();
    }
}

TEST_F(ReadDownloadTest, AnErrorShowsConnectFailAndLeavesTheManagerIdle) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->downloadStart();
    screen->downloadStatusChange("Downloading 001001.mp3 (1/7)");
    seconds(0.7f);
    EXPECT_EQ(screen->panelState, 9);
    EXPECT_EQ(screen->downloadMessageLabel->getString(), "Downloading 001001.mp3 (1/7)");
    // Set by hand, so the idle check below proves that the error changed the state.
    counting.state = ZRK_DownloaderService::kRecitationRange;
    screen->downloadError("HTTP 500");
    seconds(0.2f);
    EXPECT_EQ(counting.state, ZRK_DownloaderService::kIdle);
    const std::string failure = i18n::getInstance()->getString("connect_fail");
    // An empty text would match a blank label and let the search pass without a toast.
    ASSERT_FALSE(failure.empty());
    bool toastShown = false;
    // A std::function, because the lambda calls itself by name to walk the children. Both text
    // classes are tested, so the check does not depend on which one the toast uses.
    std::function<void(engine::Node*)> search = [&](engine::Node* node) {
        if (auto* text = dynamic_cast<engine::ui::TextWidget*>(node); text && text->getString() == failure)
            toastShown = true;
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == failure) toastShown = true;
        for (engine::Node* child : node->getChildren())
            search(child);
    };
    search(director()->getRunningScene());
    EXPECT_TRUE(toastShown);
    seconds(0.7f);
    EXPECT_EQ(screen->panelState, 1);
}

TEST_F(ReadDownloadTest, CancelAsksFirstThenCancels) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->downloadStart();
    seconds(0.7f);
    screen->buttonCallback(screen->downloadCancelButton, engine::ui::Widget::TouchEventType::ENDED);
    Dialog* question = DialogUtils::getInstance()->dialog;
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->dialogId, ReadScene::kDialogCancelDownload);
    // The tap alone may only open the question; the cancel waits for the yes.
    EXPECT_EQ(counting.cancels, 0);
    screen->dialogClosed(ReadScene::kDialogCancelDownload, 1);
    EXPECT_EQ(counting.cancels, 1);
    seconds(0.7f);
    EXPECT_EQ(screen->panelState, 1);
}

TEST_F(ReadDownloadTest, AnEndReportAfterTheScreenLeftDoesNothing) {
    allowStorage(true);
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    askAndAccept(screen);
    director()->popScene();
    seconds(0.5f);
    // Popping the scene may leave the screen alive in the autorelease pool. Draining it makes sure
    // that readInstance is null before the late report arrives.
    engine::AutoreleasePool::instance().drain();
    ASSERT_EQ(ReadScene::readInstance, nullptr);
    environment.host.clearCalls();
    // The export is still registered at this point, so the report does run and has to cope with
    // having no screen.
    finishExport(job(1, 1, 1, 7, 0, 0));
    EXPECT_TRUE(environment.host.callsTo("playAudio").empty());
}

TEST_F(ReadDownloadTest, AMissingTranslationAsksThenSwitchesWhenDownloaded) {
    allowStorage(true);
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->showTranslationPicker();
    seconds(0.6f);
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    ASSERT_NE(picker, nullptr);
    const auto& rows = screen->shownTranslationRows();
    // FakeDownloads holds only ids 27 and 103, so another translation in the list counts as
    // missing.
    const auto missing =
        std::find_if(rows.begin(), rows.end(), [](const DialogListViewEntity* row) { return !row->isDownloaded; });
    ASSERT_NE(missing, rows.end());
    const int id = (*missing)->id;
    // The callback takes the row's position in the list, not the translation id, hence the
    // distance from begin().
    screen->dialogListViewItemChoosed(picker, static_cast<int>(missing - rows.begin()));
    Dialog* question = DialogUtils::getInstance()->dialog;
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->dialogId, ReadScene::kDialogDownloadTranslation);
    EXPECT_EQ(question->titleLabel->getString(), "Download translation");
    EXPECT_NE(g->translation, id);
    screen->dialogClosed(ReadScene::kDialogDownloadTranslation, 1);
    EXPECT_EQ(argumentsOf("startDownload"), std::vector<std::string>{job(1, 1, 114, 6, 3, id)});
    // The file has to count as available before the end is reported, as it would after a real
    // download.
    counting.available.insert(id);
    screen->downloadFinish(ZRK_DownloaderService::kTranslation);
    EXPECT_EQ(g->translation, id);
    EXPECT_TRUE(environment.host.callsTo("playAudio").empty());
}

}  // namespace
