#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class NodeTransformTest : public testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }

    static Node* makeNode(Vec2 position, Size size, Vec2 anchor, float rotation, float scaleX, float scaleY) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setContentSize(size);
        node->setAnchorPoint(anchor);
        node->setRotation(rotation);
        node->setScale(scaleX, scaleY);
        return node;
    }
};

void expectPoint(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectRect(const Rect& actual, const Rect& expected) {
    expectPoint(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

}  // namespace

TEST_F(NodeTransformTest, BoundingBoxFollowsAnchorScaleAndClockwiseRotation) {
    struct Case {
        Vec2 anchor;
        float rotation;
        float scaleX;
        float scaleY;
        Rect expected;
    };
    // A 100 by 50 node at (200, 300).
    const Case cases[] = {
        {{0.5f, 0.5f}, 0, 1, 1, {150, 275, 100, 50}},
        {{0, 0}, 0, 1, 1, {200, 300, 100, 50}},
        {{1, 1}, 0, 1, 1, {100, 250, 100, 50}},
        {{0.5f, 0.5f}, 90, 1, 1, {175, 250, 50, 100}},
        {{0.5f, 0.5f}, 0, 2, 1, {100, 275, 200, 50}},
        {{0, 0}, 90, 1, 1, {200, 200, 50, 100}},  // clockwise: the width now hangs below the position
        {{0, 0}, -90, 1, 1, {150, 300, 50, 100}},
        {{0, 0}, 180, 1, 0.5f, {100, 275, 100, 25}},
    };
    for (const Case& item : cases) {
        Node* node = makeNode({200, 300}, {100, 50}, item.anchor, item.rotation, item.scaleX, item.scaleY);
        SCOPED_TRACE(testing::Message() << "anchor " << item.anchor.x << "," << item.anchor.y << " rotation "
                                        << item.rotation << " scale " << item.scaleX << "," << item.scaleY);
        expectRect(node->getBoundingBox(), item.expected);
    }
}

TEST_F(NodeTransformTest, PointsConvertThroughRotatedAndScaledParents) {
    // Parent: lower-left anchor at (100, 100), turned 90 degrees clockwise and doubled.
    Node* parent = makeNode({100, 100}, {50, 50}, {0, 0}, 90, 2, 2);
    // Child: centred on (10, 0) of the parent, 20 by 10, its own x scale 0.5.
    Node* child = makeNode({10, 0}, {20, 10}, {0.5f, 0.5f}, 0, 0.5f, 1);
    parent->addChild(child);

    // The child's anchor: parent (10, 0) -> doubled (20, 0) -> clockwise quarter turn (0, -20) -> +(100, 100).
    expectPoint(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(100, 80));
    // Its lower-left corner is 5 (half of 20, times 0.5) left and 5 below the anchor in parent units,
    // so doubled and turned: left becomes up, below becomes left.
    expectPoint(child->convertToWorldSpace(Vec2::ZERO), Vec2(90, 90));
    expectPoint(child->convertToNodeSpace(Vec2(100, 80)), Vec2(10, 5));
    expectPoint(child->convertToNodeSpaceAR(Vec2(100, 80)), Vec2::ZERO);

    const Vec2 worldPoints[] = {{0, 0}, {123.5f, -42}, {100, 80}, {-7, 300}};
    for (const Vec2& point : worldPoints) {
        expectPoint(child->convertToWorldSpace(child->convertToNodeSpace(point)), point);
        expectPoint(parent->convertToWorldSpace(parent->convertToNodeSpace(point)), point);
    }
}

TEST_F(NodeTransformTest, GrandparentTransformsCompose) {
    Node* grandparent = makeNode({50, 0}, {0, 0}, {0, 0}, 0, 3, 3);
    Node* parent = makeNode({10, 10}, {0, 0}, {0, 0}, 180, 1, 1);
    Node* child = makeNode({1, 2}, {0, 0}, {0, 0}, 0, 1, 1);
    grandparent->addChild(parent);
    parent->addChild(child);
    // child origin in parent: (1, 2) -> half turn (-1, -2) -> +(10, 10) = (9, 8) -> tripled (27, 24) -> +(50, 0).
    expectPoint(child->convertToWorldSpace(Vec2::ZERO), Vec2(77, 24));
    expectPoint(child->convertToNodeSpace(Vec2(77, 24)), Vec2::ZERO);
}

TEST_F(NodeTransformTest, ZeroScaleDoesNotProduceNonFinitePoints) {
    Node* node = makeNode({10, 10}, {10, 10}, {0, 0}, 0, 0, 1);
    const Vec2 converted = node->convertToNodeSpace(Vec2(5, 5));
    EXPECT_TRUE(std::isfinite(converted.x) && std::isfinite(converted.y));
}
