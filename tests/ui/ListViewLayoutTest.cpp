#include "ListSceneFixture.h"

#include "engine/render/Label.h"

using engine::Vec2;

namespace {

class ListViewLayoutTest : public ListSceneFixture {};

const engine::Rect kClip(0, 0, 300, 300);

struct LayoutCase {
    const char* name;
    std::vector<float> heights;
    int startIndex;
    std::vector<int> indexes;
    std::vector<float> tops;
    int reportedFirst;
};

}  // namespace

TEST_F(ListViewLayoutTest, FirstLayoutStacksRowsFromTheStartIndexUntilTheClipIsCovered) {
    const std::vector<float> mixed{250, 40, 10, 500, 30};
    const LayoutCase cases[] = {
        {"equal rows", sameSizes(10, 100), 0, {0, 1, 2, 3}, {300, 200, 100, 0}, 0},
        // The row whose top sits on the bottom edge still counts as covering it.
        {"mixed rows", mixed, 0, {0, 1, 2, 3}, {300, 50, 10, 0}, 0},
        {"start inside", mixed, 3, {3}, {300}, 3},
        {"short content", sameSizes(3, 50), 0, {0, 1, 2}, {300, 250, 200}, 0},
        // Past the end the last row is shown instead of a blank list.
        {"start past the end", mixed, 99, {4}, {300}, 4},
        {"start at the count", mixed, 5, {4}, {300}, 4},
        {"negative start", mixed, -2, {0, 1, 2, 3}, {300, 50, 10, 0}, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataSource source(c.heights);
        RecordingDelegate listener;
        auto* list = ZRK_ListView::create();
        list->setClippingRegion(kClip);
        list->setDataSource(&source);
        list->setDelegate(&listener);
        list->setStartIndex(c.startIndex);
        scene->addChild(list);
        list->updateContent();

        EXPECT_EQ(visibleIndexes(list), c.indexes);
        std::vector<float> tops;
        for (auto* row : list->getVisibleItems()) {
            tops.push_back(row->getPositionY());
            EXPECT_FLOAT_EQ(row->getPositionX(), 0);
            EXPECT_FLOAT_EQ(row->width, 300);
        }
        EXPECT_EQ(tops, c.tops);
        EXPECT_EQ(listener.lastFirstIndex, c.reportedFirst);
        EXPECT_FALSE(list->getEmptyLabel()->isVisible());
        expectConsistent(list);
        list->removeFromParent();
    }
}

TEST_F(ListViewLayoutTest, EmptyDataShowsTheThemedEmptyTextAtTheClipCenter) {
    theme.shipThemes("[" + ThemeTestEnvironment::themeJson(0, "plain", "ColorTextLabel1", "123456") + "]");
    i18n::getInstance()->setString("empty", "kosong");
    TestDataSource source({});
    auto* list = show(ZRK_ListView::create(), engine::Rect(20, 40, 200, 100), &source);

    engine::Label* label = list->getEmptyLabel();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "--- kosong ---");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getPosition(), Vec2(120, 90));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(0x12, 0x34, 0x56, 255));
    EXPECT_TRUE(list->getVisibleItems().empty());

    source.sizes = sameSizes(4, 60);
    list->resetListView();
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{0, 1}));
}

