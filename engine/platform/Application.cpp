#include "engine/platform/Application.h"

#include "engine/base/Log.h"

#include <atomic>
#include <mutex>

namespace engine {

namespace {

std::atomic<Application*> liveApplication{nullptr};

std::mutex& attributesMutex() {
    static std::mutex mutex;
    return mutex;
}

GlContextAttributes& recordedAttributes() {
    static GlContextAttributes attributes;
    return attributes;
}

}  // namespace

Application::Application() {
    Application* expected = nullptr;
    if (!liveApplication.compare_exchange_strong(expected, this)) {
        // A second delegate would split the life-cycle calls; the first one stays the instance.
        log("Application: a delegate already exists; the new one is not the instance");
    }
}

Application::~Application() {
    Application* self = this;
    liveApplication.compare_exchange_strong(self, nullptr);
}

Application* Application::getInstance() { return liveApplication.load(); }

void Application::setGlContextAttributes(const GlContextAttributes& attributes) {
    std::lock_guard lock(attributesMutex());
    recordedAttributes() = attributes;
}

GlContextAttributes Application::glContextAttributes() {
    std::lock_guard lock(attributesMutex());
    return recordedAttributes();
}

bool Application::launch() {
    if (state_ != State::Created) {
        log("Application: launch called twice; ignored");
        return state_ == State::Running || state_ == State::Background;
    }
    setGlContextAttributes(GlContextAttributes{});
    setUpGlContext();
    if (!onLaunch()) {
        return false;
    }
    state_ = State::Running;
    return true;
}

void Application::enterBackground() {
    if (state_ != State::Running) {
        return;
    }
    state_ = State::Background;
    onEnterBackground();
}

void Application::enterForeground() {
    if (state_ != State::Background) {
        return;
    }
    state_ = State::Running;
    onEnterForeground();
}

void Application::changeScreenSize(int width, int height) {
    if (state_ == State::Created) {
        return;
    }
    onScreenSizeChanged(width, height);
}

}  // namespace engine
