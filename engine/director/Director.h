#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefContainers.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"

#include <cstdint>
#include <functional>

namespace engine {

class GLView;
class NodeVisitor;
class Scene;

// Runs the scene stack and the frame. One per process, reached through getInstance().
//
// Scene changes asked for during a frame or between frames take effect in the next tick, after
// the schedules and actions and before drawing: the scene that leaves gets onExitTransitionDidStart
// and onExit (and, when it left the stack, cleanup) before the scene that comes gets onEnter and
// onEnterTransitionDidFinish. A pushed scene covers the one below, which exits but stays on the
// stack and enters again when it is uncovered.
class Director {
public:
    static Director* getInstance();
    // Back to a fresh state: the scenes leave and are released, every schedule, action and listener
    // is dropped, the view is released, posted work is discarded and the animation is on again.
    void reset();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // The design size of the view (zero without one).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Starts the stack with its first scene; refused (logged) while a scene runs or waits to.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the run: the stack is empty and no scene runs after the next tick.
    void popScene();
    void popToRootScene();
    // Replaces the top of the stack; on an empty stack it starts it.
    void replaceScene(Scene* scene);
    // Empties the stack; the running scene leaves in the next tick.
    void end();
    // The scene whose enter has run (it changes in the tick after a stack operation).
    Scene* getRunningScene() const { return runningScene_; }
    size_t getSceneStackSize() const { return sceneStack_.size(); }
    // True once the stack was emptied after it had run a scene.
    bool isEnded() const { return ended_; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void startAnimation() { animating_ = true; }
    // A stopped director's tick does nothing (the app is in the background).
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }

    // One frame: posted work, window events, schedules, actions, a pending scene change, drawing,
    // then the autorelease pool is drained. Negative or non-finite times count as 0.
    void tick(float dt);
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }
    bool isInFrame() const { return inFrame_; }

    // Recorded for the launch code; the headless renderer draws in 2D whatever they say.
    enum class Projection { _2D, _3D };
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    void setDepthTest(bool enabled) { depthTest_ = enabled; }
    bool isDepthTestEnabled() const { return depthTest_; }

    // The renderer walks the running scene with this visitor each frame; null draws nothing.
    void setDrawVisitor(NodeVisitor* visitor) { drawVisitor_ = visitor; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }

    // Work from any thread, run on the main thread at the start of the next frame.
    static void runOnMainThread(std::function<void()> work);

private:
    Director() = default;
    void applySceneChange();
    void dropFromStack(Scene* scene);

    GLView* view_ = nullptr;
    RefVector<Scene> sceneStack_;
    Scene* runningScene_ = nullptr;
    bool ended_ = false;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0.0f;
    bool inFrame_ = false;
    Projection projection_ = Projection::_3D;
    bool depthTest_ = true;
    NodeVisitor* drawVisitor_ = nullptr;
    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
};

}  // namespace engine
