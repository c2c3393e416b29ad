#include "engine/director/Director.h"

#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDefaults.h"

#include <cmath>

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released late in process exit may still reach the scheduler.
    static Director* director = new Director();
    return director;
}

void Director::reset() {
    const bool wasAnimating = animating_;
    animating_ = true;
    end();
    applySceneChange();
    animating_ = wasAnimating;
    actionManager_.removeAllActions();
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setEnabled(true);
    Device::setAccelerometerEnabled(false);
    scheduler_.unscheduleAll();
    scheduler_.update(0.0f);  // drops the marked entries
    MainThreadQueue::instance().discard();
    safeRelease(view_);
    setDefaultLayerSize(Size::ZERO);
    ended_ = false;
    animationInterval_ = 1.0 / 60.0;
    animating_ = true;
    totalFrames_ = 0;
    deltaTime_ = 0.0f;
    projection_ = Projection::_3D;
    depthTest_ = true;
    drawVisitor_ = nullptr;
    AutoreleasePool::instance().drain();
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) {
        return;
    }
    if (view != nullptr) {
        view->retain();
    }
    safeRelease(view_);
    view_ = view;
    setDefaultLayerSize(getWinSize());
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size::ZERO; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::runWithScene: no scene");
        return;
    }
    if (!sceneStack_.empty() || runningScene_ != nullptr) {
        log("Director::runWithScene: a scene already runs; use replaceScene");
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::pushScene: no scene");
        return;
    }
    ended_ = false;
    sceneStack_.pushBack(scene);
}

void Director::popScene() {
    if (sceneStack_.empty()) {
        return;
    }
    Scene* top = sceneStack_.back();
    top->retain();
    sceneStack_.erase(sceneStack_.size() - 1);
    dropFromStack(top);
    top->release();
}

void Director::popToRootScene() {
    while (sceneStack_.size() > 1) {
        popScene();
    }
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::replaceScene: no scene");
        return;
    }
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    Scene* top = sceneStack_.back();
    if (top == scene) {
        return;
    }
    top->retain();
    sceneStack_.erase(sceneStack_.size() - 1);
    sceneStack_.pushBack(scene);
    dropFromStack(top);
    top->release();
}

void Director::end() {
    while (!sceneStack_.empty()) {
        popScene();
    }
}

void Director::dropFromStack(Scene* scene) {
    // A covered scene that leaves the stack never runs again; the running one is cleaned up when it
    // leaves in the next tick, after its exit.
    if (scene != runningScene_ && !sceneStack_.contains(scene)) {
        scene->cleanup();
    }
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) {
        animationInterval_ = seconds;
    }
}

void Director::applySceneChange() {
    Scene* next = sceneStack_.empty() ? nullptr : sceneStack_.back();
    if (next == runningScene_) {
        return;
    }
    Scene* leaving = runningScene_;
    runningScene_ = nullptr;
    if (leaving != nullptr) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        if (!sceneStack_.contains(leaving)) {
            leaving->cleanup();
        }
    }
    if (next != nullptr) {
        next->retain();
        runningScene_ = next;
        next->onEnter();
        next->onEnterTransitionDidFinish();
    } else if (leaving != nullptr) {
        ended_ = true;
    }
    safeRelease(leaving);
}

void Director::tick(float dt) {
    if (!animating_ || inFrame_) {
        return;
    }
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        dt = 0.0f;
    }
    inFrame_ = true;
    deltaTime_ = dt;
    MainThreadQueue::instance().drain();
    if (view_ != nullptr) {
        view_->pollEvents();
    }
    scheduler_.update(dt);
    actionManager_.update(dt);
    applySceneChange();
    if (drawVisitor_ != nullptr && runningScene_ != nullptr) {
        runningScene_->visit(*drawVisitor_, AffineTransform::IDENTITY);
    }
    ++totalFrames_;
    inFrame_ = false;
    AutoreleasePool::instance().drain();
}

void Director::runOnMainThread(std::function<void()> work) { MainThreadQueue::instance().post(std::move(work)); }

}  // namespace engine
