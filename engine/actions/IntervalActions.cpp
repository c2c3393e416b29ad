#include "engine/actions/IntervalActions.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t mixChannel(uint8_t from, uint8_t to, float progress) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

RefVector<FiniteTimeAction> collect(const std::vector<FiniteTimeAction*>& actions) {
    RefVector<FiniteTimeAction> kept;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            kept.pushBack(action);
        }
    }
    return kept;
}

}  // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float progress) {
    if (target_ != nullptr) {
        target_->setPosition(start_ + delta_ * progress);
    }
}

MoveTo* MoveTo::create(float duration, const Vec2& position) { return autoreleased(new MoveTo(duration, position)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (target_ != nullptr) {
        target_->setScale(startX_ + (endX_ - startX_) * progress, startY_ + (endY_ - startY_) * progress);
    }
}

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    change_ = end_ - start_;
    change_ = std::fmod(change_, 360.0f);
    if (change_ > 180.0f) {
        change_ -= 360.0f;
    } else if (change_ < -180.0f) {
        change_ += 360.0f;
    }
}

void RotateTo::update(float progress) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + change_ * progress);
    }
}

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + change_ * progress);
    }
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (target_ != nullptr) {
        target_->setOpacity(mixChannel(start_, end_, progress));
    }
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

TintTo* TintTo::create(float duration, const Color3B& color) { return autoreleased(new TintTo(duration, color)); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (target_ != nullptr) {
        target_->setColor(Color3B(mixChannel(start_.r, end_.r, progress), mixChannel(start_.g, end_.g, progress),
                                  mixChannel(start_.b, end_.b, progress)));
    }
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    RefVector<FiniteTimeAction> kept = collect(actions);
    float duration = 0.0f;
    for (FiniteTimeAction* action : kept) {
        duration += action->getDuration();
    }
    return autoreleased(new Sequence(duration, std::move(kept)));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    const float now = progress * duration_;
    float begin = 0.0f;
    for (size_t index = 0; index < current_; ++index) {
        begin += actions_[index]->getDuration();
    }
    while (current_ < actions_.size()) {
        Node* target = target_;
        if (target == nullptr) {
            return;  // stopped from inside a child (its node was cleaned up)
        }
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        const float length = action->getDuration();
        if (progress >= 1.0f || now >= begin + length) {
            action->update(1.0f);
            if (target_ == nullptr) {
                return;
            }
            action->stop();
            currentStarted_ = false;
            ++current_;
            begin += length;
            continue;
        }
        action->update(length > 0 ? (now - begin) / length : 1.0f);
        return;
    }
}

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    RefVector<FiniteTimeAction> kept = collect(actions);
    float duration = 0.0f;
    for (FiniteTimeAction* action : kept) {
        duration = std::max(duration, action->getDuration());
    }
    return autoreleased(new Spawn(duration, std::move(kept)));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (FiniteTimeAction* action : actions_) {
        action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const float now = progress * duration_;
    for (FiniteTimeAction* action : actions_) {
        if (target_ == nullptr) {
            return;
        }
        const float length = action->getDuration();
        action->update(length > 0 ? std::min(1.0f, now / length) : 1.0f);
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        log("Repeat::create: no action");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) {
        inner_->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (completed_ < times_ && inner_->getTarget() != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    if (times_ == 0) {
        return;
    }
    const float runs = progress * static_cast<float>(times_);
    while (completed_ < times_ && (progress >= 1.0f || runs >= static_cast<float>(completed_ + 1))) {
        inner_->update(1.0f);
        if (target_ == nullptr) {
            return;
        }
        inner_->stop();
        ++completed_;
        if (completed_ < times_) {
            inner_->startWithTarget(target_);
        }
    }
    if (completed_ < times_) {
        inner_->update(runs - static_cast<float>(completed_));
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (action == nullptr) {
        log("RepeatForever::create: no action");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(ActionInterval* action) : ActionInterval(action->getDuration()), inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget() != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (target_ == nullptr || !inner_->isDone()) {
        return;
    }
    // One restart per frame at most, so an action of no duration cannot spin.
    const float overshoot = std::max(0.0f, inner_->getElapsed() - inner_->getDuration());
    inner_->stop();
    inner_->startWithTarget(target_);
    if (overshoot > 0.0f) {
        inner_->step(overshoot);
    }
}

}  // namespace engine
