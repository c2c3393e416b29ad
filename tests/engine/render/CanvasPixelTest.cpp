/*
 * Draws small node trees into off-screen canvases and reads single pixels back to check placement,
 * clipping, blending and tinting. Each test builds textures and nodes, hands the root to drawTree
 * and compares pixels with values worked out by hand, where y grows upwards from the lower edge.
 * Colours are compared through a tolerant helper, except where a pixel must be fully transparent
 * or two encoded pictures must match byte for byte. Sample points keep away from edges where
 * colours blend.
 */
#include "RenderFixtures.h"

#include "engine/render/Canvas.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace renderfixtures;

namespace {

class CanvasPixels : public RenderTest {
protected:
    // Everything inside the rectangle (GL pixels, y up) has the colour, the ring just outside is clear.
    static void expectFilled(const Canvas& canvas, int left, int bottom, int width, int height, const Color4B& color) {
        // A failed assertion leaves just this helper, at the first wrong pixel, and the calling
        // test goes on. The rectangle needs a margin of at least one pixel inside the canvas,
        // since the ring around it is read too.
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                ASSERT_TRUE(near(canvas.pixel(x, y), color)) << "inside at " << x << "," << y;
            }
        }
        // Runs from left - 1 to left + width, so the four corners of the ring are covered here and
        // the side columns below can skip them.
        for (int x = left - 1; x <= left + width; ++x) {
            EXPECT_TRUE(near(canvas.pixel(x, bottom - 1), kClear)) << "below at " << x;
            EXPECT_TRUE(near(canvas.pixel(x, bottom + height), kClear)) << "above at " << x;
        }
        for (int y = bottom; y < bottom + height; ++y) {
            EXPECT_TRUE(near(canvas.pixel(left - 1, y), kClear)) << "left at " << y;
            EXPECT_TRUE(near(canvas.pixel(left + width, y), kClear)) << "right at " << y;
        }
    }
};

// The inputs of one sprite placement, followed by the pixel rectangle it must cover.
struct PlacementCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY;
    // Expected covered pixels, GL convention.
    int left, bottom, width, height;
};

TEST_F(CanvasPixels, ASpriteLandsWhereItsPositionAnchorAndScalePutIt) {
    // The picture is 10 x 8. With the middle anchor at (50, 40) it starts at 50 - 5 = 45 and 40 -
    // 4 = 36. Scaled by 2 and 0.5 it measures 20 x 4 and starts at 50 - 10 = 40 and 40 - 2 = 38.
    const PlacementCase cases[] = {
        {"centred anchor", {50, 40}, Vec2::ANCHOR_MIDDLE, 1, 1, 45, 36, 10, 8},
        {"lower-left anchor", {50, 40}, Vec2::ANCHOR_BOTTOM_LEFT, 1, 1, 50, 40, 10, 8},
        {"top-right anchor", {50, 40}, Vec2::ANCHOR_TOP_RIGHT, 1, 1, 40, 32, 10, 8},
        {"scaled about the anchor", {50, 40}, Vec2::ANCHOR_MIDDLE, 2, 0.5f, 40, 38, 20, 4},
    };
    for (const PlacementCase& test : cases) {
        SCOPED_TRACE(test.name);
        Canvas canvas(100, 80);
        Sprite* sprite = Sprite::createWithTexture(solidTexture(10, 8, kWhite));
        sprite->setPosition(test.position);
        sprite->setAnchorPoint(test.anchor);
        sprite->setScale(test.scaleX, test.scaleY);
        // The texture is white, so the node colour alone decides the red that is expected.
        sprite->setColor(Color3B(255, 0, 0));
        canvas.drawTree(sprite);
        expectFilled(canvas, test.left, test.bottom, test.width, test.height, kRed);
    }
}

