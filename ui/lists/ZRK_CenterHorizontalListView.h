#pragma once

#include "ui/lists/ZRK_CenteredListView.h"
#include "ui/lists/ZRK_HorizontalListView.h"

class ZRK_CenterHorizontalListViewDelegate : public ZRK_ListViewDelegate {
public:
    // A row has started its slide onto the centre line.
    virtual void centerHorizontalListViewItemOnCenter(ZRK_ListView* /*list*/, ZRK_ListViewItem* /*item*/) {}
};

// A horizontal list whose rows come to rest with one row centred on a vertical line, with
// scrolling by a distance and by pages. Here a row's x is its centre; rows sit centre to centre
// half a width of each apart.
class ZRK_CenterHorizontalListView : public ZRK_HorizontalListView {
public:
    // A move shorter than this along x is a tap.
    static constexpr float kCenteredTapThreshold = 50.0f;

    ZRK_CenterHorizontalListView();
    explicit ZRK_CenterHorizontalListView(const engine::Rect& clip);
    static ZRK_CenterHorizontalListView* create();

    // x of the vertical line, and the y the rows are placed at.
    void setCenterLine(engine::Vec2 line) { centerLine = line; }
    engine::Vec2 getCenterLine() const { return centerLine; }

    ZRK_ListViewItem* getNearCenterItem();
    void followCenterItem();
    void changePage(int pages);
    void scrollToPoint(float distance);
    void updateScrollToPoint(float dt);
    bool isScrollingToPoint() const { return isScheduled(kPointScrollKey); }

    virtual void setEffectDelegate(ZRK_CenterEffectDelegate* effect) { effectDelegate = effect; }
    using ZRK_HorizontalListView::setDelegate;
    virtual void setDelegate(ZRK_CenterHorizontalListViewDelegate* listDelegate) { delegate = listDelegate; }

    void update(float dt) override;
    void updateContent() override;
    void firstCreate() override;
    bool checkOutOfRange(float dx, float dy) override;
    void scrollToIndex(int index) override;
    void updateScrollToIndex(float dt) override;
    void jumpToIndex(int index) override;
    void bounceBack() override;
    void resetListView() override;

protected:
    static constexpr const char* kPointScrollKey = "ZRK_CenterHorizontalListView.updateScrollToPoint";

    float allowedStep(float step) override;
    float tapThreshold() const override { return kCenteredTapThreshold; }
    // Rows sit at their centres here, so the tap point moves by half the first row's width.
    float tapShiftX() const override;
    float xAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* item) const override;
    float xBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const override;
    void startPointScroll(float remaining, float step);

    engine::Vec2 centerLine;
    ZRK_CenterEffectDelegate* effectDelegate = nullptr;
    float pointScrollStep = 0;
    float pointScrollRemaining = 0;
};
