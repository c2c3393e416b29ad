/*
 * Runs the bookmark screen inside the plan screen fixture and checks what it shows, stores and
 * opens. A test fills the fixture's store with record texts, pushes the screen through the
 * registry, moves the time on with seconds() and reads the row widgets back. Taps, dialog answers
 * and the back key go straight to the handlers of the screen, its list delegate or the dialog. Ads
 * come from a fake client behind the ad hooks, and sync answers pass through a preference that the
 * host method writes and the screen polls. That preference outlives a screen, so it is set back to
 * 0 after each test and each sync case.
 */
#include "plans/BookmarkScene.h"

#include "core/AdClient.h"
#include "core/FreakoutItem.h"
#include "plans/BookmarkRows.h"
#include "plans/PlanScreenFixture.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/Toast.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <map>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Builds the same text the screen writes to the store, so the tests can both fill the store with
// it and compare saved entries for equality.
std::string bookmarkText(int surah, int ayat, const std::string& group, const std::string& note = "",
                         const std::string& time = "") {
    return BookmarkEntity(surah, ayat, note, group, time).toString();
}

// Stands in for the ad client through its hooks: ads are handed over when the test says so.
struct FakeAdClient {
    // The hooks capture this object, so it has to exist before the screen asks for ads and stay
    // put while the hooks are installed. The destructor puts empty hooks back.
    FakeAdClient() {
        ad_client::hooks() = AdClientHooks{[this](int count, FreakoutDelegate* receiver) {
                                               asked.push_back(count);
                                               // Keeps only a weak reference to the receiver, so
                                               // holding on to it here does not keep the screen
                                               // alive and a delivery after the screen has gone
                                               // reaches nobody.
                                               this->receiver = receiver->weakReference();
                                           },
                                           [this](FreakoutItem* item) { impressions.push_back(item); },
                                           [this](FreakoutItem* item) {
                                               clicks.push_back(item);
                                               return 0;
                                           }};
    }
    ~FakeAdClient() { ad_client::hooks() = AdClientHooks{}; }
    void deliver(size_t count) {
        std::vector<FreakoutItem*> items;
        for (size_t i = 0; i < count; ++i) {
            auto* item = new FreakoutItem();
            item->title = "Ad " + std::to_string(i);
            item->description = "offer";
            item->displayedAdvertiser = "Shop";
            // The vector takes its own reference and the one from new is released, which leaves
            // the client with exactly one reference per ad. The check at the end of the ad test
            // depends on that count.
            ads.pushBack(item);
            item->release();
            items.push_back(item);
        }
        if (auto alive = receiver.lock()) (*alive)->adsRequestSuccess(items);
    }

    std::vector<int> asked;
    std::weak_ptr<FreakoutDelegate*> receiver;
    engine::RefVector<FreakoutItem> ads;
    // Both lists hold plain pointers in the order of the reports. The ads vector keeps the items
    // alive, so they can be compared even after the rows are gone.
    std::vector<FreakoutItem*> impressions;
    std::vector<FreakoutItem*> clicks;
};

