/*
 * Drives the download panel of the settings screen from opening a list to sending, following,
 * cancelling and deleting downloads. Files written to the external folder give the counts that
 * rows show, and the host's answers stand in for the process that would download. Tests tap
 * buttons, let frames pass so that the screen can poll the host, and then read labels, visibility,
 * recorded calls and files. Dialog answers are given by calling dialogClosed directly. The
 * downloader is a singleton, so the fixture resets its state before each test and its delegate
 * afterwards.
 */
#include "qurandata/QuranTables.h"
#include "settings/DownloadEntity.h"
#include "settings/DownloadItem.h"
#include "settings/ExternalFolder.h"
#include "settings/SettingSceneFixture.h"
#include "settings/ZRK_Downloader.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The settings screen with a real external folder and a host that takes download jobs and reports
// its running job from `runningJob`.
class SettingSceneDownloadsTest : public SettingSceneFixture {
protected:
    void SetUp() override {
        SettingSceneFixture::SetUp();
        for (const char* method : {"startDownload"}) {
            environment.host.answer(host_classes::kHostActivity, method, host_classes::kTakesString, std::monostate{});
        }
        environment.host.answer(host_classes::kHostActivity, "checkAudio", host_classes::kTakesInt, std::monostate{});
        // The answer is made anew on each call from runningJob, so a test changes what the host
        // reports just by assigning that field.
        environment.host.answerWith(
            host_classes::kHostActivity, "getDownloadTask", host_classes::kReturnsString,
            [this](const std::vector<engine::HostValue>&) { return engine::HostValue{runningJob}; });
        // An earlier test may have left the singleton in another state, and its state outlives the
        // fixture.
        ZRK_Downloader::getInstance()->state = ZRK_DownloaderService::kIdle;
    }
    void TearDown() override {
        // The singleton must not keep pointing at a screen that goes away with this test.
        ZRK_Downloader::getInstance()->delegate = nullptr;
        SettingSceneFixture::TearDown();
    }

    // True opens the recitation list and false the translation list. Both appear in the same
    // downloadList.
    SettingScene* openPanel(bool recitation) {
        SettingScene* screen = open();
        tap(screen, recitation ? screen->Button_Change_Audio : screen->Button_Change_Translation);
        settle(screen);
        return screen;
    }
    // Covers just the rows visible at the moment. Items of another kind are left out by the cast.
    static std::vector<DownloadItem*> rows(SettingScene* screen) {
        std::vector<DownloadItem*> shown;
        for (ZRK_ListViewItem* item : screen->downloadList->getVisibleItems())
            if (auto* row = dynamic_cast<DownloadItem*>(item)) shown.push_back(row);
        return shown;
    }
    // Null means that no visible row has this id; the entry may still exist further down the list.
    static DownloadItem* rowOf(SettingScene* screen, int id) {
        for (DownloadItem* row : rows(screen))
            if (row->entity != nullptr && row->entity->id == id) return row;
        return nullptr;
    }
    // Translation ids are not list positions, so an id has to be looked up before a row can be
    // requested. The result is -1 for an unknown id.
    static int translationRow(int id) {
        const auto& list = QuranTables::shared().translationList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list.at(i)->id == id) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> sentJobs() const {
        std::vector<std::string> jobs;
        for (const auto& call : environment.host.callsTo("startDownload"))
            jobs.push_back(std::get<std::string>(call.arguments.at(0)));
        return jobs;
    }

    // The environment belongs to the base fixture, so it is built before this member and destroyed
    // after it.
    ExternalFolder external{environment};
    std::string runningJob;
};

