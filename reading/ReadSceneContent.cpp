/*
 * Loads the ayat that the reading screen shows and keeps its lists, titles, selection and
 * recitation in step with them. Stepping and jumping change the position in GlobalVariables or the
 * current task, then call reloadContent, which schedules threadGenerateContent; that builds the
 * ayat in generateForMode, swaps them in and fills the visible list. Changes of mushaf or
 * translation rebuild at once, without the delay. Several pointers borrow ayat from contentAyat,
 * so new content must go in through replaceContent, which moves or clears them.
 */
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/TaskEntity.h"
#include "core/ZRK_DownloaderService.h"
#include "core/i18n.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/AudioTask.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/NodePageAction.h"
#include "reading/PageNode.h"
#include "reading/ReadScene.h"
#include "reading/ReadingContentRules.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>

namespace {

// Seconds that reloadContent's spinner is up before the content is built.
constexpr float kContentDelay = 0.1f;
constexpr float kNextDayToastSeconds = 1.5f;
constexpr const char* kHostGlobals = "HostGlobals";
constexpr const char* kReturnsBool = "()Z";

// In these two modes the range comes from currentTask, not from the current surah or page.
bool isTaskMode(int mode) { return mode == 2 || mode == 3; }

}  // namespace

void ReadScene::releaseContent() {
    GlobalVariables* g = GlobalVariables::getInstance();
    // Borrowed pointers into the content go with it; the shared record is held until its screen closes.
    for (NewAyat* ayah : contentAyat) {
        if (g->visitLastReadAyah == ayah) g->visitLastReadAyah = nullptr;
        if (g->shareAyah == ayah && sharedAyah_.get() != ayah) g->shareAyah = nullptr;
        if (selectedAyah == ayah) selectedAyah = nullptr;
        if (pendingTapAyah == ayah) pendingTapAyah = nullptr;
    }
    contentAyat.clear();
}

void ReadScene::replaceContent(AyatList fresh) {
    GlobalVariables* g = GlobalVariables::getInstance();
    // The borrowed pointers follow their ayah into the new content, or are cleared.
    const auto positionOf = [](const NewAyat* ayah) {
        return ayah != nullptr ? AyahPosition{ayah->surah, ayah->ayah} : AyahPosition{};
    };
    // Positions are copied as numbers before the release, since the old ayat may be gone
    // afterwards. A null pointer gives surah 0, which find turns back into null.
    const AyahPosition selected = positionOf(selectedAyah);
    const AyahPosition lastRead = positionOf(g->visitLastReadAyah);
    const bool shareHeld = g->shareAyah != nullptr && g->shareAyah == sharedAyah_.get();
    const AyahPosition shared = shareHeld ? AyahPosition{} : positionOf(g->shareAyah);
    // Only a shared ayah that came from the old content is looked up again. One held by
    // sharedAyah_, or one from elsewhere, keeps its pointer.
    const bool shareInContent = !shareHeld && contentAyat.contains(g->shareAyah);
    releaseContent();
    contentAyat = std::move(fresh);
    const auto find = [this](AyahPosition position) -> NewAyat* {
        if (position.surah == 0) return nullptr;
        const int index = reading_content::indexOf(contentAyat, position);
        return index >= 0 ? contentAyat[static_cast<size_t>(index)] : nullptr;
    };
    selectedAyah = find(selected);
    g->visitLastReadAyah = find(lastRead);
    if (shareInContent) g->shareAyah = find(shared);
}

