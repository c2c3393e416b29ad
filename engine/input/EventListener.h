#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"
#include "engine/input/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Node;

// A listener is registered once, either on a node (scene-graph priority) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION, CUSTOM };

    Type getType() const { return type_; }
    const std::string& getListenerId() const { return listenerId_; }
    // A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    EventListener(Type type, std::string listenerId) : type_(type), listenerId_(std::move(listenerId)) {}

private:
    friend class EventDispatcher;
    Type type_;
    std::string listenerId_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;  // not retained: the node removes its listeners when it goes
    int fixedPriority_ = 0;
    uint64_t order_ = 0;
};

// Touches one at a time. The listener whose onTouchBegan returns true claims the touch and alone
// hears its moves, end or cancel; with swallowing on, listeners after it never hear of the touch.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    bool hasClaimed(const Touch* touch) const { return claimedTouches_.contains(touch); }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "__touch_one_by_one") {}
    friend class EventDispatcher;
    bool swallowTouches_ = false;
    RefVector<Touch> claimedTouches_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, "__keyboard") {}
};

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);
    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

private:
    EventListenerAcceleration() : EventListener(Type::ACCELERATION, "__acceleration") {}
};

// Hears custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    std::function<void(EventCustom*)> onCustomEvent;

private:
    explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}
};

}  // namespace engine
