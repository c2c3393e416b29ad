#include "engine/input/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

const char* listenerIdOf(const Event& event) {
    switch (event.getType()) {
        case Event::Type::TOUCH:
            return "__touch_one_by_one";
        case Event::Type::KEYBOARD:
            return "__keyboard";
        case Event::Type::ACCELERATION:
            return "__acceleration";
        case Event::Type::CUSTOM:
            return "";
    }
    return "";
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) {
        log("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is kept for node listeners");
        return;
    }
    add(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::add(EventListener* listener, Node* node, int fixedPriority) {
    if (listener == nullptr) {
        log("EventDispatcher: no listener");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher: the listener is registered already");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    listener->order_ = nextOrder_++;
    listeners_.pushBack(listener);
    if (node != nullptr) {
        listenersPerNode_[node].push_back(listener);
        maybeListening_.set(nodeBit(node));
    }
}

void EventDispatcher::detach(EventListener* listener) {
    if (auto onNode = listenersPerNode_.find(listener->node_); onNode != listenersPerNode_.end()) {
        std::erase(onNode->second, listener);
        if (onNode->second.empty()) {
            forgetNode(onNode);
        }
    }
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        touch->claimedTouches_.clear();
    }
    listeners_.eraseObject(listener);  // a dispatch in progress holds its own copy of the list
}

size_t EventDispatcher::nodeBit(const Node* node) {
    // Nodes are heap blocks: the low bits say little, so mix the address before taking 16 bits.
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node));
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 48);
}

