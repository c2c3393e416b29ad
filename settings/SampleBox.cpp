/*
 * Measures what a node's descendants cover, whatever the node's own content size, and uses that
 * extent to centre the node in its parent box.
 */
#include "settings/SampleBox.h"

#include "engine/scene/Node.h"

namespace {

// The union of `node`'s descendants' boxes, in the space given by `toTarget` (node's space to it).
void addDescendants(const engine::Node& node, const engine::AffineTransform& toTarget, engine::Rect& bounds,
                    bool& any) {
    for (const engine::Node* child : node.getChildren()) {
        const engine::AffineTransform childToTarget = child->getNodeToParentTransform().concat(toTarget);
        const engine::Rect box = childToTarget.apply(engine::Rect(engine::Vec2::ZERO, child->getContentSize()));
        // The first box replaces the default bounds; a union with them could stretch the result to
        // the origin. Boxes of 10 to 30 and 35 to 45 across give 10 to 45.
        bounds = any ? bounds.unionWithRect(box) : box;
        any = true;
        addDescendants(*child, childToTarget, bounds, any);
    }
}

}  // namespace

engine::Rect descendantBounds(const engine::Node& node) {
    engine::Rect bounds;
    bool any = false;
    addDescendants(node, engine::AffineTransform::IDENTITY, bounds, any);
    return bounds;
}

void centreInBox(engine::Node& content, const engine::Node& box) {
    // Brings the extent into box's space, which holds only while content is its direct child. In a
    // box 100 wide, an extent from 10 to 50 has its middle at 30, so content moves by 20.
    const engine::Rect drawn = content.getNodeToParentTransform().apply(descendantBounds(content));
    const engine::Size area = box.getContentSize();
    const engine::Vec2 shift(area.width / 2 - drawn.getMidX(), area.height / 2 - drawn.getMidY());
    content.setPosition(content.getPosition() + shift);
}
