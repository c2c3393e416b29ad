#pragma once

#include "ui/lists/ZRK_ListView.h"

#include <vector>

// Hears the visible rows after every update of a centre-snapping list (for effects such as
// scaling the rows by their distance from the line).
class ZRK_CenterEffectDelegate {
public:
    virtual ~ZRK_CenterEffectDelegate() = default;
    virtual void centerEffect(const std::vector<ZRK_ListViewItem*>& /*items*/) {}
};

class ZRK_CenteredListViewDelegate : public ZRK_ListViewDelegate {
public:
    // A row has started its spring onto the centre line.
    virtual void centeredListViewItemOnCenter(ZRK_ListView* /*list*/, ZRK_ListViewItem* /*item*/) {}
};

// A vertical list whose rows come to rest with one row centred on a horizontal line: after a
// drag or fling the row crossing the line springs onto it.
class ZRK_CenteredListView : public ZRK_ListView {
public:
    // How close the first row's top or the last row's bottom may come to the line.
    static constexpr float kCenterMargin = 2.0f;

    ZRK_CenteredListView();
    explicit ZRK_CenteredListView(const engine::Rect& clip);
    static ZRK_CenteredListView* create();

    // The owner writes the line; the y is in the list's space (the x is not read).
    void setCenterLine(engine::Vec2 line) { centerLine = line; }
    engine::Vec2 getCenterLine() const { return centerLine; }

    // The first row from the top that crosses the line (strictly), or null.
    ZRK_ListViewItem* getNearCenterItem();
    void followCenterItem();

    virtual void setEffectDelegate(ZRK_CenterEffectDelegate* effect) { effectDelegate = effect; }

    void updateContent() override;
    void firstCreate() override;
    bool checkOutOfRange(float dx, float dy) override;
    void bounceBack() override;
    void resetListView() override;
    void update(float dt) override;

protected:
    float allowedStep(float step) override;

    engine::Vec2 centerLine;
    ZRK_CenterEffectDelegate* effectDelegate = nullptr;
};
