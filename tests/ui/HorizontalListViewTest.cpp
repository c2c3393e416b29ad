/*
 * Swipes across two kinds of sideways list and steps frames until they come to rest. The plain
 * list lines its rows up with the edges of the strip; the centred one brings a row onto a line at
 * x 150. A release is taken as a tap, a fling or a plain drag depending on distance and time, and
 * a list left out of place then corrects itself. The tests therefore check the state right after
 * the release and again once the movement is over, with expectConsistent() looking over the whole
 * list.
 */
#include "ListSceneFixture.h"
#include "ui/lists/ZRK_CenterHorizontalListView.h"
#include "ui/lists/ZRK_HorizontalListView.h"

using engine::Vec2;

namespace {

// Three rows of width 100 fill the strip exactly, which makes the expected positions easy to work
// out.
const engine::Rect kStrip(0, 0, 300, 100);
using Journal = std::vector<std::string>;

// Notes callbacks in the order they arrive, by row index only, so one comparison covers which
// calls came, for which row and in what sequence.
class SideRecorder : public ZRK_CenterHorizontalListViewDelegate {
public:
    void listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) override {
        journal.push_back("clicked " + std::to_string(item->index));
    }
    void listItemClickedWithPoint(ZRK_ListView* /*list*/, ZRK_ListViewItem* item, Vec2 /*point*/) override {
        journal.push_back("clickedWithPoint " + std::to_string(item->index));
    }
    void centerHorizontalListViewItemOnCenter(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) override {
        journal.push_back("centred " + std::to_string(item->index));
    }
    Journal journal;
};

class HorizontalListViewTest : public ListSceneFixture {
protected:
    ZRK_HorizontalListView* strip(TestDataSource& source, ZRK_ListViewDelegate* listDelegate = nullptr) {
        return show(ZRK_HorizontalListView::create(kStrip), kStrip, &source, listDelegate);
    }
    // Puts the line in the middle of the 300 wide strip. updateContent() comes last because the
    // rows depend on the region, line, start index and source set before it.
    ZRK_CenterHorizontalListView* centeredStrip(TestDataSource& source, SideRecorder* recorder = nullptr,
                                                int start = 0) {
        auto* list = ZRK_CenterHorizontalListView::create();
        list->setClippingRegion(kStrip);
        list->setCenterLine(Vec2(150, 0));
        list->setStartIndex(start);
        list->setDataSource(&source);
        if (recorder != nullptr) {
            list->setDelegate(recorder);
        }
        scene->addChild(list);
        list->updateContent();
        return list;
    }
    // May be null when no row is near the line, so tests that cannot be sure of one assert on it
    // first.
    static ZRK_ListViewItem* rowOnLine(ZRK_CenterHorizontalListView* list) { return list->getNearCenterItem(); }
};

}  // namespace

TEST_F(HorizontalListViewTest, RowsRunLeftToRightFromTheBottomLeftCornerWithTheClipHeight) {
    TestDataSource equal(sameSizes(20, 100), true);
    auto* list = strip(equal);
    // Row 3 starts at 300, right on the edge, and still counts as visible.
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{0, 1, 2, 3}));
    for (auto* row : list->getVisibleItems()) {
        EXPECT_FLOAT_EQ(row->getPositionY(), 0);
        EXPECT_FLOAT_EQ(row->height, 100);
    }
    expectConsistent(list, true);

    TestDataSource mixed({150, 60, 200, 90}, true);
    auto* mixedList = strip(mixed);
    // Widths 150 and 60 put row 2 at 210. It is 200 wide and runs to 410, past the edge at 300, so
    // row 3 is not needed, and the width of the visible rows is 410.
    EXPECT_EQ(visibleIndexes(mixedList), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(mixedList->getVisibleItems().back()->getPositionX(), 210);
    EXPECT_FLOAT_EQ(mixedList->getVisibleNodeWidth(), 410);

    TestDataSource none({}, true);
    auto* empty = strip(none);
    EXPECT_TRUE(empty->getEmptyLabel()->isVisible());
    EXPECT_EQ(empty->getEmptyLabel()->getString(), "--- empty ---");
}

