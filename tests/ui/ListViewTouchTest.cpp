#include "ListSceneFixture.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

#include <cmath>

using engine::Vec2;

namespace {

class ListViewTouchTest : public ListSceneFixture {};

const engine::Rect kClip(0, 0, 300, 300);
using Journal = std::vector<std::string>;

}  // namespace

TEST_F(ListViewTouchTest, TapDragFlingAndBounceAreToldApartByDistanceAndTime) {
    struct Case {
        const char* name;
        Vec2 to;  // the finger starts at (150, 150)
        int64_t millis;
        Journal taps;
        bool flings;
        int direction;
        float speed;
        bool bounces;
    };
    const Case cases[] = {
        {"still tap", {150, 150}, 50, {"clickedWithPoint 1", "clicked 1"}, false, 0, 0, false},
        {"sideways tap", {280, 150}, 300, {"clickedWithPoint 1", "clicked 1"}, false, 0, 0, false},
        // The rows follow the finger by 19.9 points, so the end point is still on row 1.
        {"just under the threshold", {150, 169.9f}, 100, {"clickedWithPoint 1", "clicked 1"}, false, 0, 0, false},
        {"quick swipe up", {150, 170}, 100, {}, true, 1, 0.2f, false},
        {"one millisecond", {150, 180}, 1, {}, true, 1, 30, false},
        {"quick pull down at the top", {150, 110}, 200, {}, true, -1, 0.2f, false},
        {"slow swipe up", {150, 190}, 201, {}, false, 0, 0, false},
        {"no time at all", {150, 190}, 0, {}, false, 0, 0, false},
        {"slow pull down at the top", {150, 110}, 300, {}, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataSource source(sameSizes(30, 100));
        RecordingDelegate listener;
        auto* list = show(ZRK_ListView::create(), kClip, &source, &listener);

        swipe(Vec2(150, 150), c.to, c.millis);

        EXPECT_EQ(listener.journal, c.taps);
        EXPECT_EQ(list->isFlinging(), c.flings);
        if (c.flings) {
            EXPECT_EQ(list->getScrollDirection(), c.direction);
            EXPECT_FLOAT_EQ(list->getScrollSpeed(), c.speed);
        }
        EXPECT_EQ(list->isBounceRunning(), c.bounces);
        frames(400);
        EXPECT_FALSE(list->isFlinging());
        EXPECT_FALSE(list->isBounceRunning());
        // Whatever happened, the list comes to rest inside its range.
        EXPECT_GE(list->getVisibleItems().front()->getPositionY(), 300);
        expectConsistent(list);
        list->removeFromParent();
    }
}

TEST_F(ListViewTouchTest, TapBelowTheLastRowReachesNoRow) {
    TestDataSource source(sameSizes(2, 100));
    RecordingDelegate listener;
    show(ZRK_ListView::create(), kClip, &source, &listener);
    swipe(Vec2(150, 50), Vec2(150, 50), 30);
    EXPECT_TRUE(listener.journal.empty());
    swipe(Vec2(150, 150), Vec2(150, 150), 30);
    EXPECT_EQ(listener.journal, (Journal{"clickedWithPoint 1", "clicked 1"}));
}

TEST_F(ListViewTouchTest, DragPastTheTopStopsFiftyPointsBeyondAndSpringsBackInAFifthOfASecond) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), kClip, &source);

    touches().began(0, Vec2(150, 290));
    for (float y = 280; y >= 40; y -= 30) {
        engine::Clock::advanceMillis(50);
        touches().moved(0, Vec2(150, y));
    }
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 250);
    expectConsistent(list);
    engine::Clock::advanceMillis(50);
    touches().ended(0, Vec2(150, 40));
    EXPECT_TRUE(list->isBounceRunning());
    EXPECT_FLOAT_EQ(list->getScrollDistance(), 0);

    frames(6);
    EXPECT_TRUE(list->isBounceRunning());
    frames(8);
    EXPECT_FALSE(list->isBounceRunning());
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 300);
    expectConsistent(list);
}

