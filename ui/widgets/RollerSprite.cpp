/*
 * Builds a wheel of eight labelled spokes and keeps its angle, its labels and the numbers behind
 * them in step. A touch on the wheel starts a per-frame step; drags turn the wheel through
 * turnWheelTo, which relabels spokes on the way, and a fling leaves the step to coast the wheel at
 * falling speed. Other releases and spent flings go to snap and then finishSnap, which calls the
 * centre selector and stops the step. While the wheel coasts, its node's rotation is the current
 * angle and rotation_ lags behind.
 */
#include "ui/widgets/RollerSprite.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kStepKey = "RollerSprite.step";
constexpr float kLabelX = 138.0f;
constexpr float kLabelScale = 0.4f;
// Coasting ends below this speed, when a frame would turn the wheel by less than 0.1 degree
// (kCoastFactor times the speed).
constexpr float kSpeedRest = 0.01f;
constexpr float kCoastFactor = 10.0f;

// Drops the fraction towards zero, then maps to 0..359: -30.7 becomes -30 and then 330.
int nonNegativeDegrees(float rotation) {
    int degrees = static_cast<int>(std::trunc(rotation)) % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

RollerSprite* RollerSprite::create(int x, int y, int maximum, int direction, int first) {
    auto* roller = new RollerSprite();
    if (!roller->init(x, y, maximum, direction, first)) {
        delete roller;
        return nullptr;
    }
    return engine::autoreleased(roller);
}

RollerSprite::~RollerSprite() = default;

bool RollerSprite::init(int x, int y, int maximum, int direction, int first) {
    if (!engine::Layer::init()) return false;
    setSwallowsTouches(false);
    setTouchEnabled(true);
    first_ = first;
    // An empty range would leave wrap() nothing to wrap into.
    maximum_ = std::max(maximum, first);
    direction_ = direction == 1 ? 1 : 0;

    const SarvoniColors* colors = SarvoniColors::getInstance();
    wheel_ = engine::Sprite::createWithSpriteFrameName(kWheelFrame);
    wheel_->setColor(colors->getColor(ColorButton2, false));
    wheel_->setCascadeOpacityEnabled(true);
    wheel_->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(wheel_);

    const engine::Size wheelSize = wheel_->getContentSize();
    const std::string& font = GlobalVariables::getInstance()->toastFont;
    for (int spoke = 0; spoke < kSpokeCount; ++spoke) {
        engine::Sprite* arm = engine::Sprite::createWithSpriteFrameName(kSpokeFrame);
        arm->setAnchorPoint(engine::Vec2(0, 0.5f));
        arm->setPosition(wheelSize.width / 2, wheelSize.height / 2);
        // Spoke n sits at minus n times 45 degrees, so turning the wheel by plus that angle brings
        // it to the reading position. slotOf depends on this: at 90 degrees it gives spoke 2.
        arm->setRotation(-kSpokeAngle * spoke - (direction_ == 1 ? 180.0f : 0.0f));
        engine::Label* label = engine::Label::createWithBMFont(font, "");
        label->setColor(colors->getColor(ColorTextButton1, false));
        label->setScale(kLabelScale);
        label->setPosition(kLabelX, arm->getContentSize().height / 2);
        // Direction 1 points spoke 0 the other way; its labels turn back upright.
        if (direction_ == 1) label->setRotation(180.0f);
        arm->addChild(label);
        wheel_->addChild(arm);
        labels_[static_cast<size_t>(spoke)] = label;
        // Spokes 0 to 3 count up from the first value and 4 to 7 lead up to the maximum, so both
        // turning directions continue correctly from spoke 0. For 1..10 the spokes hold 1, 2, 3,
        // 4, 7, 8, 9, 10.
        setSpoke(spoke, spoke < 4 ? wrap(first_ + spoke) : wrap(maximum_ - (kSpokeCount - 1) + spoke));
    }
    rotation_ = 0;
    startRotation_ = 0;
    currentSlot_ = 0;
    coasting_ = false;
    return true;
}

int RollerSprite::wrap(int value) const {
    const int span = maximum_ - first_ + 1;
    int offset = (value - first_) % span;
    // The remainder of a negative number is negative in C++. In the range 1..10, 0 gives offset
    // -1, then 9, and so wraps to 10; 11 wraps to 1.
    if (offset < 0) offset += span;
    return first_ + offset;
}

void RollerSprite::setSpoke(int spoke, int value) {
    // The number is kept apart from the text, so a spoke showing the zero text still reads and
    // reports as 0.
    values_[static_cast<size_t>(spoke)] = value;
    // std::to_string: a value of any length fits.
    const std::string text = value == 0 && !zeroText_.empty() ? zeroText_ : std::to_string(value);
    labels_[static_cast<size_t>(spoke)]->setString(text);
}

std::string RollerSprite::getSpokeText(int spoke) const { return labels_.at(static_cast<size_t>(spoke))->getString(); }

// Each slot covers the 45 degrees from its spoke upwards, not the nearest spoke: 89 gives 1, 90
// gives 2 and -10 gives 7.
int RollerSprite::slotOf(float rotation) { return nonNegativeDegrees(rotation) / static_cast<int>(kSpokeAngle); }

int RollerSprite::getValue() {
    // Read from the wheel because a coast or a snap turns the node without updating rotation_
    // frame by frame. The call also overwrites rotation_.
    rotation_ = wheel_->getRotation();
    return values_[static_cast<size_t>(slotOf(rotation_))];
}

void RollerSprite::resetMaxValue(int maximum) {
    maximum_ = std::max(maximum, first_);
    rotation_ = 0;
    startRotation_ = 0;
    // Stopping a running snap also drops its closing callback, so the centre selector is not
    // called for the old turn.
    wheel_->stopAllActions();
    wheel_->setRotation(0);
    coasting_ = false;
    currentSlot_ = 0;
    const std::string zeroText = zeroText_;
    zeroText_.clear();  // this labelling writes plain numbers
    for (int spoke = 0; spoke < kSpokeCount; ++spoke) {
        setSpoke(spoke, spoke < 4 ? wrap(1 + spoke) : wrap(maximum_ - (kSpokeCount - 1) + spoke));
    }
    zeroText_ = zeroText;
}

void RollerSprite::setCenterValue(int value) {
    if (value > maximum_ || value < first_) return;
    // Labelled around the spoke that is read now, so getValue() gives the value whatever the turn.
    const int slot = slotOf(coasting_ ? wheel_->getRotation() : rotation_);
    for (int k = 0; k < kSpokeCount; ++k) {
        // Three spokes ahead and four behind the one being read. With spoke 6 read and value 10 in
        // 1..10, spokes 7, 0 and 1 get 1, 2 and 3, and spokes 2 to 5 get 6 to 9.
        const int offset = k < 4 ? k : k - kSpokeCount;
        setSpoke((slot + k) % kSpokeCount, wrap(value + offset));
    }
    // Marks the labels as matching this slot; otherwise relabelFor could take the next update for
    // a move.
    currentSlot_ = slot;
}

void RollerSprite::setZeroString(const std::string& text) {
    zeroText_ = text;
    for (int spoke = 0; spoke < kSpokeCount; ++spoke) {
        if (values_[static_cast<size_t>(spoke)] == 0) {
            labels_[static_cast<size_t>(spoke)]->setString(text);
            break;
        }
    }
}

void RollerSprite::updateColor() {
    // Before init has built the wheel the label pointers are null too, so this check covers the
    // loop below.
    if (wheel_ == nullptr) return;
    const SarvoniColors* colors = SarvoniColors::getInstance();
    wheel_->setColor(colors->getColor(ColorButton2, false));
    for (engine::Label* label : labels_)
        label->setColor(colors->getColor(ColorTextButton1, false));
}

// During a snap rotation_ already holds the landing angle, so the labels are written for the spoke
// the wheel is heading to.
void RollerSprite::updateNumber() { relabelFor(coasting_ ? wheel_->getRotation() : rotation_); }

void RollerSprite::relabelFor(float rotation) {
    const int slot = slotOf(rotation);
    if (slot == currentSlot_) return;
    currentSlot_ = slot;
    // The number on the newly read spoke is trusted and its neighbours are rewritten from it. That
    // holds while the wheel moves at most three spokes between calls, since the opposite spoke is
    // left as it was. Going from spoke 0 with 5 to spoke 1 with 6 puts 7, 8, 9 on spokes 2 to 4
    // and 5, 4, 3 on spokes 0, 7 and 6.
    const int center = values_[static_cast<size_t>(slot)];
    for (int k = 1; k <= 3; ++k) {
        setSpoke((slot - k + kSpokeCount) % kSpokeCount, wrap(center - k));
        setSpoke((slot + k) % kSpokeCount, wrap(center + k));
    }
}

// The point is in the wheel's own space, so the squares turn with the spokes and the wheel's angle
// plays no part. Point (60, 60) lies in square 1, which is spoke 1 in direction 1 and spoke 5 in
// direction 0.
int RollerSprite::spokeAt(engine::Vec2 wheelPoint) const {
    for (int spoke = 0; spoke < kSpokeCount; ++spoke) {
        // Spoke i of direction 0 points where square i + 4 of direction 1 lies.
        const int square = direction_ == 1 ? spoke : (spoke + 4) % kSpokeCount;
        const engine::Vec2 corner = kHitSquares[static_cast<size_t>(square)];
        if (wheelPoint.x >= corner.x && wheelPoint.x <= corner.x + kHitSquareSide && wheelPoint.y >= corner.y &&
            wheelPoint.y <= corner.y + kHitSquareSide) {
            return spoke;
        }
    }
    return -1;
}

bool RollerSprite::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = touch->getLocation();
    touchDown_ = point;
    const engine::Vec2 local = wheel_->convertToNodeSpace(point);
    const engine::Size size = wheel_->getContentSize();
    const bool onWheel = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    if (onWheel && wheel_->isVisible()) {
        touching_ = true;
        touchStart_ = point;
        touchStartMillis_ = Functions::getMilisecond();
        scheduleStep();
        if (coasting_) {
            coasting_ = false;
            wheel_->stopAllActions();
            updateNumber();
        } else if (wheel_->getNumberOfRunningActions() > 0) {
            // A snap still turning: the new touch takes the wheel from where it is.
            wheel_->stopAllActions();
            rotation_ = wheel_->getRotation();
            startRotation_ = rotation_;
        }
    }
    // Also true for a touch beside the wheel; touching_ then stays unset, and the move and end
    // handlers ignore that touch.
    return true;
}

