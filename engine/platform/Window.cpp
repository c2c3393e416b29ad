#include "engine/platform/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

bool Window::displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<Window> Window::open(const std::string& title, int frameWidth, int frameHeight) {
    if (!displayAvailable()) {
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Window: no video (%s)", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->frameWidth_ = std::max(1, frameWidth);
    window->frameHeight_ = std::max(1, frameHeight);
    SDL_Rect usable{0, 0, window->frameWidth_, window->frameHeight_};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = SDL_Rect{0, 0, window->frameWidth_, window->frameHeight_};
    }
    // Leaves room for the window's title bar.
    const float fit = std::min({1.0f, static_cast<float>(usable.w) / window->frameWidth_,
                                static_cast<float>(usable.h - 48) / window->frameHeight_});
    window->openScale_ = fit > 0.05f ? fit : 1.0f;
    const int width = std::max(1, static_cast<int>(std::lround(window->frameWidth_ * window->openScale_)));
    const int height = std::max(1, static_cast<int>(std::lround(window->frameHeight_ * window->openScale_)));
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        log("Window: cannot open (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (window->renderer_ == nullptr) {
        log("Window: no renderer (%s)", SDL_GetError());
        SDL_DestroyWindow(window->window_);
        window->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->updatePlacement();
    return window;
}

Window::~Window() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Only a full quit lets SDL release what video set up (its session-bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

void Window::updatePlacement() {
    int outputWidth = 1, outputHeight = 1;
    SDL_GetWindowSize(window_, &outputWidth, &outputHeight);
    // The whole frame, as large as fits, centred with bars on the other axis.
    const float scale =
        std::min(static_cast<float>(outputWidth) / frameWidth_, static_cast<float>(outputHeight) / frameHeight_);
    placeWidth_ = std::max(1, static_cast<int>(std::lround(frameWidth_ * scale)));
    placeHeight_ = std::max(1, static_cast<int>(std::lround(frameHeight_ * scale)));
    placeX_ = (outputWidth - placeWidth_) / 2;
    placeY_ = (outputHeight - placeHeight_) / 2;
}

bool Window::windowToFrame(int windowX, int windowY, float& frameX, float& frameY) const {
    frameX = static_cast<float>(windowX - placeX_) * frameWidth_ / placeWidth_;
    frameY = static_cast<float>(windowY - placeY_) * frameHeight_ / placeHeight_;
    return frameX >= 0 && frameY >= 0 && frameX <= frameWidth_ && frameY <= frameHeight_;
}

void Window::setClipboardText(const std::string& utf8) {
    if (SDL_SetClipboardText(utf8.c_str()) != 0) log("Window: clipboard refused the text: %s", SDL_GetError());
}

void Window::setTextEntry(bool active) {
    if (active == textEntry_) return;
    textEntry_ = active;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        float x = 0, y = 0;
        switch (event.type) {
            case SDL_QUIT:
                if (events_.closed) events_.closed();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && windowToFrame(event.button.x, event.button.y, x, y)) {
                    pressed_ = true;
                    lastX_ = x;
                    lastY_ = y;
                    if (events_.touch) events_.touch(TouchPhase::Began, x, y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed_) {
                    windowToFrame(event.motion.x, event.motion.y, x, y);
                    lastX_ = x;
                    lastY_ = y;
                    if (events_.touch) events_.touch(TouchPhase::Moved, x, y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    windowToFrame(event.button.x, event.button.y, x, y);
                    if (events_.touch) events_.touch(TouchPhase::Ended, x, y);
                }
                break;
            case SDL_TEXTINPUT:
                if (textEntry_ && events_.text) events_.text(event.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keycode key = event.key.keysym.sym;
                if (textEntry_ && key == SDLK_BACKSPACE) {
                    if (event.type == SDL_KEYDOWN && events_.deleteBackward) events_.deleteBackward();
                    break;
                }
                if (textEntry_ && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
                    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && events_.enter) events_.enter();
                    break;
                }
                if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && event.key.repeat == 0 && events_.backKey) {
                    events_.backKey(event.type == SDL_KEYDOWN);
                }
                if ((key == SDLK_LEFT || key == SDLK_RIGHT) && event.type == SDL_KEYDOWN && events_.arrow) {
                    events_.arrow(key == SDLK_LEFT ? -1 : 1);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The frame grows with the window at the scale the window opened with.
                    frameWidth_ = std::max(1, static_cast<int>(std::lround(event.window.data1 / openScale_)));
                    frameHeight_ = std::max(1, static_cast<int>(std::lround(event.window.data2 / openScale_)));
                    updatePlacement();
                    if (events_.resized) events_.resized(frameWidth_, frameHeight_);
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    if (pressed_ && events_.touch) {
                        pressed_ = false;
                        events_.touch(TouchPhase::Cancelled, lastX_, lastY_);
                    }
                    if (events_.hidden) events_.hidden();
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    if (events_.shown) events_.shown();
                }
                break;
            default:
                break;
        }
    }
}

void Window::present(const uint8_t* pixels, int width, int height, int stride) {
    if (texture_ == nullptr || width != textureWidth_ || height != textureHeight_) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        // Cairo's ARGB32 is a native-endian 32-bit word, which SDL calls ARGB8888.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        textureWidth_ = width;
        textureHeight_ = height;
    }
    if (texture_ == nullptr) {
        return;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, stride);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int outputWidth = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, nullptr);
    int windowWidth = 1;
    SDL_GetWindowSize(window_, &windowWidth, nullptr);
    // High-density screens have more output pixels than window points.
    const float density = static_cast<float>(outputWidth) / std::max(1, windowWidth);
    const SDL_Rect target{static_cast<int>(placeX_ * density), static_cast<int>(placeY_ * density),
                          static_cast<int>(placeWidth_ * density), static_cast<int>(placeHeight_ * density)};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