TEST_F(HorizontalListViewTest, SwipesFlingWithinHalfASecondAndTapsReachClickedFirst) {
    struct Case {
        const char* name;
        float dx;  // the finger starts at (150, 50)
        int64_t millis;
        bool flingEnabled;
        Journal taps;
        bool flings;
        int direction;
        bool bounces;
    };
    // The finger starts over row 1, which spans 100 to 200. A move of 10 is a tap, while 20 or
    // more is a swipe. A swipe flings if it took from 1 to 500 milliseconds; 0 and 501 lie just
    // outside that range.
    const Case cases[] = {
        {"tap", -10, 100, true, {"clicked 1", "clickedWithPoint 1"}, false, 0, false},
        {"one millisecond", -20, 1, true, {}, true, -1, false},
        {"half a second", -40, 500, true, {}, true, -1, false},
        {"to the right", 40, 300, true, {}, true, 1, false},
        {"too slow", -40, 501, true, {}, false, 0, false},
        {"no time", -40, 0, true, {}, false, 0, false},
        {"fling switched off", -40, 100, false, {}, false, 0, false},
        {"pulled right slowly", 40, 600, true, {}, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataSource source(sameSizes(20, 100), true);
        SideRecorder recorder;
        auto* list = strip(source, &recorder);
        list->setFlingEnabled(c.flingEnabled);
        swipe(Vec2(150, 50), Vec2(150 + c.dx, 50), c.millis);

        EXPECT_EQ(recorder.journal, c.taps);
        EXPECT_EQ(list->isFlinging(), c.flings);
        // The direction is compared only for flings: -1 when the rows move left, 1 when they move
        // right.
        if (c.flings) {
            EXPECT_EQ(list->getScrollDirection(), c.direction);
        }
        // Pulling right opens a gap before row 0, which bounces back. A slow pull to the left
        // leaves the strip covered, so nothing has to be corrected.
        EXPECT_EQ(list->isBounceRunning(), c.bounces);
        frames(400);
        EXPECT_FALSE(list->isFlinging());
        EXPECT_FALSE(list->isBounceRunning());
        // Wherever the list stopped, no gap may remain at its left edge.
        EXPECT_LE(list->getVisibleItems().front()->getPositionX(), 0);
        expectConsistent(list, true);
        // Leaves the scene so that the next swipe meets only its own list, and because the source
        // and recorder it was given end with this turn.
        list->removeFromParent();
    }
}

TEST_F(HorizontalListViewTest, FlingToTheRightEndComesBackToTheRightEdge) {
    TestDataSource source(sameSizes(40, 100), true);
    auto* list = strip(source);
    // 200 points in 20 milliseconds, fast enough to carry the list past all forty rows to its end.
    swipe(Vec2(250, 50), Vec2(50, 50), 20);
    ASSERT_TRUE(list->isFlinging());
    frames(600);
    ZRK_ListViewItem* last = list->getVisibleItems().back();
    EXPECT_EQ(last->index, 39);
    EXPECT_FLOAT_EQ(last->getPositionX() + last->width, 300);
    // Forty indexes pass by with at most seven rows made, so rows that leave the strip have to be
    // reused.
    EXPECT_LE(source.created, 7);
    expectConsistent(list, true);
}

TEST_F(HorizontalListViewTest, CenteredFormTreatsMovesUnderFiftyPointsAsTapsOnTheShiftedPoint) {
    struct Case {
        float dx;
        int64_t millis;
        Journal journal;
        bool flings;
    };
    // The rows follow the finger; the tap point is moved right by half a row before the test.
    const Case cases[] = {
        {-20, 100, {"clicked 0", "clickedWithPoint 0", "centred 0"}, false},
        {-49.9f, 100, {"clicked 0", "clickedWithPoint 0", "centred 0"}, false},
        {-50, 100, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        TestDataSource source(sameSizes(20, 100), true);
        SideRecorder recorder;
        auto* list = centeredStrip(source, &recorder);
        // Row 0 is centred on 150 and covers 100 to 200; row 1 covers the rest up to the edge at
        // 300.
        ASSERT_EQ(visibleIndexes(list), (std::vector<int>{0, 1}));
        swipe(Vec2(150, 50), Vec2(150 + c.dx, 50), c.millis);
        if (c.flings) {
            EXPECT_TRUE(list->isFlinging());
        } else {
            EXPECT_EQ(recorder.journal, c.journal);
        }
        frames(300);
        ASSERT_NE(rowOnLine(list), nullptr);
        // Tap or fling, the list must finish with some row exactly on the line.
        EXPECT_FLOAT_EQ(rowOnLine(list)->getPositionX(), 150);
        expectConsistent(list, true, true);
        list->removeFromParent();
    }
}

TEST_F(HorizontalListViewTest, CenteredReleaseSlidesTheCrossingRowOntoTheLineAndSaysSoAtOnce) {
    TestDataSource source(sameSizes(20, 100), true);
    SideRecorder recorder;
    auto* list = centeredStrip(source, &recorder, 3);
    ASSERT_EQ(rowOnLine(list)->index, 3);
    // Row 3 moves from 150 to 90 and row 4 from 250 to 190. Row 4 then covers 140 to 240 and with
    // it the line at 150. At 700 milliseconds the release is too slow for a fling.
    swipe(Vec2(200, 50), Vec2(140, 50), 700);  // 60 to the left, slowly: row 4 crosses at 190
    ZRK_ListViewItem* row = rowOnLine(list);
    ASSERT_EQ(row->index, 4);
    EXPECT_FLOAT_EQ(row->getPositionX(), 190);
    // The delegate hears of the row before it has slid the remaining 40 points, so its position at
    // that moment is not yet the final one.
    EXPECT_EQ(recorder.journal, (Journal{"centred 4"}));
    EXPECT_EQ(list->getFollowMode(), -1);
    frames(6);
    EXPECT_LT(row->getPositionX(), 190);
    frames(10);
    EXPECT_FLOAT_EQ(row->getPositionX(), 150);
    // Arriving on the line brings no second report.
    EXPECT_EQ(recorder.journal.size(), 1u);
    expectConsistent(list, true, true);
}

TEST_F(HorizontalListViewTest, PointScrollsAndPagesMoveByTheirDistanceThenSnap) {
    // framesToStop is the exact frame on which the scroll ends, and centeredAfter the row that the
    // snap then puts on the line. For a scroll of 230, row 2 goes from 350 to 120 and covers 70 to
    // 170, so it crosses the line and slides 30 points back to 150.
    struct Case {
        const char* name;
        std::function<void(ZRK_CenterHorizontalListView*)> start;
        int framesToStop;
        int centeredAfter;
    };
    const Case cases[] = {
        {"scrollToPoint(0)", [](auto* l) { l->scrollToPoint(0); }, 1, 0},
        {"changePage(0)", [](auto* l) { l->changePage(0); }, 1, 0},
        {"scrollToPoint(230)", [](auto* l) { l->scrollToPoint(230); }, 15, 2},
        // Row 0 can only go 48 points right of the line; the scroll ends there, not after 15 frames.
        {"scrollToPoint(-130) past the start", [](auto* l) { l->scrollToPoint(-130); }, 6, 0},
        {"changePage(1)", [](auto* l) { l->changePage(1); }, 25, 1},
        {"changePage(3)", [](auto* l) { l->changePage(3); }, 13, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataSource source(sameSizes(20, 100), true);
        SideRecorder recorder;
        auto* list = centeredStrip(source, &recorder);
        c.start(list);
        // Stopping one frame short and then adding one pins the length from both sides. For a
        // length of 1 no frame runs here, so even a scroll of distance zero must report itself as
        // running at first.
        frames(c.framesToStop - 1);
        EXPECT_TRUE(list->isScrollingToPoint());
        frames(1);
        EXPECT_FALSE(list->isScrollingToPoint());
        // The snap begins on the same frame that ends the scroll; there is no idle frame between
        // them.
        EXPECT_TRUE(list->isBounceRunning());
        frames(20);
        ASSERT_NE(rowOnLine(list), nullptr);
        EXPECT_EQ(rowOnLine(list)->index, c.centeredAfter);
        EXPECT_FLOAT_EQ(rowOnLine(list)->getPositionX(), 150);
        expectConsistent(list, true, true);
        list->removeFromParent();
    }
}

TEST_F(HorizontalListViewTest, CenteredScrollAndJumpToAnIndexEndOnThatRow) {
    TestDataSource source(sameSizes(20, 100), true);
    SideRecorder recorder;
    auto* list = centeredStrip(source, &recorder);
    list->scrollToIndex(4);
    EXPECT_TRUE(list->isScrollingToTarget());
    frames(40);
    EXPECT_FALSE(list->isScrollingToTarget());
    EXPECT_EQ(rowOnLine(list)->index, 4);
    EXPECT_FLOAT_EQ(rowOnLine(list)->getPositionX(), 150);

    list->jumpToIndex(11);
    frames(20);
    EXPECT_EQ(rowOnLine(list)->index, 11);
    EXPECT_FLOAT_EQ(rowOnLine(list)->getPositionX(), 150);
    // There are 20 rows, so a jump beyond the end lands on the last one, index 19.
    list->jumpToIndex(99);
    frames(20);
    EXPECT_EQ(rowOnLine(list)->index, 19);

    // A target that cannot reach the line from here stops instead of scrolling forever.
    list->scrollToIndex(25);
    EXPECT_FALSE(list->isScrollingToTarget());
    expectConsistent(list, true, true);
}

// Neighbours are half of each width apart. With row 2, 60 wide, at 150, row 3 is at 150 + 30 + 50
// = 230 and row 1 at 150 - 30 - 60 = 60.
TEST_F(HorizontalListViewTest, CenteredRowsOfMixedWidthsSitCenterToCenter) {
    TestDataSource source({80, 120, 60, 100, 140, 70}, true);
    auto* list = centeredStrip(source, nullptr, 2);
    EXPECT_EQ(rowOnLine(list)->index, 2);
    expectConsistent(list, true, true);
    // A slow drag of 70 to the left brings row 3 from 230 to 160. It then covers the line and has
    // 10 points left to slide.
    swipe(Vec2(200, 50), Vec2(130, 50), 700, 7);
    frames(30);
    ASSERT_NE(rowOnLine(list), nullptr);
    EXPECT_FLOAT_EQ(rowOnLine(list)->getPositionX(), 150);
    expectConsistent(list, true, true);
}
