/*
 * Builds one row per reciter and per translation, serves them to the panel's list view, and turns
 * taps on them into host downloads, deletions and audio checks. Nearly every step picks its rows
 * and its casts by isRecitationList, so that flag has to agree with the rows on show. A download
 * tap starts a poll that asks the host for its running job, recounts the visible rows and
 * unschedules itself once the poll reports an end. Deleting and cancelling first ask through a
 * dialog, whose answer comes back to downloadDialogClosed. Downloader events only drive the status
 * bar and its toasts.
 */
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/i18n.h"
#include "qurandata/QuranTables.h"
#include "reading/DownloadTask2.h"
#include "settings/DownloadEntity.h"
#include "settings/DownloadItem.h"
#include "settings/DownloadJobText.h"
#include "settings/SettingScene.h"
#include "settings/ZRK_Downloader.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>

namespace {

// Scheduling and unscheduling share this key, so both the end of the poll and closing the panel
// stop the same callback.
constexpr const char* kPollKey = "SettingScene.updateFileCount";
constexpr float kRecitationToastSeconds = 1.0f;
// As long as the recitation toast: the shorter one could not be read.
constexpr float kTranslationToastSeconds = 1.0f;
constexpr float kErrorToastSeconds = 2.0f;
// The list runs from just under the panel's header down to just over the status bar (70 high,
// centred 40 over the bottom), so no empty band is left between them.
constexpr float kListTop = 932;
// The status bar's upper edge lies at 40 + 70 / 2 = 75, so 85 leaves a gap of 10 above it.
constexpr float kListBottom = 85;
constexpr float kListLeft = 47;
constexpr float kListWidth = 520;

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

ZRK_Downloader* downloader() { return ZRK_Downloader::getInstance(); }

// The cast is unchecked: it holds only for rows of translationEntities, since a reciter row's
// record is a ReciterEntity.
TranslationEntity* translationOf(const DownloadEntity* row) { return static_cast<TranslationEntity*>(row->record); }

void toast(engine::Node* layer, float seconds, const std::string& message) {
    DialogUtils::getInstance()->showToast(layer, seconds, GlobalVariables::getInstance()->toastFont, message, 1.0f);
}

}  // namespace

// Needs rootNode, under which the panel is looked up. Rows are appended without clearing the
// vectors first, so building again calls for releaseDownloadLists before it.
void SettingScene::buildDownloadLists() {
    downloader()->delegate = this;
    downloadList = ZRK_ListView::create();
    // On a tall screen the list grows down by what the screen has over the design height.
    GlobalVariables* state = GlobalVariables::getInstance();
    // With an extra of 176 the list is 847 + 176 = 1023 high and starts at 85 - 176 = -91, so its
    // top edge stays at 932.
    const float extra = state->isTallScreen ? state->adjustedSize.height - state->designSize.height : 0;
    downloadList->setClippingRegion(engine::Rect(0, 0, kListWidth, kListTop - kListBottom + extra));
    downloadList->setPosition(kListLeft, kListBottom - extra);
    if (extra > 0) {
        fitDownloadPanel(extra);
    }
    downloadList->setDataSource(this);
    // The rows' own buttons report taps through downloadButtonTapped, so the list needs no
    // delegate.
    downloadList->setDelegate(nullptr);
    if (engine::Node* panel = engine::seekNodeByPath(rootNode, "Panel_pelafal/Panel_setting/Panel_59")) {
        panel->addChild(downloadList);
    }
    const QuranTables& tables = QuranTables::shared();
    for (size_t i = 0; i < tables.reciterList.size(); ++i) {
        ReciterEntity* reciter = tables.reciterList.at(i);
        reciter->downloadedCount = downloader()->reciterTotalAyyahDownloaded(reciter->folder.c_str());
        // The row's id is its position in the table, by which updateFileCount finds the reciter
        // again. The folder goes in as the description, which is what a deletion later hands to
        // removeReciter.
        reciterEntities.push_back(new DownloadEntity(static_cast<int>(i), reciter->name, reciter->folder,
                                                     download_list::isComplete(reciter->downloadedCount, true),
                                                     reciter));
    }
    for (size_t i = 0; i < tables.translationList.size(); ++i) {
        TranslationEntity* translation = tables.translationList.at(i);
        translation->downloadedCount = downloader()->translationTotalSurahDownloaded(translation->id);
        // Here too the id is only the table position; calls to the downloader and the host use the
        // translation's own id, reached through translationOf.
        auto* row = new DownloadEntity(static_cast<int>(i), translation->title, translation->title,
                                       download_list::isComplete(translation->downloadedCount, false), translation);
        row->isDownloading = downloader()->isDownloadingThisTranslation(translation->id);
        translationEntities.push_back(row);
    }
}

