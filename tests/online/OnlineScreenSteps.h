#pragma once

#include "support/MainThreadPump.h"
#include "ui/dialogs/Toast.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/render/Label.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The steps the online screens' tests take on a running director.
namespace online_steps {

// Frames of 16 ms on the manual clock.
inline void frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Clock::advanceMillis(16);
        engine::Director::getInstance()->tick(1.0f / 60.0f);
    }
}

// Runs frames (the loopback replies arrive between them) until `done` or 30 s of wall time.
inline bool framesUntil(const std::function<bool()>& done) {
    return testsupport::pumpUntil(
        [&] {
            frames(1);
            return done();
        },
        std::chrono::seconds(30));
}

// Texts of the toasts over a screen.
inline std::vector<std::string> toasts(engine::Node* screen) {
    std::vector<std::string> texts;
    for (engine::Node* child : screen->getChildren()) {
        if (auto* toast = dynamic_cast<Toast*>(child); toast != nullptr && toast->label != nullptr) {
            texts.push_back(toast->label->getString());
        }
    }
    return texts;
}

}  // namespace online_steps
