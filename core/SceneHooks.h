#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class Scene;
}

// Lets the main menu refresh itself when the app comes back or the host reports a change.
class SceneReloadDelegate {
public:
    virtual ~SceneReloadDelegate() = default;
    virtual void sceneDidEnter() {}
};

// What the start-up needs of higher subsystems, registered by them when the program starts.
struct StartupHooks {
    // The launch scene (autoreleased), run at launch and after the host recreated its activity.
    std::function<engine::Scene*()> createLaunchScene;
    // Clips the live reading screen's two lists in landscape; empty while no reading screen exists.
    std::function<void(const engine::Rect& region)> clipReadingLists;
};