// The panel's background reaches the bottom of a tall screen, and the status bar sits there too.
void SettingScene::fitDownloadPanel(float extra) {
    if (engine::Node* panel = engine::seekNodeByPath(rootNode, "Panel_pelafal/Panel_setting")) {
        const engine::Size size = panel->getContentSize();
        panel->setContentSize(engine::Size(size.width, size.height + extra));
        panel->setPositionY(panel->getPositionY() - extra);
        // The panel has just moved down by extra, and its children move with it; raising each by
        // the same amount keeps header and contents where they were on screen.
        for (engine::Node* child : panel->getChildren()) {
            child->setPositionY(child->getPositionY() + extra);
        }
    }
    if (Button_Status != nullptr) {
        Button_Status->setPositionY(Button_Status->getPositionY() - extra);
    }
}

void SettingScene::releaseDownloadLists() {
    // Clears the delegate only while it is still this scene, so a listener registered since then
    // is kept.
    if (ZRK_Downloader::getInstance()->delegate == this) {
        ZRK_Downloader::getInstance()->delegate = nullptr;
    }
    for (auto* list : {&reciterEntities, &translationEntities}) {
        for (DownloadEntity* row : *list) {
            // Gives up the reference held since the row was created with new. The records belong
            // to the shared tables and are left alone.
            row->release();
        }
        list->clear();
    }
}

void SettingScene::openDownloadList() {
    // The running job is marked on the rows before the list is recreated, so the new items are
    // built from up-to-date rows.
    updateDownloadingStatus(isRecitationList);
    if (downloadList != nullptr) {
        downloadList->recreateListViewData();
    }
}

// Ends only the following of a download; the host's job itself is not cancelled and is picked up
// again by openDownloadList.
void SettingScene::closeDownloadList() {
    unschedule(kPollKey);
    poll.stop();
}

// Chooses between the vectors as itemForIndex does; after isRecitationList changes, the list has
// to be recreated or its items belong to the other vector.
int SettingScene::numberOfItems(ZRK_ListView* /*list*/) {
    return static_cast<int>(isRecitationList ? reciterEntities.size() : translationEntities.size());
}

// Recounts the files through the downloader and stores the number in the shared record as well as
// in the row's text. The flag must match the row because it decides the cast of record. Completion
// is not updated here; updateFileCount does that from the stored count.
void SettingScene::refreshRow(DownloadEntity* row, bool recitation) {
    int count = 0;
    if (recitation) {
        auto* reciter = static_cast<ReciterEntity*>(row->record);
        count = downloader()->reciterTotalAyyahDownloaded(reciter->folder.c_str());
        reciter->downloadedCount = count;
    } else {
        TranslationEntity* translation = translationOf(row);
        count = downloader()->translationTotalSurahDownloaded(translation->id);
        translation->downloadedCount = count;
    }
    row->statusText =
        download_list::statusText(count, recitation, text("from"), text(recitation ? "ayyahs2" : "surahs"));
}

