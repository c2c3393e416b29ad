// Pictures wholly off the surface are skipped: a frame cut out of the middle of a tall page or a
// stack of ayah rows must draw what the same rows of a surface tall enough for everything show.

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

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct CutCase {
    std::string name;
    int pageIndex;  // -1 for ayah rows of surah 2
    float above;    // how far the frame's top lies below the content's top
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

TEST_P(OffSurfaceFrameTest, AFrameCutFromTallContentEqualsTheSameRowsDrawnWhole) {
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
    ASSERT_GT(height, cut.above + static_cast<float>(frameHeight) + 200);
    const int wholeHeight = static_cast<int>(height) + frameHeight;

    // Content hangs below its origin. The frame shows it from `above` down, the whole surface from its
    // top, so the frame's row r is the whole surface's row r + above.
    const engine::Color4B background(SarvoniColors::getInstance()->getColor(ColorBackgroundRead), 255);
    engine::Canvas frame(width, frameHeight);
    engine::Canvas whole(width, wholeHeight);
    frame.clear(background);
    frame.drawTree(content, engine::AffineTransform{1, 0, 0, 1, 0, static_cast<float>(frameHeight) + cut.above});
    whole.clear(background);
    whole.drawTree(content, engine::AffineTransform{1, 0, 0, 1, 0, static_cast<float>(wholeHeight)});

    const int firstRow = static_cast<int>(cut.above);
    const unsigned char* framePixels = cairo_image_surface_get_data(frame.surface());
    const unsigned char* wholePixels = cairo_image_surface_get_data(whole.surface());
    const int frameStride = cairo_image_surface_get_stride(frame.surface());
    const int wholeStride = cairo_image_surface_get_stride(whole.surface());
    int differing = 0;
    int worst = 0;
    int worstX = -1, worstY = -1;
    int inkRows = 0;
    const uint32_t plain = (uint32_t{background.r} << 16) | (uint32_t{background.g} << 8) | uint32_t{background.b};
    for (int y = 0; y < frameHeight; ++y) {
        const unsigned char* got = framePixels + y * frameStride;
        const unsigned char* want = wholePixels + (firstRow + y) * wholeStride;
        bool ink = false;
        for (int x = 0; x < width; ++x) {
            uint32_t a, b;
            std::memcpy(&a, got + x * 4, 4);
            std::memcpy(&b, want + x * 4, 4);
            ink = ink || (a & 0xffffff) != plain;
            if (a == b) continue;
            ++differing;
            for (int shift = 0; shift < 32; shift += 8) {
                const int step =
                    std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
                if (step > worst) {
                    worst = step;
                    worstX = x;
                    worstY = y;
                }
            }
        }
        inkRows += ink ? 1 : 0;
    }
    // The frame shows text, or the comparison would prove little.
    EXPECT_GT(inkRows, frameHeight / 4);
    // Filter weights are fixed point from the absolute position on the surface, so the two surfaces may
    // round a blended edge pixel by a few steps; a picture left out is off by far more.
    constexpr int kRoundingSteps = 4;
    EXPECT_LE(worst, kRoundingSteps) << differing << " pixels differ, the most at (" << worstX << ", " << worstY
                                     << ") counted from the frame's top";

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