class BookmarkSceneTest : public PlanScreenTest {
protected:
    // The preference store is a singleton, so a status left by one test would be read by the first
    // poll of the next.
    void TearDown() override {
        engine::PreferenceStore::getInstance().setInt("bookmarkSyncStatus", 0);
        PlanScreenTest::TearDown();
    }
    // Must be called before any helper that uses the screen. A failed ASSERT in here ends only
    // this function, not the test that called it. The screen is taken from the first child of the
    // running scene after a short wait, and a further half second passes before the test goes on.
    void open() {
        ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::Bookmarks));
        seconds(0.1f);
        screen = dynamic_cast<BookmarkScene*>(director()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(screen, nullptr);
        seconds(0.5f);
    }
    // Collects the visible rows of one type from top to bottom. The y axis points up, so the
    // highest position comes first, whatever order the list keeps its items in. Rows scrolled out
    // of view are not included, so the tests keep their lists short.
    template <typename Row>
    static std::vector<Row*> shown(ZRK_ListView* list) {
        std::vector<Row*> rows;
        for (ZRK_ListViewItem* item : list->getVisibleItems()) {
            if (auto* row = dynamic_cast<Row*>(item)) rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(), [](Row* a, Row* b) { return a->getPositionY() > b->getPositionY(); });
        return rows;
    }
    // A widget that cannot be found gives "(missing)", so the comparison fails with a readable
    // text instead of a null access.
    static std::string label(engine::Node* root, const char* path) {
        auto* widget = engine::seekWidgetByPath<engine::ui::TextWidget>(root, path);
        return widget != nullptr ? widget->getString() : "(missing)";
    }
    // "title #number count" of each group row.
    std::vector<std::string> groupRows() {
        std::vector<std::string> texts;
        for (BookmarkHeader* row : shown<BookmarkHeader>(screen->listView)) {
            texts.push_back(label(row->content, "Button_Header/Label_Header_Title") + " #" +
                            label(row->content, "Button_Header/Label_Header_Number") + " " +
                            label(row->content, "Button_Header/Label_Headr_Count"));
        }
        return texts;
    }
    // Ad rows use the same row type, so they are counted here and shift the indexes of the
    // bookmarks below them.
    std::vector<BookmarkList*> detailRows() { return shown<BookmarkList>(screen->detailList); }
    std::vector<std::string> detailTitles() {
        std::vector<std::string> texts;
        for (BookmarkList* row : detailRows())
            texts.push_back(row->titleLabel->getString());
        return texts;
    }
    // The index counts visible group rows from the top, starting at 0, so it is one less than the
    // number in the row. The wait lets the detail panel open before its rows are read.
    void openGroup(size_t index) {
        screen->listItemClicked(screen->listView, shown<BookmarkHeader>(screen->listView).at(index));
        seconds(0.5f);
    }
    // A tap at x (row coordinates) on a detail row.
    void tapRow(size_t index, float x) {
        BookmarkList* row = detailRows().at(index);
        screen->detailList->getDelegate()->listItemClickedWithPoint(screen->detailList, row,
                                                                    row->convertToWorldSpace(engine::Vec2(x, -40)));
        seconds(0.5f);
    }
    // The result is set before the dialog closes, because closing is what passes the answer on.
    // The wait covers the closing and what the screen does in response.
    void answer(int result) {
        Dialog* dialog = DialogUtils::getInstance()->dialog;
        ASSERT_NE(dialog, nullptr);
        dialog->result = result;
        dialog->closeDialog();
        seconds(0.8f);
    }
    // Only toasts that are direct children of the screen are found, so one shown by an earlier
    // screen does not count.
    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* child : screen->getChildren()) {
            if (auto* toast = dynamic_cast<Toast*>(child)) texts.push_back(toast->label->getString());
        }
        return texts;
    }
    void backKey() { screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr); }

    // Borrowed from the running scene, which owns it. It is stale once that scene is popped, and
    // each open() sets it anew.
    BookmarkScene* screen = nullptr;
};

// Sorted, the valid records are 1:5 B, 2:255 A, 3:10 A, 4:1 without a group and 4:2 a. That gives
// the numbers 1 to 4, with A counting two, and the empty name is shown as "Default".
TEST_F(BookmarkSceneTest, GroupsAreNumberedInQuranOrderAndAGroupListsItsLastAyahFirst) {
    stores.bookmarks = {bookmarkText(2, 255, "A"), bookmarkText(1, 5, "B"), "{not json",
                        bookmarkText(3, 10, "A"),  bookmarkText(4, 1, ""),  bookmarkText(4, 2, "a")};
    open();
    picture("bookmark_groups");
    // The text that does not parse is skipped; the others show.
    EXPECT_EQ(groupRows(), (std::vector<std::string>{"B #1 1", "A #2 2", "Default #3 1", "a #4 1"}));
    openGroup(1);
    EXPECT_EQ(screen->animationState, BookmarkScene::kDetailShow);
    // The bytes are the UTF-8 form of the long vowels. A hex escape runs on as long as hex digits
    // follow; "l" and "n" are none, so the literal needs no split. The trailing space is part of
    // the title.
    EXPECT_EQ(detailTitles(), (std::vector<std::string>{"\xC4\x80li 'Imr\xC4\x81n Ayah 10 ", "Al-Baqarah Ayah 255 "}));
    EXPECT_EQ(label(screen->detailHeader, "Button_Header/Label_Header_Title"), "A");
    EXPECT_EQ(label(screen->detailHeader, "Button_Header/Label_Headr_Count"), "2");
    picture("bookmark_detail");
}

