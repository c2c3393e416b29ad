#include "engine/scene/Layer.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/SceneDefaults.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return autoreleased(layer);
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(defaultLayerSize());
    return true;
}

Layer::~Layer() {
    safeRelease(touchListener_);
    safeRelease(keyboardListener_);
    safeRelease(accelerationListener_);
}

void Layer::onEnter() {
    Node::onEnter();
    registerListeners();
}

void Layer::registerListeners() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // A clean-up unregisters them; the switches say they are wanted.
    if (touchEnabled_ && touchListener_ != nullptr && !touchListener_->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
    if (keyboardEnabled_ && keyboardListener_ != nullptr && !keyboardListener_->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
    }
    if (accelerometerEnabled_ && accelerationListener_ != nullptr && !accelerationListener_->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(accelerationListener_, this);
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (enabled) {
        touchListener_ = EventListenerTouchOneByOne::create();
        touchListener_->retain();
        touchListener_->setSwallowTouches(swallowsTouches_);
        touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        touchListener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        touchListener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
        registerListeners();
    } else if (touchListener_ != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
        safeRelease(touchListener_);
    }
}

void Layer::setTouchMode(Touch::DispatchMode mode) {
    if (mode != Touch::DispatchMode::ONE_BY_ONE) {
        log("Layer::setTouchMode: only one touch at a time is supported");
    }
}

void Layer::setSwallowsTouches(bool swallow) {
    swallowsTouches_ = swallow;
    if (touchListener_ != nullptr) {
        touchListener_->setSwallowTouches(swallow);
    }
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == keyboardEnabled_) {
        return;
    }
    keyboardEnabled_ = enabled;
    if (enabled) {
        keyboardListener_ = EventListenerKeyboard::create();
        keyboardListener_->retain();
        keyboardListener_->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) {
            onKeyPressed(key, event);
        };
        keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
            onKeyReleased(key, event);
        };
        registerListeners();
    } else if (keyboardListener_ != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(keyboardListener_);
        safeRelease(keyboardListener_);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_) {
        return;
    }
    accelerometerEnabled_ = enabled;
    if (enabled) {
        accelerationListener_ = EventListenerAcceleration::create(
            [this](Acceleration* acceleration, Event* event) { onAcceleration(acceleration, event); });
        accelerationListener_->retain();
        registerListeners();
    } else if (accelerationListener_ != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(accelerationListener_);
        safeRelease(accelerationListener_);
    }
}

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return autoreleased(layer);
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    return autoreleased(layer);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    return autoreleased(layer);
}

bool LayerColor::init() { return initWithColor(Color4B::TRANSPARENT); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size size = defaultLayerSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) {
    visitor.drawNode(*this, nodeToWorld);
}

}  // namespace engine
