#include "engine/ui/ScrollView.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace engine::ui {

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    return autoreleased(view);
}

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    const float topGap = getContentSize().height - (innerPosition_.y + innerSize_.height);
    Layout::setContentSize(size);
    const Size inner(std::max(innerSize_.width, size.width), std::max(innerSize_.height, size.height));
    innerSize_ = inner;
    // The same part stays at the top.
    setInnerPosition(Vec2(innerPosition_.x, size.height - inner.height - topGap));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    const float topGap = view.height - (innerPosition_.y + innerSize_.height);
    innerSize_ = Size(std::max(size.width, view.width), std::max(size.height, view.height));
    setInnerPosition(Vec2(innerPosition_.x, view.height - innerSize_.height - topGap));
}

Vec2 ScrollView::clampInnerPosition(const Vec2& position) const {
    const Size view = getContentSize();
    return Vec2(std::clamp(position.x, std::min(0.0f, view.width - innerSize_.width), 0.0f),
                std::clamp(position.y, std::min(0.0f, view.height - innerSize_.height), 0.0f));
}

void ScrollView::setInnerPosition(const Vec2& position) {
    const Vec2 clamped = clampInnerPosition(position);
    const Vec2 delta = clamped - innerPosition_;
    innerPosition_ = clamped;
    if (delta.x != 0 || delta.y != 0) {
        shiftChildren(delta);
    }
}

void ScrollView::shiftChildren(const Vec2& delta) {
    for (Node* child : getChildren()) {
        child->setPosition(child->getPosition() + delta);
    }
}

void ScrollView::placeAddedChild(Node* child) { child->setPosition(child->getPosition() + innerPosition_); }

void ScrollView::addChild(Node* child, int localZOrder) {
    const bool accepted = child != nullptr && child->getParent() == nullptr && child != this;
    Layout::addChild(child, localZOrder);
    if (accepted && child->getParent() == this) {
        placeAddedChild(child);
    }
}

Vec2 ScrollView::scrollBy(const Vec2& delta) {
    Vec2 wanted = delta;
    if (direction_ == Direction::VERTICAL || direction_ == Direction::NONE) {
        wanted.x = 0;
    }
    if (direction_ == Direction::HORIZONTAL || direction_ == Direction::NONE) {
        wanted.y = 0;
    }
    const Vec2 before = innerPosition_;
    setInnerPosition(innerPosition_ + wanted);
    return innerPosition_ - before;
}

void ScrollView::jumpToTop() { setInnerPosition(Vec2(innerPosition_.x, getContentSize().height - innerSize_.height)); }

void ScrollView::jumpToBottom() { setInnerPosition(Vec2(innerPosition_.x, 0)); }

void ScrollView::jumpToLeft() { setInnerPosition(Vec2(0, innerPosition_.y)); }

void ScrollView::jumpToPercentVertical(float percent) {
    const float range = innerSize_.height - getContentSize().height;
    const float fraction = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    setInnerPosition(Vec2(innerPosition_.x, -range + range * fraction));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    scrolling_ = false;
    pressStart_ = touch->getLocation();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    scrolling_ = true;
    scrollBy(touch->getDelta());
}

void ScrollView::interceptTouch(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::BEGAN:
            scrolling_ = false;
            pressStart_ = touch->getLocation();
            break;
        case TouchEventType::MOVED:
            if (!scrolling_ && (touch->getLocation() - pressStart_).length() > kScrollThreshold &&
                direction_ != Direction::NONE) {
                scrolling_ = true;
                sender->cancelCurrentTouch();
            }
            if (scrolling_) {
                scrollBy(touch->getDelta());
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            scrolling_ = false;
            break;
    }
}

}  // namespace engine::ui