// An empty store must leave the list usable: it reports no items, and asking for row 0 returns
// null instead of reading past the end. With no panel open, back leaves at once.
TEST_F(BookmarkSceneTest, AFreshDataFolderShowsNoRowsAndWorks) {
    open();
    EXPECT_TRUE(groupRows().empty());
    EXPECT_EQ(screen->numberOfItems(screen->listView), 0);
    EXPECT_EQ(screen->itemForIndex(screen->listView, 0), nullptr);
    picture("bookmark_empty");
    backKey();
    seconds(0.8f);
    EXPECT_EQ(director()->getRunningScene(), base);
}

// The panel lists 2:255, 2:7 and 2:1 in that order, so rows 0, 1 and 2 stand for a two-line note,
// a time alone and a short note.
TEST_F(BookmarkSceneTest, RowsShowTheNoteOnItsOwnLinesAndGrowForIt) {
    stores.bookmarks = {bookmarkText(2, 255, "A", "first::second", "01-01-2026 08:00:00"),
                        bookmarkText(2, 7, "A", "", "02-01-2026 08:00:00"), bookmarkText(2, 1, "A", "short")};
    open();
    openGroup(0);
    const auto rows = detailRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->noteLabel->getString(), "01-01-2026 08:00:00 : first\nsecond");
    EXPECT_EQ(rows[1]->noteLabel->getString(), "02-01-2026 08:00:00");
    EXPECT_EQ(rows[2]->noteLabel->getString(), "short");
    EXPECT_GT(rows[0]->noteLabel->getContentSize().height, 30.0f);
    // A note label taller than one line sets the row height to its own height plus 60. One-line
    // rows keep the fixed height.
    EXPECT_FLOAT_EQ(rows[0]->getHeight(), rows[0]->noteLabel->getContentSize().height + 60);
    EXPECT_FLOAT_EQ(rows[1]->getHeight(), BookmarkList::kHeight);
    EXPECT_FLOAT_EQ(rows[2]->getHeight(), BookmarkList::kHeight);
    // A pooled row given a bookmark with a time and no note keeps the " : ".
    rows[2]->setEntity(rows[1]->getEntity());
    EXPECT_EQ(rows[2]->noteLabel->getString(), "02-01-2026 08:00:00 : ");
    picture("bookmark_notes");
}

// Group A holds 2:255 twice and 3:10, so its count is 3, and it comes first because of 2:255. The
// answer "no" must leave the store without a single save.
TEST_F(BookmarkSceneTest, ATapAtTheRightEndAsksBeforeItDeletesTheAyahFromItsGroupOnly) {
    stores.bookmarks = {bookmarkText(2, 255, "A", "one"), bookmarkText(2, 255, "A", "twin"), bookmarkText(2, 255, "B"),
                        bookmarkText(3, 10, "A")};
    open();
    EXPECT_EQ(groupRows(), (std::vector<std::string>{"A #1 3", "B #2 1"}));
    openGroup(0);
    // 3:10, then the two 2:255 rows.
    ASSERT_EQ(detailRows().size(), 3u);

    tapRow(1, 520);
    EXPECT_TRUE(screen->dialogOpen);
    EXPECT_EQ(readingOpened, 0);
    picture("bookmark_confirm");
    answer(DialogDelegate::kResultNo);
    EXPECT_FALSE(screen->dialogOpen);
    EXPECT_EQ(stores.bookmarkSaves, 0);
    EXPECT_EQ(detailRows().size(), 3u);

    // The delete button asks the same; yes removes every 2:255 of group A and nothing else.
    screen->buttonDeleteCallback(detailRows().at(1)->deleteButton, TouchType::ENDED);
    answer(DialogDelegate::kResultYes);
    // The whole list is written back in sorted order, so 2:255 of B now precedes 3:10 of A,
    // although 3:10 was stored last anyway.
    EXPECT_EQ(stores.bookmarks, (std::vector<std::string>{bookmarkText(2, 255, "B"), bookmarkText(3, 10, "A")}));
    EXPECT_EQ(detailTitles().front(), "\xC4\x80li 'Imr\xC4\x81n Ayah 10 ");
    // The counts change once the panel closes and reloads.
    EXPECT_EQ(groupRows(), (std::vector<std::string>{"A #1 3", "B #2 1"}));
    backKey();
    seconds(0.5f);
    EXPECT_EQ(screen->animationState, BookmarkScene::kDetailHide);
    // Closing the panel rebuilds the groups. A has lost 2:255 and starts at 3:10, so B moves up to
    // number 1 and A drops to number 2 with one bookmark.
    EXPECT_EQ(groupRows(), (std::vector<std::string>{"B #1 1", "A #2 1"}));
    EXPECT_EQ(director()->getRunningScene()->getChildren().at(0), screen);
}