TEST_F(CanvasPixels, ARotatedScaledParentCarriesItsChildWhereTheMathsSays) {
    // A 4 x 2 picture, red on its left half and blue on its right.
    Sprite* child = Sprite::createWithTexture(makeTexture(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; }));
    child->setPosition(10, 0);
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setRotation(90);  // clockwise
    parent->setScale(2);
    parent->addChild(child);
    Canvas canvas(200, 200);
    canvas.drawTree(parent);
    // (10, 0) scaled to (20, 0) and turned clockwise is (0, -20): the child's centre is at (100, 80).
    // Turned clockwise the picture stands 8 high and 4 wide with sharp edges, its left (red) half on top.
    const Vec2 center = child->convertToWorldSpaceAR(Vec2::ZERO);
    EXPECT_TRUE(center.fuzzyEquals(Vec2(100, 80), 1e-3f));
    // The picture covers x 98 to 101 and y 76 to 83. The loops go one pixel further on each side,
    // so a shift by a single pixel is noticed.
    for (int y = 75; y <= 84; ++y) {
        for (int x = 97; x <= 102; ++x) {
            const bool inside = x >= 98 && x < 102 && y >= 76 && y < 84;
            if (y == 79 || y == 80) {
                continue;  // magnified, the two colours blend where they meet
            }
            const Color4B expected = !inside ? kClear : y >= 80 ? kRed : kBlue;
            EXPECT_TRUE(near(canvas.pixel(x, y), expected)) << x << "," << y;
        }
    }
}

TEST_F(CanvasPixels, AClipRectangleCutsTheSubtreeAndIsUndoneAfterIt) {
    Canvas canvas(100, 100);
    Node* root = Node::create();
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 20, 10));
    clip->setPosition(30, 30);
    Sprite* inside = Sprite::createWithTexture(solidTexture(60, 60, kWhite));
    inside->setColor(Color3B::RED);
    // Relative to the clip node at (30, 30), so the 60 x 60 picture spans 30 to 90 on both axes.
    // Just the 20 x 10 area of the clip may remain of it.
    inside->setPosition(30, 30);
    clip->addChild(inside);
    // Drawn after the clipped node: must not be cut.
    Sprite* after = Sprite::createWithTexture(solidTexture(10, 10, kWhite));
    after->setColor(Color3B::BLUE);
    after->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    after->setPosition(80, 80);
    root->addChild(clip);
    root->addChild(after);
    canvas.drawTree(root);
    expectFilled(canvas, 30, 30, 20, 10, kRed);
    EXPECT_TRUE(near(canvas.pixel(10, 10), kClear));
    // Without the clip the red picture would reach this point too. Blue here shows that the later
    // sprite was drawn and not cut.
    EXPECT_TRUE(near(canvas.pixel(85, 85), kBlue));

    // Nested clips cut to their intersection; a disabled clip cuts nothing.
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(-20, 5, 30, 20));
    clip->removeChild(inside, false);
    inner->addChild(inside);
    // Centres the picture on (30, 30), so it spans 0 to 60 and covers both the overlap and the
    // point (5, 5) sampled once clipping is off.
    inside->setPosition(0, 0);
    clip->addChild(inner);
    Canvas nested(100, 100);
    nested.drawTree(root);
    expectFilled(nested, 30, 35, 10, 5, kRed);
    clip->setClippingEnabled(false);
    inner->setClippingEnabled(false);
    Canvas open(100, 100);
    open.drawTree(root);
    EXPECT_TRUE(near(open.pixel(5, 5), kRed));
}

TEST_F(CanvasPixels, OpacityBlendsOverWhatIsBelowAndCascades) {
    Canvas canvas(40, 20);
    LayerColor* below = LayerColor::create(Color4B(0, 0, 255, 255), 40, 20);
    Sprite* own = Sprite::createWithTexture(solidTexture(10, 10, kWhite));
    own->setColor(Color3B::RED);
    own->setOpacity(128);
    own->setPosition(10, 10);
    Node* fading = Node::create();
    // Cascading is switched on explicitly, so that the parent's opacity reaches the child, which
    // has none of its own set.
    fading->setCascadeOpacityEnabled(true);
    fading->setOpacity(128);
    Sprite* inherited = Sprite::createWithTexture(solidTexture(10, 10, kWhite));
    inherited->setColor(Color3B::RED);
    inherited->setPosition(30, 10);
    fading->addChild(inherited);
    below->addChild(own);
    below->addChild(fading);
    canvas.drawTree(below);
    // 128 of 255 is about one half: red gives 128 and the blue below keeps 255 - 128 = 127. Own
    // and inherited opacity must lead to the same mix.
    const Color4B half(128, 0, 127, 255);
    EXPECT_TRUE(near(canvas.pixel(10, 10), half));
    EXPECT_TRUE(near(canvas.pixel(30, 10), half));
    EXPECT_TRUE(near(canvas.pixel(20, 10), kBlue));
}

