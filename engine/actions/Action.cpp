#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times summed in floats fall a hair short of a duration (10 x 0.1 s); this counts them as done.
constexpr float kTimeTolerance = 1e-6f;

}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(0.0f, dt);
    update(isDone() ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeTolerance >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1.0f);
}

}  // namespace engine
