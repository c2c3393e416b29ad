#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

// Calls a function once when reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    std::function<void()> function_;
    bool called_ = false;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float progress) override;

private:
    explicit Place(const Vec2& position) : position_(position) {}
    Vec2 position_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;

private:
    Hide() = default;
};

}  // namespace engine