TEST_F(CanvasPixels, ASingleColorPictureTakesTheNodeColorAndAMultiColorOneIsMultiplied) {
    // An antialiased white disc, like a glyph picture: alpha varies, the colour does not.
    Texture2D* glyph = makeTexture(16, 16, [](int x, int y) {
        // The disc is opaque up to a distance of 6 from its centre and fades to nothing at 7.
        const float distance = std::hypot(x - 7.5f, y - 7.5f);
        const float alpha = std::clamp(7.0f - distance, 0.0f, 1.0f);
        return Color4B(255, 255, 255, static_cast<uint8_t>(alpha * 255));
    });
    // The two textures must fall into different classes, or the colour checks below would not
    // exercise both ways of colouring.
    ASSERT_TRUE(glyph->isSingleColor());
    Texture2D* twoTone =
        makeTexture(2, 1, [](int x, int) { return x == 0 ? Color4B(255, 255, 0, 255) : Color4B(0, 255, 255, 255); });
    ASSERT_FALSE(twoTone->isSingleColor());

    Canvas canvas(40, 20);
    Node* root = Node::create();
    const Color3B tajweed(10, 200, 30);
    Sprite* letter = Sprite::createWithTexture(glyph);
    letter->setColor(tajweed);
    letter->setPosition(10, 10);
    Sprite* tinted = Sprite::createWithTexture(twoTone);
    tinted->setColor(Color3B(128, 255, 0));
    tinted->setScale(4);
    // Scaled to 8 x 4, the picture spans x 26 to 34, with yellow up to 30 and cyan after it. The
    // samples at 27 and 33 stay clear of the blended seam.
    tinted->setPosition(30, 10);
    root->addChild(letter);
    root->addChild(tinted);
    canvas.drawTree(root);

    int inked = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Color4B pixel = canvas.pixel(x, y);
            if (pixel.a > 64) {
                ++inked;
                // Alpha is set to 255 on both sides, so just the colour is compared: the rim must
                // carry the full node colour and not a darkened one.
                EXPECT_TRUE(near(Color4B(pixel.r, pixel.g, pixel.b, 255), Color4B(tajweed, 255), 3)) << x << "," << y;
            }
        }
    }
    // Guards against a pass without any pixel compared; a disc of this size covers well over 100.
    EXPECT_GT(inked, 100);
    EXPECT_TRUE(near(canvas.pixel(10, 10), Color4B(tajweed, 255)));
    // Yellow times (128, 255, 0) and cyan times the same.
    EXPECT_TRUE(near(canvas.pixel(27, 10), Color4B(128, 255, 0, 255)));
    EXPECT_TRUE(near(canvas.pixel(33, 10), Color4B(0, 255, 0, 255)));
}

TEST_F(CanvasPixels, TheSameTreeGivesTheSameBytes) {
    // Canvas, texture and sprite are built anew in each call. The fractional position, the
    // rotation and the uneven scale bring filtering and rounding into the result, where
    // differences between runs would show.
    const auto draw = [] {
        Canvas canvas(64, 64);
        canvas.clear(Color4B(20, 30, 40, 255));
        Sprite* sprite =
            Sprite::createWithTexture(makeTexture(8, 8, [](int x, int y) { return Color4B(x * 30, y * 30, 90, 200); }));
        sprite->setPosition(31.3f, 27.9f);
        sprite->setRotation(33);
        sprite->setScale(3.1f);
        canvas.drawTree(sprite);
        return canvas.encodePng();
    };
    const std::vector<uint8_t> first = draw();
    // Two failed encodings would both be empty and compare equal, so the first result is checked
    // beforehand.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, draw());
}

TEST_F(CanvasPixels, HiddenNodesAndEmptySpritesDrawNothing) {
    Canvas canvas(20, 20);
    Node* root = Node::create();
    // Large enough to fill the canvas, so if visibility were ignored the very first pixel would
    // reveal it.
    Sprite* hidden = Sprite::createWithTexture(solidTexture(20, 20, kRed));
    hidden->setPosition(10, 10);
    hidden->setVisible(false);
    // Has a size but no texture: the content size alone must not produce pixels.
    Sprite* empty = Sprite::create();
    empty->setPosition(10, 10);
    empty->setContentSize(Size(20, 20));
    root->addChild(hidden);
    root->addChild(empty);
    canvas.drawTree(root);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(canvas.pixel(x, y).a, 0) << x << "," << y;
        }
    }
}

}  // namespace
