#include "ReadingFixture.h"
#include "reading/ArabicAyatNode.h"

#include "engine/render/Canvas.h"

#include <gtest/gtest.h>

namespace {

using JustifiedLinePixelTest = ReadingFixture;

// The leftmost inked column of a band of rows (y counted from the bottom), or -1.
int leftmostInk(const engine::Canvas& canvas, int fromY, int toY) {
    for (int x = 0; x < canvas.width(); ++x) {
        for (int y = fromY; y < toY; ++y) {
            if (canvas.pixel(x, y).a > 128) return x;
        }
    }
    return -1;
}

TEST_F(JustifiedLinePixelTest, ClosedLinesEndFlushAtTheMargin) {
    // Words of 89 letters take kashidas; lines of three words leave slack that justification fills.
    NewAyat* ayah = makeAyat(2, 3, 11, 2, 89);
    ayah->words[1]->letters[0]->code = 40;
    ArabicAyatNode* node = ArabicAyatNode::create(false, 614);
    node->setPosition(0, 700);
    scene->addChild(node);
    node->setAyat(ayah, true);
    ASSERT_GE(node->lineTails.size(), 2u);
    node->justify(0);

    engine::Canvas canvas(614, 720);
    canvas.drawTree(node);
    // Rows of line k: 700 - 40 - 130k down to 130 below that.
    int ends[2];
    for (int k = 0; k < 2; ++k) {
        const int top = 700 - 40 - 130 * k;
        ends[k] = leftmostInk(canvas, top - 125, top - 5);
    }
    // The margin is 30 and a word's width holds its 20-unit gap, so ink stops at 50.
    EXPECT_GE(ends[0], 49);
    EXPECT_LE(ends[0], 51);
    EXPECT_EQ(ends[0], ends[1]);
    node->remove();
}

}  // namespace
