// Nine-slice pictures at positions, sizes and screen scales that put the joins of their pieces
// inside device pixels: the pieces still meet without a pale seam.
#include "RenderFixtures.h"

#include "engine/render/Canvas.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace renderfixtures;

namespace {

class NineSlicePixels : public RenderTest {};

TEST_F(NineSlicePixels, PiecesMeetWithoutASeamAtAnyScale) {
    struct Case {
        const char* name;
        float deviceScale;  // device pixels per design point
        Vec2 position;
        Size size;
    };
    const Case cases[] = {
        {"half-pixel position at scale 1", 1.0f, {10.5f, 12.5f}, {61, 43}},
        {"a phone's scale", 1.7578f, {20.3f, 16.7f}, {75.4f, 51.3f}},
        {"a scale below one", 0.7f, {30.25f, 22.6f}, {90.5f, 70.3f}},
        {"caps squeezed by a small box", 2.25f, {7.4f, 9.9f}, {17.3f, 13.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(240, 180);
        canvas.setWorldToDevice(AffineTransform::scaling(c.deviceScale, c.deviceScale).concat(Canvas::flipped(180)));
        SpriteFrame* frame = SpriteFrame::createWithTexture(solidTexture(30, 30, kWhite), Rect(0, 0, 30, 30));
        Scale9Sprite* box = Scale9Sprite::createWithSpriteFrame(frame, Rect(10, 10, 10, 10));
        box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        box->setContentSize(c.size);
        box->setPosition(c.position);
        canvas.drawTree(box);
        // Every pixel wholly inside the box is fully covered.
        const int left = static_cast<int>(std::ceil(c.position.x * c.deviceScale)) + 1;
        const int bottom = static_cast<int>(std::ceil(c.position.y * c.deviceScale)) + 1;
        const int right = static_cast<int>(std::floor((c.position.x + c.size.width) * c.deviceScale)) - 1;
        const int top = static_cast<int>(std::floor((c.position.y + c.size.height) * c.deviceScale)) - 1;
        int pale = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (canvas.pixel(x, y).a < 250 && ++pale <= 3) ADD_FAILURE() << "pale pixel at " << x << "," << y;
        EXPECT_EQ(pale, 0);
    }
}

}  // namespace
