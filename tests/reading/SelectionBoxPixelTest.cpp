// The selection box of an ayah is a nine-slice of the sheet's "whitebox.png", whose manifest gives
// 30-pixel caps on every side: its four rounded corners must look alike at any size.
#include "ReadSceneFixture.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/PageNode.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/render/Canvas.h"
#include "engine/render/Scale9Sprite.h"

namespace {

using SelectionBoxPixelTest = ReadSceneFixture;

TEST_F(SelectionBoxPixelTest, CornersMatchAndEdgesAreWhole) {
    g->readingMode = 1;
    g->view_mode = 1;
    g->currentSurah = 2;
    g->currentAyah = 7;
    g->pageIndex = 2;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* row = dynamic_cast<ArabicReadPageNode*>(screen->pageList->getVisibleItems().front());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->pageNode->selectedAyat, nullptr);
    ASSERT_FALSE(row->pageNode->selectedAyat->highlights.empty());
    engine::Scale9Sprite* made = row->pageNode->selectedAyat->highlights.front();

    for (const engine::Size size : {engine::Size(300, 91), engine::Size(140, 64), engine::Size(500, 39)}) {
        SCOPED_TRACE(size.width);
        auto* box = engine::Scale9Sprite::createWithSpriteFrame(made->getSpriteFrame(), made->getCapInsets());
        box->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        box->setContentSize(size);
        box->setPosition(10, 10);
        const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        engine::Canvas canvas(w + 20, h + 20);
        canvas.setWorldToDevice(engine::Canvas::flipped(static_cast<float>(h + 20)));
        canvas.drawTree(box);
        const auto alpha = [&canvas](int x, int y) { return static_cast<int>(canvas.pixel(10 + x, 10 + y).a); };
        // Mirror pixels of the four corners agree, near the rounding and further in.
        for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{6, 1}, std::pair{2, 8}}) {
            const int lowerLeft = alpha(dx, dy);
            EXPECT_NEAR(alpha(w - 1 - dx, dy), lowerLeft, 48) << dx << "," << dy;
            EXPECT_NEAR(alpha(dx, h - 1 - dy), lowerLeft, 48) << dx << "," << dy;
            EXPECT_NEAR(alpha(w - 1 - dx, h - 1 - dy), lowerLeft, 48) << dx << "," << dy;
        }
        EXPECT_LT(alpha(0, 0), 128);
        // Every edge is solid along its length, up to the start of the rounding.
        for (int x = 14; x < w - 14; x += 7) {
            EXPECT_GT(alpha(x, 1), 200) << x;
            EXPECT_GT(alpha(x, h - 2), 200) << x;
        }
        for (int y = 14; y < h - 14; y += 5) {
            EXPECT_GT(alpha(1, y), 200) << y;
            EXPECT_GT(alpha(w - 2, y), 200) << y;
        }
    }
}

}  // namespace
