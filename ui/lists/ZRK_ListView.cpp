/*
 * Shows a long run of data with few row nodes by recycling those that leave the clip. visibleItems
 * holds the shown rows in screen order and reusePool the hidden ones, which stay children of the
 * list. A scroll goes from scrollBy() in short strides through move(), which shifts the first row,
 * restacks the others behind it and calls updateContent() to drop and add rows at the ends. With
 * no visible rows updateContent() falls back to firstCreate(), so parking the rows and calling it
 * is how the list is rebuilt from startIndex.
 */
#include "ui/lists/ZRK_ListView.h"

#include "core/i18n.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Vec2;

ZRK_ListView::ZRK_ListView() {
    setUpDefaults();
    createEmptyLabel(true);
}

// For subclasses: it stores the clip and leaves the defaults and the empty label to them, so they
// can choose their axis first.
ZRK_ListView::ZRK_ListView(const engine::Rect& clip, DerivedTag) : clipRect(clip) { Layer::init(); }

ZRK_ListView* ZRK_ListView::create() { return engine::autoreleased(new ZRK_ListView()); }

void ZRK_ListView::setUpDefaults() {
    Layer::init();
    setSwallowsTouches(false);
    setTouchEnabled(true);
    jumpDelegate = this;
}

void ZRK_ListView::createEmptyLabel(bool themed) {
    std::string text = "--- empty ---";
    if (themed) {
        text = i18n::formatText("--- %s ---", {i18n::getInstance()->getString("empty")});
    }
    emptyLabel = engine::Label::createWithSystemFont(text, "Arial", 20);
    emptyLabel->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (themed) {
        emptyLabel->setTextColor(engine::Color4B(SarvoniColors::getInstance()->getColor(ColorTextLabel1), 255));
    }
    emptyLabel->setVisible(false);
    addChild(emptyLabel);
}

ZRK_ListView::~ZRK_ListView() {
    std::fputs("listview di release \n", stdout);
    std::printf("node count : %zu\n", visibleItems.size());
    std::printf("reuse node count : %zu\n", reusePool.size());
    // A bounce still running on a row would call back into this list once it is gone.
    for (auto* item : visibleItems) {
        item->stopAllActionsByTag(kBounceActionTag);
    }
    for (auto* item : reusePool) {
        item->stopAllActionsByTag(kBounceActionTag);
    }
    removeAllChildrenWithCleanup(false);
    engine::safeRelease(jumpBox);
    engine::safeRelease(jumpLabel);
}

void ZRK_ListView::setJumpBox(engine::Node* box, engine::Label* label) {
    // The new nodes are retained before the old ones are released, so passing the same box again
    // cannot free it in between.
    if (box != nullptr) {
        box->retain();
    }
    if (label != nullptr) {
        label->retain();
    }
    engine::safeRelease(jumpBox);
    engine::safeRelease(jumpLabel);
    jumpBox = box;
    jumpLabel = label;
}

// A missing data source and a negative count both read as an empty list.
int ZRK_ListView::itemCount() { return dataSource == nullptr ? 0 : std::max(0, dataSource->numberOfItems(this)); }

// The upper bound is held at 0 because clamp needs its low end not above its high end. Index 9 of
// four rows gives 3, and an empty list gives 0.
int ZRK_ListView::clampedStartIndex(int index, int count) const { return std::clamp(index, 0, std::max(count - 1, 0)); }

void ZRK_ListView::prepareRow(ZRK_ListViewItem* item) {
    item->width = clipRect.size.width;
    item->zoomScale = zoomScale;
    item->invalidate();
}

ZRK_ListViewItem* ZRK_ListView::makeRow(int index) {
    // The count is asked for again on each call, so an index from before the data shrank yields
    // null. Callers take null as the end of the run.
    if (dataSource == nullptr || index < 0 || index >= itemCount()) {
        return nullptr;
    }
    ZRK_ListViewItem* item = dataSource->itemForIndex(this, static_cast<unsigned>(index));
    if (item != nullptr) {
        prepareRow(item);
    }
    return item;
}

