#include "engine/input/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

EventListenerAcceleration* EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback) {
    auto* listener = autoreleased(new EventListenerAcceleration());
    listener->onAccelerationEvent = std::move(callback);
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = autoreleased(new EventListenerCustom(eventName));
    listener->onCustomEvent = std::move(callback);
    return listener;
}

}  // namespace engine