void RollerSprite::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!touching_) return;
    const float dy = touchStart_.y - touch->getLocation().y;
    const float turn = direction_ == 1 ? -180.0f : 180.0f;
    // Measured from the start of the drag rather than added up move by move, so rounding does not
    // build up. A drag over half the wheel's height turns it 90 degrees.
    rotation_ = startRotation_ + dy / wheel_->getContentSize().height * turn;
    if (coasting_) {
        coasting_ = false;
        wheel_->stopAllActions();
        startRotation_ = wheel_->getRotation();
    }
    turnWheelTo(rotation_);
}

// In steps of at most one spoke, relabelling after each, so the labels never fall behind and the
// numbers count on one by one however far a single move or a hard fling turns the wheel.
void RollerSprite::turnWheelTo(float target) {
    float remaining = target - wheel_->getRotation();
    while (remaining != 0) {
        const float part = std::clamp(remaining, -kSpokeAngle, kSpokeAngle);
        const float next = wheel_->getRotation() + part;
        wheel_->setRotation(next);
        relabelFor(next);
        // The last part equals what remains, so this reaches exactly zero: a turn of 100 degrees
        // goes as 45, 45 and 10.
        remaining -= part;
    }
    // Clears the rounding left by adding the parts.
    wheel_->setRotation(target);
}