// Returns the new list without installing it, but has side effects: it can change pageIndex,
// readingMode, showTaskNavigation and the visibility of the step buttons. It only ever turns
// showTaskNavigation off, so callers set it to true first.
AyatList ReadScene::generateForMode() {
    GlobalVariables* g = GlobalVariables::getInstance();
    QuranGenerator* generator = QuranGenerator::getInstance();
    const bool pageView = g->view_mode == 1;
    switch (g->readingMode) {
        case 0:
            if (!pageView) return generator->generateSurah(g->currentSurah);
            // Page view has no surah mode: the current ayah's page is looked up and readingMode
            // becomes 1, so later steps go page by page.
            g->pageIndex = generator->getSurahPageIndex(g->currentSurah, g->currentAyah);
            g->readingMode = 1;
            return generator->generateSurahByPage(g->pageIndex);
        case 1:
            // Outside 1 to 603 the index is worked out from the current surah and ayah. Index 0,
            // the first page, takes this route too, so the current position has to be updated
            // along with pageIndex.
            if (g->pageIndex < 1 || g->pageIndex > 603) {
                g->pageIndex = generator->getSurahPageIndex(g->currentSurah, g->currentAyah);
            }
            return generator->generateSurahByPage(g->pageIndex);
        case 2:
        case 3: {
            TaskEntity* task = g->currentTask;
            // Without a task, the content already loaded is returned.
            if (task == nullptr) break;
            if (!pageView) {
                // A stored range past its surah's end reads up to that end; the stored task stays as it is.
                const QuranTables& tables = QuranTables::shared();
                // For example, a start at 2:300 is read as 2:286. The inner max keeps the upper
                // bound at 1 or more, because std::clamp is undefined when its upper bound is
                // below the lower one. A negative toAyah passes through unchanged.
                const TaskEntity readable(
                    task->taskType, task->fromSurah,
                    std::clamp(task->fromAyah, 1, std::max(1, tables.ayahCount(task->fromSurah))), task->toSurah,
                    task->toAyah < 0 ? task->toAyah : std::min(task->toAyah, tables.ayahCount(task->toSurah)),
                    task->finish, task->taskKey, task->dayNumber, task->groupId);
                return generator->generateSurahByTaskEntity(&readable);
            }
            // The page is derived from the task each time, so a pageIndex set by a caller does not
            // survive here; nextPage and previousPage therefore record their step in the task as
            // well.
            const AyahPosition start = reading_content::taskOpeningPosition(*task);
            g->pageIndex = generator->getSurahPageIndex(start.surah, start.ayah);
            AyatList page = generator->generateSurahByPage(g->pageIndex);
            // Done before the test below, which compares the first and last ayah left on the page
            // with the two ends of the task.
            reading_content::keepInsideTask(page, *task);
            // Left out for mode 3, where the next button can still lead to another day, and for
            // the doa screen, where the buttons step through its entries.
            if (g->readingMode == 2 && g->callerScreen != "screen_doa" && !page.empty()) {
                const NewAyat* first = page.front();
                const NewAyat* last = page.back();
                // The whole range on one page: there is nowhere to step to.
                if (first->surah == task->fromSurah && first->ayah == task->fromAyah && last->surah == task->toSurah &&
                    last->ayah == task->toAyah) {
                    showTaskNavigation = false;
                }
            }
            for (engine::ui::Button* button :
                 {surahNextButton, surahPrevButton, audioSurahNextButton, audioSurahPrevButton}) {
                if (button != nullptr) button->setVisible(showTaskNavigation);
            }
            return page;
        }
        default:
            break;
    }
    // The content stays as it was.
    return AyatList(contentAyat);
}

// A scheduled callback, not a separate thread: it is called repeatedly until the delay has passed,
// does the whole load in one call and unschedules itself. The new content must be in place before
// the titles, lists, reciter rows and recitation check, as they all read contentAyat.
void ReadScene::threadGenerateContent(float dt) {
    if (isContentReady) return;
    generateTimer += dt;
    // Generation blocks the tick it runs in, so the spinner can only be drawn during this wait.
    if (generateTimer < kContentDelay) return;
    showTaskNavigation = true;
    isPageChanging = false;
    showSpinner(false);
    unschedule("threadGenerateContent");
    replaceContent(generateForMode());
    if (!contentAyat.empty()) showTitles(contentAyat.front());
    fillListsAndSelect();
    buildReciterChoices();
    if (ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared()) downloads->delegate = this;
    isContentReady = true;
    if (contentAyat.empty())
        engine::log("ReadScene: no content for surah %d", GlobalVariables::getInstance()->currentSurah);
    if (audioDisablePanel != nullptr && !audioDisablePanel->isVisible()) setAudioStatus();
    checkPlayingRecitation();
}

void ReadScene::showTitles(const NewAyat* ayah) {
    GlobalVariables* g = GlobalVariables::getInstance();
    const QuranTables& tables = QuranTables::shared();
    // A null ayah or an unknown surah leaves the labels as they are.
    if (ayah == nullptr || !tables.surahMap.contains(ayah->surah)) return;
    const SurahEntity& surah = *tables.surahMap.at(ayah->surah);
    const std::string title = reading_content::titleText(surah, g->readingMode == 1, g->pageIndex);
    const std::string detail = reading_content::detailText(surah);
    for (engine::ui::TextWidget* label : {surahNameLabel, audioSurahNameLabel}) {
        if (label != nullptr) label->setString(title);
    }
    for (engine::ui::TextWidget* label : {surahDetailLabel, audioSurahDetailLabel}) {
        if (label != nullptr) label->setString(detail);
    }
}

