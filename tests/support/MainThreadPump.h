#pragma once

#include "engine/base/MainThreadQueue.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool& pumpingFlag() {
    static bool pumping = false;
    return pumping;
}

// True while pumpUntil is draining: callbacks check with it that they run inside a frame.
inline bool isPumping() { return pumpingFlag(); }

// Stands in for the frame loop: drains the main-thread queue until `done` holds or `timeout` has
// passed, pausing 2 ms between frames for the worker threads. True when `done` held.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        pumpingFlag() = true;
        engine::MainThreadQueue::instance().drain();
        pumpingFlag() = false;
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Runs frames for a while and reports nothing: for checking that something does not happen.
inline void pumpFor(std::chrono::milliseconds duration) {
    pumpUntil([] { return false; }, duration);
}

}  // namespace testsupport