// The index is passed by reference so that the caller goes on from the wrapped value: with five
// rows, 5 becomes 0 in loop mode and ends the run otherwise.
ZRK_ListViewItem* ZRK_ListView::fillRow(int& index, int count) {
    if (index >= count) {
        if (!isLoop) {
            return nullptr;
        }
        index = 0;
    }
    return makeRow(index);
}

void ZRK_ListView::followRow(ZRK_ListViewItem* anchor) {
    // Without an anchor the rows keep their places, but the ends are still refreshed.
    if (anchor != nullptr) {
        restackAround(visibleIndexOf(anchor));
    }
    updateContent();
}

void ZRK_ListView::placeRow(ZRK_ListViewItem* item, Vec2 position, int index) {
    // A row handed back without getReuseNode() must not stay parked as well.
    reusePool.eraseObject(item);
    item->setVisible(true);
    item->setPosition(position);
    // Parked rows remain children, so a recycled row is not added a second time and keeps the
    // childId from its first placement.
    if (!item->isAdded) {
        addChild(item);
        item->isAdded = true;
        item->childId = nextChildId++;
    }
    item->index = index;
}

void ZRK_ListView::parkRow(ZRK_ListViewItem* item) {
    // Stopping the action keeps the bounce from finishing by itself, so it is ended here by hand;
    // otherwise a hidden row would go on being moved.
    if (item->getActionByTag(kBounceActionTag) != nullptr) {
        item->stopAllActionsByTag(kBounceActionTag);
        endModifier();
    }
    item->setVisible(false);
    item->removeFromListView();
    // A row pooled twice could be handed out for two indices at once. It enters the pool before it
    // leaves visibleItems, so one of the two holds it throughout.
    if (!reusePool.contains(item)) {
        reusePool.pushBack(item);
    }
    visibleItems.eraseObject(item);
}

void ZRK_ListView::parkAllVisible() {
    // parkRow() erases from visibleItems, so the loop walks a copy.
    const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
    for (auto* item : rows) {
        parkRow(item);
    }
}

ZRK_ListViewItem* ZRK_ListView::getReuseNode() {
    // Null tells the data source that it has to make a new row. The pool is emptied from the
    // front, so rows come back in the order they were parked.
    if (reusePool.empty()) {
        return nullptr;
    }
    // Still a child of the list, which keeps it alive once it leaves the pool.
    ZRK_ListViewItem* item = reusePool.front();
    reusePool.erase(0);
    item->setVisible(true);
    return item;
}

void ZRK_ListView::showEmptyLabel(bool show) {
    if (emptyLabel == nullptr) {
        return;
    }
    if (show) {
        // The place is worked out on showing, so the label follows the clip as it is at that
        // moment.
        emptyLabel->setPosition(clipRect.getMidX(), clipRect.getMidY());
    }
    emptyLabel->setVisible(show);
}

void ZRK_ListView::firstCreate() {
    const int count = itemCount();
    if (count == 0) {
        showEmptyLabel(true);
        return;
    }
    showEmptyLabel(false);
    // A start past the data would place nothing and leave the list blank and stuck.
    startIndex = clampedStartIndex(startIndex, count);
    int index = startIndex;
    const float x = clipLeft();
    float y = clipTop();
    int placed = 0;
    // The body runs before the edge is tested, so even a clip lower than one row gets a row. With
    // a clip from 0 to 100 and rows 40 high the tops are 100, 60 and 20.
    do {
        ZRK_ListViewItem* item = fillRow(index, count);
        if (item == nullptr) {
            break;
        }
        placeRow(item, Vec2(x, y), index);
        visibleItems.pushBack(item);
        y -= item->height;
        ++index;
        ++placed;
    } while (y >= clipBottom() && placed < count);
    if (delegate != nullptr) {
        delegate->firstItemIndex(this, startIndex);
    }
}

