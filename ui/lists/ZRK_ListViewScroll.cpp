// Touch handling, fling, bounce, scrolling to a target, the jump box and the scroll bar.
#include "ui/lists/ZRK_ListView.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Clock.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"

#include <cmath>
#include <string>

using engine::Vec2;

namespace {

// Each repeating timer has a key of its own, so stopping the fling leaves a long press counting
// and the reverse. The same key must be passed to schedule and unschedule.
constexpr const char* kFlingKey = "ZRK_ListView.updateScroll";
constexpr const char* kLongPressKey = "ZRK_ListView.getJumpScrollTime";
constexpr float kLongPressSeconds = 1.0f;
constexpr int kScrollBarActionTag = 0x5a4c;

// Keeps the list alive while a delegate it calls may drop the last reference to it.
class KeepAlive {
public:
    // The object must not be null. Copying is ruled out because a copied guard would release a
    // second time for a single retain.
    explicit KeepAlive(engine::Ref* object) : object_(object) { object_->retain(); }
    ~KeepAlive() { object_->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    engine::Ref* object_;
};

}  // namespace

// The comparisons are strict, so a point exactly on an edge of clipRect counts as outside.
bool ZRK_ListView::isTouchInArea(Vec2 point) {
    const Vec2 local = convertToNodeSpace(point);
    return clipRect.getMinX() < local.x && local.x < clipRect.getMaxX() && clipRect.getMinY() < local.y &&
           local.y < clipRect.getMaxY();
}

bool ZRK_ListView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible()) {
        return false;
    }
    // A touch halts a running fling and starts measuring a new gesture. A scroll to an index runs
    // on instead, and onTouchMoved ignores drags until it has arrived.
    if (!isScrollingToIndex) {
        stopFling();
        touchStartPoint = touch->getLocation();
        touchStartMs = engine::Clock::nowMillis();
        if (jumpEnabled) {
            startLongPressTimer();
        }
        touchStartedInside = isTouchInArea(touchStartPoint);
    }
    fadeScrollBar(true);
    if (touchDelegate != nullptr) {
        touchDelegate->listTouchBegan(this, touch->getLocation());
    }
    return true;
}

void ZRK_ListView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (isScrollingToIndex) {
        return;
    }
    const Vec2 location = touch->getLocation();
    const Vec2 fromStart = location - touchStartPoint;
    // The distance is measured in a straight line from the start, whatever the list's direction.
    // Once it exceeds kTapThreshold the gesture is a drag and can no longer open the jump box.
    if (isLongPressPending && std::hypot(fromStart.x, fromStart.y) > kTapThreshold) {
        stopLongPressTimer();
    }
    // While the jump box is shown the finger steers the stepping and the rows stay put. The
    // farther it is from the start point, the shorter the interval: three thresholds away gives a
    // step every third of a second, half a threshold one every two seconds. Exactly zero is
    // handled apart to avoid dividing by it.
    if (isJumpBoxShown) {
        const float along = isHorizontal() ? fromStart.x : fromStart.y;
        if (isHorizontal()) {
            jumpStepDirection = along < 0 ? -1 : 1;
        } else {
            jumpStepDirection = along >= 0 ? 1 : -1;
        }
        jumpStepInterval = along == 0 ? 1.0f : 1.0f / std::fabs(along / kTapThreshold);
        return;
    }
    if (isTouchInArea(location)) {
        // The rows move by the change since the last event, not since the start, because earlier
        // events have already been applied.
        const Vec2 delta = location - touch->getPreviousLocation();
        if (isHorizontal()) {
            scrollBy(delta.x, 0);
        } else {
            scrollBy(0, delta.y);
        }
        if (touchDelegate != nullptr) {
            touchDelegate->listTouchMoved(this, location);
        }
    } else if (touchStartedInside) {
        bounceBack();
    }
}

void ZRK_ListView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // The calls below go out to delegates, and touchEndedVertically still uses members after them.
    KeepAlive keepAlive(this);
    stopLongPressTimer();
    fadeScrollBar(false);
    // Lifting the finger is what confirms the jump. The gesture ends here, so it cannot also count
    // as a tap or a fling.
    if (isJumpBoxShown) {
        isJumpBoxShown = false;
        if (jumpDelegate != nullptr) {
            jumpDelegate->hideJumpBox(this, jumpIndex);
        }
        return;
    }
    const Vec2 end = touch->getLocation();
    if (!isTouchInArea(end)) {
        return;
    }
    touchEndedVertically(end);
}

