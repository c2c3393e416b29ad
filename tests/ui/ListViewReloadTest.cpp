#include "ListSceneFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Vec2;

namespace {

class ListViewReloadTest : public ListSceneFixture {
protected:
    // 30 rows of 100 in a 300 point clip, pushed up by 520 points: row 5 lies across the top edge.
    ZRK_ListView* scrolledList(TestDataSource& source, RecordingDelegate* listener = nullptr) {
        auto* list = show(ZRK_ListView::create(), engine::Rect(0, 0, 300, 300), &source, listener);
        for (int i = 0; i < 26; ++i) {
            EXPECT_TRUE(list->move(0, 20));
        }
        return list;
    }
};

struct Snapshot {
    std::vector<int> indexes;
    std::vector<ZRK_ListViewItem*> rows;
    float firstTop = 0;
};

Snapshot snapshot(ZRK_ListView* list) {
    Snapshot shot;
    shot.indexes = visibleIndexes(list);
    shot.rows = list->getVisibleItems().items();
    shot.firstTop = list->getVisibleItems().front()->getPositionY();
    return shot;
}

}  // namespace

TEST_F(ListViewReloadTest, EachReloadKeepsOrMovesThePositionAsItsStrengthSays) {
    struct Case {
        const char* name;
        std::function<void(ZRK_ListView*)> reload;
        bool refills;    // rows are parked and asked for again
        int firstIndex;  // -1: the index shown before
        float firstTop;  // NAN: the position before
        bool oldRowsStayChildren;
    };
    const float kept = NAN;
    const Case cases[] = {
        {"onlyRefresh", [](ZRK_ListView* l) { l->onlyRefresh(); }, false, -1, kept, true},
        {"invalidate", [](ZRK_ListView* l) { l->invalidate(); }, true, -1, kept, true},
        {"resetListView", [](ZRK_ListView* l) { l->resetListView(); }, true, -1, kept, true},
        {"jumpToIndex", [](ZRK_ListView* l) { l->jumpToIndex(12); }, true, 12, 300, true},
        {"recreateListViewData", [](ZRK_ListView* l) { l->recreateListViewData(); }, true, 0, 300, true},
        {"clearAndCreateListViewData", [](ZRK_ListView* l) { l->clearAndCreateListViewData(); }, true, 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataSource source(sameSizes(30, 100));
        auto* list = scrolledList(source);
        const Snapshot before = snapshot(list);
        ASSERT_EQ(before.indexes.front(), 4);
        // Held here so rows the reload destroys can still be looked at.
        engine::RefVector<ZRK_ListViewItem> oldRows = list->getVisibleItems();
        std::vector<int> invalidations;
        std::vector<int> releases;
        for (auto* row : before.rows) {
            invalidations.push_back(static_cast<TestRow*>(row)->invalidations);
            releases.push_back(static_cast<TestRow*>(row)->releases);
        }
        source.asked.clear();

        c.reload(list);

        const Snapshot after = snapshot(list);
        EXPECT_EQ(!source.asked.empty(), c.refills);
        EXPECT_EQ(after.indexes.front(), c.firstIndex < 0 ? before.indexes.front() : c.firstIndex);
        EXPECT_FLOAT_EQ(after.firstTop, std::isnan(c.firstTop) ? before.firstTop : c.firstTop);
        if (!c.refills) {
            EXPECT_EQ(after.rows, before.rows);
        }
        for (size_t i = 0; i < before.rows.size(); ++i) {
            auto* row = static_cast<TestRow*>(before.rows[i]);
            SCOPED_TRACE("old row " + std::to_string(before.indexes[i]));
            // A parked row let go of its content exactly once; one shown again was redrawn once.
            EXPECT_EQ(row->releases, releases[i] + (c.refills ? 1 : 0));
            const bool visibleNow = std::count(after.rows.begin(), after.rows.end(), row) > 0;
            if (visibleNow) {
                EXPECT_EQ(row->invalidations, invalidations[i] + 1);
            } else {
                EXPECT_EQ(row->getParent() == list, c.oldRowsStayChildren);
            }
        }
        expectConsistent(list);
        list->removeFromParent();
    }
}

TEST_F(ListViewReloadTest, InvalidateAsksForTheSameIndexesInOrderAndReusesParkedRowsNextTime) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = scrolledList(source);
    const std::vector<int> shown = visibleIndexes(list);
    source.asked.clear();
    list->invalidate();
    // The data source is asked for the rows shown; the update after may add one at an end.
    ASSERT_GE(source.asked.size(), shown.size());
    EXPECT_EQ(std::vector<int>(source.asked.begin(), source.asked.begin() + static_cast<long>(shown.size())), shown);

    const int created = source.created;
    list->invalidate();
    list->invalidate();
    EXPECT_EQ(source.created, created);
    expectConsistent(list);
}

