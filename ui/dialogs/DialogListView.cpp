/*
 * Shows a picker list that slides in, reports the chosen row and slides out. One picker per
 * orientation is built on first use and reused, so resetForReuse() clears what the last use left
 * before an opener fills in its data and calls showDialog(). Both animations end in
 * animationFinish(), which uses state to tell whether the picker has arrived or must leave its
 * parent. A tapped row goes through a short delay to selectFinish(), which reports the choice and
 * starts the leaving.
 */
#include "ui/dialogs/DialogListView.h"

#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogListViewItem.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <cmath>

DialogListView* DialogListView::instance = nullptr;
DialogListView* DialogListView::instanceLand = nullptr;

namespace {

constexpr const char* kPanel = "Panel_surat/Panel_Dialog";

// The list hangs from the top of its panel; its height is a whole number of rows, so the bottom
// row is never cut (the landscape panel's 448 would show six and a half). "More" takes 60 below.
engine::Rect clipFor(bool landscape, bool more) {
    const float width = landscape ? 900 : 520;
    const float top = landscape ? 448 : 695;
    // In landscape with "More", 448 - 60 leaves 388, which is then rounded down to whole rows.
    const float room = top - (more ? 60 : 0);
    const float height = std::floor(room / DialogListViewItem::kRowHeight) * DialogListViewItem::kRowHeight;
    // The rectangle starts at top - height, so the space lost to rounding stays empty at the
    // bottom and the first row keeps its place.
    return engine::Rect(0, top - height, width, height);
}

}  // namespace

DialogListView* DialogListView::getInstance(int dialogId, bool landscape) {
    // A reference to the static pointer, so the assignment below fills the right slot. A failed
    // build leaves it null, and the next call tries again.
    DialogListView*& slot = landscape ? instanceLand : instance;
    if (slot == nullptr) {
        auto* picker = new DialogListView();
        if (!picker->build(dialogId, landscape)) {
            delete picker;
            return nullptr;
        }
        slot = picker;  // kept for the life of the program
    }
    slot->dialogId = dialogId;
    return slot;
}

// Gives up the reference that getInstance() kept from new and empties the slots, so the next
// getInstance() builds a new picker. Pointers to the old ones must not be used afterwards.
void DialogListView::purgeInstances() {
    for (DialogListView** slot : {&instance, &instanceLand}) {
        if (*slot == nullptr) continue;
        (*slot)->removeFromParentAndCleanup(true);
        (*slot)->release();
        *slot = nullptr;
    }
}

DialogListView::~DialogListView() { releaseDialogTimeline(timeline); }

bool DialogListView::build(int id, bool isLandscape) {
    if (!init()) return false;
    dialogId = id;
    landscape = isLandscape;
    showMoreOn = false;
    setKeyboardEnabled(true);
    const std::string layout = landscape ? "Dialog_list_land.csb" : "Dialog_list.csb";
    if (!loadDialogLayout(this, layout, root, timeline)) return false;
    // Set once for both animations. The pause comes before animationFinish(), so an animation
    // started by a listener from there is not stopped by it.
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    engine::Node* panel = engine::seekNodeByPath(root, kPanel);
    if (panel == nullptr) return false;
    closeButton = engine::seekWidgetByPath<engine::ui::Button>(panel, "Button_Close_Dialog");
    moreButton = engine::seekWidgetByPath<engine::ui::Button>(panel, "Button_More");
    titleText = engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Dialog_Title");
    engine::Node* listPanel = engine::seekNodeByPath(panel, "Panel_List");
    if (closeButton == nullptr || moreButton == nullptr || titleText == nullptr || listPanel == nullptr) return false;
    closeButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) playAnimation(kStateLeaving);
    });
    moreButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && showMoreOn && onMore) onMore();
    });

    listView = ZRK_ListView::create();
    listView->setClippingRegion(clipFor(landscape, false));
    listView->setDataSource(this);
    listView->setDelegate(this);
    listPanel->addChild(listView);
    panel->setCascadeColorEnabled(false);
    listPanel->setCascadeColorEnabled(false);
    delegate = nullptr;
    startIndex = 0;
    return true;
}

// Runs after a normal close, where animationFinish() has already emptied the entries, and also
// when the parent screen goes away with the picker still open, where they are emptied here.
void DialogListView::onExit() {
    engine::Layer::onExit();
    // The screen that opened us may be going; its entries go with it.
    if (getParent() == nullptr || !getParent()->isRunning()) {
        entries.clear();
        if (listView != nullptr) listView->clearAndCreateListViewData();
    }
    DialogUtils::getInstance()->listViewClosed(this);
}

