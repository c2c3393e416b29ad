#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Shared by all nodes so that a re-ordered child goes after every sibling of the same z-order.
uint64_t nextOrderOfArrival = 1;

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    return autoreleased(node);
}

Node::Node() = default;

bool Node::init() { return true; }

Node::~Node() {
    // Nothing may call back into a node that is gone, and its address may be reused.
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
    }
    safeRelease(userObject_);
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child != nullptr) {
        child->tag_ = tag;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr) {
        child->name_ = name;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr || child == this) {
        log("Node::addChild: refused a null child or the node itself");
        return;
    }
    if (child->parent_ != nullptr) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == child) {
            log("Node::addChild: refused to add an ancestor as a child");
            return;
        }
    }
    insertChild(child, localZOrder);
    child->parent_ = this;
    if (cascadeOpacity_) {
        child->updateDisplayedOpacity(displayedOpacity_);
    }
    if (cascadeColor_) {
        child->updateDisplayedColor(displayedColor_);
    }
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    const auto& items = children_.items();
    // After every sibling whose z-order is not greater: equal z-orders keep their arrival order.
    const auto position = std::upper_bound(items.begin(), items.end(), localZOrder,
                                           [](int z, const Node* sibling) { return z < sibling->localZOrder_; });
    children_.insert(static_cast<size_t>(position - items.begin()), child);
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_ == nullptr) {
        localZOrder_ = localZOrder;
        return;
    }
    if (localZOrder == localZOrder_) {
        return;
    }
    Node* parent = parent_;
    retain();
    parent->children_.eraseObject(this);
    parent->insertChild(this, localZOrder);
    release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    child->retain();  // keeps the child alive through its exit callbacks
    // The child's own state decides: a parent that is exiting has already stopped running.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    if (cascadeOpacity_) {
        child->updateDisplayedOpacity(255);
    }
    if (cascadeColor_) {
        child->updateDisplayedColor(Color3B::WHITE);
    }
    children_.eraseObject(child);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    const RefVector<Node> removed = children_;
    for (Node* child : removed) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByPath(std::string_view path) const {
    const Node* current = this;
    while (current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        current = current->getChildByName(step);
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::findDescendantByName(std::string_view name) const {
    for (Node* child : children_) {
        if (!name.empty() && child->name_ == name) {
            return child;
        }
        if (Node* found = child->findDescendantByName(name)) {
            return found;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 place = position_;
    if (ignoreAnchorForPosition_) {
        place += anchor;
    }
    // Clockwise on screen is a negative angle in the y-up plane.
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = rotation_ == 0.0f ? 1.0f : std::cos(radians);
    const float sine = rotation_ == 0.0f ? 0.0f : std::sin(radians);
    AffineTransform transform{cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, 0.0f, 0.0f};
    // Chosen so that the anchor lands on the position.
    transform.tx = place.x - (transform.a * anchor.x + transform.c * anchor.y);
    transform.ty = place.y - (transform.b * anchor.x + transform.d * anchor.y);
    return transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        transform = transform.concat(ancestor->getNodeToParentTransform());
    }
    return transform;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    const uint8_t parentOpacity = (parent_ != nullptr && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannel(realOpacity_, parentOpacity);
    updateColor();
    if (cascadeOpacity_) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) {
        return;
    }
    cascadeOpacity_ = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(255);
        }
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    const Color3B parentColor =
        (parent_ != nullptr && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ =
        Color3B(multiplyChannel(realColor_.r, parentColor.r), multiplyChannel(realColor_.g, parentColor.g),
                multiplyChannel(realColor_.b, parentColor.b));
    updateColor();
    if (cascadeColor_) {
        for (Node* child : children_) {
            child->updateDisplayedColor(displayedColor_);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) {
        return;
    }
    cascadeColor_ = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        for (Node* child : children_) {
            child->updateDisplayedColor(Color3B::WHITE);
        }
    }
}

void Node::setUserObject(Ref* object) {
    if (object != nullptr) {
        object->retain();
    }
    safeRelease(userObject_);
    userObject_ = object;
}

void Node::onEnter() {
    running_ = true;
    resume();
    const RefVector<Node> children = children_;  // a child's onEnter may change the list
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    const RefVector<Node> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    const RefVector<Node> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    pause();
    running_ = false;
    const RefVector<Node> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    const RefVector<Node> children = children_;
    for (Node* child : children) {
        child->cleanup();
    }
}

void Node::pause() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director::getInstance()->getScheduler()->resumeTarget(this);
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log("Node::runAction: no action");
        return nullptr;
    }
    if (action->getTarget() != nullptr) {
        log("Node::runAction: the action already runs");
        return nullptr;
    }
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action != nullptr && action->getOriginalTarget() == this) {
        Director::getInstance()->getActionManager()->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, !running_,
                                                      key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::visit(NodeVisitor& visitor, const AffineTransform& parentToWorld) {
    if (!visible_) {
        return;
    }
    const AffineTransform nodeToWorld = getNodeToParentTransform().concat(parentToWorld);
    const RefVector<Node> children = children_;
    visitor.beforeChildren(*this, nodeToWorld);
    size_t index = 0;
    for (; index < children.size() && children[index]->localZOrder_ < 0; ++index) {
        children[index]->visit(visitor, nodeToWorld);
    }
    draw(visitor, nodeToWorld);
    for (; index < children.size(); ++index) {
        children[index]->visit(visitor, nodeToWorld);
    }
    visitor.afterChildren(*this);
}

void Node::draw(NodeVisitor& /*visitor*/, const AffineTransform& /*nodeToWorld*/) {}

void forEachInDrawOrder(Node* root, const std::function<void(Node*)>& action) {
    if (root == nullptr || !root->isVisible()) {
        return;
    }
    const auto& children = root->getChildren();
    size_t index = 0;
    for (; index < children.size() && children[index]->getLocalZOrder() < 0; ++index) {
        forEachInDrawOrder(children[index], action);
    }
    action(root);
    for (; index < children.size(); ++index) {
        forEachInDrawOrder(children[index], action);
    }
}

}  // namespace engine
