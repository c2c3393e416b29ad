#pragma once

#include "ui/lists/ZRK_ListViewItem.h"
#include "ui/lists/ZRK_ListViewProtocols.h"

#include "engine/base/RefContainers.h"
#include "engine/render/Painter.h"
#include "engine/scene/Layer.h"

#include <cstdint>

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

// The vertical recycling list. Only the rows that cover the clip rectangle are visible children;
// rows that scroll out are hidden and parked for the data source to refill. Rows sit one under the
// other, each at the previous row's y minus its height. Drags move the rows, quick swipes fling
// them, and the ends spring back. Drawing is cut to the clip rectangle. Main thread only.
class ZRK_ListView : public engine::Layer, public ZRK_ListViewJumpDelegate, public engine::ClipSource {
public:
    // A move shorter than this along the scroll axis is a tap.
    static constexpr float kTapThreshold = 20.0f;
    // How far the content may be pulled past either end.
    static constexpr float kOverscroll = 50.0f;
    // A row this close to an edge gets its neighbour made ahead of time.
    static constexpr float kPreloadMargin = 30.0f;
    static constexpr float kBounceSeconds = 0.2f;
    static constexpr int64_t kFlingMaxMillis = 200;
    // A fling slows by this factor every frame and stops below kFlingMinSpeed (points per ms).
    static constexpr double kFlingDecay = 1.02;
    static constexpr float kFlingMinSpeed = 0.01f;
    // Points moved per frame for each point per millisecond of fling speed.
    static constexpr float kFlingStepFactor = 50.0f;
    static constexpr int kBounceActionTag = 0x5a4b;

    ZRK_ListView();
    ~ZRK_ListView() override;
    // The no-argument list, autoreleased.
    static ZRK_ListView* create();

    void setClippingRegion(const engine::Rect& rect) { clipRect = rect; }
    const engine::Rect& getClippingRegion() const { return clipRect; }
    ZRK_ListViewItem* getReuseNode();
    void onlyRefresh();
    void setScrollBarEnable(bool enabled);
    void onBeforeVisitScissor();
    void onAfterVisitScissor();

    virtual void updateContent();
    virtual void firstCreate();
    virtual void updateScroll(float dt);
    virtual void endModifier();
    virtual void followFirstItem();
    virtual void followLastItem();
    virtual void refreshLastPosition();
    virtual bool move(float dx, float dy);
    virtual void invalidate();
    virtual bool checkOutOfRange(float dx, float dy);
    virtual bool isItemOutOfSight(ZRK_ListViewItem* item);
    virtual bool isTouchInArea(engine::Vec2 point);
    virtual void setDelegate(ZRK_ListViewDelegate* listDelegate) { delegate = listDelegate; }
    virtual void setDataSource(ZRK_ListViewDataSource* source) { dataSource = source; }
    virtual void setJumpDelegate(ZRK_ListViewJumpDelegate* listJumpDelegate) { jumpDelegate = listJumpDelegate; }
    virtual void setTouchDelegate(ZRK_ListTouchDelegate* listTouchDelegate) { touchDelegate = listTouchDelegate; }
    virtual void scrollToIndex(int index);
    virtual void scrollToY(float y);
    virtual void updateScrollToIndex(float dt);
    virtual void jumpToIndex(int index);
    virtual void bounceBack();
    virtual void resetListView();
    virtual float getVisibleNodeHeight();
    virtual void getJumpScrollTime(float dt);
    virtual void performScroll(int direction, float speed);
    void showJumpBox(ZRK_ListView* list) override;
    void hideJumpBox(ZRK_ListView* list, int index) override;
    void jumpTo(ZRK_ListView* list, int index) override;
    virtual void tellChildToStartZooming();
    virtual void tellChildToZooming();
    virtual void tellChildToEndZooming();
    virtual void recreateListViewData();
    virtual void clearAndCreateListViewData();

