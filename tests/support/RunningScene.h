#pragma once

#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class Director;
class GLView;
class Scene;
class TouchInput;
}  // namespace engine

// A fresh director with a 614 by 1024 view running an empty scene; touches go in through the view
// in design points. With the fixed clock (the default) time moves only with frames(). Suites derive
// their fixtures from it and call its SetUp and TearDown around their own.
class RunningScene : public testing::Test {
protected:
    struct FramePicture {
        std::string name;
        int width;
        int height;
    };

    explicit RunningScene(bool fixedClock = true) : fixedClock_(fixedClock) {}

    void SetUp() override;
    // Resets the director, removes the frames added, drains the autorelease pool and puts the
    // clock back.
    void TearDown() override;

    // White pictures of the given sizes under the given frame names (a disc for a name with
    // "circle" in it, a full box otherwise).
    void addFrames(const std::vector<FramePicture>& pictures);

    static engine::Director* director();
    engine::TouchInput& touches();
    void press(const engine::Vec2& point);
    void drag(const engine::Vec2& point);
    void release(const engine::Vec2& point);
    void tap(const engine::Vec2& point);
    // Runs frames of 1/60 s; the fixed clock moves 16 ms with each.
    void frames(int count);

    engine::GLView* view = nullptr;
    engine::Scene* scene = nullptr;

private:
    bool fixedClock_;
    std::vector<std::string> frames_;
};
