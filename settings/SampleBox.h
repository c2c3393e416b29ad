#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Size samples grow with their setting; each sits in a box of its own on the settings screen.

// The extent of everything drawn under `node`, in node's own space: the union of the bounding
// boxes of its descendants (node's own content box not counted). Empty for a node without children.
engine::Rect descendantBounds(const engine::Node& node);

// Moves `content` (a child of `box`) so that the extent of what it draws is centred in box's
// content area.
void centreInBox(engine::Node& content, const engine::Node& box);
