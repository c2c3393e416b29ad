#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

// Plays one animation of the layout's timeline on a fresh timeline run by `root` (stopping what ran
// there), then calls `done` at its last frame; without the timeline `done` runs at once.
void playTimelineOnce(engine::Node* root, const std::string& layout, const std::string& animation,
                      std::function<void()> done);
