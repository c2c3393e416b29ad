#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <map>

namespace engine {

class EventDispatcher;

// Turns raw finger reports (id and design point) into touch events with previous and start
// locations. A report for an unknown id, or a second press of an id that is down, is ignored.
class TouchInput {
public:
    explicit TouchInput(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;
    ~TouchInput();

    void began(int id, const Vec2& location);
    void moved(int id, const Vec2& location);
    void ended(int id, const Vec2& location);
    void cancelled(int id, const Vec2& location);
    // Cancels every touch that is down (the window lost focus, the app went to the background).
    void cancelAll();
    size_t activeTouchCount() const { return active_.size(); }

private:
    void finish(int id, const Vec2& location, bool cancel);

    EventDispatcher& dispatcher_;
    std::map<int, Touch*> active_;  // each retained while down
};

}  // namespace engine
