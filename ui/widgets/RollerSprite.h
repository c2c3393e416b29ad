#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class RollerSpriteDelegate {
public:
    virtual ~RollerSpriteDelegate() = default;
    virtual void rollerButtonTouched(int /*value*/) {}
};

// A number picker drawn as a wheel of eight spokes 45 degrees apart. A vertical drag turns it, a
// fling makes it coast; it always comes to rest with a spoke at the reading position and then calls
// the centre selector. A short tap on a spoke tells the delegate that spoke's number. Only eight
// values show at a time and the labels are rewritten as the wheel turns, so any range from the
// first value to the maximum fits, wrapping round from the maximum to the first value.
class RollerSprite : public engine::Layer {
public:
    static constexpr int kSpokeCount = 8;
    static constexpr float kSpokeAngle = 45.0f;
    static constexpr int64_t kFlingMaxMillis = 299;
    static constexpr float kFlingMinDistance = 100.0f;
    static constexpr float kTapSlop = 20.0f;
    static constexpr float kHitSquareSide = 64.0f;
    static constexpr float kSpeedDecay = 1.02f;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr const char* kWheelFrame = "button_circle.png";
    static constexpr const char* kSpokeFrame = "buttton_roller.png";
    // Lower-left corners of the squares that count as a tap on spokes 0 to 7 of direction 1, in the
    // wheel's own coordinates.
    static constexpr std::array<engine::Vec2, kSpokeCount> kHitSquares = {
        engine::Vec2{5, 142},   engine::Vec2{46, 46},   engine::Vec2{143, 5},   engine::Vec2{240, 45},
        engine::Vec2{281, 142}, engine::Vec2{240, 240}, engine::Vec2{143, 280}, engine::Vec2{46, 240}};

    static RollerSprite* create(int x, int y, int maximum) { return create(x, y, maximum, 0, 1); }
    static RollerSprite* create(int x, int y, int maximum, int direction) {
        return create(x, y, maximum, direction, 1);
    }
    static RollerSprite* create(int x, int y, int maximum, int direction, int first);
    using engine::Layer::init;
    bool init(int x, int y, int maximum, int direction, int first);
    ~RollerSprite() override;

    template <typename T>
    void setCenterSelector(T* target, void (T::*member)()) {
        centerSelector_ = [target, member] { (target->*member)(); };
    }

    // The value of the spoke at the reading position.
    int getValue();
    // A new range from the first value to `maximum`, turned back to the start.
    void resetMaxValue(int maximum);
    // Puts `value` at the reading position; a value outside the range changes nothing.
    void setCenterValue(int value);
    void setZeroString(const std::string& text);
    // Recolours the wheel and its labels from the current theme.
    void updateColor() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    RollerSpriteDelegate* delegate = nullptr;  // not owned

    // State for owners and tests.
    int getSpokeValue(int spoke) const { return values_.at(static_cast<size_t>(spoke)); }
    std::string getSpokeText(int spoke) const;
    engine::Sprite* getWheel() const { return wheel_; }
    int getMaximum() const { return maximum_; }
    int getFirstValue() const { return first_; }
    bool isCoasting() const { return coasting_; }
    bool isTouching() const { return touching_; }
    bool isStepScheduled() const { return stepScheduled_; }
    float getSpeed() const { return speed_; }

protected:
    RollerSprite() = default;

private:
    void step(float dt);
    void snap();
    void finishSnap();
    void updateNumber();
    void relabelFor(float rotation);
    void turnWheelTo(float target);
    // The spoke under the reading position for a rotation.
    static int slotOf(float rotation);
    // The value brought into the range by wrapping round it.
    int wrap(int value) const;
    void setSpoke(int spoke, int value);
    void scheduleStep();
    void unscheduleStep();
    // The spoke whose hit square holds a point of the wheel's space, or -1.
    int spokeAt(engine::Vec2 wheelPoint) const;

    std::function<void()> centerSelector_;
    int maximum_ = 10;
    engine::Vec2 touchStart_;
    int64_t touchStartMillis_ = 0;
    bool touching_ = false;
    std::array<int, kSpokeCount> values_{};
    std::array<engine::Label*, kSpokeCount> labels_{};
    int first_ = 1;
    std::string zeroText_;
    engine::Vec2 touchDown_;
    int currentSlot_ = 0;
    float rotation_ = 0;
    float startRotation_ = 0;
    int direction_ = 0;
    engine::Sprite* wheel_ = nullptr;
    float speed_ = 0;
    bool coasting_ = false;
    bool stepScheduled_ = false;
};
