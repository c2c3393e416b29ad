#pragma once

#include "core/EnumSceneName.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class ActionTimeline;
class Layer;
class Node;
}  // namespace engine
class ZRK_ListView;

// What the devotional screens share: their layout with its timeline, the tall-screen fit and the
// way out.
namespace devotional {

// The list's clip before any tall-screen fit.
inline constexpr engine::Rect kListClip{0, 0, 614, 930};

// Loads `layout` into `layer` and runs its timeline on it, retained in `timeline`; the last frame of
// every animation pauses the timeline and calls `onLastFrame`. Null when the file is missing.
engine::Node* loadScreenLayout(engine::Layer* layer, const std::string& layout, engine::ActionTimeline*& timeline,
                               std::function<void()> onLastFrame);

// The clip of a list that reaches from the header down to the banner: on a screen of adjusted
// height `height` with a banner `bannerHeight` high.
engine::Rect tallListClip(float height, float bannerHeight);

// On a tall screen only: the layout hangs from the top edge and the list grows down to the banner.
// With `bannerScene` the banner shows when that screen's switch is on (its height from
// "BANER_HEIGHT"); without one the banner is hidden.
void fitTallScreen(engine::Node* root, ZRK_ListView* list, std::optional<EnumSceneName> bannerScene);

// A new scene holding a new screen of the given kind (nothing in it when the screen's set-up fails).
template <typename Screen>
engine::Scene* sceneWith() {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Screen::create()) {
        scene->addChild(layer);
    }
    return scene;
}

// Leaves the running screen: a new main menu when it was opened from outside the menu (the flag is
// cleared), otherwise back to the screen below.
void leaveScreen();

}  // namespace devotional
