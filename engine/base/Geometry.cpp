#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::hypot(x, y); }

float Vec2::distance(const Vec2& other) const { return (*this - other).length(); }

bool Vec2::fuzzyEquals(const Vec2& other, float tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

Rect Rect::unionWithRect(const Rect& other) const {
    const float minX = std::min(getMinX(), other.getMinX());
    const float minY = std::min(getMinY(), other.getMinY());
    const float maxX = std::max(getMaxX(), other.getMaxX());
    const float maxY = std::max(getMaxY(), other.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::rotation(float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                             apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& then) const {
    return {a * then.a + b * then.c,
            a * then.b + b * then.d,
            c * then.a + d * then.c,
            c * then.b + d * then.d,
            tx * then.a + ty * then.c + then.tx,
            tx * then.b + ty * then.d + then.ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = determinant();
    if (det == 0.0f || !std::isfinite(det)) {
        return IDENTITY;
    }
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
