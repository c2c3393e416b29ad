#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/ScreenRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sarvoni {

// A touch the command line scripts: pressed at the start of one frame, released at the next, at a
// point in design coordinates (y up).
struct ScriptedTap {
    engine::Vec2 point;
    uint64_t frame = 0;
};

// A finger pressed at `from` at one frame, moved to `to` over the next frames and lifted: a fling.
struct ScriptedDrag {
    engine::Vec2 from;
    engine::Vec2 to;
    uint64_t frame = 0;
    static constexpr uint64_t kMoveFrames = 3;
};

// Text typed into the focused field at a frame.
struct ScriptedText {
    std::string text;
    uint64_t frame = 0;
};

struct DesktopOptions {
    bool headless = false;
    // Unset: a window runs until it is closed; headless runs kDefaultHeadlessFrames.
    std::optional<uint64_t> frames;
    std::string screenshot;
    int width = 614;
    int height = 1024;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedDrag> drags;
    // Frames at which the back key is pressed (released the next frame).
    std::vector<uint64_t> backKeys;
    std::vector<ScriptedText> texts;
    // A navigation code the main menu opens once it has entered.
    std::optional<int> openCode;
    // The compass heading in degrees the desktop host reports once the compass is on.
    double heading = 0;
    std::string dataDir;
    bool help = false;

    static constexpr uint64_t kDefaultHeadlessFrames = 120;
};

// Reads the options after the program name; nullopt with a message for anything it does not know.
std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& arguments, std::string& error);
std::string desktopUsage(const std::string& program);

// The desktop frame loop: makes the view, opens the window (or runs headless when there is no
// display), launches the delegate and runs frames of one animation interval each until the frame
// count is reached, the window closes or the director ends.
class DesktopRunner {
public:
    explicit DesktopRunner(DesktopOptions options);
    ~DesktopRunner();

    // Touches (design points) and the back key from the window and the scripted taps go to the
    // director's event dispatcher as touch 0 and the back key; a handler set here takes them instead.
    void setTouchHandler(std::function<void(engine::TouchPhase, const engine::Vec2&)> handler) {
        touchHandler_ = std::move(handler);
    }
    void setBackKeyHandler(std::function<void(bool pressed)> handler) { backKeyHandler_ = std::move(handler); }
    // The window's arrow keys (-1 left, +1 right).
    void setArrowHandler(std::function<void(int direction)> handler) { arrowHandler_ = std::move(handler); }
    // Runs after every frame with the number of frames run so far.
    void setFrameHook(std::function<void(uint64_t frame)> hook) { frameHook_ = std::move(hook); }

    // Turns the frame to the orientation the app asked for (long side across in landscape); the
    // delegate hears the new size, and the screenshot has it.
    void setOrientation(bool landscape);

    // 0 after a normal run; 1 when the delegate refused to launch; 2 when the screenshot could not
    // be written.
    int run(engine::Application& application);

    engine::ScreenRenderer& renderer() { return renderer_; }
    bool hasWindow() const { return window_ != nullptr; }
    // The desktop's clipboard gets the text when there is a window; headless runs keep none.
    void setClipboardText(const std::string& utf8);
    uint64_t framesRun() const { return framesRun_; }

private:
    void pollEvents();
    void deliverTouch(engine::TouchPhase phase, const engine::Vec2& point);
    void deliverBackKey(bool pressed);

    DesktopOptions options_;
    engine::ScreenRenderer renderer_;
    std::unique_ptr<engine::Window> window_;
    engine::Application* application_ = nullptr;
    std::function<void(engine::TouchPhase, const engine::Vec2&)> touchHandler_;
    std::function<void(bool pressed)> backKeyHandler_;
    std::function<void(int direction)> arrowHandler_;
    std::function<void(uint64_t frame)> frameHook_;
    std::unique_ptr<engine::TouchInput> touchInput_;
    uint64_t framesRun_ = 0;
    bool closed_ = false;
};

// Parses the command line and runs; prints the usage for --help or a bad option.
int runDesktop(int argc, char** argv, engine::Application& application);

}  // namespace sarvoni
