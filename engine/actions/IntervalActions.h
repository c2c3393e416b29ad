#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefContainers.h"

#include <vector>

namespace engine {

// Moves by a fixed offset from where the node is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 delta_;
    Vec2 start_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2::ZERO), end_(position) {}
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Turns the shorter way (at most 180 degrees) to the given clockwise angle; the node's rotation
// ends on the same direction, possibly a whole turn away from the number given.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    float end_;
    float start_ = 0;
    float change_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), change_(degrees) {}
    float change_;
    float start_ = 0;
};

// Opacity from the node's value at the start to the given one, rounded to the nearest step.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}
    Color3B end_;
    Color3B start_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Runs its actions one after the other; instant ones at their place in the line. A frame long
// enough to pass several of them finishes each in turn. Null entries are skipped, so the list may
// end with nullptr.
class Sequence : public ActionInterval {
public:
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Sequence(float duration, RefVector<FiniteTimeAction> actions)
        : ActionInterval(duration), actions_(std::move(actions)) {}
    RefVector<FiniteTimeAction> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Spawn(float duration, RefVector<FiniteTimeAction> actions)
        : ActionInterval(duration), actions_(std::move(actions)) {}
    RefVector<FiniteTimeAction> actions_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

// Runs an action again and again until it is removed; time past the end of one run carries into the next.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(ActionInterval* action);
    ActionInterval* inner_;
};

}  // namespace engine