TEST_F(BookmarkSceneTest, ATapLeftOfTheEndOpensTheReaderAtTheBookmark) {
    stores.bookmarks = {bookmarkText(18, 10, "Daily")};
    open();
    openGroup(0);
    // One unit left of the delete area, which begins at 520, so this is the last position that
    // still opens the reader.
    tapRow(0, 519);
    EXPECT_FALSE(screen->dialogOpen);
    EXPECT_EQ(readingOpened, 1);
    const GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(state->readingMode, 0);
    EXPECT_EQ(state->currentSurah, 18);
    EXPECT_EQ(state->currentAyah, 10);
    EXPECT_EQ(state->callerScreen, "screen_bookmark");
}

// The screen has to hold its own reference to the bookmark in question, as the reload replaces the
// list it came from.
TEST_F(BookmarkSceneTest, APendingDeleteStillNamesItsBookmarkAfterAReload) {
    stores.bookmarks = {bookmarkText(2, 255, "A"), bookmarkText(3, 10, "A")};
    open();
    openGroup(0);
    screen->buttonDeleteCallback(detailRows().at(0)->deleteButton, TouchType::ENDED);
    // The store is read again while the question is up (a new entry, a sync): the old records go.
    screen->reloadBookmarks();
    // Draining the pool frees the old records now instead of at the end of a frame. A plain
    // pointer to the selected bookmark would be left dangling here, and the checks below would
    // read freed memory.
    engine::AutoreleasePool::instance().drain();
    ASSERT_NE(screen->selectedBookmark.get(), nullptr);
    EXPECT_EQ(screen->selectedBookmark->surah, 3);
    answer(DialogDelegate::kResultYes);
    EXPECT_EQ(stores.bookmarks, std::vector<std::string>{bookmarkText(2, 255, "A")});
}

TEST_F(BookmarkSceneTest, AdRowsFollowTheFirstBookmarkAndEveryThird) {
    struct Case {
        int bookmarks;
        std::vector<size_t> adRows;
    };
    const Case cases[] = {{7, {1, 5, 9}}, {1, {1}}, {0, {}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bookmarks);
        // Created before open(), since the request for ads comes while the screen opens. It lives
        // until the end of the loop pass, after the screen has been popped.
        auto client = std::make_unique<FakeAdClient>();
        stores.bookmarks.clear();
        for (int i = 1; i <= test.bookmarks; ++i)
            stores.bookmarks.push_back(bookmarkText(2, i, "A"));
        // Surah 100 sorts after surah 2, so this group comes last and index 0 stays group A. It
        // also leaves one group to show when A has no bookmarks.
        stores.bookmarks.push_back(bookmarkText(100, 1, "other"));
        open();
        EXPECT_EQ(client->asked, std::vector<int>{3});
        if (test.bookmarks > 0) {
            openGroup(0);
        }
        // The ads arrive with the panel already open, so they have to be worked into a list that
        // is on screen. With no panel open, the detail list stays empty and no impression is
        // reported.
        client->deliver(3);
        seconds(0.2f);
        std::vector<size_t> adRows;
        for (size_t i = 0; i < screen->detailBookmarks.size(); ++i) {
            if (screen->detailBookmarks.at(i)->adItem != nullptr) adRows.push_back(i);
        }
        EXPECT_EQ(adRows, test.adRows);
        EXPECT_EQ(client->impressions.size(), test.adRows.size());
        if (!test.adRows.empty()) {
            // Index 1 is the first ad slot, right below the first bookmark, and it gets the first
            // ad delivered.
            BookmarkList* adRow = detailRows().at(1);
            EXPECT_FALSE(adRow->deleteButton->isVisible());
            EXPECT_FALSE(adRow->cardButton->isEnabled());
            EXPECT_EQ(adRow->titleLabel->getString(), "Ad 0 ( offer )  by: Shop ");
            EXPECT_EQ(client->impressions.front(), client->ads.at(0));
            picture("bookmark_ad");
            // The title runs in from the right over at least 9 s.
            const float start = adRow->titleLabel->getPositionX();
            EXPECT_GT(start, 600.0f);
            seconds(1.0f);
            // After one second the title has moved left but has not yet reached x 0, so it is
            // still on its way.
            EXPECT_LT(adRow->titleLabel->getPositionX(), start);
            EXPECT_GT(adRow->titleLabel->getPositionX(), 0.0f);
            // A tap on an ad reports the click and opens nothing.
            tapRow(1, 100);
            EXPECT_EQ(client->clicks.size(), 1u);
            EXPECT_EQ(readingOpened, 0);
            // A pooled row that showed an ad starts a bookmark's title at x 0, still.
            adRow->setEntity(screen->detailBookmarks.at(0));
            EXPECT_FLOAT_EQ(adRow->titleLabel->getPositionX(), 0.0f);
            // The wait shows that the running movement was stopped as well. If only the position
            // had been reset, the old movement would carry the title off again.
            seconds(0.5f);
            EXPECT_FLOAT_EQ(adRow->titleLabel->getPositionX(), 0.0f);
        }
        // The scene goes and the pool is drained before the references are counted, because rows
        // and ad entities still hold the ads until then. The screen pointer is cleared as it is
        // stale from here on.
        director()->popScene();
        seconds(0.1f);
        engine::AutoreleasePool::instance().drain();
        screen = nullptr;
        // The rows held the ads while they showed them; the client's references are the last.
        for (FreakoutItem* ad : client->ads)
            EXPECT_EQ(ad->getReferenceCount(), 1u);
    }
}

