#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

// A clipped view on a larger inner area that a drag scrolls. Children are given in the inner area's
// coordinates (origin at its lower-left corner); the view moves them as it scrolls, so a child's
// position reads in the view's space. The inner area starts with its top at the view's top.
//
// A drag that starts on a child widget scrolls once it has moved more than a few points, and the
// child's press then ends as cancelled.
class ScrollView : public Layout {
public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
    // Points a finger must travel before a press on a child turns into a scroll.
    static constexpr float kScrollThreshold = 10.0f;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // Never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return innerSize_; }
    // The inner area's lower-left corner in the view's space.
    const Vec2& getInnerContainerPosition() const { return innerPosition_; }

    // Moves the inner area by up to `delta`, within its limits; returns the distance moved.
    Vec2 scrollBy(const Vec2& delta);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    // 0 is the top, 100 the bottom.
    void jumpToPercentVertical(float percent);

    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    // A child widget's touch passes through here first (see the class comment).
    void interceptTouch(TouchEventType type, Widget* sender, Touch* touch);
    bool isScrolling() const { return scrolling_; }

    void setContentSize(const Size& size) override;

protected:
    ScrollView() = default;
    // Moves every child by `delta` (the inner area moved).
    virtual void shiftChildren(const Vec2& delta);
    // Where a newly added child goes; scroll views shift it into the view's space.
    virtual void placeAddedChild(Node* child);
    void setInnerPosition(const Vec2& position);
    Vec2 clampInnerPosition(const Vec2& position) const;

private:
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    Size innerSize_;
    Vec2 innerPosition_;
    bool scrolling_ = false;
    Vec2 pressStart_;
};

}  // namespace engine::ui
