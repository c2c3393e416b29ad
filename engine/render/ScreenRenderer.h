#pragma once

#include "engine/render/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Draws the director's frames: installed as its drawing visitor, it clears a surface of the view's
// frame size when the running scene's walk starts, maps design points through the view's policy,
// and when the walk ends hands the frame to the presenter (the window) and performs pending screen
// captures.
class ScreenRenderer : public Canvas {
public:
    ScreenRenderer();
    ~ScreenRenderer() override;

    // Becomes the director's drawing and the target of captureScreen.
    void attach();
    void detach();
    static ScreenRenderer* active();

    void setClearColor(const Color4B& color) { clearColor_ = color; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    void setPresenter(std::function<void(const Canvas&)> presenter) { presenter_ = std::move(presenter); }
    // A node drawn over every frame after the running scene, in design points (retained; null for none).
    void setOverlay(Node* overlay);

    // After the next frame is drawn, saves it as PNG and posts the callback (success, full path) to
    // the main thread. A name the writable folder refuses reports failure at once.
    void captureNextFrame(std::function<void(bool, const std::string&)> callback, const std::string& fileName);

    void beforeChildren(Node& node, const AffineTransform& nodeToWorld) override;
    void afterChildren(Node& node) override;

private:
    void beginFrame();
    void endFrame();

    struct Capture {
        std::function<void(bool, const std::string&)> callback;
        std::string path;
    };
    Color4B clearColor_ = Color4B::BLACK;
    uint64_t framesDrawn_ = 0;
    int depth_ = 0;
    std::function<void(const Canvas&)> presenter_;
    Node* overlay_ = nullptr;
    bool overlayPass_ = false;
    std::vector<Capture> captures_;
};

// Saves the next drawn frame to a file under the writable folder, then calls back on the main
// thread with (success, full path). Without a screen renderer it fails at once.
void captureScreen(std::function<void(bool, const std::string&)> afterCaptured, const std::string& fileName);

}  // namespace engine