void RollerSprite::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!touching_) return;
    touching_ = false;
    const engine::Vec2 point = touch->getLocation();
    const int64_t elapsed = Functions::getMilisecond() - touchStartMillis_;
    const float travel = std::trunc(point.y) - touchStart_.y;
    if (elapsed <= kFlingMaxMillis && std::fabs(travel) > kFlingMinDistance) {
        // At least a millisecond: a release in the same instant would give an endless speed.
        speed_ = (point.y - touchStart_.y) / static_cast<float>(std::max<int64_t>(elapsed, 1));
        // Gives the coast the same sense as the drag. Moving up 150 in 100 ms is a speed of 1.5,
        // or -1.5 in direction 0, and turns the wheel 15 degrees in the first frame.
        if (direction_ == 0) speed_ = -speed_;
        coasting_ = true;
        // No snap here: step does it once the speed has run out.
        return;
    }
    const bool tap = std::fabs(point.x - touchDown_.x) < kTapSlop && std::fabs(point.y - touchDown_.y) < kTapSlop;
    if (tap && delegate != nullptr) {
        const int spoke = spokeAt(wheel_->convertToNodeSpace(point));
        if (spoke >= 0) delegate->rollerButtonTouched(values_[static_cast<size_t>(spoke)]);
    } else {
        startRotation_ = rotation_;
    }
    // A tap comes here as well, so the centre selector is called after the delegate has been told
    // the number.
    snap();
}