    void visit(engine::NodeVisitor& visitor, const engine::AffineTransform& parentToWorld) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool isClippingEnabled() const override { return clipEnabled; }
    engine::Rect getClippingRect() const override { return clipRect; }
    void setClipEnabled(bool enabled) { clipEnabled = enabled; }
    // The clip rectangle in world points: what the scissor of the last drawn frame was set to.
    engine::Rect getScissorRect() const;
    // True only while the list's subtree is being drawn with the clip on.
    bool isScissorActive() const { return scissorActive; }

    // Owners and tests read the state; the fields keep the names of the list's model.
    const engine::RefVector<ZRK_ListViewItem>& getVisibleItems() const { return visibleItems; }
    const engine::RefVector<ZRK_ListViewItem>& getReusePool() const { return reusePool; }
    ZRK_ListViewDataSource* getDataSource() const { return dataSource; }
    ZRK_ListViewDelegate* getDelegate() const { return delegate; }
    engine::Label* getEmptyLabel() const { return emptyLabel; }
    engine::LayerColor* getScrollBar() const { return scrollBar; }
    void setStartIndex(int index) { startIndex = index; }
    int getStartIndex() const { return startIndex; }
    void setLoop(bool loop) { isLoop = loop; }
    void setJumpEnabled(bool enabled) { jumpEnabled = enabled; }
    // The jump box and its number text are the owner's; the list only shows, fills and hides them.
    void setJumpBox(engine::Node* box, engine::Label* label);
    bool isJumpBoxOpen() const { return isJumpBoxShown; }
    int getJumpIndex() const { return jumpIndex; }
    float getScrollDistance() const { return scrollDistance; }
    float getScrollTarget() const { return scrollTarget; }
    float getScrollSpeed() const { return scrollSpeed; }
    int getScrollDirection() const { return scrollDirection; }
    int getFollowMode() const { return followMode; }
    bool isFlinging() const { return isScrolling; }
    bool isBounceRunning() const { return isBouncing; }
    bool isScrollingToTarget() const { return isScrollingToIndex; }
    float getZoomScale() const { return zoomScale; }

protected:
    static constexpr const char* kScrollToIndexKey = "ZRK_ListView.updateScrollToIndex";

    struct DerivedTag {};
    // For the derived lists: the clip rectangle and empty containers; they set up the rest.
    ZRK_ListView(const engine::Rect& clip, DerivedTag);
    // The set-up of the no-argument constructor.
    void setUpDefaults();
    void createEmptyLabel(bool themed);

    float clipTop() const { return clipRect.getMaxY(); }
    float clipBottom() const { return clipRect.getMinY(); }
    float clipLeft() const { return clipRect.getMinX(); }
    float clipRight() const { return clipRect.getMaxX(); }
    int itemCount();
    // Asks the data source for a row, laid out for the list (width or height, zoom, invalidate).
    ZRK_ListViewItem* makeRow(int index);
    // Lays a row out: axis size and zoom set, invalidate(), then the row's own size is read.
    virtual void prepareRow(ZRK_ListViewItem* item);
    // The next row of a first fill: the row of `index`, which wraps to 0 past the end in loop
    // mode; null when the fill stops there.
    ZRK_ListViewItem* fillRow(int& index, int count);
    // Re-places the rows around `anchor` when there is one, then fills the ends.
    void followRow(ZRK_ListViewItem* anchor);
    // Puts a prepared row at a position as the row of an index, adding it as a child if needed.
    void placeRow(ZRK_ListViewItem* item, engine::Vec2 position, int index);
    // Hides a row and parks it; every parked row is told to let go of its content.
    void parkRow(ZRK_ListViewItem* item);
    void parkAllVisible();
    // A start index the data can show: within [0, count - 1].
    int clampedStartIndex(int index, int count) const;
    void runBounce(ZRK_ListViewItem* item, engine::Vec2 target);
    void stopFling();
    void showEmptyLabel(bool show);

    // Moves in strides the row recycling can follow; a stride that would pass the end is shortened
    // to reach it. False when the list stopped before the whole distance.
    bool scrollBy(float dx, float dy);
    // The share of a refused stride that is allowed, along the scroll axis (0 when none).
    virtual float allowedStep(float step);
    // Shortens a step to lie in [lowest, highest] without changing its sign.
    static float shortenStep(float step, float lowest, float highest);
    bool isHorizontal() const { return horizontal; }