void EventDispatcher::forgetNode(std::unordered_map<const Node*, std::vector<EventListener*>>::iterator entry) {
    listenersPerNode_.erase(entry);
    // Bits cannot be cleared one by one (nodes share them), so they are made again from the nodes
    // left once more nodes have gone than are left (64 at least): stale bits stay few.
    if (++nodesForgotten_ >= std::max<size_t>(listenersPerNode_.size(), 64)) {
        maybeListening_.reset();
        for (const auto& [node, listeners] : listenersPerNode_) {
            maybeListening_.set(nodeBit(node));
        }
        nodesForgotten_ = 0;
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener != nullptr && listener->registered_) {
        detach(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) {
        return;
    }
    if (!maybeListening_.test(nodeBit(node))) {
        // no listener on this node: only its children may have some
    } else if (auto found = listenersPerNode_.find(node); found != listenersPerNode_.end()) {
        // Held, so a listener whose release removes others cannot leave this list dangling.
        RefVector<EventListener> onNode;
        for (EventListener* listener : found->second) {
            onNode.pushBack(listener);
        }
        for (EventListener* listener : onNode) {
            if (listener->registered_ && listener->node_ == node) {
                detach(listener);
            }
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    const RefVector<EventListener> all = listeners_;
    for (EventListener* listener : all) {
        if (listener->getType() == type) {
            detach(listener);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    const RefVector<EventListener> all = listeners_;
    for (EventListener* listener : all) {
        if (listener->getType() == EventListener::Type::CUSTOM && listener->getListenerId() == eventName) {
            detach(listener);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    const RefVector<EventListener> all = listeners_;
    for (EventListener* listener : all) {
        detach(listener);
    }
}

bool EventDispatcher::hasEventListener(const std::string& listenerId) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const EventListener* listener) { return listener->getListenerId() == listenerId; });
}

RefVector<EventListener> EventDispatcher::orderedListeners(const std::string& listenerId) const {
    std::vector<EventListener*> before;
    std::vector<EventListener*> onNodes;
    std::vector<EventListener*> after;
    for (EventListener* listener : listeners_) {
        if (listener->getListenerId() != listenerId || !listener->enabled_) {
            continue;
        }
        if (listener->node_ == nullptr) {
            (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
        } else if (listener->node_->isRunning()) {
            onNodes.push_back(listener);
        }
    }

    // Drawing position of every visible node in the trees that hold listening nodes.
    std::unordered_map<const Node*, size_t> drawIndex;
    size_t counter = 0;
    for (EventListener* listener : onNodes) {
        const Node* root = listener->node_;
        while (root->getParent() != nullptr) {
            root = root->getParent();
        }
        if (drawIndex.count(root) == 0 && root->isVisible()) {
            forEachInDrawOrder(const_cast<Node*>(root), [&](Node* node) { drawIndex[node] = counter++; });
        }
    }
    std::erase_if(onNodes, [&](EventListener* listener) { return drawIndex.count(listener->node_) == 0; });

    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->order_ < b->order_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);
    std::sort(onNodes.begin(), onNodes.end(), [&](const EventListener* a, const EventListener* b) {
        const size_t drawnA = drawIndex.at(a->node_);
        const size_t drawnB = drawIndex.at(b->node_);
        return drawnA != drawnB ? drawnA > drawnB : a->order_ < b->order_;
    });

    RefVector<EventListener> ordered;
    for (auto* group : {&before, &onNodes, &after}) {
        for (EventListener* listener : *group) {
            ordered.pushBack(listener);
        }
    }
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || event == nullptr) {
        return;
    }
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouch(static_cast<EventTouch*>(event));
    } else if (event->getType() == Event::Type::CUSTOM) {
        dispatchOther(event, static_cast<EventCustom*>(event)->getEventName());
    } else {
        dispatchOther(event, listenerIdOf(*event));
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    const EventTouch::EventCode code = event->getEventCode();
    for (Touch* touch : event->getTouches()) {
        // Ordered again for every touch: an earlier callback may have moved or hidden nodes.
        const RefVector<EventListener> ordered = orderedListeners("__touch_one_by_one");
        for (EventListener* base : ordered) {
            if (!base->registered_) {
                continue;  // removed by an earlier callback of this dispatch
            }
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            event->setCurrentTarget(listener->node_);
            bool swallowed = false;
            if (code == EventTouch::EventCode::BEGAN) {
                if (listener->onTouchBegan && listener->onTouchBegan(touch, event)) {
                    if (listener->registered_) {
                        listener->claimedTouches_.pushBack(touch);
                    }
                    swallowed = listener->swallowTouches_;
                }
            } else if (listener->claimedTouches_.contains(touch)) {
                const bool swallows = listener->swallowTouches_;
                if (code == EventTouch::EventCode::MOVED) {
                    if (listener->onTouchMoved) {
                        listener->onTouchMoved(touch, event);
                    }
                } else {
                    // Release the claim first: the callback may remove the listener or end the touch.
                    touch->retain();
                    listener->claimedTouches_.eraseObject(touch);
                    const auto& callback =
                        code == EventTouch::EventCode::ENDED ? listener->onTouchEnded : listener->onTouchCancelled;
                    if (callback) {
                        callback(touch, event);
                    }
                    touch->release();
                }
                swallowed = swallows;
            }
            if (swallowed || event->isStopped()) {
                break;
            }
        }
        if (event->isStopped()) {
            break;
        }
    }
    // Claims held by listeners that could not hear this end (their node stopped running or hid)
    // are dropped, so an ended touch is never kept.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        for (EventListener* base : listeners_) {
            if (auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(base)) {
                for (Touch* touch : event->getTouches()) {
                    listener->claimedTouches_.eraseObject(touch);
                }
            }
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchOther(Event* event, const std::string& listenerId) {
    const RefVector<EventListener> ordered = orderedListeners(listenerId);
    for (EventListener* listener : ordered) {
        if (!listener->registered_) {
            continue;
        }
        event->setCurrentTarget(listener->node_);
        switch (listener->getType()) {
            case EventListener::Type::KEYBOARD: {
                auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
                auto* keyEvent = static_cast<EventKeyboard*>(event);
                const auto& callback = keyEvent->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
                if (callback) {
                    callback(keyEvent->getKeyCode(), event);
                }
                break;
            }
            case EventListener::Type::ACCELERATION: {
                auto* acceleration = static_cast<EventListenerAcceleration*>(listener);
                if (acceleration->onAccelerationEvent) {
                    acceleration->onAccelerationEvent(static_cast<EventAcceleration*>(event)->getAcceleration(), event);
                }
                break;
            }
            case EventListener::Type::CUSTOM: {
                auto* custom = static_cast<EventListenerCustom*>(listener);
                if (custom->onCustomEvent) {
                    custom->onCustomEvent(static_cast<EventCustom*>(event));
                }
                break;
            }
            case EventListener::Type::TOUCH_ONE_BY_ONE:
                break;
        }
        if (event->isStopped()) {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
}

}  // namespace engine
