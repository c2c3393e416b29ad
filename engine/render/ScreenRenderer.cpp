#include "engine/render/ScreenRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/PicturePath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

ScreenRenderer* activeRenderer = nullptr;

void reportLater(const std::function<void(bool, const std::string&)>& callback, bool success, const std::string& path) {
    if (callback) {
        MainThreadQueue::instance().post([callback, success, path] { callback(success, path); });
    }
}

}  // namespace

ScreenRenderer::ScreenRenderer() : Canvas(1, 1) {}

ScreenRenderer::~ScreenRenderer() {
    detach();
    setOverlay(nullptr);
}

void ScreenRenderer::attach() {
    activeRenderer = this;
    Director::getInstance()->setDrawVisitor(this);
}

void ScreenRenderer::detach() {
    if (activeRenderer == this) {
        activeRenderer = nullptr;
        Director::getInstance()->setDrawVisitor(nullptr);
    }
}

ScreenRenderer* ScreenRenderer::active() { return activeRenderer; }

void ScreenRenderer::captureNextFrame(std::function<void(bool, const std::string&)> callback,
                                      const std::string& fileName) {
    const std::optional<std::string> path = picturePathInWritableFolder(fileName);
    if (!path) {
        logText("captureScreen: cannot save to \"" + fileName + "\"");
        reportLater(callback, false, fileName);
        return;
    }
    captures_.push_back({std::move(callback), *path});
}

void ScreenRenderer::setOverlay(Node* overlay) {
    if (overlay != nullptr) {
        overlay->retain();
    }
    if (overlay_ != nullptr) {
        overlay_->release();
    }
    overlay_ = overlay;
}

void ScreenRenderer::beforeChildren(Node& node, const AffineTransform& nodeToWorld) {
    if (!overlayPass_ && depth_++ == 0) {
        beginFrame();
    }
    Canvas::beforeChildren(node, nodeToWorld);
}

void ScreenRenderer::afterChildren(Node& node) {
    Canvas::afterChildren(node);
    if (!overlayPass_ && --depth_ == 0) {
        endFrame();
    }
}

void ScreenRenderer::beginFrame() {
    const GLView* view = Director::getInstance()->getOpenGLView();
    AffineTransform designToFrame = flipped(static_cast<float>(height()));
    if (view != nullptr) {
        const Size frame = view->getFrameSize();
        const int frameWidth = std::max(1, static_cast<int>(std::lround(frame.width)));
        const int frameHeight = std::max(1, static_cast<int>(std::lround(frame.height)));
        if (frameWidth != width() || frameHeight != height()) {
            resize(frameWidth, frameHeight);
        }
        // Design points to frame pixels through the view's policy, then y down.
        const Rect& viewPort = view->getViewPortRect();
        designToFrame = AffineTransform{view->getScaleX(),
                                        0,
                                        0,
                                        -view->getScaleY(),
                                        viewPort.origin.x,
                                        static_cast<float>(height()) - viewPort.origin.y};
    }
    setWorldToDevice(designToFrame);
    clearUnderFirstFill(clearColor_);
    if (view != nullptr) {
        // As a GL viewport does: the bands beside a letterboxed design area stay clear.
        limitDrawingTo(Rect(Vec2::ZERO, view->getDesignResolutionSize()));
    }
}

void ScreenRenderer::endFrame() {
    if (overlay_ != nullptr) {
        overlayPass_ = true;
        drawTree(overlay_);
        overlayPass_ = false;
    }
    finishClear();
    ++framesDrawn_;
    cairo_surface_flush(surface());
    for (Capture& capture : captures_) {
        const bool saved = savePng(capture.path);
        if (!saved) {
            logText("captureScreen: writing \"" + capture.path + "\" failed");
        }
        reportLater(capture.callback, saved, capture.path);
    }
    captures_.clear();
    if (presenter_) {
        presenter_(*this);
    }
}

void captureScreen(std::function<void(bool, const std::string&)> afterCaptured, const std::string& fileName) {
    if (ScreenRenderer* renderer = ScreenRenderer::active()) {
        renderer->captureNextFrame(std::move(afterCaptured), fileName);
        return;
    }
    log("captureScreen: no screen renderer");
    reportLater(afterCaptured, false, fileName);
}

}  // namespace engine