    // The geometry of the scroll axis, which is all that tells the lists apart in the shared core:
    // along y rows stack downwards, each at its top-left corner; along x they sit side by side
    // (xAfter and xBefore, which the centring list changes). Where a row goes after the row
    // before it, and before the row after it.
    // The axis is a template argument where a step of a scroll runs the geometry for every row.
    template <bool Horizontal>
    engine::Vec2 positionAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* item) const {
        if constexpr (Horizontal) {
            return engine::Vec2(xAfter(previous, item), previous->getPositionY());
        } else {
            return engine::Vec2(previous->getPositionX(), previous->getPositionY() - previous->height);
        }
    }
    template <bool Horizontal>
    engine::Vec2 positionBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const {
        if constexpr (Horizontal) {
            return engine::Vec2(xBefore(next, item), next->getPositionY());
        } else {
            return engine::Vec2(next->getPositionX(), next->getPositionY() + item->height);
        }
    }
    virtual float xAfter(ZRK_ListViewItem* previous, ZRK_ListViewItem* item) const;
    virtual float xBefore(ZRK_ListViewItem* next, ZRK_ListViewItem* item) const;
    // The first row lies more than the preload margin before the start edge.
    template <bool Horizontal>
    bool isFarPastStart(ZRK_ListViewItem* first) const;
    // There is room for a row before the first one, or after the last one.
    template <bool Horizontal>
    bool hasRoomBefore(ZRK_ListViewItem* first) const;
    template <bool Horizontal>
    bool hasRoomAfter(ZRK_ListViewItem* last) const;
    template <bool Horizontal>
    void updateContentAlong();
    template <bool Horizontal>
    void restackAlong(size_t anchor);
    // Puts a row on the start edge (the end of a scroll to an index).
    void putAtStart(ZRK_ListViewItem* item);
    // Re-places the rows before and after the visible row at `anchor` edge to edge with it.
    void restackAround(size_t anchor);
    // The place of a visible row among the visible rows.
    size_t visibleIndexOf(const ZRK_ListViewItem* item) const;
    void updateScrollBar();

    void touchEndedVertically(engine::Vec2 end);
    void startLongPressTimer();
    void stopLongPressTimer();
    void fadeScrollBar(bool in);

    float zoomScale = 1.0f;
    int64_t touchStartMs = 0;
    float scrollSpeed = 0;
    int32_t scrollDirection = 1;
    bool isScrolling = false;
    bool isScrollingToIndex = false;
    bool isBouncing = false;
    bool isZooming = false;
    int32_t targetIndex = 0;
    int32_t startIndex = 0;
    float pressTime = 0;
    float jumpStepInterval = 1.0f;
    int32_t jumpIndex = 0;
    int32_t jumpStepDirection = 1;
    bool isJumpBoxShown = false;
    bool isLongPressPending = false;
    bool isLoop = false;
    int32_t nextChildId = 0;
    engine::Vec2 touchStartPoint;
    engine::RefVector<ZRK_ListViewItem> visibleItems;
    engine::RefVector<ZRK_ListViewItem> reusePool;
    engine::Rect clipRect{0, 0, 300, 300};
    engine::Node* jumpBox = nullptr;
    engine::Label* jumpLabel = nullptr;
    engine::Label* emptyLabel = nullptr;
    int32_t followMode = 1;
    bool touchStartedInside = false;
    ZRK_ListViewDataSource* dataSource = nullptr;
    ZRK_ListViewDelegate* delegate = nullptr;
    ZRK_ListViewJumpDelegate* jumpDelegate = nullptr;
    ZRK_ListTouchDelegate* touchDelegate = nullptr;
    float scrollDistance = 0;
    float scrollTarget = 0;
    bool jumpEnabled = false;
    bool clipEnabled = true;
    engine::LayerColor* scrollBar = nullptr;
    bool scrollBarEnabled = false;
    bool scissorActive = false;
    // The scroll axis: set by the horizontal list.
    bool horizontal = false;
};
