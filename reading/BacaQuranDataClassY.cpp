/*
 * Supplies the rows for the reading screen's two lists and handles taps on the ayah list. The page
 * list gets a single row holding all loaded ayahs, the ayah list one row per ayah, and both reuse
 * rows the list hands back. Row callbacks forward to ReadScene, which also holds the shared tap
 * state: the popup, the last tapped row and the double-tap timer. A tap is offered to the marker
 * first, then to the double-tap logic, and last it changes the selection. That order matters,
 * because each step depends on what the one before left untouched.
 */
#include "reading/BacaQuranDataClassY.h"

#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/NodePageAction.h"
#include "reading/PageNode.h"
#include "reading/ReadScene.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/bridge/HostBridge.h"
#include "engine/render/Label.h"
#include "engine/ui/TextWidgets.h"

namespace {

// Slack around the marker label, so a finger just beside the word still opens it.
constexpr float kMarkerMargin = 8;

}  // namespace

int BacaQuranDataClassY::numberOfItems(ZRK_ListView* list) {
    if (scene->contentAyat.empty()) return 0;
    if (list == scene->pageList) return 1;
    if (list == scene->ayahList) return static_cast<int>(scene->contentAyat.size());
    return 0;
}

ZRK_ListViewItem* BacaQuranDataClassY::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (list == scene->pageList) return pageRow(list, index);
    if (list == scene->ayahList) return ayahRow(list, index);
    // A list that is neither of the two still gets a valid, empty row.
    return ZRK_ListViewItem::create();
}

ZRK_ListViewItem* BacaQuranDataClassY::pageRow(ZRK_ListView* list, unsigned index) {
    GlobalVariables* g = GlobalVariables::getInstance();
    // The callbacks capture this local copy of the scene pointer and not the data class itself, so
    // the scene has to outlive the rows.
    ReadScene* s = scene;
    // The cast is unchecked: this list must hold only ArabicReadPageNode rows. Null means there is
    // nothing to reuse and a row has to be created.
    auto* row = static_cast<ArabicReadPageNode*>(list->getReuseNode());
    if (row == nullptr) {
        row = ArabicReadPageNode::create(g->isScreenLandScape);
        row->onNext = [s] { s->nextPage(); };
        row->onPrevious = [s] { s->previousPage(); };
    }
    row->setNextPrevEnable(s->showTaskNavigation);
    row->setAyats(s->contentAyat.items());
    // The page node is read after setAyats(), and its callbacks are assigned for new and reused
    // rows alike.
    PageNode* page = row->pageNode;
    page->onAyatClicked = [s](engine::Node* sender, NewAyat* a) { s->buttonAyatClicked(sender, a); };
    page->onJuzClicked = [s](engine::Node* sender, int value) { s->buttonJuzClicked(sender, value); };
    page->onSurahClicked = [s](engine::Node* sender, int value) { s->buttonSurahClicked(sender, value); };
    page->onSelected = [s](engine::Node* sender, NewAyat* a) { s->buttonAyatSelected(sender, a); };
    page->onSajdahClicked = [s](engine::Node* sender, NewAyat* a) { s->buttonSajdahClicked(sender, a); };
    page->onShare = [s](engine::Node* sender, NewAyat* a) { s->callbackShare(sender, a); };
    page->onReport = [s](engine::Node* sender, NewAyat* a) { s->callbackReport(sender, a); };
    page->onBookmark = [s](engine::Node* sender, NewAyat* a, bool on) { s->callbackBookmark(sender, a, on); };
    page->onTranslation = [s](engine::Node* sender, NewAyat* a, bool on) { s->callbackTranslation(sender, a, on); };
    page->onTransliteration = [s](engine::Node* sender, NewAyat* a, bool on) {
        s->callbackTransliteration(sender, a, on);
    };
    page->onLastRead = [s](engine::Node* sender, NewAyat* a) { s->callbackLastRead(sender, a); };
    page->onCopy = [s](engine::Node* sender, NewAyat* a) { s->callbackCopy(sender, a); };
    page->onInfo = [s](engine::Node* sender, NewAyat* a) { s->callbackInformation(sender, a); };
    row->index = static_cast<int32_t>(index);
    row->setPage(g->pageIndex);
    return row;
}

ZRK_ListViewItem* BacaQuranDataClassY::ayahRow(ZRK_ListView* list, unsigned index) {
    // An index past the loaded ayahs gets an empty row instead of reading beyond the content.
    if (index >= scene->contentAyat.size()) return ZRK_ListViewItem::create();
    ReadScene* s = scene;
    auto* row = static_cast<ArabicReadAyatNode*>(list->getReuseNode());
    if (row == nullptr) {
        row = ArabicReadAyatNode::create(GlobalVariables::getInstance()->isScreenLandScape, false);
        // These are set once, when the row is created. They stay right on reuse because the ayah,
        // juz or surah arrives as an argument and is not captured.
        row->onJuzClicked = [s](engine::Node* sender, int value) { s->buttonJuzClicked(sender, value); };
        row->onSurahClicked = [s](engine::Node* sender, int value) { s->buttonSurahClicked(sender, value); };
        row->onAyatClicked = [s](engine::Node* sender, NewAyat* a) { s->buttonAyatClicked(sender, a); };
        row->onSajdahClicked = [s](engine::Node* sender, NewAyat* a) { s->buttonSajdahClicked(sender, a); };
    }
    NewAyat* ayah = scene->contentAyat[index];
    row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation,
                               SarvoniColors::getInstance()->isNightMode());
    row->index = static_cast<int32_t>(index);
    // A reused row still carries the state of its former ayah, so selection is worked out from the
    // stored index, and before refreshBackground() draws it.
    row->selected = static_cast<int>(index) == selectedIndex;
    row->refreshBackground();
    // The row now shows another ayah: a popup left on it would act on the wrong one.
    if (scene->pageAction != nullptr && scene->pageAction->getParent() == row) scene->pageAction->hide();
    return row;
}