// A rectangle of a node's own space on the screen.
engine::Rect onScreen(const engine::Node* node, const engine::Rect& local) {
    const engine::Vec2 a = node->convertToWorldSpace(local.origin);
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

TEST_F(SettingSceneDownloadsTest, ListFillsThePanelFromItsHeaderDownToTheStatusBar) {
    const engine::Size screenSize = state->adjustedSize;
    // Runs once at the normal height of 1024 and once at 1024 + 306 = 1330, which is treated as a
    // tall screen.
    for (const float extra : {0.0f, 306.0f}) {
        SCOPED_TRACE(extra);
        state->isTallScreen = extra > 0;
        state->adjustedSize = engine::Size(614, 1024 + extra);
        SettingScene* screen = openPanel(false);
        const engine::Rect list = onScreen(screen->downloadList, screen->downloadList->getClippingRegion());
        const engine::Node* status = screen->Button_Status;
        const engine::Rect bar = onScreen(status, engine::Rect(engine::Vec2::ZERO, status->getContentSize()));
        const engine::Node* header =
            engine::seekNodeByPath(screen->rootNode, "Panel_pelafal/Panel_setting/Panel_Header");
        ASSERT_NE(header, nullptr);
        const engine::Rect top = onScreen(header, engine::Rect(engine::Vec2::ZERO, header->getContentSize()));
        // The list may neither overlap the bar below nor the header above, and at each end the gap
        // may be at most 20 units.
        EXPECT_GE(list.getMinY(), bar.getMaxY()) << "the status bar stays clear";
        EXPECT_LE(list.getMinY() - bar.getMaxY(), 20) << "no empty band over the status bar";
        EXPECT_LE(list.getMaxY(), top.getMinY());
        EXPECT_LE(top.getMinY() - list.getMaxY(), 20);
        EXPECT_GE(list.getMinX(), 0);
        EXPECT_LE(list.getMaxX(), 614);
        // The screen is removed after each pass, so the next one is built from scratch for the new
        // size.
        director()->popScene();
        frames(1);
    }
    state->isTallScreen = false;
    state->adjustedSize = screenSize;
}

TEST_F(SettingSceneDownloadsTest, RecitationListShowsCountsAndSendsTheWholeQuranJob) {
    for (int ayah = 1; ayah <= 3; ++ayah)
        external.writeRecitation(1, 112, ayah);
    SettingScene* screen = openPanel(true);
    ASSERT_NE(screen->downloadList, nullptr);
    EXPECT_EQ(screen->numberOfItems(screen->downloadList), static_cast<int>(QuranTables::shared().reciterList.size()));
    // The id 1 is the zero-based reciter position, while the row's visible number counts from 1
    // and therefore reads 2.
    DownloadItem* second = rowOf(screen, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(label(second->labelNumber), "2");
    EXPECT_EQ(label(second->Label_Title), QuranTables::shared().reciterList.at(1)->name);
    EXPECT_EQ(label(second->Label_Deskripsi), "3 dari 6236 ayat ");
    EXPECT_TRUE(second->Button_cek->isVisible());
    EXPECT_EQ(QuranTables::shared().reciterList.at(1)->downloadedCount, 3);

    tap(screen, second->Button_Download);
    // The job covers surah 1, ayah 1 to surah 114, ayah 6. It is sent in full although three files
    // are already there, and it carries the zero-based reciter index.
    EXPECT_EQ(sentJobs(), (std::vector<std::string>{"{\"surahAsal\": 1,\"ayyahAsal\": 1,\"surahAkhir\": 114,"
                                                    "\"ayyahAkhir\": 6,\"taskMode\": 0,\"reciterIndex\": 1}"}));

    // The host takes the job: the next poll marks the row and counts what arrived meanwhile.
    runningJob = sentJobs().front();
    // Written after the row was first counted, so the label can reach 4 only if the files are
    // counted again.
    external.writeRecitation(1, 112, 4);
    frames(95);
    EXPECT_TRUE(second->entity->isDownloading);
    EXPECT_FALSE(second->Button_Download->isVisible());
    EXPECT_TRUE(second->FileNode_1->isVisible());
    EXPECT_FALSE(second->Button_delete->isVisible()) << "no delete while that reciter downloads";
    EXPECT_EQ(label(second->Label_Deskripsi), "4 dari 6236 ayat ");

    // The job ends: the marks go and the poll stops.
    runningJob = "";
    store().setBool("IsDownloading", false);
    frames(95);
    EXPECT_FALSE(second->entity->isDownloading);
    EXPECT_TRUE(second->Button_Download->isVisible());
    // Notes how often the host was asked so far. The 200 frames that follow are more than twice
    // the 95 that were enough for a poll before, so a poll still running would raise the number.
    const size_t asked = environment.host.callsTo("getDownloadTask").size();
    frames(200);
    EXPECT_EQ(environment.host.callsTo("getDownloadTask").size(), asked) << "no poll after the end";

    tap(screen, second->Button_cek);
    ASSERT_EQ(environment.host.callsTo("checkAudio").size(), 1u);
    // The host gets the reciter's position, 1, and not the number 2 shown in the row.
    EXPECT_EQ(std::get<int32_t>(environment.host.callsTo("checkAudio").front().arguments.at(0)), 1);
}

TEST_F(SettingSceneDownloadsTest, TranslationListAndDeletingTheCurrentTranslation) {
    external.writeTranslationSurahs(40, 1, 114);
    // The translation to be deleted is also the one in use, which is what makes a fallback
    // necessary.
    state->translation = 40;
    SettingScene* screen = openPanel(false);
    EXPECT_EQ(screen->numberOfItems(screen->downloadList),
              static_cast<int>(QuranTables::shared().translationList.size()));
    ASSERT_FALSE(rows(screen).empty());
    // The check button belongs to recitations and stays hidden on translation rows.
    EXPECT_FALSE(rows(screen).front()->Button_cek->isVisible());
    // Scroll the rows of 40 into view by asking the data source directly.
    const int row40 = translationRow(40);
    ASSERT_GE(row40, 0);
    auto* item = static_cast<DownloadItem*>(screen->itemForIndex(screen->downloadList, static_cast<unsigned>(row40)));
    EXPECT_EQ(label(item->Label_Deskripsi), "114 dari 114 surat ");
    EXPECT_TRUE(screen->translationEntities.at(static_cast<size_t>(row40))->isComplete);

    tap(screen, item->Button_delete);
    // The tap deletes nothing yet. It only remembers the entry until the dialog is answered, and
    // answer 1 means yes.
    EXPECT_EQ(screen->pendingDelete, item->entity);
    screen->dialogClosed(SettingScene::kDeleteDialogId, 1);
    EXPECT_FALSE(external.has(ExternalFolder::translationName(40, 1)));
    EXPECT_EQ(state->translation, 103) << "the Indonesian interface falls back to 103";
    // The fallback must also have been saved, because a restarted environment has to come up with
    // it.
    EXPECT_EQ(environment.restart()->translation, 103);
    EXPECT_FALSE(screen->isBusy);
}

TEST_F(SettingSceneDownloadsTest, TheEnglishInterfaceFallsBackTo27AndOtherAnswersDoNothing) {
    external.writeTranslationSurahs(41, 1, 114);
    state->translation = 41;
    // The language has to be chosen before the deletion, since it decides the fallback: 27 for 0,
    // the English interface.
    state->language = 0;
    SettingScene* screen = openPanel(false);
    const int row41 = translationRow(41);
    auto* item = static_cast<DownloadItem*>(screen->itemForIndex(screen->downloadList, static_cast<unsigned>(row41)));
    tap(screen, item->Button_delete);
    // Answer 0 means no. The files stay, and the test taps delete again before going on.
    screen->dialogClosed(SettingScene::kDeleteDialogId, 0);
    EXPECT_TRUE(external.has(ExternalFolder::translationName(41, 1))) << "no";
    tap(screen, item->Button_delete);
    // A yes from a dialog with another id must not count as consent to delete.
    screen->dialogClosed(7, 1);
    EXPECT_TRUE(external.has(ExternalFolder::translationName(41, 1))) << "another dialog";
    // There is no new tap before this answer, so the pending deletion has to survive the closing
    // of the unrelated dialog.
    screen->dialogClosed(SettingScene::kDeleteDialogId, 1);
    EXPECT_FALSE(external.has(ExternalFolder::translationName(41, 1)));
    EXPECT_EQ(state->translation, 27);
}

TEST_F(SettingSceneDownloadsTest, StatusBarFollowsTheDownloaderAndCancelAsksFirst) {
    SettingScene* screen = openPanel(true);
    ZRK_Downloader* downloader = ZRK_Downloader::getInstance();
    ASSERT_EQ(downloader->delegate, screen);
    // The test calls the delegate methods itself, in place of the downloader, so no real download
    // runs.
    screen->downloadStart();
    EXPECT_TRUE(screen->Button_Status->isVisible());
    screen->downloadStatusChange("Mengunduh Al-Ikhlas ayat 2");
    EXPECT_EQ(label(screen->Label_Title), "Mengunduh Al-Ikhlas ayat 2");
    // Set by hand to stand for a job in progress, so that a cancellation has a state to change.
    downloader->state = ZRK_DownloaderService::kRecitationRange;
    tap(screen, screen->Button_cancel);
    EXPECT_EQ(downloader->state, ZRK_DownloaderService::kRecitationRange) << "asks before cancelling";
    screen->dialogClosed(SettingScene::kCancelDialogId, 1);
    EXPECT_EQ(downloader->state, ZRK_DownloaderService::kIdle);
    EXPECT_FALSE(screen->Button_Status->isVisible());
    // Shows the bar again, so that hiding it can be put down to the error and not to the earlier
    // cancellation.
    screen->downloadStart();
    screen->downloadError("Please check your internet connection.");
    EXPECT_FALSE(screen->Button_Status->isVisible());
}

TEST_F(SettingSceneDownloadsTest, MissingHostMethodsAreSkipped) {
    // Takes back the answers given in SetUp, and does so before the panel opens so that the first
    // use already finds the methods absent.
    environment.host.markAbsent(host_classes::kHostActivity, "getDownloadTask", host_classes::kReturnsString);
    environment.host.markAbsent(host_classes::kHostActivity, "startDownload", host_classes::kTakesString);
    SettingScene* screen = openPanel(true);
    ASSERT_FALSE(rows(screen).empty());
    tap(screen, rows(screen).front()->Button_Download);
    // Leaves time for a poll as well. The row must not be marked as downloading when its job could
    // not be handed over.
    frames(100);
    EXPECT_TRUE(environment.host.callsTo("startDownload").empty());
    EXPECT_FALSE(rows(screen).front()->entity->isDownloading);
}

}  // namespace
