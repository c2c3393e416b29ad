/*
 * Runs the bookmark screen: it loads the stored bookmarks, lists their groups and shows the opened
 * group in a sliding panel. allBookmarks is the full set that gets saved, while detailBookmarks is
 * the panel's own list, into which ad rows are mixed. reloadBookmarks rebuilds the groups from the
 * store on entry, when the panel closes and after a successful sync. Deletes and syncs begin with
 * a dialog whose answer arrives in dialogClosed; a sync then polls a stored status until it
 * succeeds, fails or times out.
 */
#include "plans/BookmarkScene.h"

#include "core/AdClient.h"
#include "core/FirebaseUtils.h"
#include "core/FreakoutItem.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/QuranMetadata.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "plans/BookmarkRows.h"
#include "plans/BookmarkSyncPoll.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kSyncStep = "updateBookmark";
constexpr float kToastSeconds = 2.0f;
constexpr float kToastScale = 1.0f;

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

}  // namespace

engine::Scene* BookmarkScene::scene() { return sceneWithScreen<BookmarkScene>(); }

BookmarkScene* BookmarkScene::create() { return createScreen<BookmarkScene>(); }

void BookmarkScene::registerScreen(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Bookmarks, [] { return scene(); });
}

// The delegate merely stores the pointer here, so it can be given a screen that is still being
// constructed.
BookmarkScene::BookmarkScene() : detailDelegate_(std::make_unique<BookmarkDetailDelegate>(this)) {}

BookmarkScene::~BookmarkScene() {
    // The rows point back at the screen: they go before the screen's parts do.
    detailBookmarks.clear();
}

bool BookmarkScene::init() {
    names = Names{"In", "Out", "In", "out"};
    bannerScene = EnumSceneName::Bookmark;
    // Has to come first: root and listView, used below, are set up by it.
    if (!initScreen(kLayout, "Panel_50/Panel_2/Panel_5/Button_4", "Panel_50/Panel_2/Panel_15/Panel_List1",
                    kGroupClip)) {
        return false;
    }
    syncButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_50/Panel_2/Panel_5/Button_sync");
    hintLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(
        root, "Panel_50/Panel_2/Panel_15/Panel_List1/BitmapFontLabel_1");
    engine::Node* detailPanel = engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_15/Panel_List2");
    // A missing panel also leaves detailHeader null, so the check below covers detailPanel before
    // addChild uses it.
    detailHeader = detailPanel != nullptr ? engine::seekNodeByPath(detailPanel, "FileNode_1") : nullptr;
    if (syncButton == nullptr || hintLabel == nullptr || detailHeader == nullptr) {
        return false;
    }
    syncButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    // Without a stored "firebase_login" the default is false and the button stays hidden.
    syncButton->setVisible(engine::PreferenceStore::getInstance().getBool("firebase_login", false));
    listView->updateContent();

    detailList = ZRK_ListView::create();
    detailList->setClippingRegion(engine::Rect(0, 0, 614, kDetailClip));
    detailList->setDataSource(detailDelegate_.get());
    detailList->setDelegate(detailDelegate_.get());
    detailPanel->addChild(detailList);
    // Changes detailList and hintLabel, so both must exist by now.
    placeForTallScreen();
    SarvoniColors::getInstance()->setStringAndColor(root);

    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "bookmark_menu", "Bookmark Scene");
    return true;
}

// Extends the panel's list downwards and leaves its top edge where it was: with tallExtra at 100
// the region starts at -100 and is 960 high, so it still ends at 860.
void BookmarkScene::placeForTallScreen() {
    if (!GlobalVariables::getInstance()->isTallScreen) {
        return;
    }
    // initScreen hung the root from the top and grew the group list by the extra height.
    detailList->setClippingRegion(engine::Rect(0, -tallExtra, 614, tallExtra + kDetailClip));
    hintLabel->setPositionY(-tallExtra);
    listView->updateContent();
}

void BookmarkScene::onEnter() {
    ListScreen::onEnter();
    // Entering again starts with an empty panel; its list is recreated below to match.
    detailBookmarks.clear();
    reloadBookmarks();
    detailList->recreateListViewData();
    requestAds();
}