TEST_F(ListViewReloadTest, ShrunkOrEmptiedDataNeverLeavesABlankStuckList) {
    TestDataSource source(sameSizes(30, 100));
    RecordingDelegate listener;
    auto* list = scrolledList(source, &listener);

    // The row kept at the top is gone: the last row takes its place, then springs down to the
    // bottom edge with the rows above following it in.
    source.sizes = sameSizes(3, 100);
    list->resetListView();
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 300);
    frames(20);
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 300);
    expectConsistent(list);

    // A stale jump target past the end does the same.
    list->jumpToIndex(7);
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{2}));
    EXPECT_EQ(list->getStartIndex(), 2);
    EXPECT_EQ(listener.lastFirstIndex, 2);
    // The end of the next touch brings the rows above back in, the last row on the bottom edge.
    swipe(Vec2(150, 100), Vec2(150, 20), 400, 8);
    frames(20);
    EXPECT_EQ(visibleIndexes(list), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 300);
    expectConsistent(list);

    source.sizes.clear();
    list->resetListView();
    EXPECT_TRUE(list->getVisibleItems().empty());
    EXPECT_TRUE(list->getEmptyLabel()->isVisible());
    expectConsistent(list);
}

TEST_F(ListViewReloadTest, ClearAndCreateDropsEveryOldRowAndBuildsAfresh) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = scrolledList(source);
    const int created = source.created;
    const size_t visible = list->getVisibleItems().size();
    list->clearAndCreateListViewData();
    EXPECT_TRUE(list->getReusePool().empty());
    EXPECT_EQ(source.created, created + 4);
    EXPECT_FLOAT_EQ(list->getScrollDistance(), 0);
    // Only the new rows and the empty label remain children.
    EXPECT_EQ(list->getChildrenCount(), list->getVisibleItems().size() + 1);
    EXPECT_GT(visible, 0u);
}

TEST_F(ListViewReloadTest, ReloadDuringABounceStopsTheSlideOnTheParkedRow) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), engine::Rect(0, 0, 300, 300), &source);
    swipe(Vec2(150, 100), Vec2(150, 60), 300);  // pulled 40 down at the top
    ASSERT_TRUE(list->isBounceRunning());
    ZRK_ListViewItem* sliding = list->getVisibleItems().front();
    list->jumpToIndex(10);
    EXPECT_FALSE(list->isBounceRunning());
    EXPECT_EQ(sliding->getNumberOfRunningActions(), 0u);
    frames(20);
    EXPECT_FLOAT_EQ(list->getVisibleItems().front()->getPositionY(), 300);
    EXPECT_EQ(list->getVisibleItems().front()->index, 10);
    expectConsistent(list);
}

TEST_F(ListViewReloadTest, ListDestroyedMidBounceReportsItsRowsAndLeavesNothingRunning) {
    TestDataSource source(sameSizes(30, 100));
    auto* list = show(ZRK_ListView::create(), engine::Rect(0, 0, 300, 300), &source);
    swipe(Vec2(150, 100), Vec2(150, 60), 300);
    ASSERT_TRUE(list->isBounceRunning());
    engine::RefVector<ZRK_ListViewItem> rows = list->getVisibleItems();  // outlive the list
    const std::string expected = "listview di release \nnode count : " + std::to_string(rows.size()) +
                                 "\nreuse node count : " + std::to_string(list->getReusePool().size()) + "\n";
    testing::internal::CaptureStdout();
    list->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, expected);
    frames(20);  // the slide's end would call into the list had it been left running
    for (auto* row : rows) {
        EXPECT_EQ(row->getNumberOfRunningActions(), 0u);
    }
}
