#include "engine/ui/Widget.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Widget* Widget::create() {
    auto* widget = new Widget();
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    return autoreleased(widget);
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touchListener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    touchListener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    return true;
}

Widget::~Widget() {
    if (touchListener_ != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

void Widget::onEnter() {
    // Registered on entering rather than at creation: a clean-up (a row moved between lists) drops
    // the node's listeners, and the widget must answer again once it is back in a tree.
    if (touchListener_ != nullptr && !touchListener_->isRegistered()) {
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
    Node::onEnter();
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!enabled) {
        highlighted_ = false;
    }
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    if (touchListener_ != nullptr) {
        touchListener_->setSwallowTouches(swallow);
    }
}

bool Widget::isSwallowTouches() const { return touchListener_ != nullptr && touchListener_->isSwallowTouches(); }

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) {
        return;
    }
    highlighted_ = highlighted;
    onPressStateChanged();
}

Widget::PressState Widget::getPressState() const {
    if (!enabled_) {
        return PressState::Disabled;
    }
    return highlighted_ ? PressState::Pressed : PressState::Normal;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

bool Widget::isInsideClippingAncestors(const Vec2& worldPoint) const {
    for (const Node* ancestor = getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(ancestor);
        if (widget != nullptr && widget->isClippingEnabled() &&
            !widget->getClippingRect().containsPoint(widget->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

ScrollView* Widget::scrollAncestor() const {
    for (Node* ancestor = getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(ancestor)) {
            return scroll;
        }
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!enabled_ || !touchEnabled_ || touch == nullptr) {
        return false;
    }
    const Vec2 location = touch->getLocation();
    if (!hitTest(location) || !isInsideClippingAncestors(location)) {
        return false;
    }
    touchBeganPosition_ = location;
    touchMovePosition_ = location;
    touchCancelledByScroll_ = false;
    retain();
    setHighlighted(true);
    if (ScrollView* scroll = scrollAncestor()) {
        scroll->interceptTouch(TouchEventType::BEGAN, this, touch);
    }
    dispatchTouchEvent(TouchEventType::BEGAN);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    touchMovePosition_ = touch->getLocation();
    retain();
    if (!touchCancelledByScroll_) {
        setHighlighted(hitTest(touchMovePosition_) && isInsideClippingAncestors(touchMovePosition_));
    }
    if (ScrollView* scroll = scrollAncestor()) {
        scroll->interceptTouch(TouchEventType::MOVED, this, touch);
    }
    if (!touchCancelledByScroll_) {
        dispatchTouchEvent(TouchEventType::MOVED);
    }
    release();
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    touchEndPosition_ = touch->getLocation();
    retain();
    if (ScrollView* scroll = scrollAncestor()) {
        scroll->interceptTouch(TouchEventType::ENDED, this, touch);
    }
    const bool inside = !touchCancelledByScroll_ && enabled_ && hitTest(touchEndPosition_) &&
                        isInsideClippingAncestors(touchEndPosition_);
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        dispatchTouchEvent(TouchEventType::CANCELED);
    }
    touchCancelledByScroll_ = false;
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event* /*event*/) {
    touchEndPosition_ = touch->getLocation();
    retain();
    if (ScrollView* scroll = scrollAncestor()) {
        scroll->interceptTouch(TouchEventType::CANCELED, this, touch);
    }
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::CANCELED);
    touchCancelledByScroll_ = false;
    release();
}

void Widget::cancelCurrentTouch() {
    touchCancelledByScroll_ = true;
    setHighlighted(false);
}

void Widget::releaseUpEvent() {
    dispatchTouchEvent(TouchEventType::ENDED);
    if (clickCallback_) {
        const ClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    if (touchCallback_) {
        // A copy: the callback may replace itself or remove the widget.
        const TouchEventCallback callback = touchCallback_;
        retain();
        callback(this, type);
        release();
    }
}

void Widget::addProtectedChild(Node* drawable) {
    if (drawable == nullptr || protectedChildren_.contains(drawable)) {
        return;
    }
    protectedChildren_.pushBack(drawable);
    drawable->updateDisplayedColor(getDisplayedColor());
    drawable->updateDisplayedOpacity(getDisplayedOpacity());
}

void Widget::removeProtectedChild(Node* drawable) { protectedChildren_.eraseObject(drawable); }

void Widget::setProtectedChildren(std::initializer_list<Node*> drawables) {
    RefVector<Node> replaced;
    for (Node* drawable : drawables) {
        if (drawable != nullptr && !replaced.contains(drawable)) {
            replaced.pushBack(drawable);
        }
    }
    protectedChildren_ = std::move(replaced);
    updateColor();
}

void Widget::updateColor() {
    for (Node* drawable : protectedChildren_) {
        drawable->updateDisplayedColor(getDisplayedColor());
        drawable->updateDisplayedOpacity(getDisplayedOpacity());
    }
}

void Widget::draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) {
    const RefVector<Node> drawables = protectedChildren_;
    for (Node* drawable : drawables) {
        drawable->visit(visitor, nodeToWorld);
    }
}

void Widget::setContentSize(const Size& size) {
    const bool changed = !(size == getContentSize());
    Node::setContentSize(size);
    if (changed) {
        onSizeChanged();
    }
}

}  // namespace engine::ui
