#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) { return autoreleased(new CallFunc(std::move(function))); }

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float /*progress*/) {
    // Spawn and Repeat may reach an instant action more than once per run; it calls only once.
    if (called_) {
        return;
    }
    called_ = true;
    if (function_) {
        function_();
    }
}

Place* Place::create(const Vec2& position) { return autoreleased(new Place(position)); }

void Place::update(float /*progress*/) {
    if (target_ != nullptr) {
        target_->setPosition(position_);
    }
}

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float /*progress*/) {
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float /*progress*/) {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

}  // namespace engine