ZRK_ListViewItem* SettingScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    const std::vector<DownloadEntity*>& rows = isRecitationList ? reciterEntities : translationEntities;
    if (rows.empty() || index >= rows.size()) {
        return nullptr;
    }
    DownloadEntity* row = rows[index];
    refreshRow(row, isRecitationList);
    // The cast also gives null when there is no node to reuse, and then a new item is made.
    auto* item = dynamic_cast<DownloadItem*>(list->getReuseNode());
    if (item == nullptr) {
        item = engine::autoreleased(new DownloadItem(this));
    }
    item->setEntity(row);
    return item;
}

void SettingScene::doDownload(DownloadEntity* entity) {
    // The host gets a reciter as its table position but a translation as its own id.
    const int index = isRecitationList ? entity->id : translationOf(entity)->id;
    const std::string job = download_list::wholeQuranJob(isRecitationList, index)->getStringJson();
    engine::log(" === SENDING DOWNLOAD %s", job.c_str());
    engine::callStaticVoid(host_classes::kHostActivity, "startDownload", host_classes::kTakesString, job);
}

void SettingScene::updateDownloadingStatus(bool recitation) {
    DownloadTask2* job = nullptr;
    // Without this host method the rows keep their marks and the job counts as not reported.
    if (engine::HostBridge::getInstance().hasStaticMethod(host_classes::kHostActivity, "getDownloadTask",
                                                          host_classes::kReturnsString)) {
        const std::string running =
            engine::callStaticString(host_classes::kHostActivity, "getDownloadTask", host_classes::kReturnsString);
        engine::log("===== updateDownloadingStatus %s", running.c_str());
        job = download_job::createFromJson(running);
        // The ids run parallel to translationEntities, entry for entry.
        std::vector<int> ids;
        for (const DownloadEntity* row : translationEntities) {
            ids.push_back(translationOf(row)->id);
        }
        download_list::markRunningJob(job, recitation, reciterEntities, translationEntities, ids);
        if (downloadList != nullptr) {
            for (ZRK_ListViewItem* visible : downloadList->getVisibleItems()) {
                if (auto* item = dynamic_cast<DownloadItem*>(visible)) {
                    item->showDownloading();
                }
            }
        }
    }
    statusRefreshed = true;
    // updateFileCount reads this straight after the call to tell the poll whether the host still
    // named a job.
    lastJobReported_ = job != nullptr;
    engine::log("== FINISH updateDownloadingStatus =====");
}

void SettingScene::updateFileCount(float dt) {
    // Called every frame, but the host query and the file counts run only on frames the poll lets
    // through.
    if (!poll.tick(dt)) {
        return;
    }
    engine::log(" == MASUK SINI");
    // Every poll asks for the job, so the poll can tell when the host's job has come and gone.
    updateDownloadingStatus(isRecitationList);
    if (downloadList != nullptr) {
        for (ZRK_ListViewItem* visible : downloadList->getVisibleItems()) {
            auto* item = dynamic_cast<DownloadItem*>(visible);
            if (item == nullptr || item->entity == nullptr) {
                continue;
            }
            DownloadEntity* row = item->entity;
            if (isRecitationList) {
                // Points the row at the table's current reciter before refreshRow casts and reads
                // the record.
                row->record = QuranTables::shared().reciterList.at(static_cast<size_t>(row->id));
            }
            refreshRow(row, isRecitationList);
            const auto* reciter = isRecitationList ? static_cast<ReciterEntity*>(row->record) : nullptr;
            // Uses the count that refreshRow has just stored, so this has to come after it.
            row->isComplete = download_list::isComplete(
                reciter != nullptr ? reciter->downloadedCount : translationOf(row)->downloadedCount, isRecitationList);
            if (item->Label_Deskripsi != nullptr) {
                item->Label_Deskripsi->setString(row->statusText);
            }
        }
    }
    // A preference that was never written reads as still downloading.
    const bool hostDownloading = engine::PreferenceStore::getInstance().getBool("IsDownloading", true);
    if (!poll.afterPoll(lastJobReported_, hostDownloading)) {
        unschedule(kPollKey);
    }
}