void ReadScene::resetSurahName() { showTitles(selectedAyah); }

// Refills the visible list and then picks the selection by mode: the current ayah in surah mode
// and page view, the last read position in a task, and otherwise the first ayah.
void ReadScene::fillListsAndSelect() {
    GlobalVariables* g = GlobalVariables::getInstance();
    const bool pageView = g->view_mode == 1;
    if (pageView) {
        ayahList->setVisible(false);
        pageList->setVisible(true);
        pageList->recreateListViewData();
    } else {
        ayahList->recreateListViewData();
        ayahList->setVisible(true);
        pageList->setVisible(false);
    }
    dataSource->selectedIndex = 0;
    // Nothing can be selected, so the pointer and the index are both reset; the code below relies
    // on at least one ayah.
    if (contentAyat.empty()) {
        selectedAyah = nullptr;
        dataSource->selectedIndex = -1;
        return;
    }
    const int current = reading_content::indexOf(contentAyat, {g->currentSurah, g->currentAyah});
    // Position 1:1 needs no jump, as its row is already the first.
    const bool firstOfQuran = g->currentSurah == 1 && g->currentAyah == 1;
    // Clamps first, so ayah 0, giving index -1, selects row 0, and a number past the end selects
    // the last row.
    const auto selectRow = [this](int index) {
        const int count = static_cast<int>(contentAyat.size());
        index = std::clamp(index, 0, count - 1);
        // Set first, so the row the list makes for it shows the selection.
        dataSource->selectedIndex = index;
        selectedAyah = contentAyat[static_cast<size_t>(index)];
        ayahList->jumpToIndex(index);
    };
    if (pageView) {
        selectedAyah = contentAyat.front();
        if (!firstOfQuran && current >= 0) selectInPageView(current);
        unlockTranslation();
    } else if (g->readingMode == 0) {
        // The ayah number gives a first guess, ayah 5 being row 4. If the current ayah is found in
        // the content, its real index then replaces the guess.
        selectRow(g->currentAyah - 1);
        if (!firstOfQuran && current >= 0) selectRow(current);
    } else if (isTaskMode(g->readingMode) && g->currentTask != nullptr) {
        const int last = reading_content::indexOf(contentAyat, {g->currentTask->lastSurah, g->currentTask->lastAyah});
        if (last >= 0) {
            selectRow(last);
        } else {
            // An unset or stale position opens at the task's first ayah.
            selectRow(0);
        }
    } else {
        // Page mode in the ayah list keeps no selection into the old content.
        selectedAyah = contentAyat.front();
    }
}

// The index must be valid for contentAyat, and the page list must already be filled, because the
// scroll position is read from its first visible row. Without such a row only the selection is
// set.
void ReadScene::selectInPageView(int index) {
    selectedAyah = contentAyat[static_cast<size_t>(index)];
    dataSource->selectedIndex = index;
    const auto& rows = pageList->getVisibleItems();
    auto* row = rows.empty() ? nullptr : dynamic_cast<ArabicReadPageNode*>(rows.front());
    if (row == nullptr) return;
    // Must come before the position is read: pageNode's selectedAyat is the node measured below.
    row->setSelectedAyat(selectedAyah);
    if (row->pageNode == nullptr || row->pageNode->selectedAyat == nullptr) return;
    // The list scrolls so that the selected ayah's line comes near the top.
    const float rowTop = row->convertToWorldSpace(engine::Vec2::ZERO).y;
    const float ayahTop = row->pageNode->selectedAyat->convertToWorldSpace(engine::Vec2::ZERO).y;
    // World y grows upwards, so an ayah lower on the page has the smaller value: a row at 1000 and
    // an ayah at 700 scroll by 300. A negative distance becomes 0.
    pageList->scrollToY(std::max(0.0f, rowTop - ayahTop));
}

