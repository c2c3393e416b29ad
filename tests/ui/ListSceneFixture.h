#pragma once

#include "ThemeTestEnvironment.h"
#include "core/i18n.h"
#include "support/RunningScene.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A row whose height (or width, on a horizontal list) comes from its data source's table. It keeps
// one content node while filled and drops it in removeFromListView(), so a test sees whether
// every row that left the list was told to let go of its content.
class TestRow : public ZRK_ListViewItem {
public:
    static TestRow* create() { return engine::autoreleased(new TestRow()); }

    void fill(int index, float size, bool horizontal) {
        dataIndex = index;
        extent = size;
        horizontalRow = horizontal;
        // A horizontal row's position is its bottom-left corner.
        anchorMode = horizontal ? kContentAbove : kContentBelow;
        if (content == nullptr) {
            content = engine::LayerColor::create(engine::Color4B::WHITE);
            addChild(content);
        }
        released = false;
    }
    void invalidate() override {
        ++invalidations;
        if (horizontalRow) {
            width = extent;
        } else {
            height = extent;
        }
        if (content != nullptr) {
            // Content hangs below the row's top-left corner on a vertical list.
            content->setPosition(0, horizontalRow ? 0 : -height);
            content->changeWidthAndHeight(width, height);
            content->setColor(color);
        }
    }
    void removeFromListView() override {
        ++releases;
        released = true;
        if (content != nullptr) {
            content->removeFromParent();
            content = nullptr;
        }
    }

    int dataIndex = -1;
    float extent = 0;
    bool horizontalRow = false;
    bool released = false;
    int invalidations = 0;
    int releases = 0;
    engine::Color3B color = engine::Color3B::WHITE;
    engine::LayerColor* content = nullptr;

private:
    TestRow() { init(); }
};

// Rows of chosen sizes; rows come from the reuse pool when there is one.
class TestDataSource : public ZRK_ListViewDataSource {
public:
    explicit TestDataSource(std::vector<float> sizes, bool horizontal = false)
        : sizes(std::move(sizes)), horizontal(horizontal) {}

    int numberOfItems(ZRK_ListView* /*list*/) override { return static_cast<int>(sizes.size()); }
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override {
        asked.push_back(static_cast<int>(index));
        auto* row = static_cast<TestRow*>(list->getReuseNode());
        if (row == nullptr) {
            row = TestRow::create();
            ++created;
        } else {
            ++reused;
        }
        row->fill(static_cast<int>(index), sizes.at(index), horizontal);
        if (colorOf) {
            row->color = colorOf(static_cast<int>(index));
        }
        return row;
    }

    std::vector<float> sizes;
    bool horizontal;
    std::function<engine::Color3B(int)> colorOf;
    std::vector<int> asked;
    int created = 0;
    int reused = 0;
};

// Writes what the list tells its delegate, in order.
class RecordingDelegate : public ZRK_ListViewDelegate {
public:
    void listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) override {
        journal.push_back("clicked " + std::to_string(item->index));
    }
    void listItemClickedWithPoint(ZRK_ListView* /*list*/, ZRK_ListViewItem* item, engine::Vec2 /*point*/) override {
        journal.push_back("clickedWithPoint " + std::to_string(item->index));
    }
    void firstItemIndex(ZRK_ListView* /*list*/, int index) override { lastFirstIndex = index; }

    std::vector<std::string> journal;
    int lastFirstIndex = -1;
};

// Equal sizes for a quick table.
inline std::vector<float> sameSizes(int count, float size) {
    return std::vector<float>(static_cast<size_t>(count), size);
}

// A running 614 by 1024 scene with a fixed clock, a fresh state and theme store; lists under
// test sit in it at the origin.
class ListSceneFixture : public RunningScene {
protected:
    void TearDown() override {
        RunningScene::TearDown();
        i18n::getInstance()->reset();
    }

    // Adds a list to the scene with its clip, data source and delegate, and fills it.
    template <typename List>
    List* show(List* list, const engine::Rect& clip, ZRK_ListViewDataSource* source,
               ZRK_ListViewDelegate* listDelegate = nullptr) {
        list->setClippingRegion(clip);
        list->setDataSource(source);
        list->setDelegate(listDelegate);
        scene->addChild(list);
        list->recreateListViewData();
        return list;
    }

    // A finger put down at `from`, moved to `to` in `steps` equal moves over `millis`, then lifted.
    void swipe(engine::Vec2 from, engine::Vec2 to, int64_t millis, int steps = 4) {
        touches().began(0, from);
        for (int i = 1; i <= steps; ++i) {
            engine::Clock::advanceMillis(millis / steps);
            touches().moved(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        engine::Clock::advanceMillis(millis - (millis / steps) * steps);
        touches().ended(0, to);
    }

    // Ships no theme unless a test does, so colours are white by default.
    ThemeTestEnvironment theme;
};

// What every list must keep true: visible rows show consecutive indexes, each stacked right
// under (or beside) the one before it, shown and holding content; parked rows are hidden,
// released and never visible at the same time.
inline void expectConsistent(ZRK_ListView* list, bool horizontal = false, bool centeredX = false) {
    const auto& rows = list->getVisibleItems();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = static_cast<TestRow*>(rows[i]);
        EXPECT_TRUE(row->isVisible()) << "row " << row->index;
        EXPECT_FALSE(row->released) << "visible row " << row->index << " has no content";
        EXPECT_EQ(row->dataIndex, row->index);
        EXPECT_EQ(row->getParent(), list);
        EXPECT_FALSE(list->getReusePool().contains(row));
        if (i == 0) {
            continue;
        }
        auto* previous = rows[i - 1];
        EXPECT_EQ(row->index, previous->index + 1);
        if (!horizontal) {
            EXPECT_FLOAT_EQ(row->getPositionY(), previous->getPositionY() - previous->height) << "row " << row->index;
        } else if (centeredX) {
            EXPECT_FLOAT_EQ(row->getPositionX(), previous->getPositionX() + (previous->width + row->width) / 2);
        } else {
            EXPECT_FLOAT_EQ(row->getPositionX(), previous->getPositionX() + previous->width) << "row " << row->index;
        }
    }
    for (auto* parked : list->getReusePool()) {
        auto* row = static_cast<TestRow*>(parked);
        EXPECT_FALSE(row->isVisible());
        EXPECT_TRUE(row->released) << "parked row " << row->index << " kept its content";
    }
}

// Indexes of the visible rows, top to bottom (or left to right).
inline std::vector<int> visibleIndexes(ZRK_ListView* list) {
    std::vector<int> indexes;
    for (auto* row : list->getVisibleItems()) {
        indexes.push_back(row->index);
    }
    return indexes;
}