TEST_F(ListViewLayoutTest, MovesRecycleRowsThroughThePoolAndAddAtMostOneRowPerEnd) {
    TestDataSource source(sameSizes(200, 60));
    RecordingDelegate listener;
    auto* list = show(ZRK_ListView::create(), kClip, &source, &listener);
    ASSERT_EQ(visibleIndexes(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // One move longer than a row still adds a single row at the bottom.
    ASSERT_TRUE(list->move(0, 100));
    EXPECT_EQ(list->getVisibleItems().back()->index, 6);
    expectConsistent(list);

    for (int i = 0; i < 600; ++i) {
        ASSERT_TRUE(list->move(0, 15)) << "move " << i;
    }
    expectConsistent(list);
    EXPECT_FLOAT_EQ(list->getScrollDistance(), 100 + 600 * 15);
    // 9100 points up: the row across the top edge is row 151 or 152.
    const int firstShown = listener.lastFirstIndex;
    EXPECT_GE(firstShown, 151);
    EXPECT_LE(firstShown, 154);
    EXPECT_LE(source.created, 9);
    EXPECT_GT(source.reused, 140);
    // Every visible row overlaps the clip; the one above is only made ahead of time.
    for (auto* row : list->getVisibleItems()) {
        EXPECT_GE(row->getPositionY(), 0);
        EXPECT_LE(row->getPositionY() - row->height, 300 + ZRK_ListView::kPreloadMargin);
    }

    // And back down to the top.
    while (list->move(0, -15)) {
    }
    EXPECT_EQ(list->getVisibleItems().front()->index, 0);
    EXPECT_LE(list->getVisibleItems().front()->getPositionY(), 300 - 35);
    EXPECT_GE(list->getVisibleItems().front()->getPositionY(), 300 - 50);
    expectConsistent(list);
}

TEST_F(ListViewLayoutTest, OutOfRangeRefusesGapsOfMoreThanFiftyPointsAtEitherEnd) {
    TestDataSource source(sameSizes(6, 100));  // 600 points in a 300 point clip
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    struct Case {
        float dy;
        bool refused;
    };
    // Only the visible rows 0 to 3 count: down by 50 is the limit, and up by 150 puts the last
    // visible row's bottom 50 above the bottom edge.
    const Case atTop[] = {{-50, false}, {-50.5f, true}, {100, false}, {150, false}, {150.5f, true}};
    for (const Case& c : atTop) {
        EXPECT_EQ(list->checkOutOfRange(0, c.dy), c.refused) << c.dy;
    }
    const float before = list->getVisibleItems().front()->getPositionY();
    EXPECT_FALSE(list->move(0, -60));
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), before);

    TestDataSource shortSource(sameSizes(2, 100));  // 200 points: 100 points short of the clip
    auto* shortList = show(ZRK_ListView::create(), kClip, &shortSource);
    for (float dy : {-10.0f, 10.0f, 40.0f, -45.0f}) {
        EXPECT_FALSE(shortList->move(0, dy)) << dy;
    }
    EXPECT_EQ(shortList->getVisibleItems().front()->getPositionY(), 300);
}

TEST_F(ListViewLayoutTest, LoopModeWrapsAtBothEndsShowingEachIndexOnce) {
    TestDataSource source(sameSizes(5, 100));
    auto* list = ZRK_ListView::create();
    list->setLoop(true);
    list->setStartIndex(3);
    show(list, kClip, &source);
    list->jumpToIndex(3);
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{3, 4, 0, 1}));
    // The next update puts the row before 3 above it; a short loop never shows an index twice.
    list->updateContent();
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{2, 3, 4, 0, 1}));
    list->updateContent();
    EXPECT_EQ(list->getVisibleItems().size(), 5u);
}

TEST_F(ListViewLayoutTest, ScissorFollowsTheListIntoWorldSpace) {
    TestDataSource source(sameSizes(20, 60));
    auto* holder = engine::Node::create();
    holder->setPosition(40, 200);
    scene->addChild(holder);
    auto* list = ZRK_ListView::create();
    list->setClippingRegion(engine::Rect(10, 20, 300, 400));
    list->setDataSource(&source);
    list->setPosition(5, 7);
    holder->addChild(list);
    list->recreateListViewData();

    EXPECT_EQ(list->getScissorRect(), engine::Rect(55, 227, 300, 400));
    EXPECT_TRUE(list->isClippingEnabled());
    EXPECT_EQ(list->getClippingRect(), engine::Rect(10, 20, 300, 400));
    list->setClipEnabled(false);
    EXPECT_FALSE(list->isClippingEnabled());
}

TEST_F(ListViewLayoutTest, RowMadeAheadAboveTheTopEdgeIsKeptRatherThanRemadeOnEveryUpdate) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), kClip, &source);
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(list->move(0, 20));
    }
    // Row 2's top is 20 points above the top edge; row 1 lies wholly above it, made ahead.
    ASSERT_EQ(visibleIndexes(list).front(), 1);
    ASSERT_FLOAT_EQ(list->getVisibleItems()[1]->getPositionY(), 320);
    source.asked.clear();
    for (int i = 0; i < 5; ++i) {
        list->updateContent();
    }
    EXPECT_TRUE(source.asked.empty());
    EXPECT_EQ(visibleIndexes(list).front(), 1);
    // Once it is further out than the margin it goes back to the pool.
    ASSERT_TRUE(list->move(0, 20));
    EXPECT_EQ(visibleIndexes(list).front(), 2);
    expectConsistent(list);
}
