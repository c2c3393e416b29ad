/*
 * Checks the list picker from its pure helpers up to whole showings opened through the dialog
 * facade. The helpers cut row texts and choose the first row; the scene tests cover the clip
 * region, the back key, delayed choices, reuse and row icons. One picker object is kept by the
 * facade and shown again, so several tests hold its pointer across a close and look for state left
 * from the previous showing. Timing matters throughout: input during the opening is ignored, and a
 * choice is reported only some frames after the tap.
 */
#include "DialogFixture.h"
#include "ui/dialogs/DialogListViewItem.h"

#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

namespace {

class RecordingPickerDelegate : public DialogListViewDelegate {
public:
    void dialogListViewItemChoosed(DialogListView* picker, int index) override {
        // Stores the dialog id beside the row, so a choice reported for the wrong showing can be
        // told apart.
        choices.push_back({picker->dialogId, index});
    }
    std::vector<std::pair<int, int>> choices;
};

}  // namespace

class DialogListViewTest : public DialogFixture {
protected:
    // The fixture takes its own reference to each entry and gives it back in TearDown, so the raw
    // pointers in the returned list stay valid when the autorelease pool is drained.
    std::vector<DialogListViewEntity*> makeEntries(int count) {
        std::vector<DialogListViewEntity*> list;
        for (int i = 0; i < count; ++i) {
            auto* entity = DialogListViewEntity::create(i, "Row " + std::to_string(i));
            entity->retain();
            owned.push_back(entity);
            list.push_back(entity);
        }
        return list;
    }
    void TearDown() override {
        // The base teardown purges the pickers first. Entries are released only after that, so no
        // picker is left holding rows that are gone.
        DialogFixture::TearDown();
        for (auto* entity : owned)
            entity->release();
    }
    void back() { view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false); }

    RecordingPickerDelegate delegate;
    std::vector<DialogListViewEntity*> owned;
};

TEST_F(DialogListViewTest, RowTextsAreCutOnWholeCharacters) {
    struct Case {
        std::string text;
        bool landscape;
        std::string shown;
    };
    const std::string thirty(30, 'a');
    const std::string fiftyFive(55, 'b');
    // 31 two-byte letters: a byte cut at 30 would split the sixteenth.
    std::string arabic;
    for (int i = 0; i < 31; ++i)
        arabic += "\xd8\xa8";
    // The limit is 30 letters in portrait and 55 in landscape. A text of exactly that length is
    // unchanged, and one letter more brings the cut and the dots. Letters count, not bytes: the
    // Arabic text has 62 bytes and keeps 60, which is 30 letters.
    const Case cases[] = {
        {thirty, false, thirty},
        {thirty + "c", false, thirty + "..."},
        {arabic, false, arabic.substr(0, 60) + "..."},
        {fiftyFive, true, fiftyFive},
        {fiftyFive + "d", true, fiftyFive + "..."},
        {thirty + "c", true, thirty + "c"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogListViewItem::shortenedLabel(c.text, c.landscape), c.shown) << c.text;
    }
}

TEST_F(DialogListViewTest, StartIndexOpensOnAFullLastPageAndStaysInsideTheList) {
    struct Case {
        int count, start, opened;
    };
    // A page is ten rows, so the last start is count - 10: 25 rows asked for 20 or 40 open at 15,
    // and 12 asked for 11 open at 2. Lists shorter than a page and negative starts open at 0.
    for (const Case& c : {Case{25, 20, 15}, Case{5, 3, 0}, Case{25, 5, 5}, Case{25, 40, 15}, Case{25, -3, 0},
                          Case{0, 4, 0}, Case{12, 11, 2}}) {
        EXPECT_EQ(DialogUtils::pickerStartIndex(c.count, c.start), c.opened) << c.count << " " << c.start;
    }
}

TEST_F(DialogListViewTest, ClipRegionFollowsOrientationAndMore) {
    struct Case {
        bool landscape, more;
        engine::Rect clip;
    };
    // Whole rows of 69 under the panel's top (695 portrait, 448 landscape), 60 kept for "more".
    const Case cases[] = {{false, false, engine::Rect(0, 5, 520, 690)},
                          {false, true, engine::Rect(0, 74, 520, 621)},
                          {true, false, engine::Rect(0, 34, 900, 414)},
                          {true, true, engine::Rect(0, 103, 900, 345)}};
    auto entries = makeEntries(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.landscape) + " " + std::to_string(c.more));
        if (c.more) {
            facade()->showDialogListViewMore(
                screen, 1, entries, 0, &delegate, [] {}, "T", c.landscape);
        } else {
            facade()->showDialogListView(screen, 1, entries, 0, &delegate, "T", c.landscape);
        }
        DialogListView* picker = facade()->dialogListView;
        EXPECT_EQ(picker->landscape, c.landscape);
        const engine::Rect clip = picker->listView->getClippingRegion();
        EXPECT_EQ(clip.origin.y, c.clip.origin.y);
        EXPECT_EQ(clip.size.width, c.clip.size.width);
        EXPECT_EQ(clip.size.height, c.clip.size.height);
        EXPECT_EQ(picker->moreButton->isVisible(), c.more);
        // The opening must be over before the back key, which is ignored until then. The second
        // wait lets the picker leave the screen before the next case opens it.
        seconds(0.4f);
        back();
        seconds(0.6f);
        // The pointer is still good here because the picker is kept for reuse after it leaves its
        // parent.
        EXPECT_EQ(picker->getParent(), nullptr);
    }
}

