/*
 * Lays rows out to both sides of a vertical line and brings the row crossing that line to rest on
 * it. A drag, a scroll to an index and a scroll by distance end in bounceBack(), which picks the
 * row through getNearCenterItem() and springs it onto the line. The timed scrolls move the list
 * through scrollBy() once per tick and stop when it refuses. update() restacks the other rows
 * around the one on the line, so moving that single row carries its neighbours along.
 */
#include "ui/lists/ZRK_CenterHorizontalListView.h"

#include "engine/input/Touch.h"

#include <cmath>

using engine::Vec2;

namespace {
// Left over by float sums of equal steps; below this a point scroll counts as arrived.
constexpr float kArrivalSlack = 1e-3f;
// Frames a scroll to an index takes for each row of distance (with rows of one width).
constexpr float kIndexScrollDivisor = 40.0f;
constexpr float kIndexScrollFactor = 5.0f;
constexpr float kEndMargin = 2.0f;
}  // namespace

ZRK_CenterHorizontalListView::ZRK_CenterHorizontalListView() : ZRK_HorizontalListView(engine::Rect(0, 0, 300, 300)) {}

ZRK_CenterHorizontalListView::ZRK_CenterHorizontalListView(const engine::Rect& clip) : ZRK_HorizontalListView(clip) {}

ZRK_CenterHorizontalListView* ZRK_CenterHorizontalListView::create() {
    return engine::autoreleased(new ZRK_CenterHorizontalListView());
}

float ZRK_CenterHorizontalListView::xAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* item) const {
    // Two half widths separate the centres: after a row 60 wide at x 100, a row 40 wide goes to
    // 150.
    return previous->getPositionX() + (previous->width + item->width) / 2;
}

float ZRK_CenterHorizontalListView::xBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const {
    return next->getPositionX() - (next->width + item->width) / 2;
}

ZRK_ListViewItem* ZRK_CenterHorizontalListView::getNearCenterItem() {
    const float line = centerLine.x;
    for (auto* item : visibleItems) {
        const float x = item->getPositionX();
        // Both tests are strict: a row at 100 with width 60 spans 70 to 130, and a line at exactly
        // 130 does not count as crossing it.
        if (x - item->width / 2 < line && line < x + item->width / 2) {
            return item;
        }
    }
    return nullptr;
}

void ZRK_CenterHorizontalListView::followCenterItem() { followRow(getNearCenterItem()); }

void ZRK_CenterHorizontalListView::update(float /*dt*/) { followCenterItem(); }

void ZRK_CenterHorizontalListView::firstCreate() {
    if (!visibleItems.empty()) {
        return;
    }
    const int count = itemCount();
    if (count == 0) {
        return;
    }
    startIndex = clampedStartIndex(startIndex, count);
    float x = centerLine.x;
    int index = startIndex;
    int placed = 0;
    // The count of placed rows is shared with the leftward loop below, so a short looping list
    // shows no index twice. With five rows starting at 0, this loop may place 0, 1 and 2, and the
    // next one 4 and 3.
    while (x <= clipRight() && placed < count) {
        ZRK_ListViewItem* item = fillRow(index, count);
        if (item == nullptr) {
            break;
        }
        const float at = visibleItems.empty() ? centerLine.x : xAfter(visibleItems.back(), item);
        placeRow(item, Vec2(at, centerLine.y), index);
        visibleItems.pushBack(item);
        x = at + item->width;
        ++index;
        ++placed;
    }
    x = visibleItems.empty() ? centerLine.x : centerLine.x - visibleItems.front()->width;
    index = startIndex;
    while (x >= clipLeft() && placed < count) {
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
        const float at = visibleItems.empty() ? x : xBefore(visibleItems.front(), item);
        placeRow(item, Vec2(at, centerLine.y), index);
        visibleItems.insert(0, item);
        x = at - item->width;
        ++placed;
    }
    if (delegate != nullptr) {
        // The index reported here is that of the row meant for the line, not of the leftmost row.
        delegate->firstItemIndex(this, startIndex);
    }
}