template <bool Horizontal>
void ZRK_ListView::restackAlong(size_t anchor) {
    // Works outwards from the anchor, which stays put and must be the index of a visible row. The
    // test before the decrement lets the unsigned index stop at 0: anchor 2 handles 1, then 0.
    for (size_t i = anchor; i-- > 0;) {
        visibleItems[i]->setPosition(positionBefore<Horizontal>(visibleItems[i + 1], visibleItems[i]));
    }
    for (size_t i = anchor + 1; i < visibleItems.size(); ++i) {
        visibleItems[i]->setPosition(positionAfter<Horizontal>(visibleItems[i - 1], visibleItems[i]));
    }
}

// One body for both axes; the axis is a template argument so that the steps of a scroll, which
// run this for every stride, pay nothing for the choice.
template <bool Horizontal>
void ZRK_ListView::updateContentAlong() {
    if (visibleItems.empty()) {
        firstCreate();
        return;
    }
    const int count = itemCount();
    // In loop mode every index is shown at most once.
    const bool canWrap = isLoop && static_cast<int>(visibleItems.size()) < count;

    // A row made ahead within the preload margin before the start edge stays, or it would be
    // dropped and made again on every update while its neighbour lies in the margin.
    ZRK_ListViewItem* leading = visibleItems.front();
    if (isItemOutOfSight(leading) && isFarPastStart<Horizontal>(leading)) {
        parkRow(leading);
    }
    if (!visibleItems.empty()) {
        ZRK_ListViewItem* first = visibleItems.front();
        if (delegate != nullptr) {
            delegate->firstItemIndex(this, first->index);
        }
        const bool hasBefore = first->index > 0 || canWrap;
        if (hasRoomBefore<Horizontal>(first) && hasBefore) {
            // In loop mode the row before index 0 is the last one: with five rows, 4.
            const int before = first->index > 0 ? first->index - 1 : count - 1;
            if (ZRK_ListViewItem* item = makeRow(before)) {
                placeRow(item, positionBefore<Horizontal>(first, item), before);
                visibleItems.insert(0, item);
            }
        }
    }

    // Parking the leading row may have emptied the list; the next update then lays it out afresh.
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
    // canWrap was decided before a row could be added at the start, so the size is tested again.
    // With rows 1 to 4 of five visible, adding 0 at the start fills the list and nothing wraps in
    // at the end.
    const bool hasAfter = last->index + 1 < count || (canWrap && static_cast<int>(visibleItems.size()) < count);
    if (hasRoomAfter<Horizontal>(last) && hasAfter) {
        const int after = last->index + 1 < count ? last->index + 1 : 0;
        if (ZRK_ListViewItem* item = makeRow(after)) {
            placeRow(item, positionAfter<Horizontal>(last, item), after);
            visibleItems.pushBack(item);
        }
    }
}

void ZRK_ListView::updateContent() {
    if (horizontal) {
        updateContentAlong<true>();
    } else {
        updateContentAlong<false>();
    }
}

float ZRK_ListView::xAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* /*item*/) const {
    return previous->getPositionX() + previous->width;
}

float ZRK_ListView::xBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const {
    return next->getPositionX() - item->width;
}

template <bool Horizontal>
bool ZRK_ListView::isFarPastStart(ZRK_ListViewItem* first) const {
    if constexpr (Horizontal) {
        return first->getPositionX() + first->width < clipLeft() - kPreloadMargin;
    } else {
        return first->getPositionY() - first->height > clipTop() + kPreloadMargin;
    }
}

template <bool Horizontal>
bool ZRK_ListView::hasRoomBefore(ZRK_ListViewItem* first) const {
    if constexpr (Horizontal) {
        const double leftReach = static_cast<double>(first->getPositionX()) - first->width / 4.0;
        // Keep this stricter than isFarPastStart(). A row made here has its right edge at the
        // first row's x, which therefore lies within the preload margin, and the next update does
        // not park it again.
        return leftReach >= static_cast<double>(clipLeft()) - kPreloadMargin;
    } else {
        return first->getPositionY() <= clipTop() + kPreloadMargin;
    }
}