// Returns at once when rows exist. A row's id is the reciter's index in reciterList, the same
// index used for the file check, so the two must stay aligned.
void ReadScene::buildReciterChoices() {
    if (!reciterChoices.empty()) return;
    ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared();
    const auto& reciters = QuranTables::shared().reciterList;
    for (size_t i = 0; i < reciters.size(); ++i) {
        const bool present =
            downloads != nullptr && downloads->checkReciterFileAvailable(static_cast<int>(i), contentAyat.items());
        // Each row shows whether the reciter's files of these ayat are on the device.
        DialogListViewEntity* row =
            DialogListViewEntity::create(static_cast<int>(i), reciters[i]->name, present, false);
        row->payload = reciters[i];
        // Keeps the row alive past this call, as the dialog uses it later.
        row->retain();
        reciterChoices.push_back(row);
    }
}

// Stops a recitation that does not belong to the loaded ayat. Only surahs are compared: with
// content from surah 2 to 3, playing surah 3 goes on and surah 5 is stopped. An invalid task
// counts as surah 0 and is stopped too.
void ReadScene::checkPlayingRecitation() {
    if (!engine::callStaticBool(kHostGlobals, "isAudioPlaying", kReturnsBool)) return;
    const AudioTask playing(engine::callStaticString(kHostGlobals, "getAudioTask", host_classes::kReturnsString));
    const int surah = playing.valid ? playing.currentSurah : 0;
    const bool shown = !contentAyat.empty() && surah >= 1 && surah <= 114 && surah >= contentAyat.front()->surah &&
                       surah <= contentAyat.back()->surah;
    if (!shown) doStop();
}

// Starts a fresh load after the position has been changed. Pass true for a page step, so that
// buttonCallback ignores taps until the load has run.
void ReadScene::reloadContent(bool pageChanging) {
    // Also drops a load that is still waiting, so several quick requests end in one build, using
    // the latest position.
    unscheduleAllCallbacks();
    isDoubleTapPending = false;
    if (pageChanging) isPageChanging = true;
    isContentReady = false;
    // threadGenerateContent adds up time in this field, so without the reset the delay would be
    // cut short.
    generateTimer = 0;
    showSpinner(true);
    schedule([this](float dt) { threadGenerateContent(dt); }, "threadGenerateContent");
}

void ReadScene::showToastText(const std::string& text, float seconds) {
    GlobalVariables* g = GlobalVariables::getInstance();
    DialogUtils::getInstance()->showToast(readingPanel != nullptr ? readingPanel : this, seconds, g->toastFont, text,
                                          1.0f);
}

// Moves the current task itself to the neighbouring doa: its range is overwritten in place, and
// the caller reloads afterwards. Returns false, with nothing moved, when there is no task or its
// group is empty.
bool ReadScene::stepDoa(bool forward) {
    GlobalVariables* g = GlobalVariables::getInstance();
    TaskEntity* task = g->currentTask;
    if (task == nullptr) return false;
    // The group is gathered on the first step only, and the starting index is found from the ayah
    // where the task begins.
    if (doaList.empty()) {
        const engine::RefVector<DoaEntity> catalogue = g->generateDoa();
        doaList = reading_content::doaGroup(catalogue, task->groupId);
        doaIndex = reading_content::doaIndexOf(doaList, {task->fromSurah, task->fromAyah});
    }
    if (doaList.empty()) return false;
    const int count = static_cast<int>(doaList.size());
    // Wraps at both ends. With 5 entries, forward from index 4 gives 0, and back from index 0
    // gives (0 + 4) % 5 = 4. Adding count keeps the remainder from going negative.
    doaIndex = forward ? (doaIndex + 1) % count : (doaIndex + count - 1) % count;
    const DoaEntity* entry = doaList[static_cast<size_t>(doaIndex)];
    g->currentSurah = entry->surah;
    g->currentAyah = entry->fromAyah;
    task->fromSurah = task->toSurah = entry->surah;
    task->fromAyah = entry->fromAyah;
    task->toAyah = entry->toAyah;
    task->dayNumber = doaIndex + 1;
    if (forward) {
        task->lastSurah = entry->surah;
        task->lastAyah = entry->fromAyah;
    }
    return true;
}

