/*
 * Drives a vertical list that keeps one row centred on a horizontal line. A helper builds the list
 * from a data source and lays it out at once; swipes then go through the scene, and frames() lets
 * the spring or the fling run. The checks read back the centred row, row positions and the indexes
 * a recording delegate was told. Y grows upwards and a row's position is its top edge, so a swipe
 * up brings later rows to the line.
 */
#include "ListSceneFixture.h"
#include "ui/lists/ZRK_CenteredListView.h"

using engine::Vec2;

namespace {

const engine::Rect kClip(0, 0, 300, 300);
// Half the clip height. A row 100 high centred here spans 200 down to 100.
constexpr float kLine = 150;

class CenterRecorder : public ZRK_CenteredListViewDelegate {
public:
    void centeredListViewItemOnCenter(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) override {
        centered.push_back(item->index);
    }
    std::vector<int> centered;
};

class CenteredListViewTest : public ListSceneFixture {
protected:
    ZRK_CenteredListView* centeredList(TestDataSource& source, ZRK_ListViewDelegate* listDelegate = nullptr,
                                       int start = 0) {
        // Everything is set before updateContent(), which makes the first layout, so callers can
        // read rows without running a frame.
        auto* list = ZRK_CenteredListView::create();
        list->setCenterLine(Vec2(0, kLine));
        list->setStartIndex(start);
        list->setClippingRegion(kClip);
        list->setDataSource(&source);
        list->setDelegate(listDelegate);
        scene->addChild(list);
        list->updateContent();
        return list;
    }
    static float middleOf(ZRK_ListViewItem* row) { return row->getPositionY() - row->height / 2; }
};

}  // namespace

TEST_F(CenteredListViewTest, FirstLayoutCentersTheStartRowAndStacksRowsOfAnyHeightAroundIt) {
    TestDataSource equal(sameSizes(20, 100));
    auto* list = centeredList(equal);
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 200);
    EXPECT_FALSE(list->getEmptyLabel()->isVisible());

    TestDataSource mixed({40, 100, 60, 80, 30, 90});
    auto* mixedList = centeredList(mixed, nullptr, 1);
    ZRK_ListViewItem* centered = mixedList->getNearCenterItem();
    ASSERT_NE(centered, nullptr);
    EXPECT_EQ(centered->index, 1);
    EXPECT_FLOAT_EQ(middleOf(centered), kLine);
    EXPECT_EQ(visibleIndexes(mixedList), (std::vector<int>{0, 1, 2}));
    // Row 1 spans 200 to 100, so row 0, which is 40 high, starts at 240.
    EXPECT_FLOAT_EQ(mixedList->getVisibleItems().front()->getPositionY(), 240);
    expectConsistent(mixedList);

    // A start past the data centres the last row.
    TestDataSource few(sameSizes(3, 100));
    auto* clamped = centeredList(few, nullptr, 8);
    EXPECT_EQ(clamped->getNearCenterItem()->index, 2);
}

