#include "engine/render/ClippingRectangleNode.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect::ZERO); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* node = new ClippingRectangleNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setClippingRegion(clippingRegion);
    return autoreleased(node);
}

}  // namespace engine