void BacaQuranDataClassY::listItemClickedWithPoint(ZRK_ListView* list, ZRK_ListViewItem* item, engine::Vec2 point) {
    if (list != scene->ayahList || item == nullptr) return;
    // In panel state 2, taps up to kAudioPanelEdge from the left are not taken as taps on the row.
    if (scene->panelState == 2 && point.x <= kAudioPanelEdge) return;
    auto* row = dynamic_cast<ArabicReadAyatNode*>(item);
    if (row == nullptr) return;
    // A tap on the marker is used up here, so it neither starts a double tap nor changes the
    // selection.
    if (tappedMarker(row, point)) return;
    // Must come before select(), which overwrites tappedRow; the double-tap step compares the new
    // row with the one tapped before.
    doubleTapStep(row);
    select(list, row);
}

// Returns true only if the tap opened something. A row that qualifies for both the tafsir and a
// footnote opens the tafsir.
bool BacaQuranDataClassY::tappedMarker(ArabicReadAyatNode* row, engine::Vec2 point) {
    GlobalVariables* g = GlobalVariables::getInstance();
    engine::Label* marker = row->moreLabel;
    if (!g->showtranslation || marker == nullptr || !marker->isVisible() || row->ayat == nullptr) return false;
    const bool tafsir = QuranTables::isTafsir(g->translation) && !row->tafsirCut;
    if (!tafsir && !row->hasFootnote) return false;
    // The marker's box in world space: the only place a reader sees to tap.
    const engine::Size size = marker->getContentSize();
    const engine::Vec2 lowerLeft = marker->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 upperRight = marker->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // The margin is added on all four sides: a 40 by 20 label accepts taps in a 56 by 36 box.
    const engine::Rect box(lowerLeft.x - kMarkerMargin, lowerLeft.y - kMarkerMargin,
                           upperRight.x - lowerLeft.x + 2 * kMarkerMargin,
                           upperRight.y - lowerLeft.y + 2 * kMarkerMargin);
    if (!box.containsPoint(point)) return false;
    if (tafsir) {
        scene->showFullTafsir(row->ayat, true);
    } else {
        // The signature stands for two ints and a boolean with no return value, and the arguments
        // must match it in number and order.
        engine::callStaticVoid(host_classes::kHostActivity, "showPopUpFootNote", "(IIZ)V", row->ayat->surah,
                               row->ayat->ayah, true);
    }
    return true;
}

// The first tap starts a timer and records the ayah; a second tap while that is pending decides
// between marking the last-read position and toggling the popup.
void BacaQuranDataClassY::doubleTapStep(ArabicReadAyatNode* row) {
    NodePageAction* popup = scene->pageAction;
    if (popup == nullptr) return;
    const bool sameRow = scene->tappedRow == row;
    if (!sameRow) {
        // The screen holds the popup, so it survives the move between rows.
        popup->removeFromParentAndCleanup(false);
        popup->hide();
        row->addChild(popup, 99);
    }
    // Nothing is decided on the first tap. The state is reset before the scene's timer starts, and
    // the scene's scheduled callback takes over from there.
    if (!scene->isDoubleTapPending) {
        scene->doubleTapTimer = 0;
        scene->pendingTapAyah = row->ayat;
        scene->pendingPopupX = 0;
        scene->isDoubleTapPending = true;
        ReadScene* s = scene;
        scene->schedule([s](float dt) { s->scheduleDoubleTap(dt); }, "scheduleDoubleTap");
        return;
    }
    // A second tap inside the interval marks this ayah as last read. With an interval of 0.3, a
    // timer at 0.2 counts as a double tap and 0.4 goes on to the popup branches.
    if (scene->doubleTapTimer < GlobalVariables::getInstance()->doubleTapInterval) {
        scene->callbackLastRead(row, row->ayat);
    } else if (sameRow && !popup->hidden) {
        popup->hide();
    } else if (popup->hidden) {
        popup->show(engine::Vec2(scene->pendingPopupX, 0), row->ayat);
    }
    // Either outcome ends the pair: the timer is stopped and the pending flag cleared, so the next
    // tap counts as a first one.
    scene->doubleTapTimer = 0;
    scene->unschedule("scheduleDoubleTap");
    scene->isDoubleTapPending = false;
}

// Stores the selection as a row, an index and an ayah. The index lasts longest, since a row can be
// reused for another ayah once it scrolls away.
void BacaQuranDataClassY::select(ZRK_ListView* list, ArabicReadAyatNode* row) {
    scene->tappedRow = row;
    selectedIndex = row->index;
    // The index is checked for being negative before it is converted to an unsigned type. If it is
    // out of range, the previously selected ayah is kept.
    if (row->index >= 0 && static_cast<size_t>(row->index) < scene->contentAyat.size()) {
        scene->selectedAyah = scene->contentAyat[static_cast<size_t>(row->index)];
        scene->resetSurahName();
    }
    // Only rows on screen are repainted here, which also clears the old selection; the others get
    // their state from ayahRow() when they are next filled.
    for (ZRK_ListViewItem* visible : list->getVisibleItems()) {
        if (auto* other = dynamic_cast<ArabicReadAyatNode*>(visible)) {
            other->selected = other == row;
            other->refreshBackground();
        }
    }
    list->onlyRefresh();
}
