#include "engine/input/TouchInput.h"

#include "engine/input/EventDispatcher.h"

#include <vector>

namespace engine {
namespace {

void send(EventDispatcher& dispatcher, EventTouch::EventCode code, Touch* touch) {
    RefVector<Touch> touches;
    touches.pushBack(touch);
    EventTouch event(code, std::move(touches));
    dispatcher.dispatchEvent(&event);
}

}  // namespace

TouchInput::~TouchInput() {
    for (auto& [id, touch] : active_) {
        touch->release();
    }
}

void TouchInput::began(int id, const Vec2& location) {
    if (active_.count(id) != 0) {
        return;
    }
    auto* touch = new Touch();
    touch->setTouchInfo(id, location);
    active_[id] = touch;
    send(dispatcher_, EventTouch::EventCode::BEGAN, touch);
}

void TouchInput::moved(int id, const Vec2& location) {
    const auto found = active_.find(id);
    if (found == active_.end()) {
        return;
    }
    Touch* touch = found->second;
    touch->retain();  // a callback may cancel every touch
    touch->setTouchInfo(id, location);
    send(dispatcher_, EventTouch::EventCode::MOVED, touch);
    touch->release();
}

void TouchInput::ended(int id, const Vec2& location) { finish(id, location, false); }

void TouchInput::cancelled(int id, const Vec2& location) { finish(id, location, true); }

void TouchInput::finish(int id, const Vec2& location, bool cancel) {
    const auto found = active_.find(id);
    if (found == active_.end()) {
        return;
    }
    Touch* touch = found->second;
    active_.erase(found);  // before the event: a callback may start a new touch with this id
    touch->setTouchInfo(id, location);
    send(dispatcher_, cancel ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, touch);
    touch->release();
}

void TouchInput::cancelAll() {
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& [id, touch] : active_) {
        down.emplace_back(id, touch->getLocation());
    }
    for (const auto& [id, location] : down) {
        finish(id, location, true);
    }
}

}  // namespace engine
