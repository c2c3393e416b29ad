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

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void firstCreate() override;
    void refreshLastPosition() override;
    bool checkOutOfRange(float dx, float dy) override;
    bool isItemOutOfSight(ZRK_ListViewItem* item) override;
    void bounceBack() override;

protected:
    void prepareRow(ZRK_ListViewItem* item) override;
    float allowedStep(float step) override;
    // Taps, flings and the bounce at the end of a touch inside the clip, with the tap threshold
    // and the shift of the tap point the form uses.
    void touchEndedHorizontally(engine::Vec2 end, float tapThreshold, float tapShiftX);
    // A move shorter than this along x is a tap; the tap point is shifted by tapShiftX() first.
    virtual float tapThreshold() const { return kTapThreshold; }
    virtual float tapShiftX() const { return 0; }

    bool flingEnabled = true;
};
