#include "engine/ui/Slider.h"

#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider* Slider::create() {
    auto* slider = new Slider();
    if (!slider->init()) {
        delete slider;
        return nullptr;
    }
    return autoreleased(slider);
}

bool Slider::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent) {
    const int clamped = std::clamp(percent, 0, maxPercent_);
    if (clamped == percent_) {
        return;
    }
    percent_ = clamped;
    layoutRenderers();
}

void Slider::setMaxPercent(int maximum) {
    maxPercent_ = std::max(1, maximum);
    percent_ = std::min(percent_, maxPercent_);
    layoutRenderers();
}

void Slider::replace(Node*& slot, const Picture& picture, bool scale9) {
    slot = picture.empty() ? nullptr : createPictureDrawable(picture, scale9, capInsets_);
    // Bar, progress, then the ball pictures on top.
    setProtectedChildren({barRenderer_, progressRenderer_, ballRenderer_, ballPressedRenderer_, ballDisabledRenderer_});
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    bar_ = Picture{name, type};
    replace(barRenderer_, bar_, scale9_);
    if (!sizeGiven_) {
        settingOwnSize_ = true;
        Widget::setContentSize(barRenderer_ != nullptr ? drawableSize(barRenderer_) : Size());
        settingOwnSize_ = false;
    }
    layoutRenderers();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    progress_ = Picture{name, type};
    replace(progressRenderer_, progress_, scale9_);
    layoutRenderers();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    ball_ = Picture{normal, type};
    ballPressed_ = Picture{pressed, type};
    ballDisabled_ = Picture{disabled, type};
    replace(ballRenderer_, ball_, false);
    replace(ballPressedRenderer_, ballPressed_, false);
    replace(ballDisabledRenderer_, ballDisabled_, false);
    layoutRenderers();
}

void Slider::setScale9Enabled(bool enabled) {
    if (scale9_ == enabled) {
        return;
    }
    scale9_ = enabled;
    replace(barRenderer_, bar_, scale9_);
    replace(progressRenderer_, progress_, scale9_);
    layoutRenderers();
}

void Slider::setContentSize(const Size& size) {
    if (!settingOwnSize_) {
        sizeGiven_ = true;
    }
    Widget::setContentSize(size);
}

int Slider::percentForLocation(const Vec2& worldPoint) const {
    const float width = getContentSize().width;
    if (width <= 0) {
        return 0;
    }
    const float fraction = convertToNodeSpace(worldPoint).x / width;
    return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(maxPercent_))), 0, maxPercent_);
}

Vec2 Slider::getBallPosition() const {
    const Size size = getContentSize();
    return Vec2(size.width * static_cast<float>(percent_) / static_cast<float>(maxPercent_), size.height / 2);
}

void Slider::send(EventType type) {
    if (eventCallback_) {
        const EventCallback callback = eventCallback_;
        retain();
        callback(this, type);
        release();
    }
}

void Slider::moveTo(const Vec2& worldPoint) {
    const int before = percent_;
    setPercent(percentForLocation(worldPoint));
    if (percent_ != before) {
        send(EventType::ON_PERCENTAGE_CHANGED);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) {
        return false;
    }
    retain();
    send(EventType::ON_SLIDEBALL_DOWN);
    moveTo(touch->getLocation());
    release();
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    retain();
    Widget::onTouchMoved(touch, event);
    moveTo(touch->getLocation());
    release();
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    retain();
    Widget::onTouchEnded(touch, event);
    send(EventType::ON_SLIDEBALL_UP);
    release();
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    retain();
    Widget::onTouchCancelled(touch, event);
    send(EventType::ON_SLIDEBALL_CANCEL);
    release();
}

void Slider::layoutRenderers() {
    const Size size = getContentSize();
    const Vec2 center(size.width / 2, size.height / 2);
    if (barRenderer_ != nullptr) {
        barRenderer_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        barRenderer_->setPosition(center);
        fitDrawable(barRenderer_, size, scale9_);
    }
    if (progressRenderer_ != nullptr) {
        // Grows from the left edge to the ball.
        const float fraction = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
        progressRenderer_->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        progressRenderer_->setPosition(0, size.height / 2);
        fitDrawable(progressRenderer_, Size(size.width * fraction, size.height), scale9_);
        progressRenderer_->setVisible(percent_ > 0);
    }
    const PressState state = getPressState();
    Node* shownBall = ballRenderer_;
    if (state == PressState::Pressed && ballPressedRenderer_ != nullptr) {
        shownBall = ballPressedRenderer_;
    } else if (state == PressState::Disabled && ballDisabledRenderer_ != nullptr) {
        shownBall = ballDisabledRenderer_;
    }
    for (Node* ball : {ballRenderer_, ballPressedRenderer_, ballDisabledRenderer_}) {
        if (ball != nullptr) {
            ball->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            ball->setPosition(getBallPosition());
            ball->setVisible(ball == shownBall);
        }
    }
}

}  // namespace engine::ui