TEST_F(CenteredListViewTest, ReleaseSnapsTheRowCrossingTheLineAndTellsTheDelegateOnce) {
    struct Case {
        const char* name;
        float dy;
        int snapsTo;  // -1: no row crosses the line, nothing moves
        // The way the row still has to move: 1 up, -1 down. Not read when snapsTo is -1.
        int followMode;
    };
    // At first row 0 spans 200 to 100 and row 1 spans 100 to 0. After 30 points row 0 has its
    // middle at 180 and must sink, so the mode is -1. After 70 points row 1 spans 170 to 70 with
    // its middle at 120 and must rise, so it is 1. After 50 points the two rows meet at 150 and
    // neither lies across the line.
    const Case cases[] = {
        {"row 0 pushed up but above its middle", 30, 0, -1},
        {"row 1 over the line below its middle", 70, 1, 1},
        {"line exactly between rows 0 and 1", 50, -1, 0},
        {"row 2 just over the line", 160, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataSource source(sameSizes(20, 100));
        CenterRecorder recorder;
        auto* list = centeredList(source, &recorder);
        swipe(Vec2(150, 40), Vec2(150, 40 + c.dy), 400, 8);

        if (c.snapsTo < 0) {
            EXPECT_FALSE(list->isBounceRunning());
            EXPECT_TRUE(recorder.centered.empty());
            EXPECT_EQ(list->getNearCenterItem(), nullptr);
        } else {
            // Told as the spring starts, not when it ends.
            EXPECT_EQ(recorder.centered, (std::vector<int>{c.snapsTo}));
            EXPECT_TRUE(list->isBounceRunning());
            EXPECT_EQ(list->getFollowMode(), c.followMode);
            frames(20);
            EXPECT_FALSE(list->isBounceRunning());
            ASSERT_NE(list->getNearCenterItem(), nullptr);
            EXPECT_EQ(list->getNearCenterItem()->index, c.snapsTo);
            EXPECT_FLOAT_EQ(middleOf(list->getNearCenterItem()), kLine);
            EXPECT_EQ(recorder.centered.size(), 1u);
        }
        expectConsistent(list);
        // The list was given pointers to this round's source and recorder, so it leaves the scene
        // before they go out of scope. The next swipe then meets only its own list.
        list->removeFromParent();
    }
}

TEST_F(CenteredListViewTest, DraggingStopsWhenAnEndRowComesWithinTwoPointsOfTheLine) {
    TestDataSource source(sameSizes(20, 100));
    CenterRecorder recorder;
    auto* list = centeredList(source, &recorder);

    // The swipe is 260 points down, but row 0 is held with its top at 152. Those two points keep
    // it across the line, so the release still has a row to snap, and it rises 48.
    swipe(Vec2(150, 280), Vec2(150, 20), 400, 13);
    ZRK_ListViewItem* first = list->getVisibleItems().front();
    ASSERT_EQ(first->index, 0);
    EXPECT_FLOAT_EQ(first->getPositionY(), kLine + 2);
    frames(20);
    EXPECT_EQ(list->getNearCenterItem()->index, 0);
    EXPECT_FLOAT_EQ(middleOf(list->getNearCenterItem()), kLine);

    list->jumpToIndex(19);
    EXPECT_EQ(list->getNearCenterItem()->index, 19);
    // The mirror case: the bottom of row 19 stops at 148, and the row sinks 48 after the release.
    swipe(Vec2(150, 20), Vec2(150, 280), 400, 13);
    ZRK_ListViewItem* last = list->getVisibleItems().back();
    ASSERT_EQ(last->index, 19);
    EXPECT_FLOAT_EQ(last->getPositionY() - last->height, kLine - 2);
    frames(20);
    EXPECT_EQ(list->getNearCenterItem()->index, 19);
    EXPECT_FLOAT_EQ(middleOf(last), kLine);
    expectConsistent(list);
}

TEST_F(CenteredListViewTest, FlingEndsWithOneRowExactlyOnTheLine) {
    TestDataSource source(sameSizes(40, 100));
    CenterRecorder recorder;
    auto* list = centeredList(source, &recorder);
    swipe(Vec2(150, 40), Vec2(150, 200), 80);
    ASSERT_TRUE(list->isFlinging());
    frames(500);
    EXPECT_FALSE(list->isFlinging());
    EXPECT_FALSE(list->isBounceRunning());
    ZRK_ListViewItem* centered = list->getNearCenterItem();
    ASSERT_NE(centered, nullptr);
    // In the snap test a drag of the same 160 points ends on row 2, so an index above 5 shows that
    // the fling carried on.
    EXPECT_GT(centered->index, 5);
    EXPECT_FLOAT_EQ(middleOf(centered), kLine);
    EXPECT_EQ(recorder.centered, (std::vector<int>{centered->index}));
    expectConsistent(list);
}

TEST_F(CenteredListViewTest, ResetAlwaysReturnsToTheFirstRow) {
    TestDataSource source(sameSizes(20, 100));
    auto* list = centeredList(source, nullptr, 7);
    ASSERT_EQ(list->getNearCenterItem()->index, 7);
    // The start index itself goes back to 0; the 7 given at creation is not used again.
    list->resetListView();
    EXPECT_EQ(list->getStartIndex(), 0);
    EXPECT_EQ(list->getNearCenterItem()->index, 0);
    EXPECT_FLOAT_EQ(middleOf(list->getNearCenterItem()), kLine);
    expectConsistent(list);
}

TEST_F(CenteredListViewTest, EffectDelegateSeesTheVisibleRowsAfterEveryUpdate) {
    class Effect : public ZRK_CenterEffectDelegate {
    public:
        void centerEffect(const std::vector<ZRK_ListViewItem*>& items) override {
            seen.clear();
            for (auto* item : items)
                seen.push_back(item->index);
            ++calls;
        }
        std::vector<int> seen;
        int calls = 0;
    } effect;
    TestDataSource source(sameSizes(20, 100));
    auto* list = centeredList(source);
    // Set after the first layout, so only the update made by move() is counted.
    list->setEffectDelegate(&effect);
    ASSERT_TRUE(list->move(0, 30));
    EXPECT_EQ(effect.calls, 1);
    EXPECT_EQ(effect.seen, visibleIndexes(list));
}