void RollerSprite::scheduleStep() {
    // A touch that interrupts a snap finds the step still scheduled, because finishSnap never ran.
    if (stepScheduled_) return;
    stepScheduled_ = true;
    schedule([this](float dt) { step(dt); }, kStepKey);
}

void RollerSprite::unscheduleStep() {
    unschedule(kStepKey);
    stepScheduled_ = false;
}

// Runs once a frame: the speed is per frame, as the wheel was tuned at the app's frame rate.
void RollerSprite::step(float /*dt*/) {
    updateNumber();
    if (!coasting_) return;
    turnWheelTo(wheel_->getRotation() + kCoastFactor * speed_);
    // A starting speed of 1.5 lasts about 250 frames and turns the wheel some 760 degrees, a
    // little over two rounds.
    speed_ /= kSpeedDecay;
    if (speed_ > -kSpeedRest && speed_ < kSpeedRest) {
        speed_ = 0;
        coasting_ = false;
        startRotation_ = wheel_->getRotation();
        snap();
    }
}

// Turns to the nearest spoke, judged from the wheel's own angle (the rotation field is stale after
// coasting, and its sign would send a wheel that coasted across 0 degrees the wrong way).
void RollerSprite::snap() {
    const int degrees = static_cast<int>(std::trunc(wheel_->getRotation()));
    const int rest = degrees % static_cast<int>(kSpokeAngle);
    if (rest == 0) {
        wheel_->setRotation(static_cast<float>(degrees));
        rotation_ = startRotation_ = static_cast<float>(degrees);
        finishSnap();
        return;
    }
    const int spokeAngle = static_cast<int>(kSpokeAngle);
    // The remainder keeps the sign of the angle, and 23 is the first distance that goes on to the
    // next spoke. At 112 degrees the rest is 22 and the wheel turns back to 90; at 113 it goes on
    // by 22 to 135; at -400 the rest is -40 and it turns by -5 to -405.
    const int turn = std::abs(rest) < (spokeAngle + 1) / 2 ? -rest : (rest > 0 ? spokeAngle : -spokeAngle) - rest;
    // From the whole degree, so the wheel lands exactly on the spoke.
    wheel_->setRotation(static_cast<float>(degrees));
    // Set to the landing angle before the action runs, so finishSnap relabels for that spoke and
    // the next drag starts from it.
    rotation_ = startRotation_ = static_cast<float>(degrees + turn);
    wheel_->runAction(engine::Sequence::create(engine::RotateBy::create(kSnapSeconds, static_cast<float>(turn)),
                                               engine::CallFunc::create([this] { finishSnap(); })));
}

void RollerSprite::finishSnap() {
    // The labels follow the landing spoke before the owner reads the value.
    updateNumber();
    if (centerSelector_) centerSelector_();
    unscheduleStep();
}