void DialogListView::setTitle(const std::string& title) {
    if (titleText != nullptr) titleText->setString(title);
}

void DialogListView::showMore(bool on) {
    showMoreOn = on;
    moreButton->setVisible(on);
    listView->setClippingRegion(clipFor(landscape, on));
}

// Makes a kept picker ready for its next opener. The delegate, entries, title, startIndex and
// showMoreOn keep their old values, so the opener sets the ones it needs.
void DialogListView::resetForReuse() {
    if (getParent() != nullptr) removeFromParentAndCleanup(false);
    // A screen that left with clean-up took the timeline off the root, and a pending choice
    // belongs to the old list: start the root's actions afresh.
    root->stopAllActions();
    root->runAction(timeline);
    // Back to the first frame and paused, so that an animation cut short last time does not make
    // playAnimation() skip the next "In".
    timeline->gotoFrameAndPause(0);
    state = kStateShowing;
    onMore = nullptr;
}

// Entries and startIndex must be set before this call. The clipping region comes first, then the
// rows are created, and only then can the list jump to one of them.
void DialogListView::showDialog() {
    showMore(showMoreOn);
    listView->recreateListViewData();
    listView->jumpToIndex(startIndex);
    if (engine::Node* panel = engine::seekNodeByPath(root, kPanel)) {
        SarvoniColors::getInstance()->setStringAndColor(panel);
    }
    playAnimation(kStateShowing);
}

void DialogListView::playAnimation(int newState) {
    // The state changes even while an animation plays. If Close is tapped during "In", "Out" is
    // not started; when "In" ends, animationFinish() finds the leaving state and removes the
    // picker directly.
    state = newState;
    if (timeline->isPlaying()) return;
    if (state == kStateShowing) {
        timeline->play("In", false);
    } else if (state == kStateLeaving) {
        timeline->play("Out", false);
    }
}

void DialogListView::animationFinish() {
    if (state == kStateShowing) {
        DialogUtils::getInstance()->listViewShowed(this);
        if (delegate != nullptr) delegate->dialogListViewShowed(this);
        return;
    }
    if (state != kStateLeaving) return;
    entries.clear();
    DialogListViewDelegate* listener = delegate;
    // Keeps the picker alive to the end of this method even if the listener drops it, for example
    // through purgeInstances().
    retain();
    // Without clean-up the timeline stays attached to the root for the next showing.
    removeFromParentAndCleanup(false);
    if (listener != nullptr) listener->dialogListViewClosed(this);
    release();
}

// The choice is reported before "Out" starts; the entries are emptied only after it, so the
// listener can still look one up by startIndex.
void DialogListView::selectFinish() {
    if (delegate != nullptr) delegate->dialogListViewItemChoosed(this, startIndex);
    playAnimation(kStateLeaving);
}

void DialogListView::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || getParent() == nullptr) return;
    engine::log(" == DialogListView MASUK KEY ESCAPE");
    // The screen under the picker must not act on the same press.
    event->stopPropagation();
    // During an animation the key is used up but does not start the leaving.
    if (!timeline->isPlaying()) playAnimation(kStateLeaving);
}

int DialogListView::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(entries.size()); }

ZRK_ListViewItem* DialogListView::itemForIndex(ZRK_ListView* list, unsigned index) {
    // The cast relies on this method being the source of the list's rows, which are all
    // DialogListViewItem.
    auto* row = static_cast<DialogListViewItem*>(list->getReuseNode());
    if (row == nullptr) row = DialogListViewItem::create(landscape);
    if (row == nullptr) return nullptr;
    // Set on new and reused rows alike, since a reused row still carries its former entry. An
    // index past the end gives the row a null entry.
    row->setEntity(index < entries.size() ? entries[index] : nullptr);
    return row;
}

void DialogListView::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    // The first tap wins: while its delayed choice is pending, or the picker is leaving, further
    // taps are ignored.
    if (state == kStateLeaving || root->getActionByTag(kChoiceActionTag) != nullptr) return;
    // startIndex now holds the choice, which selectFinish() reports after the delay.
    startIndex = item->index;
    static_cast<DialogListViewItem*>(item)->playClick();
    engine::Action* delay = engine::Sequence::create(engine::DelayTime::create(kChoiceDelay),
                                                     engine::CallFunc::create([this] { selectFinish(); }));
    delay->setTag(kChoiceActionTag);
    // Run on the root so that the stopAllActions() in resetForReuse() also cancels a choice still
    // waiting.
    root->runAction(delay);
}