// Moves the page in mode 1 or the surah in mode 0. In the task modes it only reloads, because the
// caller has already moved the task.
void ReadScene::stepSurahOrPage(bool forward) {
    GlobalVariables* g = GlobalVariables::getInstance();
    if (g->readingMode == 1) {
        g->pageIndex =
            forward ? reading_content::nextPageIndex(g->pageIndex) : reading_content::previousPageIndex(g->pageIndex);
        // The current position follows the page, since other modes and the page lookup in
        // generateForMode start from it.
        const AyahPosition first = QuranTables::shared().pageList[static_cast<size_t>(g->pageIndex)]->start;
        g->currentSurah = first.surah;
        g->currentAyah = first.ayah;
        // Cleared so that replaceContent does not look for the old page's selection in the new
        // one.
        selectedAyah = nullptr;
    } else if (g->readingMode == 0) {
        g->currentSurah =
            forward ? reading_content::nextSurah(g->currentSurah) : reading_content::previousSurah(g->currentSurah);
        g->currentAyah = 1;
    }
    reloadContent(true);
}

// The doa screen steps to the next entry. A task steps by page in page view and by day in the ayah
// list. Anything else steps by surah or page. A refused step returns before the reload, so the
// screen stays as it is.
void ReadScene::nextPage() {
    GlobalVariables* g = GlobalVariables::getInstance();
    const QuranTables& tables = QuranTables::shared();
    const bool doa = g->callerScreen == "screen_doa";
    // Marks the current day as finished and opens the next one. It returns false, changing
    // nothing, when there is no further day.
    const auto nextDay = [g, this]() {
        TaskEntity* task = g->currentTask;
        TaskGroupEntity* group = g->currentTaskGroup;
        if (task == nullptr || group == nullptr || task->dayNumber < 0 ||
            static_cast<size_t>(task->dayNumber) >= group->entityList.size()) {
            return false;
        }
        task->finish = true;
        // dayNumber counts from 1 and the list from 0, so the number of the current day is the
        // index of the next: day 1 leads to entry 1, the second day.
        g->currentTask = group->entityList[static_cast<size_t>(task->dayNumber)];
        showToastText(g->localisation->getString("next_khatam_day"), kNextDayToastSeconds);
        return true;
    };
    if (doa) {
        if (!stepDoa(true)) return;
    } else if (isTaskMode(g->readingMode)) {
        TaskEntity* task = g->currentTask;
        if (task == nullptr) return;
        if (g->view_mode == 1) {
            const int page = g->pageIndex + 1;
            // Page indexes run from 0 to 603, so the last page has no successor.
            if (page > 603) return;
            const AyahPosition first = tables.pageList[static_cast<size_t>(page)]->start;
            // The next page must begin inside the task. If the task ends at 2:141 and the page
            // starts at 2:142, the step is refused in mode 2, while mode 3 tries the next day.
            if (first <= AyahPosition{task->toSurah, task->toAyah}) {
                g->pageIndex = page;
                // Saves the step in the task, from which generateForMode works out the page again.
                task->lastSurah = first.surah;
                task->lastAyah = first.ayah;
            } else if (g->readingMode != 3 || !nextDay()) {
                return;
            }
        } else if (!nextDay()) {
            return;
        }
    }
    stepSurahOrPage(true);
}

// Not a plain mirror of nextPage: a task goes back only in page view and never to an earlier day,
// while the doa screen goes back only outside page view.
void ReadScene::previousPage() {
    GlobalVariables* g = GlobalVariables::getInstance();
    const QuranTables& tables = QuranTables::shared();
    const bool doa = g->callerScreen == "screen_doa";
    if (doa) {
        if (g->view_mode == 1 || !stepDoa(false)) return;
    } else if (isTaskMode(g->readingMode)) {
        TaskEntity* task = g->currentTask;
        if (task == nullptr || g->view_mode != 1) return;
        const int page = g->pageIndex - 1;
        if (page < 0) return;
        const AyahPosition first = tables.pageList[static_cast<size_t>(page)]->start;
        if (first < AyahPosition{task->fromSurah, task->fromAyah}) return;
        g->pageIndex = page;
        task->lastSurah = first.surah;
        task->lastAyah = first.ayah;
    }
    stepSurahOrPage(false);
}

