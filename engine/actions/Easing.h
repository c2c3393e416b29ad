#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an inner action with its progress bent by an easing curve. Progress 0 and 1 stay 0 and 1,
// so an eased action starts and ends where the plain one would.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float progress) const = 0;

private:
    ActionInterval* inner_;
};

// progress ^ rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;

private:
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    float rate_;
};

// progress ^ (1 / rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;

private:
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    float rate_;
};

// The first half as EaseIn, the second mirrored.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;

private:
    EaseInOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    float rate_;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    using ActionEase::ActionEase;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    using ActionEase::ActionEase;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    using ActionEase::ActionEase;
};

// Pulls back a little before it goes (overshoot 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    using ActionEase::ActionEase;
};

// Overshoots the end a little and settles back (overshoot 1.70158).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    using ActionEase::ActionEase;
};

}  // namespace engine