template <bool Horizontal>
bool ZRK_ListView::hasRoomAfter(ZRK_ListViewItem* last) const {
    if constexpr (Horizontal) {
        return clipRight() >= last->getPositionX() + last->width / 2;
    } else {
        // A row added here has its top at this bottom edge, on or above the clip's bottom, which
        // isItemOutOfSight() still counts as in sight.
        return last->getPositionY() - last->height >= clipBottom();
    }
}

void ZRK_ListView::putAtStart(ZRK_ListViewItem* item) {
    if (horizontal) {
        item->setPositionX(clipLeft());
    } else {
        item->setPositionY(clipTop());
    }
}

void ZRK_ListView::restackAround(size_t anchor) {
    if (horizontal) {
        restackAlong<true>(anchor);
    } else {
        restackAlong<false>(anchor);
    }
}

size_t ZRK_ListView::visibleIndexOf(const ZRK_ListViewItem* item) const {
    const auto& rows = visibleItems.items();
    // A row that is not visible gives the size of the vector, which is no valid anchor for
    // restackAround().
    return static_cast<size_t>(std::find(rows.begin(), rows.end(), item) - rows.begin());
}

bool ZRK_ListView::isItemOutOfSight(ZRK_ListViewItem* item) {
    if (item == nullptr) {
        return true;
    }
    const float top = item->getPositionY();
    // Rows that merely touch an edge of the clip still count as in sight.
    return top - item->height > clipTop() || top < clipBottom();
}

