#pragma once

#include "engine/scene/Node.h"

#include <cstddef>

namespace engine {

// Walks the tree as a renderer would and draws nothing, for logic tests that run frames; it only
// counts the nodes that would have drawn.
class NullRenderer : public NodeVisitor {
public:
    void drawNode(Node& /*node*/, const AffineTransform& /*nodeToWorld*/) override { ++drawnNodes_; }
    size_t drawnNodes() const { return drawnNodes_; }

private:
    size_t drawnNodes_ = 0;
};

}  // namespace engine
