#pragma once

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

}  // namespace screen_layout
