#pragma once

#include "engine/base/RefContainers.h"
#include "engine/input/Touch.h"

#include <string>

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };
    virtual ~Event() = default;
    Type getType() const { return type_; }
    // Later listeners do not hear of a stopped event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* target) { currentTarget_ = target; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch(EventCode code, RefVector<Touch> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const RefVector<Touch>& getTouches() const { return touches_; }

private:
    EventCode code_;
    RefVector<Touch> touches_;
};

class EventKeyboard : public Event {
public:
    // The back key of a phone and Escape on a desktop are one code.
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        KEY_BACK = KEY_ESCAPE,
        KEY_BACKSPACE = 7,
        KEY_ENTER = 35,
        KEY_MENU = 15,
        KEY_SPACE = 59,
        KEY_LEFT_ARROW = 26,
        KEY_RIGHT_ARROW = 27,
        KEY_UP_ARROW = 28,
        KEY_DOWN_ARROW = 29,
    };
    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}
    KeyCode getKeyCode() const { return keyCode_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode keyCode_;
    bool pressed_;
};

// Device motion as the host hands it over (also the compass heading while the compass is on).
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acceleration)
        : Event(Type::ACCELERATION), acceleration_(acceleration) {}
    Acceleration* getAcceleration() { return &acceleration_; }

private:
    Acceleration acceleration_;
};

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), eventName_(eventName) {}
    const std::string& getEventName() const { return eventName_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string eventName_;
    void* userData_ = nullptr;
};

}  // namespace engine