bool ZRK_CenterHorizontalListView::checkOutOfRange(float dx, float /*dy*/) {
    if (visibleItems.empty()) {
        return true;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // The line has to stay within the run of rows: the first row's left edge may not pass it to
    // the right, nor the last row's right edge to the left.
    if (first->getPositionX() + dx > centerLine.x + first->width / 2) {
        return true;
    }
    return last->getPositionX() + dx < centerLine.x - last->width / 2;
}

float ZRK_CenterHorizontalListView::allowedStep(float step) {
    if (visibleItems.empty()) {
        return 0;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // Short of the exact limit, where the end row's edge would sit on the line and no row would
    // cross it to be snapped.
    const float highest = centerLine.x + first->width / 2 - kEndMargin - first->getPositionX();
    const float lowest = centerLine.x - last->width / 2 + kEndMargin - last->getPositionX();
    // With the line at 150 and a first row 100 wide at 185, a step of 20 is cut to 13. The row
    // stops at 198, its left edge at 148, and still crosses the line.
    return shortenStep(step, lowest, highest);
}

void ZRK_CenterHorizontalListView::bounceBack() {
    if (isBouncing) {
        return;
    }
    ZRK_ListViewItem* centered = getNearCenterItem();
    if (centered == nullptr) {
        return;
    }
    followMode = centerLine.x < centered->getPositionX() ? -1 : 1;
    runBounce(centered, Vec2(centerLine.x, centered->getPositionY()));
    // A delegate set through the base type may lack the centring callback, hence the cast; such a
    // delegate is skipped.
    if (auto* centeredDelegate = dynamic_cast<ZRK_CenterHorizontalListViewDelegate*>(delegate)) {
        centeredDelegate->centerHorizontalListViewItemOnCenter(this, centered);
    }
}

void ZRK_CenterHorizontalListView::updateContent() {
    ZRK_HorizontalListView::updateContent();
    if (effectDelegate != nullptr) {
        // The effect works on a copy, so a callback that changes visibleItems does not disturb the
        // vector it is walking.
        const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
        effectDelegate->centerEffect(rows.items());
    }
}

void ZRK_CenterHorizontalListView::resetListView() {
    parkAllVisible();
    updateContent();
}

void ZRK_CenterHorizontalListView::jumpToIndex(int index) {
    // firstCreate() returns at once while rows are visible, so they are parked first.
    parkAllVisible();
    startIndex = clampedStartIndex(index, itemCount());
    firstCreate();
    bounceBack();
}

void ZRK_CenterHorizontalListView::scrollToIndex(int index) {
    ZRK_ListViewItem* centered = getNearCenterItem();
    if (index < 0 || index >= itemCount() || centered == nullptr) {
        return;
    }
    targetIndex = index;
    isScrollingToIndex = true;
    // The tick moves five times this speed, an eighth of the way for rows of one width. From index
    // 2 to 6 with width 100 the speed is 10 and the step 50, so eight ticks cover the 400 units.
    scrollSpeed = centered->width * static_cast<float>(index - centered->index) / kIndexScrollDivisor;
    schedule([this](float dt) { updateScrollToIndex(dt); }, kScrollToIndexKey);
}

void ZRK_CenterHorizontalListView::updateScrollToIndex(float /*dt*/) {
    const bool moved = scrollBy(-kIndexScrollFactor * scrollSpeed, 0);
    ZRK_ListViewItem* centered = getNearCenterItem();
    const bool arrived = centered != nullptr && centered->index == targetIndex;
    // A refused move means the target cannot reach the line; stop there rather than forever.
    if (moved && !arrived) {
        return;
    }
    isScrollingToIndex = false;
    unschedule(kScrollToIndexKey);
    unscheduleUpdate();
    // bounceBack() does nothing while this flag is set, so it is cleared before the final snap.
    isBouncing = false;
    bounceBack();
}

void ZRK_CenterHorizontalListView::startPointScroll(float remaining, float step) {
    pointScrollRemaining = remaining;
    pointScrollStep = step;
    schedule([this](float dt) { updateScrollToPoint(dt); }, kPointScrollKey);
}

// A positive distance moves the rows left: 300 gives fifteen steps of -20. The remainder and the
// step have opposite signs, so adding them counts down to zero.
void ZRK_CenterHorizontalListView::scrollToPoint(float distance) { startPointScroll(distance, distance / -15.0f); }

void ZRK_CenterHorizontalListView::changePage(int pages) {
    if (visibleItems.empty()) {
        return;
    }
    const float width = visibleItems.front()->width;
    const float remaining = width * static_cast<float>(pages);
    // Up to one page, and backwards by several, takes 25 ticks. From two pages on the pace is
    // fixed at 6/25 of a width: two pages of 100 move 24 a tick, pass 200 on the ninth, and the
    // bounce takes up the excess.
    const float step = (pages < 2 ? remaining : 6 * width) / -25.0f;
    startPointScroll(remaining, step);
}

void ZRK_CenterHorizontalListView::updateScrollToPoint(float /*dt*/) {
    const bool moved = scrollBy(pointScrollStep, 0);
    pointScrollRemaining += pointScrollStep;
    const bool arrived =
        pointScrollStep > 0 ? pointScrollRemaining >= -kArrivalSlack : pointScrollRemaining <= kArrivalSlack;
    if (arrived || !moved) {
        unschedule(kPointScrollKey);
        bounceBack();
    }
}

float ZRK_CenterHorizontalListView::tapShiftX() const {
    return visibleItems.empty() ? 0 : visibleItems.front()->width / 2;
}