TEST_F(ListViewTouchTest, DragPastTheBottomSpringsBackWithTheLastRowOnTheBottomEdge) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    list->jumpToIndex(27);

    touches().began(0, Vec2(150, 20));
    for (float y = 40; y <= 280; y += 20) {
        engine::Clock::advanceMillis(50);
        touches().moved(0, Vec2(150, y));
    }
    ZRK_ListViewItem* last = list->getVisibleItems().back();
    ASSERT_EQ(last->index, 29);
    EXPECT_FLOAT_EQ(last->getPositionY() - last->height, 50);
    touches().ended(0, Vec2(150, 280));
    frames(15);
    EXPECT_FALSE(list->isBounceRunning());
    EXPECT_FLOAT_EQ(last->getPositionY() - last->height, 0);
    expectConsistent(list);
}

TEST_F(ListViewTouchTest, FastFlingRunsToTheEndInsteadOfStoppingOnItsFirstFrame) {
    TestDataSource source(sameSizes(200, 60));
    auto* list = show(ZRK_ListView::create(), kClip, &source);

    // 200 points in 20 ms: 10 points per millisecond, a first step of 500 points.
    swipe(Vec2(150, 40), Vec2(150, 240), 20);
    ASSERT_TRUE(list->isFlinging());
    const float afterDrag = list->getScrollDistance();
    frames(1);
    EXPECT_FLOAT_EQ(list->getScrollDistance() - afterDrag, 500);
    frames(2);
    EXPECT_TRUE(list->isFlinging());

    frames(600);
    EXPECT_FALSE(list->isFlinging());
    EXPECT_FALSE(list->isBounceRunning());
    ZRK_ListViewItem* last = list->getVisibleItems().back();
    EXPECT_EQ(last->index, 199);
    EXPECT_FLOAT_EQ(last->getPositionY() - last->height, 0);
    EXPECT_LE(source.created, 9);
    expectConsistent(list);
}

TEST_F(ListViewTouchTest, FlingSlowsEveryFrameAndStopsOnItsOwnMidList) {
    TestDataSource source(sameSizes(200, 60));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    swipe(Vec2(150, 40), Vec2(150, 240), 200);  // one point per millisecond
    const float start = list->getScrollDistance();
    frames(1);
    const float first = list->getScrollDistance() - start;
    frames(1);
    const float second = list->getScrollDistance() - start - first;
    EXPECT_FLOAT_EQ(first, 50);
    EXPECT_NEAR(second, 50 / 1.02, 1e-3);

    frames(400);
    EXPECT_FALSE(list->isFlinging());
    const float rest = list->getScrollDistance();
    // The whole glide is 50 points times the sum of the slowing factors: about 2,400 points.
    EXPECT_GT(rest - start, 2000);
    EXPECT_LT(rest - start, 2600);
    frames(10);
    EXPECT_FLOAT_EQ(list->getScrollDistance(), rest);
    expectConsistent(list);
}

TEST_F(ListViewTouchTest, NewTouchStopsARunningFling) {
    TestDataSource source(sameSizes(200, 60));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    swipe(Vec2(150, 40), Vec2(150, 240), 100);
    frames(3);
    ASSERT_TRUE(list->isFlinging());
    touches().began(0, Vec2(150, 150));
    EXPECT_FALSE(list->isFlinging());
    const float held = list->getScrollDistance();
    frames(5);
    EXPECT_FLOAT_EQ(list->getScrollDistance(), held);
    touches().ended(0, Vec2(150, 150));
}

TEST_F(ListViewTouchTest, HiddenListIgnoresTouchesAndAVisibleOneLetsThemThrough) {
    TestDataSource source(sameSizes(30, 100));
    RecordingDelegate listener;
    auto* list = show(ZRK_ListView::create(), kClip, &source, &listener);
    int heardBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&heardBelow](engine::Touch*, engine::Event*) {
        ++heardBelow;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);

    swipe(Vec2(150, 150), Vec2(150, 150), 30);
    EXPECT_EQ(listener.journal, (Journal{"clickedWithPoint 1", "clicked 1"}));
    EXPECT_EQ(heardBelow, 1);

    list->setVisible(false);
    listener.journal.clear();
    swipe(Vec2(150, 150), Vec2(150, 250), 300);
    EXPECT_TRUE(listener.journal.empty());
    EXPECT_EQ(heardBelow, 2);
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 300);
}

