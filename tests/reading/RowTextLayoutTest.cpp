// The texts of real ayah rows (translation, transliteration, word translations in word view) laid
// out from kept word shapes must come out as when every run of them is shaped whole.

#include "core/GlobalVariables.h"
#include "qurandata/QuranGenerator.h"
#include "reading/ArabicReadAyatNode.h"
#include "support/SameTextLayout.h"
#include "tools/readpreview/ReadingShowcase.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RowTextLayoutTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        scene = readingshowcase::start(SARVONI_RES_DIR, SARVONI_PROJECT_RES, "sarvoni-row-text-layout-test");
        ASSERT_NE(scene, nullptr) << "the built content is missing";
        GlobalVariables::getInstance()->isWordView = GetParam();
    }
    void TearDown() override {
        GlobalVariables::getInstance()->isWordView = false;
        engine::Director::getInstance()->reset();
    }

    engine::Scene* scene = nullptr;
    engine::LogCapture quiet;
};

TEST_P(RowTextLayoutTest, RealRowTextsLayOutAsShapedWhole) {
    ArabicReadAyatNode* row = ArabicReadAyatNode::create(false, false);
    scene->addChild(row);
    size_t letters = 0;
    size_t labels = 0;
    for (int surah : {2, 36, 112}) {
        for (NewAyat* ayah : QuranGenerator::getInstance()->generateSurah(surah)) {
            row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, false);
            // The word translations are children; the row's texts draw through their widgets' labels.
            std::vector<engine::Label*> shown;
            engine::forEachInDrawOrder(row, [&](engine::Node* node) {
                if (auto* label = dynamic_cast<engine::Label*>(node)) shown.push_back(label);
            });
            for (engine::ui::Text* text :
                 {row->translationText, row->transliterationText, row->transliterationEnText}) {
                if (text != nullptr && text->isVisible()) {
                    shown.push_back(dynamic_cast<engine::Label*>(text->getVirtualRenderer()));
                }
            }
            for (engine::Label* label : shown) {
                if (label == nullptr || label->getResolvedFont() == nullptr || label->getString().empty()) continue;
                engine::TextLayoutRequest whole = label->layoutRequest();
                whole.reuseWordShapes = false;
                EXPECT_TRUE(sameTextLayout(label->getLayout(), engine::layoutText(*label->getResolvedFont(), whole)))
                    << surah << ":" << ayah->ayah << " \"" << label->getString() << "\"";
                letters += label->getLayout().letters.size();
                ++labels;
            }
            engine::AutoreleasePool::instance().drain();
        }
    }
    // The walk reached the rows' texts: a translation and a transliteration for each of the 373 ayat.
    EXPECT_GE(labels, 2u * 373u);
    EXPECT_GT(letters, 100000u);
    row->removeFromListView();
    row->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(RealContent, RowTextLayoutTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "WordView" : "AyahView");
});

}  // namespace