void ZRK_ListView::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // A touch taken away mid-drag must not leave the rows pulled past an end.
    stopLongPressTimer();
    isJumpBoxShown = false;
    fadeScrollBar(false);
    if (!visibleItems.empty()) {
        bounceBack();
    }
    touchStartedInside = false;
}

// Sorts a release by how far it moved in y and how long it was held. A quick long move becomes a
// fling and returns early, since updateScroll does the bounce when the fling ends. A slower drag
// only bounces back, and a move shorter than kTapThreshold is a tap on a row.
void ZRK_ListView::touchEndedVertically(Vec2 end) {
    const float distance = end.y - touchStartPoint.y;
    if (distance >= kTapThreshold || distance <= -kTapThreshold) {
        const int64_t held = engine::Clock::nowMillis() - touchStartMs;
        // At least one millisecond is required because the time is the divisor. A move of 300 held
        // for 150 ms gives a speed of 2.
        if (held >= 1 && held <= kFlingMaxMillis) {
            scrollSpeed = std::fabs(distance) / static_cast<float>(held);
            // Zero marks a scroll without a target, so updateScroll slows it down instead of
            // waiting for a y to be passed.
            scrollTarget = 0;
            performScroll(distance < 0 ? -1 : 1, scrollSpeed);
            return;
        }
    } else if (delegate != nullptr) {
        // The loop runs over a copy because a click handler may scroll or reload the list and so
        // change visibleItems. Only the first row hit is reported.
        const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
        for (auto* item : rows) {
            if (item->isClicked(end)) {
                delegate->listItemClickedWithPoint(this, item, end);
                delegate->listItemClicked(this, item);
                break;
            }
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

void ZRK_ListView::performScroll(int direction, float speed) {
    scrollDirection = direction;
    isScrolling = true;
    scrollSpeed = speed;
    schedule([this](float dt) { updateScroll(dt); }, kFlingKey);
}

void ZRK_ListView::stopFling() {
    isScrolling = false;
    unschedule(kFlingKey);
}

// The step is per frame, as the fling's feel was tuned by frames.
void ZRK_ListView::updateScroll(float /*dt*/) {
    if (!isScrolling) {
        return;
    }
    const float step = kFlingStepFactor * scrollSpeed * (scrollDirection == -1 ? -1.0f : 1.0f);
    bool done = isHorizontal() ? !scrollBy(step, 0) : !scrollBy(0, step);
    // Only a scroll to a y has a target.
    if (!done && scrollTarget > 0 && !isHorizontal()) {
        // The speed stays constant on the way to a target. The scroll ends once the distance has
        // gone past it, from below when followMode is 1 and from above otherwise, so it need not
        // stop exactly on it.
        done = followMode == 1 ? scrollDistance > scrollTarget : scrollDistance < scrollTarget;
    } else if (!done) {
        // Dividing by the same factor each frame makes the speed fall off geometrically, and the
        // fling ends when it drops below kFlingMinSpeed.
        scrollSpeed = static_cast<float>(static_cast<double>(scrollSpeed) / kFlingDecay);
        done = scrollSpeed < kFlingMinSpeed;
    }
    if (done) {
        scrollSpeed = 0;
        stopFling();
        // The scroll may have ended with a gap at one end of the list, which is closed here.
        bounceBack();
    }
}

// The sign of y is dropped. With scrollDistance at 100, a call with -250 sets the target to 250
// and scrolls in direction 1 with follow mode 1.
void ZRK_ListView::scrollToY(float y) {
    const float target = std::fabs(y);
    if (target < scrollDistance) {
        scrollTarget = target;
        followMode = -1;
        performScroll(-1, 1.0f);
    } else if (target > scrollDistance) {
        scrollTarget = target;
        followMode = 1;
        performScroll(1, 1.0f);
    } else {
        scrollTarget = 0;
    }
}

// Animates a single row; scheduleUpdate makes update() place the other rows after it in each
// frame. followMode must therefore be set before this is called, to name the end that leads. The
// ease overshoots the target a little and settles back.
void ZRK_ListView::runBounce(ZRK_ListViewItem* item, Vec2 target) {
    auto* slide = engine::EaseBackOut::create(engine::MoveTo::create(kBounceSeconds, target));
    // The last step of the slide comes after this frame's follow, so the rows follow once more.
    auto* bounce = engine::Sequence::create(slide, engine::CallFunc::create([this] {
                                                update(0);
                                                endModifier();
                                            }));
    bounce->setTag(kBounceActionTag);
    item->runAction(bounce);
    isBouncing = true;
    scheduleUpdate();
}

// Closes a gap at the top or bottom, and does nothing if there is none or a bounce is already
// running, so callers need not check. A row's position is its top edge with y growing upwards, so
// a first row below clipTop() leaves a gap above it.
void ZRK_ListView::bounceBack() {
    if (isBouncing || visibleItems.empty()) {
        return;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    if (first->getPositionY() < clipTop()) {
        scrollDistance = 0;
        followMode = 1;
        runBounce(first, Vec2(first->getPositionX(), clipTop()));
        return;
    }
    const float lastBottom = last->getPositionY() - last->height;
    if (lastBottom <= clipBottom()) {
        return;
    }
    // With the last row at y 180, height 100 and the clip bottom at 50, the row ends at 80. The
    // gap is 30, so the distance drops by 30 and the row slides to y 150.
    scrollDistance -= lastBottom - clipBottom();
    Vec2 target(last->getPositionX(), clipBottom() + last->height);
    // Short content goes back to the top rather than to the bottom edge. Rows above the first
    // visible one mean the content is not short (a jump near the end), so those follow in.
    if (first->index == 0 && getVisibleNodeHeight() < clipRect.size.height) {
        // The last row moves by as much as the first is off the top: if the first stands 20 too
        // high, the last goes down 20.
        target.y = last->getPositionY() - (first->getPositionY() - clipTop());
    }
    followMode = -1;
    runBounce(last, target);
}

void ZRK_ListView::update(float /*dt*/) {
    // The follow mode is the direction the content moves in: along y (down) rows follow the first
    // one for 1, along x (left) for -1.
    const int followFirst = isHorizontal() ? -1 : 1;
    if (followMode == followFirst) {
        followFirstItem();
    } else if (followMode == -followFirst) {
        followLastItem();
    }
}

// Undoes what runBounce set up, so that a new bounce may start.
void ZRK_ListView::endModifier() {
    isBouncing = false;
    unscheduleUpdate();
}

void ZRK_ListView::scrollToIndex(int index) {
    if (index < 0 || index >= itemCount() || visibleItems.empty()) {
        return;
    }
    isScrollingToIndex = true;
    targetIndex = index;
    // The signed number of rows to travel doubles as the step per frame, so distant targets scroll
    // faster: from row 3 to row 43 the step is 40. The step is fixed here and does not shrink on
    // the way.
    scrollSpeed = static_cast<float>(index - visibleItems.front()->index);
    schedule([this](float dt) { updateScrollToIndex(dt); }, kScrollToIndexKey);
}

void ZRK_ListView::updateScrollToIndex(float /*dt*/) {
    // scrollSpeed is the target minus the first index: rows move up, or left, to reach a higher one.
    const bool moved = isHorizontal() ? scrollBy(-scrollSpeed, 0) : scrollBy(0, scrollSpeed);
    const bool arrived = !visibleItems.empty() && visibleItems.front()->index == targetIndex;
    // A target that can never reach the top (near the end) stops where the list stops.
    if (moved && !arrived && !visibleItems.empty()) {
        return;
    }
    isScrollingToIndex = false;
    unschedule(kScrollToIndexKey);
    if (visibleItems.empty()) {
        return;
    }
    if (arrived) {
        // Arriving only means the target is the first visible row, which may still be partly
        // scrolled out. It is lined up first because followFirstItem places the others from it,
        // and bounceBack then closes a gap left at the end.
        putAtStart(visibleItems.front());
    }
    followFirstItem();
    bounceBack();
}

void ZRK_ListView::startLongPressTimer() {
    isLongPressPending = true;
    pressTime = 0;
    schedule([this](float dt) { getJumpScrollTime(dt); }, kLongPressKey);
}

void ZRK_ListView::stopLongPressTimer() {
    isLongPressPending = false;
    unschedule(kLongPressKey);
}

// One timer serves two phases. It first waits for the press to last kLongPressSeconds, then moves
// the index by one each time jumpStepInterval has passed. pressTime restarts at zero for each
// wait.
void ZRK_ListView::getJumpScrollTime(float dt) {
    pressTime += dt;
    if (isLongPressPending) {
        if (pressTime < kLongPressSeconds || visibleItems.empty()) {
            return;
        }
        isLongPressPending = false;
        isJumpBoxShown = true;
        jumpIndex = visibleItems.front()->index;
        jumpStepInterval = 1.0f;
        // Until the finger moves, the index steps once a second in this direction, which lowers it
        // in a vertical list and raises it in a horizontal one.
        jumpStepDirection = 1;
        pressTime = 0;
        if (jumpDelegate != nullptr) {
            jumpDelegate->showJumpBox(this);
        }
        return;
    }
    if (!isJumpBoxShown || pressTime < jumpStepInterval) {
        return;
    }
    // Dragging towards the start of the list lowers the index.
    const bool lowers = isHorizontal() ? jumpStepDirection == -1 : jumpStepDirection == 1;
    if (lowers) {
        jumpIndex = std::max(jumpIndex - 1, 0);
    } else {
        // The inner max keeps the upper bound at 0 if the list has become empty while the box is
        // open.
        jumpIndex = std::min(jumpIndex + 1, std::max(itemCount() - 1, 0));
    }
    if (jumpDelegate != nullptr) {
        jumpDelegate->jumpTo(this, jumpIndex);
    }
    pressTime = 0;
}

void ZRK_ListView::showJumpBox(ZRK_ListView* /*list*/) {
    if (jumpBox != nullptr) {
        jumpBox->setPosition(clipRect.size.width / 2, clipRect.size.height / 2);
        jumpBox->setVisible(true);
    }
}

// Only the label changes while stepping, and it shows the index counted from zero. The rows jump
// in hideJumpBox.
void ZRK_ListView::jumpTo(ZRK_ListView* /*list*/, int index) {
    if (jumpLabel != nullptr) {
        jumpLabel->setString(std::to_string(index));
    }
}

void ZRK_ListView::hideJumpBox(ZRK_ListView* /*list*/, int index) {
    if (jumpBox != nullptr) {
        jumpBox->setVisible(false);
    }
    jumpToIndex(index);
}

void ZRK_ListView::setScrollBarEnable(bool enabled) {
    scrollBarEnabled = enabled;
    // The old bar goes first, so calling this again replaces the bar instead of adding a second
    // one.
    if (scrollBar != nullptr) {
        scrollBar->removeFromParent();
        scrollBar = nullptr;
    }
    // Only a list with rows gets a bar; asking for a row here would take one from the pool.
    if (!enabled || itemCount() == 0) {
        return;
    }
    const float clipWidth = clipRect.size.width;
    const float clipHeight = clipRect.size.height;
    scrollBar = engine::LayerColor::create(engine::Color4B(50, 120, 123, 255), 5, clipHeight / 2);
    scrollBar->setIgnoreAnchorPointForPosition(false);
    scrollBar->setAnchorPoint(Vec2(1, 1));
    // The anchor makes this the bar's top right corner. A clip of 300 by 400 gives a bar of 5 by
    // 200 with that corner at (143, 200). It starts fully transparent until fadeScrollBar shows
    // it.
    scrollBar->setPosition(clipWidth * 0.5f - 7, clipHeight - clipHeight * 0.5f);
    scrollBar->setOpacity(0);
    addChild(scrollBar, 100);
}

void ZRK_ListView::fadeScrollBar(bool in) {
    if (!scrollBarEnabled || scrollBar == nullptr) {
        return;
    }
    // An earlier fade-out may still be in its one-second delay and would hide the bar during the
    // new touch.
    scrollBar->stopAllActionsByTag(kScrollBarActionTag);
    engine::Action* fade = nullptr;
    if (in) {
        fade = engine::FadeTo::create(0.2f, 255);
    } else {
        fade = engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeTo::create(0.5f, 0));
    }
    fade->setTag(kScrollBarActionTag);
    scrollBar->runAction(fade);
}
