/*
 * Turns the recycling list on its side: rows are laid from the clip's left edge and the limits,
 * the bounce and the end of a touch are worked out along x. It supplies the axis-specific answers,
 * such as which row is out of sight and how far a step may go, while the base class does the
 * scrolling and recycling. A touch that ends inside the clip becomes a tap, a fling or a bounce,
 * depending on its length and duration.
 */
#include "ui/lists/ZRK_HorizontalListView.h"

#include "engine/base/Clock.h"
#include "engine/input/Touch.h"

#include <cmath>

using engine::Vec2;

ZRK_HorizontalListView::ZRK_HorizontalListView(const engine::Rect& clip) : ZRK_ListView(clip, DerivedTag{}) {
    // The tagged base constructor leaves the defaults to this class, so the axis is already set
    // when they are applied.
    horizontal = true;
    setUpDefaults();
    createEmptyLabel(false);
}

ZRK_HorizontalListView* ZRK_HorizontalListView::create(const engine::Rect& clip) {
    return engine::autoreleased(new ZRK_HorizontalListView(clip));
}

void ZRK_HorizontalListView::prepareRow(ZRK_ListViewItem* item) {
    // The list fixes the height and leaves the width alone. Both the height and the zoom are in
    // place before invalidate() is called on the row.
    item->height = clipRect.size.height;
    item->zoomScale = zoomScale;
    item->invalidate();
}

float ZRK_HorizontalListView::getVisibleNodeWidth() const {
    float total = 0;
    for (auto* item : visibleItems) {
        total += item->width;
    }
    return total;
}

void ZRK_HorizontalListView::firstCreate() {
    const int count = itemCount();
    if (count == 0) {
        showEmptyLabel(true);
        return;
    }
    showEmptyLabel(false);
    startIndex = clampedStartIndex(startIndex, count);
    int index = startIndex;
    float x = clipLeft();
    int placed = 0;
    // In a clip from 0 to 300, rows 120 wide go to 0, 120 and 240; the next x, 360, ends the loop.
    while (x <= clipRight() && placed < count) {
        ZRK_ListViewItem* item = fillRow(index, count);
        if (item == nullptr) {
            break;
        }
        if (!visibleItems.empty()) {
            x = xAfter(visibleItems.back(), item);
        }
        placeRow(item, Vec2(x, clipBottom()), index);
        visibleItems.pushBack(item);
        x += item->width;
        ++index;
        ++placed;
    }
    if (delegate != nullptr) {
        delegate->firstItemIndex(this, startIndex);
    }
}

bool ZRK_HorizontalListView::isItemOutOfSight(ZRK_ListViewItem* item) {
    if (item == nullptr) {
        return true;
    }
    const float x = item->getPositionX();
    // The right side has half a width of slack. With a clip ending at 300 and rows 100 wide, a new
    // row is added at 350 once its predecessor reaches 250, and it is dropped beyond 350, so it is
    // not parked as soon as it is made.
    return x - item->width / 2 > clipRight() || x + item->width < clipLeft();
}

bool ZRK_HorizontalListView::checkOutOfRange(float dx, float /*dy*/) {
    if (visibleItems.empty()) {
        return true;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // The first row may be pulled right by the overscroll plus half its own width; the last row's
    // right edge may come inside the clip by the overscroll alone.
    if (first->getPositionX() + dx - first->width / 2 > clipLeft() + kOverscroll) {
        return true;
    }
    return last->getPositionX() + dx + last->width < clipRight() - kOverscroll;
}

float ZRK_HorizontalListView::allowedStep(float step) {
    if (visibleItems.empty()) {
        return 0;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // The same limits as in checkOutOfRange(), solved for the step; a change to one needs the same
    // change in the other.
    const float highest = clipLeft() + kOverscroll + first->width / 2 - first->getPositionX();
    const float lowest = clipRight() - kOverscroll - last->width - last->getPositionX();
    return shortenStep(step, lowest, highest);
}

void ZRK_HorizontalListView::bounceBack() {
    if (isBouncing || visibleItems.empty()) {
        return;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    if (first->getPositionX() > clipLeft()) {
        followMode = -1;
        runBounce(first, Vec2(clipLeft(), first->getPositionY()));
        return;
    }
    if (last->getPositionX() + last->width >= clipRight()) {
        return;
    }
    Vec2 target(clipRight() - last->width, last->getPositionY());
    // Only content that is short as a whole goes back to the left edge.
    if (first->index == 0 && getVisibleNodeWidth() < clipRect.size.width) {
        // In a clip from 0 to 300, two rows 100 wide at -30 and 70 end with the last at 100, which
        // puts the first at 0. Right alignment would have sent the last to 200.
        target.x = last->getPositionX() - (first->getPositionX() - clipLeft());
    }
    followMode = 1;
    runBounce(last, target);
}

void ZRK_HorizontalListView::refreshLastPosition() {
    if (visibleItems.empty()) {
        return;
    }
    ZRK_ListViewItem* last = visibleItems.back();
    if (last->getPositionX() + last->width > clipRight()) {
        last->setPosition(last->getPositionX() - last->width, clipBottom());
    }
}

void ZRK_HorizontalListView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (isJumpBoxShown) {
        ZRK_ListView::onTouchEnded(touch, event);
        return;
    }
    engine::Ref* self = this;
    // The delegates called below may drop the last outside reference to the list, so it holds
    // itself until the touch is dealt with. The touch logic sits in its own method so that its
    // early return still reaches the release.
    self->retain();
    stopLongPressTimer();
    fadeScrollBar(false);
    const Vec2 end = touch->getLocation();
    if (isTouchInArea(end)) {
        touchEndedHorizontally(end, tapThreshold(), tapShiftX());
    }
    self->release();
}

void ZRK_HorizontalListView::touchEndedHorizontally(Vec2 end, float tapThreshold, float tapShiftX) {
    // Positive when the finger went left: from 400 to 250 in 100 ms gives 150, a speed of 1.5 and
    // direction -1.
    const float distance = touchStartPoint.x - end.x;
    if (std::fabs(distance) < tapThreshold) {
        if (delegate != nullptr) {
            // A click handler may rebuild the list, so the search runs over a copy. The first row
            // hit takes the tap.
            const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
            const Vec2 probe(end.x + tapShiftX, end.y);
            for (auto* item : rows) {
                if (item->isClicked(probe)) {
                    delegate->listItemClicked(this, item);
                    delegate->listItemClickedWithPoint(this, item, end);
                    break;
                }
            }
        }
    } else if (flingEnabled) {
        const int64_t held = engine::Clock::nowMillis() - touchStartMs;
        // The lower bound keeps the division below from meeting a zero duration. A drag held
        // longer than the upper bound ends in a bounce instead.
        if (held >= 1 && held <= kHorizontalFlingMaxMillis) {
            scrollSpeed = std::fabs(distance) / static_cast<float>(held);
            performScroll(distance > 0 ? -1 : 1, scrollSpeed);
            return;
        }
    }
    if (!visibleItems.empty()) {
        bounceBack();
    }
    touchStartedInside = false;
    if (touchDelegate != nullptr) {
        touchDelegate->listTouchEnded(this, end);
    }
}
