// Every ayah of the built content as a reading row and every mushaf page, in both glyph sets and
// both mushaf types, at the smallest, default and largest Arabic zoom: an ayah ornament (number
// or sajdah marker) never starts a line, so its number never reads as the next ayah's.
#include "WholeQuranFixture.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/AyatOrnaments.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace wholequran;
using WholeQuranLayout = WholeQuranFixture;

// Ornaments of every ayah node below `node` that start their line (shown but linked to nothing
// before them on the line) although the ayah's last word and its ornaments fit one line. At the
// largest zooms a long word with its number may be wider than the line: that is counted apart.
void collectLoneOrnaments(engine::Node* node, const std::string& where, std::vector<std::string>& out,
                          size_t& tooWide) {
    if (auto* ayah = dynamic_cast<ArabicAyatNode*>(node); ayah != nullptr && ayah->ayat != nullptr) {
        const std::string at = where + " " + std::to_string(ayah->ayat->surah) + ":" + std::to_string(ayah->ayat->ayah);
        const float scale = GlobalVariables::getInstance()->arabiczoom;
        const bool number = ayah->numberNode->isVisible(), sajdah = ayah->sajdahNode->isVisible();
        const float need = (ayah->lastWord != nullptr ? ayah->lastWord->width : 0) + (number ? scale * 120 : 0) +
                           (sajdah ? scale * 50 : 0);
        const bool fits = need <= ayah->lineStartX - 30;
        LinkedListNode* first = sajdah ? static_cast<LinkedListNode*>(ayah->sajdahNode) : ayah->numberNode;
        if ((number || sajdah) && first->prev == nullptr) {
            if (fits)
                out.push_back(at + (sajdah ? " sajdah marker" : " number"));
            else
                ++tooWide;
        }
    }
    for (engine::Node* child : node->getChildren())
        collectLoneOrnaments(child, where, out, tooWide);
}

TEST_F(WholeQuranLayout, AnOrnamentNeverStartsALine) {
    engine::LogCapture quiet;
    GlobalVariables* g = GlobalVariables::getInstance();
    g->showtranslation = false;
    g->showtransliteration = false;
    std::vector<std::string> lone;
    size_t rows = 0, pages = 0, tooWide = 0;
    for (const Style& style : kStyles) {
        g->mushaf_type = style.mushafType;
        g->isNewGlyph = style.newGlyphs;
        for (float zoom : kZooms) {
            g->arabiczoom = zoom;
            const std::string where = std::string(style.name) + " zoom " + std::to_string(zoom);
            forEveryPageAndRow([&](engine::Node* root, const std::string& what) {
                collectLoneOrnaments(root, where + " " + what, lone, tooWide);
                ++(what == "row" ? rows : pages);
            });
        }
    }
    if (kStride == 1) {
        EXPECT_EQ(rows, 3u * 3u * 6236u);
    }
    EXPECT_EQ(pages, 3u * 3u * ((604u + kStride - 1) / kStride));
    for (size_t i = 0; i < lone.size() && i < 10; ++i)
        ADD_FAILURE() << lone[i] << " starts its line";
    EXPECT_TRUE(lone.empty()) << lone.size() << " ornaments start a line";
    std::printf("ayat whose last word and number are wider than a line: %zu\n", tooWide);
}

}  // namespace