// Receives the value picked in the jump dialog. Types 2, 1 and 0 jump to a surah, a juz or an
// ayah; type 3 with kind 4 or 5 sets an end of the audio range; kind 7 sets the repeat count.
// Values of 0 or less, and surahs or juz that do not exist, are ignored.
void ReadScene::callbackJumpAyatJuz(int type, int kind, int value) {
    GlobalVariables* g = GlobalVariables::getInstance();
    const QuranTables& tables = QuranTables::shared();
    if (value <= 0) return;
    // Sets surah, ayah and page together, so the reload lands on the same place in surah mode and
    // in page mode.
    const auto jumpTo = [g, this](AyahPosition position) {
        g->currentSurah = position.surah;
        g->currentAyah = position.ayah;
        g->pageIndex = QuranGenerator::getInstance()->getSurahPageIndex(position.surah, position.ayah);
        reloadContent(false);
    };
    switch (type) {
        case 2:
            if (value <= 114) jumpTo({value, 1});
            return;
        case 1:
            if (value <= 30) jumpTo(tables.getFirstAyatInJuzz(value));
            return;
        case 0: {
            if (selectedAyah == nullptr) return;
            int surah = selectedAyah->surah;
            // The ayah number is first taken within the selected ayah's surah, then within the
            // current surah. A page can hold several surahs, so the number alone would be
            // ambiguous.
            int index = reading_content::indexOf(contentAyat, {surah, value});
            if (index < 0 && !isTaskMode(g->readingMode)) {
                surah = g->currentSurah;
                index = reading_content::indexOf(contentAyat, {surah, value});
            }
            if (index >= 0) {
                selectedAyah = contentAyat[static_cast<size_t>(index)];
                dataSource->selectedIndex = index;
                if (g->view_mode == 1) {
                    selectInPageView(index);
                } else {
                    ayahList->jumpToIndex(index);
                }
                return;
            }
            // An ayah that is not loaded needs a reload: asking for 200 on a page that ends at
            // 2:145 jumps to 2:200. Tasks do not leave their range, and numbers past the surah's
            // end are dropped.
            if (isTaskMode(g->readingMode) || value > tables.ayahCount(surah)) return;
            jumpTo({surah, value});
            return;
        }
        // Type 3 and unknown types go on to the kind tests below.
        default:
            break;
    }
    if (type == 3 && kind == 4) {
        audioFromAyah = value;
        setChildText(ayahFromButton, std::to_string(value));
    } else if (type == 3 && kind == 5) {
        audioToAyah = value;
        setChildText(ayahToButton, std::to_string(value));
    } else if (kind == 7) {
        g->repeatAyyahCount = value;
        if (repeatAyahButton != nullptr) {
            if (auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(repeatAyahButton, "Label_button"))
                label->setString(std::to_string(value));
        }
        g->saveSetting(true);
    }
}

// Rebuilds the screen at once when the mushaf or the view changes. The place being read is taken
// from the list shown until now, so it must be read before the content and the lists are replaced.
void ReadScene::mushafChanged() {
    GlobalVariables* g = GlobalVariables::getInstance();
    QuranGenerator* generator = QuranGenerator::getInstance();
    g->changeColorSet();
    colourRuleCaptions();
    // This may drop a waiting load, so the ready flag and the spinner, which that load would have
    // handled, are set further down.
    unscheduleAllCallbacks();
    isDoubleTapPending = false;
    const bool pageView = g->view_mode == 1;
    if (pageView) {
        const auto& rows = ayahList->getVisibleItems();
        // A visible ayah list means the view has just changed to pages. If pages were already
        // shown, pageIndex stays as it is.
        if (!rows.empty() && ayahList->isVisible()) {
            const int first = rows.front()->index;
            if (first >= 0 && static_cast<size_t>(first) < contentAyat.size()) {
                // An ayah's page counts from 1 and pageIndex from 0, so page 22 becomes index 21.
                g->pageIndex = contentAyat[static_cast<size_t>(first)]->page - 1;
            }
        }
        replaceContent(generator->generateSurahByPage(g->pageIndex));
    } else if (!isTaskMode(g->readingMode)) {
        if (contentAyat.empty()) {
            replaceContent(g->readingMode == 1 ? generator->generateSurahByPage(g->pageIndex)
                                               : generator->generateSurah(g->currentSurah));
        } else {
            const NewAyat* reference = contentAyat.front();
            const auto& rows = pageList->getVisibleItems();
            auto* row = rows.empty() ? nullptr : dynamic_cast<ArabicReadPageNode*>(rows.front());
            // Prefers the ayah selected on the page; without one, the first loaded ayah marks the
            // place.
            if (row != nullptr && row->pageNode != nullptr && row->pageNode->selectedAyat != nullptr &&
                row->pageNode->selectedAyat->ayat != nullptr) {
                reference = row->pageNode->selectedAyat->ayat;
            }
            // Copied before replaceContent, as reference may point into the content that it
            // releases.
            g->currentSurah = reference->surah;
            g->currentAyah = reference->ayah;
            replaceContent(generator->generateSurah(g->currentSurah));
        }
    }
    isContentReady = true;
    showSpinner(false);
    if (pageView) {
        pageList->setVisible(true);
        ayahList->setVisible(false);
        pageList->recreateListViewData();
    } else {
        pageList->setVisible(false);
        ayahList->setVisible(true);
        ayahList->recreateListViewData();
        if (g->currentAyah >= 1 && static_cast<size_t>(g->currentAyah) < contentAyat.size()) {
            ayahList->jumpToIndex(g->currentAyah - 1);
        }
    }
    if (selectedAyah == nullptr && !contentAyat.empty()) selectedAyah = contentAyat.front();
    g->saveSetting(true);
}

