#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace engine {
class ActionTimeline;
class Layer;
class Node;
}  // namespace engine

// What the full-screen layers share: their layout with its timeline, and the way out.
namespace screen_layout {

// Loads `layout` into `layer` and runs its timeline on it, retained in `timeline`; the last frame of
// every animation pauses the timeline and calls `onLastFrame`. Null when the file is missing.
engine::Node* loadScreenLayout(engine::Layer* layer, const std::string& layout, engine::ActionTimeline*& timeline,
                               std::function<void()> onLastFrame);

// Leaves the running screen: a new main menu when it was opened from outside the menu (the flag is
// cleared), otherwise back to the screen below.
void leaveScreen();

// On a tall screen only: the layout hangs from the top edge, the banner is hidden and `list` (when
// there is one) grows down by what the screen has over the design height, from `listHeight`,
// keeping `bottomInset` (a notch's bar at the bottom) free.
void fitTallScreen(engine::Node* root, engine::Node* list, float listHeight, float bottomInset = 0);

// On a tall screen only, for a layout `fitTallScreen` hung from the top edge: `cover` (a dimming
// panel of the design's size) grows down to the screen's bottom edge, so it dims and takes every
// touch there too; what it holds moves to the middle of the screen.
void coverTallScreen(engine::Node* cover);

// A new scene holding a new screen of the given kind (nothing in it when the screen's set-up fails).
template <typename Screen>
engine::Scene* sceneWith() {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Screen::create()) {
        scene->addChild(layer);
    }
    return scene;
}

}  // namespace screen_layout