bool ZRK_ListView::checkOutOfRange(float /*dx*/, float dy) {
    if (visibleItems.empty()) {
        return true;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // The first row's top may sink below the clip's top by the overscroll, and the last row's
    // bottom may rise above the clip's bottom by as much. Both are tested as they would be after
    // the move, so a refused move has changed nothing.
    if (first->getPositionY() + dy < clipTop() - kOverscroll) {
        return true;
    }
    return last->getPositionY() - last->height + dy > clipBottom() + kOverscroll;
}

float ZRK_ListView::allowedStep(float step) {
    if (visibleItems.empty()) {
        return 0;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    ZRK_ListViewItem* last = visibleItems.back();
    // checkOutOfRange() solved for the step, giving the furthest move down and the furthest move
    // up.
    const float lowest = clipTop() - kOverscroll - first->getPositionY();
    const float highest = clipBottom() + kOverscroll - (last->getPositionY() - last->height);
    return shortenStep(step, lowest, highest);
}

float ZRK_ListView::shortenStep(float step, float lowest, float highest) {
    // The limits cross when the content is too short to meet both ends at once; then no step is
    // right.
    if (lowest > highest) {
        return 0;
    }
    if (step > highest) {
        // A step of 20 with a limit of 12 becomes 12. With a limit of -3 the rows are already past
        // the end, and the step becomes 0 rather than a push the other way.
        return highest > 0 ? highest : 0;
    }
    if (step < lowest) {
        return lowest < 0 ? lowest : 0;
    }
    return step;
}

bool ZRK_ListView::scrollBy(float dx, float dy) {
    // Rows are added one per end per move, so a long step is taken in strides they can follow.
    constexpr float kLongestStride = 20.0f;
    float remaining = isHorizontal() ? dx : dy;
    auto moveAlong = [this](float step) { return isHorizontal() ? move(step, 0) : move(0, step); };
    while (remaining != 0) {
        // A distance of 50 goes as 20, 20 and 10. The last stride equals the remainder, so the
        // subtraction ends at exactly 0 and the loop stops.
        const float stride = std::clamp(remaining, -kLongestStride, kLongestStride);
        if (!moveAlong(stride)) {
            float allowed = allowedStep(stride);
            // Rounding may put the exact limit a hair outside; give way by a hair.
            if (allowed != 0 && !moveAlong(allowed)) {
                // Shrinks the step towards zero in its own direction: a limit of 12 is tried again
                // as 11.999.
                allowed -= std::copysign(std::max(1e-3f, std::fabs(allowed) * 1e-6f), allowed);
                if (std::fabs(allowed) < std::fabs(stride)) {
                    moveAlong(allowed);
                }
            }
            // False means the end was reached, even if part of the stride was taken; the timed
            // scrolls stop on it.
            return false;
        }
        remaining -= stride;
        if (visibleItems.empty()) {
            return true;
        }
    }
    return true;
}

bool ZRK_ListView::move(float dx, float dy) {
    if (visibleItems.empty()) {
        // An empty list has nothing to hold back, so the move counts as done.
        return true;
    }
    if (checkOutOfRange(dx, dy)) {
        return false;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    // Just the first row takes the distance. The others are placed from their neighbours, so
    // rounding opens no gaps between them.
    first->setPosition(first->getPosition() + Vec2(dx, dy));
    // A scroll moves in many short strides, so the axis is chosen once per stride.
    if (horizontal) {
        restackAlong<true>(0);
        updateContent();
    } else {
        // The distance scrolled is kept along y only; scrolls to a y use it.
        scrollDistance += dy;
        restackAlong<false>(0);
        updateContent();
        updateScrollBar();
    }
    return true;
}

void ZRK_ListView::updateScrollBar() {
    if (scrollBarEnabled && scrollBar != nullptr && !visibleItems.empty()) {
        const float clipHeight = clipRect.size.height;
        ZRK_ListViewItem* last = visibleItems.back();
        // The bar follows the last row, and moves just when that row is higher than the clip,
        // which also keeps range above zero. With a clip 100 high and a last row 300 high at y
        // 200, progress is 100 of 200 and the bar goes to 25.
        if (clipHeight < last->height) {
            const float range = last->height - clipHeight;
            const float progress = std::max(std::min(last->getPositionY() - clipHeight, range), 0.0f);
            scrollBar->setPositionY(clipHeight / 2 - (clipHeight / 2) * progress / range);
        }
    }
}

float ZRK_ListView::getVisibleNodeHeight() {
    float total = 0;
    for (auto* item : visibleItems) {
        total += item->height;
    }
    return total;
}

void ZRK_ListView::followFirstItem() {
    if (!visibleItems.empty()) {
        restackAround(0);
    }
    updateContent();
}

void ZRK_ListView::followLastItem() {
    if (!visibleItems.empty()) {
        // The last row stays put and the rows above are stacked up from it, the mirror of
        // followFirstItem().
        restackAround(visibleItems.size() - 1);
    }
    updateContent();
}

void ZRK_ListView::refreshLastPosition() {
    if (visibleItems.empty()) {
        return;
    }
    ZRK_ListViewItem* last = visibleItems.back();
    if (last->getPositionY() - last->height > clipBottom()) {
        // Lowers the last row onto the clip's bottom. The rows above stay where they are until a
        // restack, such as the one in followLastItem().
        last->setPositionY(clipBottom() + last->height);
    }
}

void ZRK_ListView::onlyRefresh() {
    const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
    for (auto* item : rows) {
        item->invalidate();
    }
}

void ZRK_ListView::invalidate() {
    if (!visibleItems.empty()) {
        const engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
        const bool horizontal = isHorizontal();
        Vec2 running = horizontal ? Vec2(rows.front()->getPositionX(), clipBottom())
                                  : Vec2(clipLeft(), rows.front()->getPositionY());
        for (size_t i = 0; i < rows.size(); ++i) {
            ZRK_ListViewItem* old = rows[i];
            // The old row is still visible at this point, not parked, so the pool cannot offer it
            // as its own replacement.
            ZRK_ListViewItem* fresh = makeRow(old->index);
            if (fresh == nullptr) {
                break;
            }
            placeRow(fresh, running, old->index);
            if (fresh != old) {
                // The new row pushes the old one to i + 1, and parking takes the old one out
                // again, so positions in visibleItems keep matching those in the copy.
                visibleItems.insert(i, fresh);
                // Parked rows let go of their old content, so a refill never draws it twice.
                parkRow(old);
            }
            if (horizontal) {
                running.x += fresh->width;
            } else {
                running.y -= fresh->height;
            }
        }
    }
    updateContent();
}

void ZRK_ListView::resetListView() {
    const int count = itemCount();
    showEmptyLabel(count == 0);
    if (visibleItems.empty()) {
        updateContent();
        return;
    }
    ZRK_ListViewItem* first = visibleItems.front();
    // Data that shrank under the list shows its last row at the start rather than nothing.
    int index = clampedStartIndex(first->index, count);
    const Vec2 start(clipLeft(), horizontal ? clipBottom() : clipTop());
    // While the first visible index survives, its row keeps its place and the reset does not jump.
    // With index 7 first and five rows left, row 4 goes to the start edge instead. The position is
    // read before the rows are parked.
    const Vec2 origin = index == first->index ? first->getPosition() : start;
    parkAllVisible();
    // Where the next row's leading edge would be.
    Vec2 slot = origin;
    // Stops at the end of the data in loop mode too; wrapped rows come in with later updates.
    while (index < count && (horizontal ? slot.x <= clipRight() : slot.y >= clipBottom())) {
        ZRK_ListViewItem* item = makeRow(index);
        if (item == nullptr) {
            break;
        }
        Vec2 at = origin;
        if (!visibleItems.empty()) {
            at = horizontal ? positionAfter<true>(visibleItems.back(), item)
                            : positionAfter<false>(visibleItems.back(), item);
        }
        placeRow(item, at, index);
        visibleItems.pushBack(item);
        slot = horizontal ? Vec2(at.x + item->width, at.y) : Vec2(at.x, at.y - item->height);
        ++index;
    }
    if (delegate != nullptr) {
        delegate->firstItemIndex(this, startIndex);
    }
    // Fewer or smaller rows can leave a gap at an edge, which the bounce closes.
    bounceBack();
}

void ZRK_ListView::jumpToIndex(int index) {
    // Leaves no visible rows, so updateContent() lays the list out again from the index set below.
    parkAllVisible();
    startIndex = clampedStartIndex(index, itemCount());
    updateContent();
}

void ZRK_ListView::recreateListViewData() {
    // The row nodes are kept in the pool for reuse, unlike in clearAndCreateListViewData(), which
    // discards them.
    parkAllVisible();
    startIndex = 0;
    scrollDistance = 0;
    updateContent();
}

void ZRK_ListView::clearAndCreateListViewData() {
    if (isBouncing) {
        endModifier();
    }
    // Gathers visible and pooled rows before both vectors are cleared, so the rows are still held
    // while they are taken off the list.
    engine::RefVector<ZRK_ListViewItem> rows = visibleItems;
    for (auto* item : reusePool) {
        rows.pushBack(item);
    }
    for (auto* item : visibleItems) {
        item->removeFromListView();
    }
    visibleItems.clear();
    reusePool.clear();
    for (auto* item : rows) {
        item->setVisible(false);
        // Should the data source hand such a row back, placeRow() has to add it as a child again.
        item->isAdded = false;
        item->removeFromParentAndCleanup(true);
    }
    rows.clear();
    startIndex = 0;
    scrollDistance = 0;
    updateContent();
}

void ZRK_ListView::tellChildToStartZooming() {
    for (auto* item : visibleItems) {
        item->startZooming();
    }
}

void ZRK_ListView::tellChildToZooming() {
    for (auto* item : visibleItems) {
        item->zooming();
    }
}

void ZRK_ListView::tellChildToEndZooming() {
    for (auto* item : visibleItems) {
        item->endZooming();
    }
}

engine::Rect ZRK_ListView::getScissorRect() const {
    // The origin is converted on each call, so the cut follows the list when it or a parent moves.
    return engine::Rect(convertToWorldSpace(clipRect.origin), clipRect.size);
}

// The flag is true just while the children are visited, and stays false when clipping is off.
void ZRK_ListView::onBeforeVisitScissor() { scissorActive = clipEnabled; }

void ZRK_ListView::onAfterVisitScissor() { scissorActive = false; }

void ZRK_ListView::visit(engine::NodeVisitor& visitor, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    // The renderer cuts the children to getClippingRect() between these two.
    onBeforeVisitScissor();
    Layer::visit(visitor, parentToWorld);
    // Must come after the visit: clearing the flag earlier would let the children draw past the
    // clip.
    onAfterVisitScissor();
}
