// Every ayah of the built content as a reading row and every mushaf page, in both glyph sets and
// both mushaf types, at every Arabic zoom the settings allow: an ayah ornament (number or sajdah
// marker) never starts a line, so its number never reads as the next ayah's, and never passes the
// line's margin.
#include "WholeQuranFixture.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/AyatOrnaments.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace wholequran;
class WholeQuranLayout : public WholeQuranFixture, public testing::WithParamInterface<float> {};

// Ornaments of every ayah node below `node` that start their line (shown but linked to nothing
// before them on the line) or reach past the line's left margin, where they would be cut.
void collectLoneOrnaments(engine::Node* node, const std::string& where, std::vector<std::string>& out) {
    if (auto* ayah = dynamic_cast<ArabicAyatNode*>(node); ayah != nullptr && ayah->ayat != nullptr) {
        const std::string at = where + " " + std::to_string(ayah->ayat->surah) + ":" + std::to_string(ayah->ayat->ayah);
        const bool number = ayah->numberNode->isVisible(), sajdah = ayah->sajdahNode->isVisible();
        LinkedListNode* first = sajdah ? static_cast<LinkedListNode*>(ayah->sajdahNode) : ayah->numberNode;
        if ((number || sajdah) && first->prev == nullptr) out.push_back(at + (sajdah ? " sajdah marker" : " number"));
        if (number &&
            ayah->numberNode->getPositionX() - ayah->numberNode->getScale() * AyatNumberNode::kReach < 30 - 1e-3f)
            out.push_back(at + " number past the margin");
    }
    for (engine::Node* child : node->getChildren())
        collectLoneOrnaments(child, where, out);
}

TEST_P(WholeQuranLayout, AnOrnamentNeverStartsALine) {
    const float zoom = GetParam();
    engine::LogCapture quiet;
    GlobalVariables* g = GlobalVariables::getInstance();
    g->showtranslation = false;
    g->showtransliteration = false;
    std::vector<std::string> lone;
    size_t rows = 0, pages = 0;
    for (const Style& style : kStyles) {
        g->mushaf_type = style.mushafType;
        g->isNewGlyph = style.newGlyphs;
        g->arabiczoom = zoom;
        const std::string where = std::string(style.name) + " zoom " + std::to_string(zoom);
        forEveryPageAndRow([&](engine::Node* root, const std::string& what) {
            collectLoneOrnaments(root, where + " " + what, lone);
            ++(what == "row" ? rows : pages);
        });
    }
    if (kStride == 1) {
        EXPECT_EQ(rows, 3u * 6236u);
    }
    EXPECT_EQ(pages, 3u * ((604u + kStride - 1) / kStride));
    for (size_t i = 0; i < lone.size() && i < 10; ++i)
        ADD_FAILURE() << lone[i];
    EXPECT_TRUE(lone.empty()) << lone.size() << " ornaments start a line or pass its margin";
}

INSTANTIATE_TEST_SUITE_P(EveryZoom, WholeQuranLayout, testing::ValuesIn(everyZoom()),
                         [](const testing::TestParamInfo<float>& info) { return zoomName(info.param); });

}  // namespace