// Replaces allBookmarks with what the store holds, so a change that was not saved is lost here.
// deleteSelected therefore saves right after removing. The groups are built from the sorted list,
// and the list view is recreated last, when its data is complete.
void BookmarkScene::reloadBookmarks() {
    allBookmarks = bookmarks::adopt(GlobalVariables::getInstance()->loadBookmark());
    bookmarks::sortByPosition(allBookmarks);
    groups = bookmarks::buildGroups(allBookmarks);
    listView->recreateListViewData();
}

void BookmarkScene::animationFinish() {
    // The screen closes when the leaving animation has ended; the other states need nothing here.
    if (animationState == kLeave) {
        closeScreen();
    }
}

// With the panel open, back closes just the panel; a second back then leaves the screen.
void BookmarkScene::back() { playAnimation(animationState == kDetailShow ? kDetailHide : kLeave); }

void BookmarkScene::otherButton(engine::Ref* sender) {
    // dialogOpen keeps a second dialog from being opened over one that is showing.
    if (sender == syncButton && !dialogOpen) {
        DialogUtils::getInstance()->showDialog(this, kSyncDialog, text("confirm"), text("boookmark_sync"), true, true,
                                               false, this);
    }
}

int BookmarkScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(groups.size()); }

ZRK_ListViewItem* BookmarkScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= groups.size()) {
        return nullptr;
    }
    BookmarkGroupEntity* group = groups.at(index);
    BookmarkHeader* row = dynamic_cast<BookmarkHeader*>(list->getReuseNode());
    if (row != nullptr) {
        row->setEntity(group);
    } else {
        row = BookmarkHeader::create(group);
    }
    if (row != nullptr) {
        // Played here for new and reused rows alike, because neither create nor setEntity starts
        // it.
        row->playTimeline("in");
    }
    return row;
}

void BookmarkScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<BookmarkHeader*>(item);
    // Ignored while the timeline runs, so a second tap cannot swap the panel's contents during a
    // slide.
    if (row == nullptr || row->getEntity() == nullptr || timeline->isPlaying()) {
        return;
    }
    openedGroup = row->getEntity();
    // The panel's list and header are filled before the animation starts, so it slides in with the
    // new group. This also drops the ad rows of the group opened before.
    detailBookmarks = bookmarks::groupDetail(allBookmarks, openedGroup->name);
    detailList->recreateListViewData();
    BookmarkHeader::fillLabels(detailHeader, *openedGroup);
    playAnimation(kDetailShow);
}

void BookmarkScene::selectedAnimFinish() {
    BookmarkEntity* bookmark = selectedBookmark.get();
    // The press takes a moment, and a delete confirmed meanwhile clears the selection.
    if (bookmark == nullptr) {
        return;
    }
    if (bookmark->adItem != nullptr) {
        ad_client::sendClick(bookmark->adItem);
        return;
    }
    engine::log(" == OPEN BOOKMARK %d:%d", bookmark->surah, bookmark->ayat);
    openReading(bookmark->surah, bookmark->ayat, kCallerScreen);
}

void BookmarkScene::buttonDeleteCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // A touch reports several phases; asking at its end alone gives one question per press.
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (button != nullptr) {
        // The row's show stores its bookmark as user data, or null for an ad, which askToDelete
        // turns away.
        askToDelete(static_cast<BookmarkEntity*>(button->getUserData()));
    }
}

void BookmarkScene::askToDelete(BookmarkEntity* bookmark) {
    if (bookmark == nullptr || bookmark->adItem != nullptr || dialogOpen) {
        return;
    }
    // Remembered before the dialog opens, because its answer carries just a dialog id and a
    // result.
    selectedBookmark = bookmark;
    DialogUtils::getInstance()->showDialog(this, kDeleteDialog, text("confirm"), text("memo_del_msg"), true, true,
                                           false, this);
}

void BookmarkScene::dialogShowed(int /*dialogId*/) { dialogOpen = true; }

