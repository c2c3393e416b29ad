#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What the window reports. Touch points are frame pixels (origin top-left, y down), so the caller
// maps them to design points through its view.
struct WindowEvents {
    std::function<void(TouchPhase, float frameX, float frameY)> touch;
    // Escape and Backspace, pressed (true) and released (false).
    std::function<void(bool pressed)> backKey;
    // The left (-1) and right (+1) arrow keys, on each press and its repeats.
    std::function<void(int direction)> arrow;
    // The new frame size after the user resized the window.
    std::function<void(int width, int height)> resized;
    std::function<void()> hidden;
    std::function<void()> shown;
    std::function<void()> closed;
    // While text entry is on: typed text (UTF-8), Backspace and Return go here instead.
    std::function<void(const std::string& utf8)> text;
    std::function<void()> deleteBackward;
    std::function<void()> enter;
};

// The desktop window (SDL2): shows each frame scaled to fit, turns the mouse into one touch
// (press, drag, release) and reports keys and size changes.
class Window {
public:
    // True when a display server is named in the environment.
    static bool displayAvailable();
    // Null when no window can be opened (the caller then runs headless). The window starts at the
    // frame size, shrunk to fit the screen.
    static std::unique_ptr<Window> open(const std::string& title, int frameWidth, int frameHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setEvents(WindowEvents events) { events_ = std::move(events); }
    void pollEvents();
    // On while a text field or edit box has the keyboard.
    void setTextEntry(bool active);
    // Puts UTF-8 text on the desktop's clipboard.
    void setClipboardText(const std::string& utf8);
    // Shows a frame of 32-bit premultiplied pixels with the alpha in the top byte.
    void present(const uint8_t* pixels, int width, int height, int stride);

private:
    Window() = default;
    bool windowToFrame(int windowX, int windowY, float& frameX, float& frameY) const;
    void updatePlacement();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    // Window points per frame pixel when it opened; a resize keeps it, so the frame grows with it.
    float openScale_ = 1.0f;
    int placeX_ = 0, placeY_ = 0, placeWidth_ = 1, placeHeight_ = 1;
    bool pressed_ = false;
    bool textEntry_ = false;
    float lastX_ = 0, lastY_ = 0;
    WindowEvents events_;
};

}  // namespace engine
