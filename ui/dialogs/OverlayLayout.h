#pragma once

namespace engine {
class Node;
}

// Overlays whose one layout serves both orientations: the dim panel covers the window and the
// dialog panel sits in its middle, scaled down when the window is too small for it.
void fitOverlayToWindow(engine::Node* dimPanel, engine::Node* dialogPanel);
