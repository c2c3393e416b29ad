#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. An action runs on one target at a time: the action
// manager starts it, steps it every frame with the frame's time and stops it when it is done.
// Time counts from the frame after the action was run (or from the frame it was run in, when run
// before the manager's turn in that frame).
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Also called when the action is removed before it is done; the target is forgotten.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Sets the state at progress `progress` (0 to 1, possibly outside for some easings).
    virtual void update(float /*progress*/) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0.0f) {}
    float duration_;
};

// Runs over its duration; progress is elapsed time over duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    float elapsed_ = 0.0f;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}

private:
    bool done_ = false;
};

}  // namespace engine