// Does nothing for translations; the id passed on is the reciter's table position.
void SettingScene::checkAudio(int id) {
    if (!isRecitationList) {
        return;
    }
    engine::log("===== START checkAudio %d", id);
    engine::callStaticVoid(host_classes::kHostActivity, "checkAudio", host_classes::kTakesInt, id);
    engine::log("===== Finish checkAudio");
}

bool SettingScene::downloadButtonTapped(engine::Ref* sender) {
    if (sender == Button_cancel) {
        DialogUtils::getInstance()->showDialog(this, kCancelDialogId, text("warning"), text("canceltransmsg"), true,
                                               true, false, this);
        return true;
    }
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    auto* entity = widget == nullptr ? nullptr : static_cast<DownloadEntity*>(widget->getUserData());
    const std::vector<DownloadEntity*>& rows = isRecitationList ? reciterEntities : translationEntities;
    // The user data is an untyped pointer, so it is only compared with the current rows before
    // anything is read through it. Other widgets, and rows of the list not on show, return false.
    if (entity == nullptr || std::find(rows.begin(), rows.end(), entity) == rows.end()) {
        return false;
    }
    switch (widget->getTag()) {
        case DownloadItem::kTagDownload:
            engine::log("DOWNLOAD %s", entity->name.c_str());
            doDownload(entity);
            statusRefreshed = false;
            poll.start();
            schedule([this](float dt) { updateFileCount(dt); }, kPollKey);
            break;
        case DownloadItem::kTagDelete:
            // The dialog answers with just an id and a result, so the row is remembered here until
            // then.
            pendingDelete = entity;
            DialogUtils::getInstance()->showDialog(this, kDeleteDialogId, text("warning"),
                                                   text(isRecitationList ? "qori_del_msg" : "trans_del_msg"), true,
                                                   true, false, this);
            break;
        case DownloadItem::kTagCheck:
            checkAudio(entity->id);
            break;
        default:
            break;
    }
    return true;
}

// Returns true for both of its dialogs whatever the answer, and acts only on result 1.
bool SettingScene::downloadDialogClosed(int dialogId, int result) {
    if (dialogId == kCancelDialogId) {
        if (result == 1) {
            downloader()->cancelDownload();
        }
        return true;
    }
    if (dialogId != kDeleteDialogId) {
        return false;
    }
    if (result == 1 && pendingDelete != nullptr) {
        if (isRecitationList) {
            downloader()->removeReciter(pendingDelete->description.c_str());
            toast(this, kRecitationToastSeconds, text("deleterecitmsg"));
        } else {
            const int id = translationOf(pendingDelete)->id;
            downloader()->removeTranslation(id);
            GlobalVariables* state = GlobalVariables::getInstance();
            // Deleting the translation in use switches to 103 for language 1 and to 27 otherwise,
            // and saves at once; deleting another one leaves the choice alone.
            if (id == state->translation) {
                state->translation = state->language == 1 ? 103 : 27;
                state->saveSetting(true);
            }
            toast(this, kTranslationToastSeconds, text("deletetransmsg"));
        }
        if (downloadList != nullptr) {
            downloadList->invalidate();
        }
    }
    // Cleared after a refusal too, so a later answer cannot act on an old row.
    pendingDelete = nullptr;
    return true;
}

// The status bar shows from here until an error, a cancellation or a finish hides it.
void SettingScene::downloadStart() {
    if (Button_Status != nullptr) Button_Status->setVisible(true);
}

void SettingScene::downloadStatusChange(std::string status) {
    if (Label_Title != nullptr) Label_Title->setString(status);
}

void SettingScene::downloadError(std::string message) {
    toast(this, kErrorToastSeconds, message);
    if (Button_Status != nullptr) Button_Status->setVisible(false);
}

void SettingScene::downloadCanceled() {
    if (Button_Status != nullptr) Button_Status->setVisible(false);
}

void SettingScene::downloadFinish(int /*kind*/) {
    if (Button_Status != nullptr) Button_Status->setVisible(false);
}