TEST_F(ListViewTouchTest, ScrollToYGlidesPastTheTargetDistanceThenRests) {
    TestDataSource source(sameSizes(100, 60));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    list->scrollToY(-700);  // the distance is taken as a length
    EXPECT_TRUE(list->isFlinging());
    EXPECT_FLOAT_EQ(list->getScrollTarget(), 700);
    frames(30);
    EXPECT_FALSE(list->isFlinging());
    // 50 points a frame: it stops on the first frame past the target.
    EXPECT_GT(list->getScrollDistance(), 700);
    EXPECT_LE(list->getScrollDistance(), 750);

    list->scrollToY(100);
    EXPECT_EQ(list->getScrollDirection(), -1);
    frames(30);
    EXPECT_LT(list->getScrollDistance(), 100);
    EXPECT_GE(list->getScrollDistance(), 50);
    expectConsistent(list);
}

TEST_F(ListViewTouchTest, LongPressOpensTheJumpBoxWhichStepsAndJumpsOnRelease) {
    class JumpRecorder : public ZRK_ListViewJumpDelegate {
    public:
        void showJumpBox(ZRK_ListView*) override { journal.push_back("show"); }
        void jumpTo(ZRK_ListView*, int index) override { journal.push_back("to " + std::to_string(index)); }
        void hideJumpBox(ZRK_ListView* list, int index) override {
            journal.push_back("hide " + std::to_string(index));
            list->jumpToIndex(index);
        }
        Journal journal;
    } recorder;
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    list->setJumpEnabled(true);
    list->setJumpDelegate(&recorder);
    list->jumpToIndex(10);

    touches().began(0, Vec2(150, 150));
    frames(40);
    EXPECT_TRUE(recorder.journal.empty());
    frames(25);
    ASSERT_EQ(recorder.journal, (Journal{"show"}));
    EXPECT_EQ(list->getJumpIndex(), 10);
    // Forty points below the start: a step towards the end every half second.
    touches().moved(0, Vec2(150, 110));
    frames(65);
    EXPECT_EQ(recorder.journal, (Journal{"show", "to 11", "to 12"}));
    touches().ended(0, Vec2(150, 110));
    EXPECT_EQ(recorder.journal.back(), "hide 12");
    EXPECT_EQ(list->getVisibleItems().front()->index, 12);
    EXPECT_FALSE(list->isJumpBoxOpen());

    // A finger that moves first is a drag, not a long press.
    recorder.journal.clear();
    touches().began(0, Vec2(150, 150));
    touches().moved(0, Vec2(150, 180));
    frames(90);
    touches().ended(0, Vec2(150, 180));
    EXPECT_TRUE(recorder.journal.empty());
}

TEST_F(ListViewTouchTest, ScrollBarAppearsWhileTouchedAndFadesAfterRelease) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    list->setScrollBarEnable(true);
    engine::LayerColor* bar = list->getScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size(5, 150));
    EXPECT_EQ(bar->getPosition(), Vec2(143, 150));
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_EQ(bar->getLocalZOrder(), 100);

    touches().began(0, Vec2(150, 150));
    frames(15);
    EXPECT_EQ(bar->getOpacity(), 255);
    touches().ended(0, Vec2(150, 150));
    frames(55);
    EXPECT_EQ(bar->getOpacity(), 255);  // held for a second
    frames(45);
    EXPECT_EQ(bar->getOpacity(), 0);

    TestDataSource none({});
    auto* empty = show(ZRK_ListView::create(), kClip, &none);
    empty->setScrollBarEnable(true);
    EXPECT_EQ(empty->getScrollBar(), nullptr);
}

TEST_F(ListViewTouchTest, ScrollToIndexBringsTheRowToTheTopOrStopsAtTheEnd) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    list->scrollToIndex(6);
    EXPECT_TRUE(list->isScrollingToTarget());
    frames(400);
    EXPECT_FALSE(list->isScrollingToTarget());
    frames(20);
    // Row 6 on the top edge, with row 5 made ahead above it.
    EXPECT_EQ(visibleIndexes(list).front(), 5);
    EXPECT_FLOAT_EQ(list->getVisibleItems()[1]->getPositionY(), 300);

    // Row 29 can never reach the top; the scroll ends where the list ends.
    list->scrollToIndex(29);
    frames(600);
    EXPECT_FALSE(list->isScrollingToTarget());
    frames(20);
    ZRK_ListViewItem* last = list->getVisibleItems().back();
    EXPECT_EQ(last->index, 29);
    EXPECT_FLOAT_EQ(last->getPositionY() - last->height, 0);
    expectConsistent(list);
}
