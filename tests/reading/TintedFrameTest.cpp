// Frames of real reading content (the built glyph sheet, tajweed colours on) drawn by the renderer
// against the plain way of tinting, a tinted copy of the whole sheet per colour: tinting only the
// pixels a frame needs (with the neighbours filtering reads) must draw the same frame.
//
// Filtered samples are weighed in fixed point from where the texel sits in the surface drawn from,
// so a copy that starts elsewhere than the sheet may round a blended edge pixel by a few steps (four
// on the glyph sheet of the present letter sizes);
// anything wrong in the copy (a missing neighbour, a shifted origin, a wrong tint) is off by far more.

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

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

struct FrameCase {
    std::string name;
    int pageIndex;  // -1 for ayah rows of surah 2
    engine::Color3B rowTint;
};

class TintedFrameTest : public testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override {
        scene = readingshowcase::start(SARVONI_RES_DIR, SARVONI_PROJECT_RES, "sarvoni-tinted-frame-test");
        ASSERT_NE(scene, nullptr) << "the built glyph sheet is missing";
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Scene* scene = nullptr;
    engine::LogCapture quiet;
};

TEST_P(TintedFrameTest, DrawsTheSamePixelsAsTintingTheWholePicture) {
    const FrameCase& frame = GetParam();
    const int pageIndex = frame.pageIndex;
    const AyatList ayat = pageIndex < 0 ? QuranGenerator::getInstance()->generateSurah(2)
                                        : QuranGenerator::getInstance()->generateSurahByPage(pageIndex);
    float height = 0;
    engine::Node* content = nullptr;
    if (pageIndex < 0) {
        content = readingshowcase::addAyahRows(scene, ayat, 8, height);
    } else {
        ArabicReadPageNode* page = readingshowcase::addPageRow(scene, ayat, pageIndex);
        content = page;
    }
    content->setCascadeColorEnabled(true);
    content->setColor(frame.rowTint);
    readingshowcase::settle();

    const engine::AffineTransform topDown{1, 0, 0, 1, 0, static_cast<float>(readingshowcase::kHeight)};
    const engine::Color4B background(SarvoniColors::getInstance()->getColor(ColorBackgroundRead), 255);
    engine::Canvas drawn(readingshowcase::kWidth, readingshowcase::kHeight);
    engine::Canvas reference(readingshowcase::kWidth, readingshowcase::kHeight);
    reference.setTintWholePictures(true);
    for (engine::Canvas* canvas : {&drawn, &reference}) {
        canvas->clear(background);
        canvas->drawTree(content, topDown);
    }

    // The frame shows glyphs in several colours, or the comparison would prove little.
    constexpr int kRoundingSteps = 4;
    std::set<uint32_t> inks;
    const FrameSteps steps =
        compareFrames(drawn.surface(), 0, reference.surface(), 0, readingshowcase::kWidth, readingshowcase::kHeight,
                      [&inks](uint32_t pixel, int) { inks.insert(pixel); });
    EXPECT_GT(inks.size(), 20u);
    EXPECT_LE(steps.worst, kRoundingSteps) << steps.differing << " pixels differ, the most at (" << steps.worstX << ", "
                                           << steps.worstY << ") counted from the top";

    if (pageIndex < 0) {
        readingshowcase::removeAyahRows(content);
    } else {
        static_cast<ArabicReadPageNode*>(content)->removeFromListView();
        content->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(RealContent, TintedFrameTest,
                         testing::Values(FrameCase{"AyahRows", -1, engine::Color3B::WHITE},
                                         FrameCase{"AyahRowsTinted", -1, engine::Color3B(200, 230, 255)},
                                         FrameCase{"FirstPage", 0, engine::Color3B::WHITE},
                                         FrameCase{"FullPage", 2, engine::Color3B::WHITE},
                                         FrameCase{"LastPage", 603, engine::Color3B(255, 220, 180)}),
                         [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

}  // namespace