TEST_F(BookmarkSceneTest, TheSyncWaitEndsOnTheHostsAnswerOrItsTimeOut) {
    enum class Host { Succeeds, Fails, Silent, OddValue, NoMethod };
    struct Case {
        const char* name;
        Host host;
        // The sync clock at which the test writes the host's answer. With 0 the host answers
        // within the call or not at all.
        float answerAfter;
        // The latest sync clock at which the wait may end, give or take 0.05 s: just after the
        // first poll at 1.5 s, or just after the time-out at 6 s.
        float waitSeconds;
        const char* toast;
    };
    const Case cases[] = {
        {"success at the first poll", Host::Succeeds, 0, 1.52f, "Finished"},
        {"failure", Host::Fails, 2.0f, 2.1f, "Failed. Please try again later."},
        {"no answer", Host::Silent, 0, 6.05f, "Failed. Please try again later."},
        {"an unknown value", Host::OddValue, 0, 6.05f, "Failed. Please try again later."},
        {"no host method", Host::NoMethod, 0, 6.05f, "Failed. Please try again later."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& preferences = engine::PreferenceStore::getInstance();
        preferences.setBool("firebase_login", true);
        stores.bookmarks = {bookmarkText(2, 255, "A")};
        int syncCalls = 0;
        if (test.host == Host::NoMethod) {
            theme.core.host.markAbsent(host_classes::kHostActivity, "syncBookmark", "()V");
        } else {
            theme.core.host.answerWith(
                host_classes::kHostActivity, "syncBookmark", "()V", [&](const std::vector<engine::HostValue>&) {
                    ++syncCalls;
                    // An accepted call starts from 0, which the poll reads as still waiting. The
                    // odd value 7 is neither success nor failure, so it too runs into the
                    // time-out.
                    preferences.setInt("bookmarkSyncStatus", test.host == Host::OddValue ? 7 : 0);
                    if (test.host == Host::Succeeds) {
                        // Adds a record to the store as a sync would. The second group at the end
                        // of the test proves that the screen read the store again after the
                        // success.
                        stores.bookmarks.push_back(bookmarkText(1, 1, "Cloud"));
                        preferences.setInt("bookmarkSyncStatus", 1);
                    }
                    return engine::HostValue{};
                });
        }
        open();
        ASSERT_TRUE(screen->syncButton->isVisible());
        screen->buttonCallback(screen->syncButton, TouchType::ENDED);
        seconds(0.5f);
        answer(DialogDelegate::kResultYes);
        // With the host method absent nothing is called, yet the wait still starts and ends by the
        // time-out.
        EXPECT_EQ(syncCalls, test.host == Host::NoMethod ? 0 : 1);
        EXPECT_TRUE(screen->syncRunning);
        EXPECT_TRUE(DialogUtils::getInstance()->loadingShown);
        if (test.answerAfter > 0) {
            // The failure is written only once the clock has reached 2 s, past the first poll. The
            // screen must therefore keep polling after a first look that found 0.
            while (screen->syncClock < test.answerAfter)
                seconds(0.1f);
            EXPECT_TRUE(screen->syncRunning);
            preferences.setInt("bookmarkSyncStatus", test.host == Host::Fails ? -1 : 1);
        }
        // Not yet: the first poll is at 1.5 s, the time-out after 6 s.
        while (screen->syncClock + 1.0f / 60 < std::min(test.waitSeconds, 1.48f))
            seconds(0.0f);
        EXPECT_TRUE(screen->syncRunning);
        // Only the time-out cases get here. They must still be waiting close to 6 s, so a failure
        // reported too early is caught.
        if (test.waitSeconds > 6) {
            while (screen->syncClock < 5.95f)
                seconds(0.0f);
            EXPECT_TRUE(screen->syncRunning);
        }
        // The limit of 7 s keeps the test from hanging if the wait never ends; the next check then
        // fails instead.
        while (screen->syncRunning && screen->syncClock < 7)
            seconds(0.0f);
        EXPECT_FALSE(screen->syncRunning);
        // The clock keeps the value at which the wait ended. Success has to end by 1.57 s and a
        // time-out by 6.1 s.
        EXPECT_LE(screen->syncClock, test.waitSeconds + 0.05f);
        seconds(0.5f);
        EXPECT_FALSE(DialogUtils::getInstance()->loadingShown);
        EXPECT_EQ(toasts(), std::vector<std::string>{test.toast});
        const std::vector<std::string> groups = groupRows();
        EXPECT_EQ(groups.size(), test.host == Host::Succeeds ? 2u : 1u);
        director()->popScene();
        seconds(0.1f);
        engine::AutoreleasePool::instance().drain();
        // The status is cleared so that the answer of this case cannot end the wait of the next
        // one.
        preferences.setInt("bookmarkSyncStatus", 0);
    }
}

// The back key has one job at a time: with the panel open it only closes the panel, and the next
// press leaves the screen.
TEST_F(BookmarkSceneTest, BackLeavesOrClosesThePanelFirst) {
    stores.bookmarks = {bookmarkText(2, 255, "A")};
    open();
    openGroup(0);
    backKey();
    seconds(0.5f);
    EXPECT_EQ(screen->animationState, BookmarkScene::kDetailHide);
    EXPECT_EQ(director()->getRunningScene()->getChildren().at(0), screen);
    backKey();
    seconds(0.8f);
    EXPECT_EQ(director()->getRunningScene(), base);

    // Back while "In" still plays: the screen leaves once it has entered.
    ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::Bookmarks));
    // open() would run the clock for 0.6 s. Here only 0.05 s may pass, so that the key comes while
    // the entry animation is still playing.
    seconds(0.05f);
    screen = dynamic_cast<BookmarkScene*>(director()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->timeline->isPlaying());
    backKey();
    seconds(1.0f);
    EXPECT_EQ(director()->getRunningScene(), base);
    // Leaving goes back to the scene below, so no new menu is opened on this path.
    EXPECT_EQ(menuOpened, 0);

    // Opened from outside: leaving shows a new menu.
    GlobalVariables::getInstance()->openedFromOutside = true;
    open();
    backKey();
    seconds(0.8f);
    EXPECT_EQ(menuOpened, 1);
    EXPECT_FALSE(GlobalVariables::getInstance()->openedFromOutside);
}

TEST_F(BookmarkSceneTest, TallScreensGrowBothListsDownToTheBanner) {
    start(1080, 2340);
    stores.bookmarks = {bookmarkText(2, 255, "A")};
    open();
    // The layout is 1024 high, and whatever the adjusted size has beyond that is the room the
    // lists gain.
    const float extra = GlobalVariables::getInstance()->adjustedSize.height - 1024;
    // The region starts at -extra and is higher by extra, so its top edge stays where it was and
    // all the growth is at the bottom. The hint label moves down by the same amount.
    EXPECT_FLOAT_EQ(screen->listView->getClippingRegion().origin.y, -extra);
    EXPECT_FLOAT_EQ(screen->listView->getClippingRegion().size.height, extra + BookmarkScene::kGroupClip);
    EXPECT_FLOAT_EQ(screen->detailList->getClippingRegion().size.height, extra + BookmarkScene::kDetailClip);
    EXPECT_FLOAT_EQ(screen->hintLabel->getPositionY(), -extra);
    picture("bookmark_tall");
}

}  // namespace
