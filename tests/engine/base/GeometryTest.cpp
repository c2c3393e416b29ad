#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using engine::AffineTransform;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST(GeometryTest, RectContainsPointEdgesIncluded) {
    const Rect rect(10, 20, 30, 40);
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},      {{40, 60}, true},      {{25, 40}, true},      {{9.99f, 40}, false},
        {{25, 60.01f}, false}, {{40.01f, 20}, false}, {{25, 19.99f}, false},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(rect.containsPoint(item.point), item.inside) << item.point.x << "," << item.point.y;
    }
}

TEST(GeometryTest, RectIntersectionAndUnion) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));  // corner touch
    EXPECT_TRUE(a.intersectsRect(Rect(-5, 2, 6, 1)));
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(Rect(0, -6, 5, 5)));
    EXPECT_EQ(a.unionWithRect(Rect(-5, 4, 2, 20)), Rect(-5, 0, 15, 24));
}

TEST(GeometryTest, ConcatAppliesLeftMapFirst) {
    const AffineTransform scale = AffineTransform::scaling(2, 3);
    const AffineTransform move = AffineTransform::translation(10, 20);
    // Scale, then move: (1,1) -> (2,3) -> (12,23).
    expectNear(scale.concat(move).apply(Vec2(1, 1)), Vec2(12, 23));
    // Move, then scale: (1,1) -> (11,21) -> (22,63).
    expectNear(move.concat(scale).apply(Vec2(1, 1)), Vec2(22, 63));
}

TEST(GeometryTest, RotationIsCounterClockwiseAndInverseUndoesAMap) {
    const AffineTransform quarter = AffineTransform::rotation(std::numbers::pi_v<float> / 2);
    expectNear(quarter.apply(Vec2(1, 0)), Vec2(0, 1));

    const AffineTransform map = AffineTransform::scaling(2, 0.5f)
                                    .concat(AffineTransform::rotation(0.7f))
                                    .concat(AffineTransform::translation(-3, 8));
    const Vec2 points[] = {{0, 0}, {5, -2}, {-7.5f, 13}};
    for (const Vec2& point : points) {
        expectNear(map.inverse().apply(map.apply(point)), point);
    }
}

TEST(GeometryTest, SingularMapInvertsToIdentityInsteadOfInfinity) {
    const AffineTransform flat = AffineTransform::scaling(0, 1);
    EXPECT_EQ(flat.inverse(), AffineTransform::IDENTITY);
}

TEST(GeometryTest, TransformedRectGivesAxisAlignedBounds) {
    // A 10 by 10 square turned by 45 degrees spans 10*sqrt(2) on both axes.
    const Rect bounds = AffineTransform::rotation(std::numbers::pi_v<float> / 4).apply(Rect(0, 0, 10, 10));
    EXPECT_NEAR(bounds.size.width, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(bounds.size.height, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(bounds.getMidX(), 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.getMinY(), 0.0f, 1e-4f);
}

TEST(GeometryTest, VectorArithmetic) {
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5.0f);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5.0f);
    EXPECT_EQ(Vec2(1, 2) + Vec2(3, 4) * 2, Vec2(7, 10));
    EXPECT_EQ(Size(4, 6) / 2, Size(2, 3));
}
