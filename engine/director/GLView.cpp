#include "engine/director/GLView.h"

#include "engine/base/Device.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/SceneDefaults.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& viewName) { return autoreleased(new GLView(viewName)); }

GLView* GLView::create(const std::string& viewName, const Size& frameSize) {
    GLView* view = create(viewName);
    view->setFrameSize(frameSize.width, frameSize.height);
    return view;
}

GLView::GLView(const std::string& viewName)
    : viewName_(viewName), touchInput_(std::make_unique<TouchInput>(*Director::getInstance()->getEventDispatcher())) {}

GLView::~GLView() = default;

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    const Size& wanted = requestedDesignSize_;
    if (wanted.width <= 0 || wanted.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0 ||
        policy_ == ResolutionPolicy::UNKNOWN) {
        // Nothing to fit yet: one design point per frame pixel.
        designSize_ = (wanted.width > 0 && wanted.height > 0) ? wanted : frameSize_;
        scaleX_ = scaleY_ = 1.0f;
        viewPort_ = Rect(0, 0, designSize_.width, designSize_.height);
    } else {
        const float fitX = frameSize_.width / wanted.width;
        const float fitY = frameSize_.height / wanted.height;
        designSize_ = wanted;
        switch (policy_) {
            case ResolutionPolicy::EXACT_FIT:
                scaleX_ = fitX;
                scaleY_ = fitY;
                break;
            case ResolutionPolicy::NO_BORDER:
                scaleX_ = scaleY_ = std::max(fitX, fitY);
                break;
            case ResolutionPolicy::SHOW_ALL:
                scaleX_ = scaleY_ = std::min(fitX, fitY);
                break;
            case ResolutionPolicy::FIXED_HEIGHT:
                scaleX_ = scaleY_ = fitY;
                designSize_.width = frameSize_.width / fitY;
                break;
            case ResolutionPolicy::FIXED_WIDTH:
                scaleX_ = scaleY_ = fitX;
                designSize_.height = frameSize_.height / fitX;
                break;
            case ResolutionPolicy::UNKNOWN:
                break;
        }
        const float viewWidth = designSize_.width * scaleX_;
        const float viewHeight = designSize_.height * scaleY_;
        viewPort_ =
            Rect((frameSize_.width - viewWidth) / 2, (frameSize_.height - viewHeight) / 2, viewWidth, viewHeight);
    }
    if (Director::getInstance()->getOpenGLView() == this) {
        setDefaultLayerSize(designSize_);
    }
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER && scaleX_ > 0 && scaleY_ > 0) {
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::frameToDesign(float frameX, float frameY) const {
    const float fromBottom = frameSize_.height - frameY;
    return Vec2((frameX - viewPort_.origin.x) / scaleX_, (fromBottom - viewPort_.origin.y) / scaleY_);
}

void GLView::handleTouchBegan(int id, float frameX, float frameY) {
    touchInput_->began(id, frameToDesign(frameX, frameY));
}

void GLView::handleTouchMoved(int id, float frameX, float frameY) {
    touchInput_->moved(id, frameToDesign(frameX, frameY));
}

void GLView::handleTouchEnded(int id, float frameX, float frameY) {
    touchInput_->ended(id, frameToDesign(frameX, frameY));
}

void GLView::handleTouchCancelled(int id, float frameX, float frameY) {
    touchInput_->cancelled(id, frameToDesign(frameX, frameY));
}

void GLView::handleKey(EventKeyboard::KeyCode keyCode, bool pressed) {
    EventKeyboard event(keyCode, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleAcceleration(const Acceleration& acceleration) {
    if (!Device::isAccelerometerEnabled()) {
        return;
    }
    EventAcceleration event(acceleration);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::pollEvents() {
    if (eventPoller_) {
        eventPoller_();
    }
}

}  // namespace engine
