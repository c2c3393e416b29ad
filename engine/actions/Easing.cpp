#include "engine/actions/Easing.h"

#include "engine/base/Log.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

bool hasInner(const ActionInterval* action) {
    if (action == nullptr) {
        log("ActionEase: no inner action");
    }
    return action != nullptr;
}

}  // namespace

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
}

ActionEase::~ActionEase() { inner_->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_->getTarget() != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    if (progress <= 0.0f) {
        inner_->update(0.0f);
    } else if (progress >= 1.0f) {
        inner_->update(1.0f);
    } else {
        inner_->update(ease(progress));
    }
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return hasInner(action) ? autoreleased(new EaseIn(action, rate)) : nullptr;
}
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return hasInner(action) ? autoreleased(new EaseOut(action, rate)) : nullptr;
}
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return hasInner(action) ? autoreleased(new EaseInOut(action, rate)) : nullptr;
}
float EaseInOut::ease(float t) const {
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(t, rate_);
    }
    return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return hasInner(action) ? autoreleased(new EaseSineIn(action)) : nullptr;
}
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kHalfPi); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return hasInner(action) ? autoreleased(new EaseSineOut(action)) : nullptr;
}
float EaseSineOut::ease(float t) const { return std::sin(t * kHalfPi); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return hasInner(action) ? autoreleased(new EaseSineInOut(action)) : nullptr;
}
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return hasInner(action) ? autoreleased(new EaseBackIn(action)) : nullptr;
}
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return hasInner(action) ? autoreleased(new EaseBackOut(action)) : nullptr;
}
float EaseBackOut::ease(float t) const {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

}  // namespace engine
