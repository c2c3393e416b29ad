/*
 * Routes the answers of the scene's pickers and dialogs, sends download jobs to the host as JSON,
 * and reacts when a download starts, fails, is cancelled or ends. A yes in a download dialog must
 * pass the storage check before doDownload or doDownloadTranslasi builds a job from the pending
 * members. A recitation job also raises awaitingRecitationDownload_, which playDownloadedRange
 * lowers again, so the first finish report starts playback and a second one for the same job does
 * nothing. The error, cancel and finish handlers set the downloader service back to idle.
 */
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ZRK_DownloaderService.h"
#include "core/i18n.h"
#include "reading/DownloadTask2.h"
#include "reading/ReadScene.h"
#include "reading/RecitationRules.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr int kYes = 1;
constexpr int kNo = 2;
constexpr int kTranslationJob = 3;
constexpr float kConnectFailSeconds = 1.5f;

void setIdle() {
    if (ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared())
        downloads->state = ZRK_DownloaderService::kIdle;
}

void sendJob(const DownloadTask2& job) {
    engine::callStaticVoid(host_classes::kHostActivity, "startDownload", host_classes::kTakesString,
                           job.getStringJson());
}

// Storage first: without it the permission is asked for and nothing is sent.
bool storageAllowed() {
    // The permission is reloaded before the flag is read, because the user may have changed it
    // since the last check.
    GlobalVariables* g = GlobalVariables::getInstance();
    g->reLoadPermission();
    if (!g->isStorageAllow) Functions::requestPermission(0);
    return g->isStorageAllow;
}

}  // namespace

void ReadScene::dialogListViewItemChoosed(DialogListView* picker, int index) {
    // A null picker becomes -1 here, so dialogId is not read through a null pointer.
    switch (picker != nullptr ? picker->dialogId : -1) {
        case kPickerTranslation:
            chooseTranslation(index);
            break;
        case kPickerReciter:
            chooseReciter(index);
            break;
        case kPickerRangeStart:
            chooseRangeSurah(true, index);
            break;
        case kPickerRangeEnd:
            chooseRangeSurah(false, index);
            break;
        default:
            break;
    }
}

void ReadScene::dialogClosed(int dialogId, int result) {
    if (dialogId == kDialogDownloadTranslation && result == kYes) {
        if (storageAllowed()) doDownloadTranslasi(pendingTranslationId);
    } else if (dialogId == kDialogDownloadRecitation && result == kYes) {
        if (storageAllowed()) doDownload();
    } else if (dialogId == kDialogDownloadRecitation && result == kNo) {
        // Declining returns the button to tag 0 and clears the pause flag, so the next tap in
        // doPlayPaused starts a range instead of resuming one.
        if (audioPlayButton != nullptr) {
            audioPlayButton->loadTextureNormal("button_audio_play.png", engine::ui::TextureResType::PLIST);
            audioPlayButton->setTag(0);
        }
        isAudioPaused = false;
    } else if (dialogId == kDialogNotificationsOff && result == kYes) {
        engine::callStaticVoid(host_classes::kHostActivity, "goToNotification", host_classes::kNoArguments);
    } else if (dialogId == kDialogCancelDownload && result == kYes) {
        if (ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared()) downloads->cancelDownload();
    }
    isDialogShown = false;
}

// The job spans 1:1 to 114:6, the whole Quran. For this task mode reciterIndex carries the
// translation id, not a reciter.
void ReadScene::doDownloadTranslasi(int translationId) {
    DownloadTask2 job;
    job.surahAsal = 1;
    job.ayyahAsal = 1;
    job.surahAkhir = 114;
    job.ayyahAkhir = 6;
    job.taskMode = kTranslationJob;
    job.reciterIndex = translationId;
    sendJob(job);
}

void ReadScene::doDownload() {
    DownloadTask2 job;
    job.surahAsal = pendingFromSurah;
    job.ayyahAsal = pendingFromAyah;
    job.surahAkhir = pendingToSurah;
    job.ayyahAkhir = pendingToAyah;
    // Recitation files whatever the reading mode: 3 would name a translation job.
    job.taskMode = 0;
    job.reciterIndex = GlobalVariables::getInstance()->selectedReciter;
    // Raised before the job is sent, so a finish report that comes in during the call already
    // finds it set.
    awaitingRecitationDownload_ = true;
    sendJob(job);
}

void ReadScene::downloadStart() { playAnimation(17); }

void ReadScene::downloadStatusChange(std::string text) {
    if (downloadMessageLabel != nullptr) downloadMessageLabel->setString(text);
}

void ReadScene::downloadError(std::string /*message*/) {
    setIdle();
    awaitingRecitationDownload_ = false;
    showToastText(i18n::getInstance()->getString("connect_fail"), kConnectFailSeconds);
    playAnimation(18);
}

void ReadScene::downloadCanceled() {
    setIdle();
    awaitingRecitationDownload_ = false;
    playAnimation(18);
}

void ReadScene::downloadFinish(int kind) {
    setIdle();
    playAnimation(18);
    if (kind == ZRK_DownloaderService::kTranslation) {
        showTranslationChosen(pendingTranslationId);
    } else {
        playDownloadedRange();
    }
}

void ReadScene::downloadFinishFromJava(const std::string& text) {
    // The reported range is only checked, not played: a report naming surah 115 is logged and
    // dropped, while a good one starts the pending range.
    const DownloadTask2 job(text);
    if (!job.valid || job.taskMode == kTranslationJob || contentAyat.empty()) return;
    if (!recitation_rules::isQuranRange(job.surahAsal, job.ayyahAsal, job.surahAkhir, job.ayyahAkhir)) {
        engine::logText("ReadScene: download report outside the Quran, dropped: " + text);
        return;
    }
    playDownloadedRange();
}

void ReadScene::playDownloadedRange() {
    // Lowered before anything else can return, so each raised flag leads to one playback at most,
    // even if the pending range then fails the check.
    if (!awaitingRecitationDownload_) return;
    awaitingRecitationDownload_ = false;
    if (!recitation_rules::isQuranRange(pendingFromSurah, pendingFromAyah, pendingToSurah, pendingToAyah)) return;
    doPlayVerese(pendingFromSurah, pendingFromAyah, pendingToSurah, pendingToAyah);
}
