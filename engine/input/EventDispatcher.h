#pragma once

#include "engine/base/RefContainers.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Hands events to listeners in priority order:
//   1. fixed priorities below 0, lowest first;
//   2. listeners on nodes, the top-most drawn node first (the reverse of the drawing order across
//      the whole tree); several listeners on one node in the order they were added;
//   3. fixed priorities above 0, lowest first.
// A node listener hears nothing while its node is not running, or while the node or any of its
// ancestors is hidden: what is not drawn cannot be touched, so touches pass to what lies beneath.
// Listeners may be added and removed from inside callbacks: a removed listener hears nothing more
// at once; an added one first hears the next event.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to node listeners and is refused, as is a listener registered already.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& listenerId) const;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // A disabled dispatcher drops every event.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    void add(EventListener* listener, Node* node, int fixedPriority);
    void detach(EventListener* listener);
    // The listeners of one id that may hear an event now, in priority order.
    RefVector<EventListener> orderedListeners(const std::string& listenerId) const;
    void dispatchTouch(EventTouch* event);
    void dispatchOther(Event* event, const std::string& listenerId);

    RefVector<EventListener> listeners_;
    // The listeners of each node that has any, so removing a node looks only at its own.
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersPerNode_;
    // One bit per hash of a node that has (or had, until the next rebuild) listeners: removing the
    // many nodes without any then skips the map, whose look-ups grow slow with its size.
    std::bitset<1 << 16> maybeListening_;
    size_t nodesForgotten_ = 0;
    static size_t nodeBit(const Node* node);
    void forgetNode(std::unordered_map<const Node*, std::vector<EventListener*>>::iterator entry);
    uint64_t nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