// Rebuilds the same range so that its ayat are generated anew, and returns the ayah list to the
// row that was at the top. The selection follows its ayah through replaceContent.
void ReadScene::translationChanged() {
    GlobalVariables* g = GlobalVariables::getInstance();
    // The same mode and view again: a page or task range keeps its ayat, and the shown list refills.
    const bool pageView = g->view_mode == 1;
    unscheduleAllCallbacks();
    isDoubleTapPending = false;
    showTaskNavigation = true;
    replaceContent(generateForMode());
    ZRK_ListView* shown = pageView ? pageList : ayahList;
    // Read before the list is recreated, because the old rows and their indexes are gone
    // afterwards.
    const int first = shown->getVisibleItems().empty() ? 0 : shown->getVisibleItems().front()->index;
    shown->recreateListViewData();
    if (!pageView && first > 0) shown->jumpToIndex(first);
    if (selectedAyah == nullptr && !contentAyat.empty()) selectedAyah = contentAyat.front();
    isContentReady = true;
    g->saveSetting(true);
}

// Undoes one layer at a time, depending on which panel is open. closeButton calls this too and
// passes a null event, so the event must not be used.
void ReadScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    if (isDialogShown) {
        DialogUtils::getInstance()->closedDialog();
        DialogUtils::getInstance()->closedDialogListView();
    }
    // panelState may be about to change while an animation runs, so the key is ignored until it
    // ends.
    if (timeline->isPlaying()) return;
    switch (panelState) {
        // Here the order matters: the page's popup, then the page action, then the translation
        // drawer each use up the key press, and only then does the screen's own animation start.
        case 1: {
            if (g->view_mode == 1) {
                const auto& rows = pageList->getVisibleItems();
                auto* row = rows.empty() ? nullptr : dynamic_cast<ArabicReadPageNode*>(rows.front());
                if (row != nullptr && row->pageNode != nullptr && row->pageNode->actionPopup != nullptr &&
                    row->pageNode->actionPopup->isVisible()) {
                    row->pageNode->actionPopup->hide();
                    return;
                }
            }
            if (pageAction != nullptr && pageAction->isVisible()) {
                pageAction->hide();
                return;
            }
            engine::PreferenceStore& preferences = engine::PreferenceStore::getInstance();
            // The stored flag tells this side whether the host's drawer is open. It is reset
            // together with the lock call, or the next press would be spent on a closed drawer.
            if (preferences.getBool("drawer_open", false)) {
                engine::callStaticVoid(host_classes::kHostActivity, "lockTranslation", host_classes::kNoArguments);
                preferences.setBool("drawer_open", false);
                preferences.flush();
                return;
            }
            // Animation 9 comes first when no last read ayah is set, unless the stored preference
            // turns it off.
            if (g->visitLastReadAyah == nullptr && !preferences.getBool("LAST_DONT_SHOW", false)) {
                playAnimation(9);
                return;
            }
            if (actionBar != nullptr) actionBar->setPositionY(2000);
            playAnimation(6);
            return;
        }
        case 2:
            playAnimation(3);
            return;
        case 3:
            playAnimation(5);
            return;
        case 4:
            playAnimation(8);
            return;
        case 6:
            playAnimation(10);
            return;
        case 7:
            // The argument is the landscape state wanted, so this state goes back to portrait.
            rotate(false);
            return;
        case 8:
            playAnimation(16);
            return;
        default:
            return;
    }
}
