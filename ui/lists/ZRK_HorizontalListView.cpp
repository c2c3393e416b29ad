#include "ui/lists/ZRK_HorizontalListView.h"

#include "engine/base/Clock.h"
#include "engine/input/Touch.h"

#include <cmath>

using engine::Vec2;

ZRK_HorizontalListView::ZRK_HorizontalListView(const engine::Rect& clip) : ZRK_ListView(clip, DerivedTag{}) {
    setUpDefaults();
    createEmptyLabel(false);
}

ZRK_HorizontalListView* ZRK_HorizontalListView::create(const engine::Rect& clip) {
    return engine::autoreleased(new ZRK_HorizontalListView(clip));
}

void ZRK_HorizontalListView::prepareRow(ZRK_ListViewItem* item) {
    item->height = clipRect.size.height;
    item->zoomScale = zoomScale;
    item->invalidate();
}

float ZRK_HorizontalListView::xAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* /*item*/) const {
    return previous->getPositionX() + previous->width;
}

float ZRK_HorizontalListView::xBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const {
    return next->getPositionX() - item->width;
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
    while (x <= clipRight() && placed < count) {
        if (index >= count) {
            if (!isLoop) {
                break;
            }
            index = 0;
        }
        ZRK_ListViewItem* item = makeRow(index);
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

void ZRK_HorizontalListView::updateContent() {
    if (visibleItems.empty()) {
        firstCreate();
        return;
    }
    const int count = itemCount();
    const bool canWrap = isLoop && static_cast<int>(visibleItems.size()) < count;

    // A row made ahead within the margin left of the clip stays (see the vertical list).
    ZRK_ListViewItem* leftmost = visibleItems.front();
    if (isItemOutOfSight(leftmost) && leftmost->getPositionX() + leftmost->width < clipLeft() - kPreloadMargin) {
        parkRow(leftmost);
    }
    if (!visibleItems.empty()) {
        ZRK_ListViewItem* first = visibleItems.front();
        if (delegate != nullptr) {
            delegate->firstItemIndex(this, first->index);
        }
        const double leftReach = static_cast<double>(first->getPositionX()) - first->width / 4.0;
        const bool hasBefore = first->index > 0 || canWrap;
        if (leftReach >= static_cast<double>(clipLeft()) - kPreloadMargin && hasBefore) {
            const int before = first->index > 0 ? first->index - 1 : count - 1;
            if (ZRK_ListViewItem* item = makeRow(before)) {
                placeRow(item, Vec2(xBefore(first, item), first->getPositionY()), before);
                visibleItems.insert(0, item);
            }
        }
    }

    if (visibleItems.empty()) {
        return;
    }
    if (isItemOutOfSight(visibleItems.back())) {
        parkRow(visibleItems.back());
        if (visibleItems.empty()) {
            return;
        }
    }
    ZRK_ListViewItem* last = visibleItems.back();
    const bool hasAfter = last->index + 1 < count || (canWrap && static_cast<int>(visibleItems.size()) < count);
    if (clipRight() >= last->getPositionX() + last->width / 2 && hasAfter) {
        const int after = last->index + 1 < count ? last->index + 1 : 0;
        if (ZRK_ListViewItem* item = makeRow(after)) {
            placeRow(item, Vec2(xAfter(last, item), last->getPositionY()), after);
            visibleItems.pushBack(item);
        }
    }
}

bool ZRK_HorizontalListView::isItemOutOfSight(ZRK_ListViewItem* item) {
    if (item == nullptr) {
        return true;
    }
    const float x = item->getPositionX();
    return x - item->width / 2 > clipRight() || x + item->width < clipLeft();
}

bool ZRK_HorizontalListView::move(float dx, float dy) {
    if (visibleItems.empty()) {
        return true;
    }
    if (checkOutOfRange(dx, dy)) {
        return false;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    first->setPosition(first->getPosition() + Vec2(dx, dy));
    for (size_t i = 1; i < visibleItems.size(); ++i) {
        ZRK_ListViewItem* previous = visibleItems[i - 1];
        visibleItems[i]->setPosition(xAfter(previous, visibleItems[i]), previous->getPositionY());
    }
    updateContent();
    return true;
}

bool ZRK_HorizontalListView::checkOutOfRange(float dx, float /*dy*/) {
    if (visibleItems.empty()) {
        return true;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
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
    const float highest = clipLeft() + kOverscroll + first->width / 2 - first->getPositionX();
    const float lowest = clipRight() - kOverscroll - last->width - last->getPositionX();
    return shortenStep(step, lowest, highest);
}

void ZRK_HorizontalListView::followFirstItem() {
    for (size_t i = 1; i < visibleItems.size(); ++i) {
        ZRK_ListViewItem* previous = visibleItems[i - 1];
        visibleItems[i]->setPosition(xAfter(previous, visibleItems[i]), previous->getPositionY());
    }
    updateContent();
}

void ZRK_HorizontalListView::followLastItem() {
    for (size_t i = visibleItems.size(); i-- > 1;) {
        ZRK_ListViewItem* next = visibleItems[i];
        visibleItems[i - 1]->setPosition(xBefore(next, visibleItems[i - 1]), next->getPositionY());
    }
    updateContent();
}

void ZRK_HorizontalListView::update(float /*dt*/) {
    if (followMode == -1) {
        followFirstItem();
    } else if (followMode == 1) {
        followLastItem();
    }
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

void ZRK_HorizontalListView::resetListView() {
    const int count = itemCount();
    showEmptyLabel(count == 0);
    if (visibleItems.empty()) {
        updateContent();
        return;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    int index = clampedStartIndex(first->index, count);
    const Vec2 origin = index == first->index ? first->getPosition() : Vec2(clipLeft(), clipBottom());
    parkAllVisible();
    float x = origin.x;
    while (index < count && x <= clipRight()) {
        ZRK_ListViewItem* item = makeRow(index);
        if (item == nullptr) {
            break;
        }
        if (!visibleItems.empty()) {
            x = xAfter(visibleItems.back(), item);
        }
        placeRow(item, Vec2(x, origin.y), index);
        visibleItems.pushBack(item);
        x += item->width;
        ++index;
    }
    if (delegate != nullptr) {
        delegate->firstItemIndex(this, startIndex);
    }
    bounceBack();
}

// The step is per frame, as the fling's feel was tuned by frames.
void ZRK_HorizontalListView::updateScroll(float /*dt*/) {
    if (!isScrolling) {
        return;
    }
    const float step = kFlingStepFactor * scrollSpeed * (scrollDirection == -1 ? -1.0f : 1.0f);
    bool done = !scrollBy(step, 0);
    if (!done) {
        scrollSpeed = static_cast<float>(static_cast<double>(scrollSpeed) / kFlingDecay);
        done = scrollSpeed < kFlingMinSpeed;
    }
    if (done) {
        scrollSpeed = 0;
        stopFling();
        bounceBack();
    }
}

void ZRK_HorizontalListView::updateScrollToIndex(float /*dt*/) {
    // scrollSpeed is target minus first index: rows move left to reach a higher index.
    const bool moved = scrollBy(-scrollSpeed, 0);
    const bool arrived = !visibleItems.empty() && visibleItems.front()->index == targetIndex;
    if (moved && !arrived && !visibleItems.empty()) {
        return;
    }
    isScrollingToIndex = false;
    unschedule(kScrollToIndexKey);
    if (visibleItems.empty()) {
        return;
    }
    if (arrived) {
        visibleItems.front()->setPositionX(clipLeft());
    }
    followFirstItem();
    bounceBack();
}

void ZRK_HorizontalListView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (isJumpBoxShown) {
        ZRK_ListView::onTouchEnded(touch, event);
        return;
    }
    engine::Ref* self = this;
    self->retain();
    stopLongPressTimer();
    fadeScrollBar(false);
    const Vec2 end = touch->getLocation();
    if (isTouchInArea(end)) {
        touchEndedHorizontally(end, kTapThreshold, 0);
    }
    self->release();
}

void ZRK_HorizontalListView::touchEndedHorizontally(Vec2 end, float tapThreshold, float tapShiftX) {
    const float distance = touchStartPoint.x - end.x;
    if (std::fabs(distance) < tapThreshold) {
        if (delegate != nullptr) {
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