TEST_F(DialogListViewTest, BackDuringInIsIgnoredThenClosesWithoutChoiceAndNeverReachesTheScreen) {
    int screenBacks = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&screenBacks](engine::EventKeyboard::KeyCode, engine::Event*) { ++screenBacks; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);

    auto entries = makeEntries(3);
    facade()->showDialogListView(screen, 9, entries, 0, &delegate, "Pick", false);
    DialogListView* picker = facade()->dialogListView;
    // Four frames, which is still inside the opening animation.
    seconds(0.05f);
    back();
    seconds(0.4f);
    EXPECT_EQ(picker->getParent(), screen);
    EXPECT_TRUE(facade()->listViewShown);
    back();
    seconds(0.6f);
    EXPECT_EQ(picker->getParent(), nullptr);
    EXPECT_TRUE(delegate.choices.empty());
    EXPECT_FALSE(facade()->listViewShown);
    // Neither press reached the screen, including the one the picker ignored: it is swallowed, not
    // passed on.
    EXPECT_EQ(screenBacks, 0);
    back();
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(DialogListViewTest, ChoiceArrivesAfterTheDelayAndAReusedPickerTakesTheNewList) {
    auto first = makeEntries(30);
    facade()->showDialogListView(screen, 1, first, 0, &delegate, "First", false);
    DialogListView* picker = facade()->dialogListView;
    seconds(0.4f);
    // Fatal, because the next line takes the third visible row.
    ASSERT_GE(picker->listView->getVisibleItems().size(), 3u);
    ZRK_ListViewItem* row = picker->listView->getVisibleItems().at(2);
    // A row's content hangs below its origin, so a negative y is inside it; 30 down is near the
    // middle of a row 69 high.
    const engine::Vec2 point = row->convertToWorldSpace(engine::Vec2(100, -30));
    tap(point);
    // The tap alone reports nothing. The choice must come after these 19 frames and within the 7
    // that follow.
    seconds(0.3f);
    EXPECT_TRUE(delegate.choices.empty());
    seconds(0.1f);
    ASSERT_EQ(delegate.choices.size(), 1u);
    EXPECT_EQ(delegate.choices[0], std::make_pair(1, 2));
    seconds(0.6f);
    EXPECT_EQ(picker->getParent(), nullptr);

    auto second = makeEntries(4);
    RecordingPickerDelegate other;
    facade()->showDialogListView(screen, 2, second, 0, &other, "Second", false);
    // The same object is shown again, so id, title, rows and delegate must all come from the new
    // call.
    EXPECT_EQ(facade()->dialogListView, picker);
    EXPECT_EQ(picker->dialogId, 2);
    EXPECT_EQ(picker->titleText->getString(), "Second");
    EXPECT_EQ(picker->numberOfItems(picker->listView), 4);
    auto* shown = static_cast<DialogListViewItem*>(picker->listView->getVisibleItems().at(0));
    EXPECT_EQ(shown->centreLabel->getString(), "Row 0");
    EXPECT_EQ(delegate.choices.size(), 1u);
}

TEST_F(DialogListViewTest, PickerLeftMidChoiceByItsScreenOpensCleanlyOnTheNext) {
    auto entries = makeEntries(8);
    facade()->showDialogListView(screen, 1, entries, 0, &delegate, "T", false);
    DialogListView* picker = facade()->dialogListView;
    seconds(0.4f);
    tap(picker->listView->getVisibleItems().at(1)->convertToWorldSpace(engine::Vec2(100, -30)));
    // Shorter than the choice delay, so the tap is registered but not yet reported when the screen
    // goes.
    seconds(0.1f);
    screen->removeFromParent();  // the screen goes with the choice pending

    // Releases what the pool still holds from the old screen before a new one takes its place.
    engine::AutoreleasePool::instance().drain();
    engine::Layer* next = engine::Layer::create();
    scene->addChild(next);
    // TearDown reads this pointer, so it has to follow the live layer.
    screen = next;  // the old screen is gone
    auto again = makeEntries(2);
    RecordingPickerDelegate nextDelegate;
    facade()->showDialogListView(next, 5, again, 0, &nextDelegate, "Next", false);
    // Long enough for the interrupted choice to have fired. Neither delegate may hear of it, and
    // the last animation must be "In", not a late closing.
    seconds(0.5f);
    EXPECT_TRUE(delegate.choices.empty());
    EXPECT_TRUE(nextDelegate.choices.empty());
    EXPECT_EQ(picker->getParent(), next);
    EXPECT_FALSE(picker->timeline->isPlaying());
    EXPECT_EQ(picker->timeline->getCurrentAnimationName(), "In");
    EXPECT_TRUE(facade()->listViewShown);
}

TEST_F(DialogListViewTest, DownloadRowsShowTheIconOfTheirState) {
    auto entries = makeEntries(2);
    // The flags are set before the picker is shown. A row that is not plain text uses the icon and
    // the left label and hides the centred one.
    entries[0]->isPlainText = false;
    entries[0]->isDownloaded = false;
    entries[1]->isPlainText = false;
    entries[1]->isDownloaded = true;
    facade()->showDialogListView(screen, 1, entries, 0, &delegate, "T", true);
    const auto& rows = facade()->dialogListView->listView->getVisibleItems();
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        auto* row = static_cast<DialogListViewItem*>(rows.at(i));
        EXPECT_TRUE(row->icon->isVisible());
        EXPECT_TRUE(row->leftLabel->isVisible());
        EXPECT_FALSE(row->centreLabel->isVisible());
        EXPECT_EQ(row->icon->getPicture().name, i == 0 ? "download.png" : "downloadfinish.png");
        EXPECT_FLOAT_EQ(row->height, 69);
    }
}
