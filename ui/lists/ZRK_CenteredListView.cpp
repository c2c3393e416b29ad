/*
 * Stacks rows above and below a horizontal line and springs the row crossing it onto its middle. A
 * row's y is its top edge, so a centred row sits half its height above the line. Scroll steps are
 * limited so that the run of rows keeps covering the line, which gives bounceBack() a row to
 * catch. Moving that one row is enough, since update() restacks the rest around it.
 */
#include "ui/lists/ZRK_CenteredListView.h"

using engine::Vec2;

ZRK_CenteredListView::ZRK_CenteredListView() = default;

ZRK_CenteredListView::ZRK_CenteredListView(const engine::Rect& clip) {
    setClippingRegion(clip);
    startIndex = 0;
}

ZRK_CenteredListView* ZRK_CenteredListView::create() { return engine::autoreleased(new ZRK_CenteredListView()); }

ZRK_ListViewItem* ZRK_CenteredListView::getNearCenterItem() {
    const float line = centerLine.y;
    for (auto* item : visibleItems) {
        const float top = item->getPositionY();
        if (top > line && top - item->height < line) {
            return item;
        }
    }
    return nullptr;
}

void ZRK_CenteredListView::followCenterItem() { followRow(getNearCenterItem()); }

void ZRK_CenteredListView::firstCreate() {
    if (!visibleItems.empty()) {
        return;
    }
    const int count = itemCount();
    if (count == 0) {
        return;
    }
    // A start index left from longer data is pulled back: 9 with four rows becomes 3.
    startIndex = clampedStartIndex(startIndex, count);
    const float x = clipLeft();
    // The run's length is measured as the centred row's rows are stacked; the rows themselves
    // are stacked edge to edge, so rows of mixed heights neither overlap nor leave gaps.
    float y = centerLine.y;
    float nextTop = 0;
    int index = startIndex;
    int placed = 0;
    while (y >= clipBottom() && placed < count) {
        ZRK_ListViewItem* item = fillRow(index, count);
        if (item == nullptr) {
            break;
        }
        // With the line at 200 and rows 60 and 40 high, the first top is 230 and the second 170,
        // while y, which decides when to stop, goes 200, 140, 100.
        const float top = placed == 0 ? y + item->height / 2 : nextTop;
        placeRow(item, Vec2(x, top), index);
        visibleItems.pushBack(item);
        nextTop = top - item->height;
        y -= item->height;
        ++index;
        ++placed;
    }
    float above = visibleItems.empty() ? centerLine.y : visibleItems.front()->getPositionY();
    index = startIndex;
    while (above <= clipTop() && placed < count) {
        if (index <= 0) {
            if (!isLoop) {
                break;
            }
            index = count;
        }
        --index;
        ZRK_ListViewItem* item = makeRow(index);
        if (item == nullptr) {
            break;
        }
        // A row's top lies its own height above the top of the row below it: over a top of 230, a
        // row 50 high goes to 280.
        placeRow(item, Vec2(x, above + item->height), index);
        visibleItems.insert(0, item);
        above += item->height;
        ++placed;
    }
    if (delegate != nullptr) {
        delegate->firstItemIndex(this, startIndex);
    }
}

bool ZRK_CenteredListView::checkOutOfRange(float /*dx*/, float dy) {
    if (visibleItems.empty()) {
        return true;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // With the line at 200 the first row's top may sink to 202 and the last row's bottom may rise
    // to 198.
    if (first->getPositionY() + dy < centerLine.y + kCenterMargin) {
        return true;
    }
    return last->getPositionY() - last->height + dy > centerLine.y - kCenterMargin;
}

float ZRK_CenteredListView::allowedStep(float step) {
    if (visibleItems.empty()) {
        return 0;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    const float lowest = centerLine.y + kCenterMargin - first->getPositionY();
    const float highest = centerLine.y - kCenterMargin - (last->getPositionY() - last->height);
    // These are the limits of checkOutOfRange() solved for the step, so the two must change
    // together. A first top at 215 over a line at 200 turns a step of -20 into -13.
    return shortenStep(step, lowest, highest);
}

void ZRK_CenteredListView::bounceBack() {
    if (isBouncing || visibleItems.empty()) {
        return;
    }
    ZRK_ListViewItem* centered = getNearCenterItem();
    if (centered == nullptr) {
        return;
    }
    followMode = centered->getPositionY() - centered->height / 2 <= centerLine.y ? 1 : -1;
    // The target is a top edge: for a line at 200, a row 60 high springs to 230.
    runBounce(centered, Vec2(centered->getPositionX(), centerLine.y + centered->height / 2));
    if (auto* centeredDelegate = dynamic_cast<ZRK_CenteredListViewDelegate*>(delegate)) {
        centeredDelegate->centeredListViewItemOnCenter(this, centered);
    }
}

void ZRK_CenteredListView::resetListView() {
    parkAllVisible();
    // With no visible rows left, updateContent() goes through firstCreate(), which reads this
    // index, so the reset centres the first row.
    startIndex = 0;
    updateContent();
}

void ZRK_CenteredListView::updateContent() {
    ZRK_ListView::updateContent();
    if (effectDelegate != nullptr) {
        const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
        effectDelegate->centerEffect(rows.items());
    }
}

void ZRK_CenteredListView::update(float /*dt*/) { followCenterItem(); }
