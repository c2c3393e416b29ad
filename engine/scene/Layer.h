#pragma once

#include "engine/base/Color.h"
#include "engine/input/Event.h"
#include "engine/scene/Node.h"

namespace engine {

class EventListenerAcceleration;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;

// A full-window node that screens derive from; placed by its lower-left corner. It can hear
// touches, keys and acceleration through its own handlers, registered on itself with scene-graph
// priority; a layer that is removed with clean-up and added again hears them again.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;
    void onEnter() override;

    // Touches come one at a time (the only mode); onTouchBegan returning true claims the touch.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(Touch::DispatchMode mode);
    Touch::DispatchMode getTouchMode() const { return Touch::DispatchMode::ONE_BY_ONE; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}

    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardEnabled_; }
    virtual void onKeyPressed(EventKeyboard::KeyCode /*keyCode*/, Event* /*event*/) {}
    virtual void onKeyReleased(EventKeyboard::KeyCode /*keyCode*/, Event* /*event*/) {}

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    virtual void onAcceleration(Acceleration* /*acceleration*/, Event* /*event*/) {}

protected:
    Layer() = default;

private:
    void registerListeners();

    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keyboardEnabled_ = false;
    bool accelerometerEnabled_ = false;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    EventListenerKeyboard* keyboardListener_ = nullptr;
    EventListenerAcceleration* accelerationListener_ = nullptr;
};

// A layer filled with one colour; the colour's alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    // The displayed colour with the displayed opacity, as it is drawn.
    Color4B getDisplayedColor4B() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

    void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;
};

}  // namespace engine