void BookmarkScene::dialogClosed(int dialogId, int result) {
    // Any other answer changes nothing but the dialogOpen flag.
    if (result == kResultYes) {
        if (dialogId == kDeleteDialog) {
            deleteSelected();
        } else if (dialogId == kSyncDialog) {
            startSync();
        }
    }
    dialogOpen = false;
}

void BookmarkScene::deleteSelected() {
    BookmarkEntity* chosen = selectedBookmark.get();
    if (chosen == nullptr) {
        return;
    }
    // selectedBookmark still holds the record while both lists drop it. Clearing it before this
    // call could free what chosen points to.
    bookmarks::removeBookmark(allBookmarks, detailBookmarks, *chosen);
    selectedBookmark = nullptr;
    // allBookmarks never receives ad rows, so the list can be saved as it is.
    GlobalVariables::getInstance()->saveBookmark(allBookmarks.items());
    detailList->resetListView();
    // The group counts stay until the panel closes, which reloads them from the store.
    requestAds();
}

void BookmarkScene::requestAds() { ad_client::loadAds(kAdsAsked, this); }

void BookmarkScene::adsRequestSuccess(std::vector<FreakoutItem*> ads) {
    // The places are worked out from the row count before the first insertion. An ad that gets no
    // place is neither shown nor reported as an impression.
    const std::vector<size_t> places = bookmarks::adRowPositions(detailBookmarks.size(), ads.size());
    for (size_t i = 0; i < places.size(); ++i) {
        // The row holds its own reference to the ad.
        auto* row = new BookmarkEntity(ads[i]);
        detailBookmarks.insert(places[i], row);
        // The list holds its own reference by now; without this release the one from new would
        // leak.
        row->release();
        ad_client::sendImpression(ads[i]);
    }
    detailList->resetListView();
}

std::string BookmarkScene::adTitle(const FreakoutItem& item) {
    return item.title + " ( " + item.description + " ) " + " by: " + item.displayedAdvertiser + " ";
}

std::string BookmarkScene::surahName(int surah) const {
    const auto& tables = GlobalVariables::getInstance()->quranTables;
    // Without loaded tables the name is empty, and a row's title then begins with the blank that
    // follows it.
    return tables != nullptr ? tables->surahName(surah) : std::string();
}

void BookmarkScene::startSync() {
    // Reset before polling starts, or the time of an earlier sync would count towards the
    // time-out.
    syncClock = 0;
    syncRunning = true;
    // Registered under a name so that finishSync can stop the polling with it.
    schedule([this](float dt) { updateBookmark(dt); }, kSyncStep);
    DialogUtils::getInstance()->showDialogLoading(this, kLoadingDialog, "Loading", text("loading_sholat"));
    // A host without the method leaves the wait to end by its time-out.
    engine::callStaticVoid(host_classes::kHostActivity, "syncBookmark", "()V");
}

// One polling step: adds the elapsed seconds and lets bookmark_sync::step judge them together with
// the status. The host's answer is read from the preference store, where a missing key counts as
// 0.
void BookmarkScene::updateBookmark(float dt) {
    syncClock += dt;
    const int status = engine::PreferenceStore::getInstance().getInt(bookmark_sync::kStatusKey, 0);
    switch (bookmark_sync::step(syncClock, status)) {
        case bookmark_sync::Outcome::Wait:
            break;
        case bookmark_sync::Outcome::Succeeded:
            finishSync(true);
            break;
        case bookmark_sync::Outcome::Failed:
            finishSync(false);
            break;
    }
}

void BookmarkScene::finishSync(bool succeeded) {
    // Stopped first, so that no later step can finish the same sync again.
    unschedule(kSyncStep);
    syncRunning = false;
    if (succeeded) {
        // A failed sync skips this and leaves the lists as they were.
        reloadBookmarks();
        toast("downloadfinished");
        playAnimation(kDetailHide);
    } else {
        toast("download_failed");
    }
    // Both outcomes end here, so the loading dialog goes away after a failure too.
    DialogUtils::getInstance()->hideDialogLoading();
}

void BookmarkScene::toast(const std::string& key) {
    DialogUtils::getInstance()->showToast(this, kToastSeconds, GlobalVariables::getInstance()->toastFont, text(key),
                                          kToastScale);
}
