// Pictures wholly off the surface are skipped: a frame cut out of the middle of a tall page or a
// stack of ayah rows must draw what the same rows of a surface tall enough for everything show.

#include "FrameSteps.h"
#include "qurandata/QuranGenerator.h"
#include "reading/ArabicReadPageNode.h"
#include "tools/readpreview/ReadingShowcase.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct CutCase {
    std::string name;
    int pageIndex;  // -1 for ayah rows of surah 2
    int above;      // how many pixels of content lie above the frame
};

class OffSurfaceFrameTest : public testing::TestWithParam<CutCase> {
protected:
    void SetUp() override {
        scene = readingshowcase::start(SARVONI_RES_DIR, SARVONI_PROJECT_RES, "sarvoni-off-surface-frame-test");
        ASSERT_NE(scene, nullptr) << "the built glyph sheet is missing";
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Scene* scene = nullptr;
    engine::LogCapture quiet;
};

TEST_P(OffSurfaceFrameTest, AFrameCutFromTallContentDrawsTheRowsOfOneDrawnWhole) {
    const CutCase& cut = GetParam();
    const AyatList ayat = cut.pageIndex < 0 ? QuranGenerator::getInstance()->generateSurah(2)
                                            : QuranGenerator::getInstance()->generateSurahByPage(cut.pageIndex);
    float height = 0;
    engine::Node* content = nullptr;
    ArabicReadPageNode* page = nullptr;
    if (cut.pageIndex < 0) {
        content = readingshowcase::addAyahRows(scene, ayat, 12, height);
    } else {
        page = readingshowcase::addPageRow(scene, ayat, cut.pageIndex);
        content = page;
        height = page->height;
    }
    readingshowcase::settle();
    const int width = readingshowcase::kWidth;
    const int frameHeight = readingshowcase::kHeight;
    // The frame must leave content above and below it, or nothing is skipped.
    ASSERT_GT(height, static_cast<float>(cut.above + frameHeight + 200));
    const int wholeHeight = static_cast<int>(height) + frameHeight;

    // Content hangs below its origin. The frame shows it from `above` down, the whole surface from its
    // top, so the frame's row r is the whole surface's row r + above.
    const engine::Color4B background(SarvoniColors::getInstance()->getColor(ColorBackgroundRead), 255);
    engine::Canvas frame(width, frameHeight);
    engine::Canvas whole(width, wholeHeight);
    frame.clear(background);
    frame.drawTree(content, engine::AffineTransform{1, 0, 0, 1, 0, static_cast<float>(frameHeight + cut.above)});
    whole.clear(background);
    whole.drawTree(content, engine::AffineTransform{1, 0, 0, 1, 0, static_cast<float>(wholeHeight)});

    const uint32_t plain = (uint32_t{background.r} << 16) | (uint32_t{background.g} << 8) | uint32_t{background.b};
    std::set<int> inkRows;
    const FrameSteps steps =
        compareFrames(frame.surface(), 0, whole.surface(), cut.above, width, frameHeight, [&](uint32_t pixel, int row) {
            if ((pixel & 0xffffff) != plain) inkRows.insert(row);
        });
    // The frame shows text, or the comparison would prove little.
    EXPECT_GT(inkRows.size(), static_cast<size_t>(frameHeight / 4));
    // Filter weights are fixed point from the absolute position on the surface, so the two surfaces may
    // round a blended edge pixel by a few steps; a picture left out is off by far more.
    constexpr int kRoundingSteps = 4;
    EXPECT_LE(steps.worst, kRoundingSteps) << steps.differing << " pixels differ, the most at (" << steps.worstX << ", "
                                           << steps.worstY << ") counted from the frame's top";

    if (page != nullptr) {
        page->removeFromListView();
        page->removeFromParent();
    } else {
        readingshowcase::removeAyahRows(content);
    }
}

INSTANTIATE_TEST_SUITE_P(RealContent, OffSurfaceFrameTest,
                         testing::Values(CutCase{"MiddleOfAFullPage", 2, 700}, CutCase{"MiddleOfAyahRows", -1, 1500}),
                         [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

}  // namespace
