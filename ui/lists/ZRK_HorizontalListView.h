#pragma once

#include "ui/lists/ZRK_ListView.h"

// The recycling list on its side: rows run left to right from the clip's bottom-left corner and
// the finger scrolls along x. A row's position is its bottom-left corner; the list gives every row
// the clip height and the row sets its own width.
class ZRK_HorizontalListView : public ZRK_ListView {
public:
    static constexpr int64_t kHorizontalFlingMaxMillis = 500;

    explicit ZRK_HorizontalListView(const engine::Rect& clip);
    static ZRK_HorizontalListView* create(const engine::Rect& clip);

    void setFlingEnabled(bool enabled) { flingEnabled = enabled; }
    bool isFlingEnabled() const { return flingEnabled; }
    float getVisibleNodeWidth() const;

    void update(float dt) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateContent() override;
    void firstCreate() override;
    void updateScroll(float dt) override;
    void followFirstItem() override;
    void followLastItem() override;
    void refreshLastPosition() override;
    bool move(float dx, float dy) override;
    bool checkOutOfRange(float dx, float dy) override;
    bool isItemOutOfSight(ZRK_ListViewItem* item) override;
    // Moves the rows towards the target (left for a higher index).
    void updateScrollToIndex(float dt) override;
    void bounceBack() override;
    void resetListView() override;

protected:
    void prepareRow(ZRK_ListViewItem* item) override;
    float allowedStep(float step) override;
    bool isHorizontal() const override { return true; }
    // Where a row goes right of the row before it, and left of the row after it.
    virtual float xAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* item) const;
    virtual float xBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const;
    // Taps, flings and the bounce at the end of a touch inside the clip, with the tap threshold
    // and the shift of the tap point the form uses.
    void touchEndedHorizontally(engine::Vec2 end, float tapThreshold, float tapShiftX);

    bool flingEnabled = true;
};
