#include "reading/ArabicAyatNode.h"

#include "ReadingFixture.h"
#include "reading/ArabicWordNode.h"
#include "reading/AyatOrnaments.h"
#include "reading/NodeSurahNameBismillah.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

namespace {

// Words of two 89 letters are 100 + 20 = 120 wide at zoom 1; a 614 line starts at 599.
class ArabicAyatNodeTest : public ReadingFixture {
protected:
    ArabicAyatNode* layout(NewAyat* ayah, LinkedListNode* after = nullptr, float startX = 0) {
        ArabicAyatNode* node = ArabicAyatNode::create(false, 614);
        if (after != nullptr) {
            node->previousNode = after;
            node->startX = startX;
        }
        scene->addChild(node);
        node->setAyat(ayah, true);
        return node;
    }
};

TEST_F(ArabicAyatNodeTest, LineTable) {
    struct Case {
        const char* name;
        int words;
        bool sajdah;
        size_t tails;
        float endX;
        float endY;
        int letters = 2;
    };
    // 599 - 4 x 120 = 119 leaves no room for the number (119 - 120 < 30): an ornament never starts
    // a line, so the last word moves down with it. A word of nine letters (470) alone on its line
    // has no word to take along: it is drawn smaller with its number, filling the line to 30.
    const Case cases[] = {
        {"two words and the number", 2, false, 0, 599 - 240 - 120, -40},
        {"last word moves down with its number", 4, false, 1, 599 - 120 - 120, -170},
        {"last word moves down with the sajdah marker and number", 4, true, 1, 599 - 120 + 10 - 60 - 120, -170},
        {"three words leave room for both ornaments", 3, true, 0, 599 - 360 + 10 - 60 - 120, -40},
        {"fifth word wraps", 5, false, 1, 599 - 120 - 120, -170},
        {"a word that fills its line is drawn smaller with its number", 1, false, 0, 30, -40, 9},
        {"sajdah marker before the number", 2, true, 0, 599 - 240 + 10 - 60 - 120, -40},
        {"wordless ayah", 0, false, 0, 599 - 120, -40},
        {"wordless sajdah ayah", 0, true, 0, 599 + 10 - 60 - 120, -40},
    };
    for (const Case& c : cases) {
        NewAyat* ayah = makeAyat(2, 3, c.words, c.letters);
        ayah->sajdah = c.sajdah;
        ArabicAyatNode* node = layout(ayah);
        EXPECT_EQ(node->lineTails.size(), c.tails) << c.name;
        EXPECT_NEAR(node->endX, c.endX, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(node->endY, c.endY) << c.name;
        EXPECT_FLOAT_EQ(node->textHeight, 130 - c.endY) << c.name;
        node->justify(0);  // must end for a chain of ornaments too
        node->createHighlight();
        node->remove();
    }
}

TEST_F(ArabicAyatNodeTest, AWordTooWideForItsOrnamentsIsDrawnSmallerWithThemOnItsLine) {
    struct Case {
        const char* name;
        float zoom;
        int wordsBefore;  // words of 120 (x zoom) before the wide last word
        bool sajdah;
    };
    // The last word has nine letters: 470 x zoom, and 599 - 470 - 120 < 30 at every zoom here.
    const Case cases[] = {
        {"alone in its ayah", 1, 0, false},
        {"after a full line", 1, 4, false},
        {"with the sajdah marker", 1, 0, true},
        {"at a large zoom, after a line", 1.1f, 3, false},
    };
    for (const Case& c : cases) {
        g->arabiczoom = c.zoom;
        NewAyat* ayah = makeAyat(2, 3, c.wordsBefore + 1, 2);
        ayah->words[ayah->words.size() - 1]->letters.clear();
        for (int j = 0; j < 9; ++j) {
            auto* letter = new NewHuruf();
            letter->code = 89;
            ayah->words[ayah->words.size() - 1]->letters.pushBack(letter);
            letter->release();
        }
        ayah->sajdah = c.sajdah;
        ArabicAyatNode* node = layout(ayah);
        auto* word = static_cast<ArabicWordNode*>(node->lastWord);
        const float ornaments = c.zoom * (120 + (c.sajdah ? 50 : 0));
        const float fit = (599 - 30) / (c.zoom * 470 + ornaments);
        const float lineY = c.wordsBefore == 0 ? -40 : -40 - c.zoom * 130;
        ASSERT_LT(fit, 1) << c.name;
        EXPECT_FLOAT_EQ(word->getScale(), fit) << c.name;
        EXPECT_FLOAT_EQ(word->getPositionX(), 599) << c.name;
        EXPECT_FLOAT_EQ(node->numberNode->getScale(), c.zoom * fit) << c.name;
        // The number closes the word's line (the line pitch is kept) and ends at the margin.
        EXPECT_EQ(node->numberNode->prev, c.sajdah ? static_cast<LinkedListNode*>(node->sajdahNode) : word) << c.name;
        EXPECT_FLOAT_EQ(node->endY, lineY) << c.name;
        EXPECT_NEAR(node->endX, 30, 1e-3) << c.name;
        // Every word before it keeps its size.
        for (engine::Node* child : node->getChildren()) {
            auto* other = dynamic_cast<ArabicWordNode*>(child);
            if (other != nullptr && other != word) EXPECT_FLOAT_EQ(other->getScale(), 1) << c.name;
        }
        // The pair keeps the middle of its line, where the number's art is centred.
        const float middle = lineY - c.zoom * 65;
        EXPECT_FLOAT_EQ(node->numberNode->getPositionY() - c.zoom * fit * 65, middle) << c.name;
        EXPECT_FLOAT_EQ(word->getPositionY() - fit * c.zoom * 65, middle) << c.name;

        // A following ayah closes the line: justification must not stretch the fitted word again.
        ArabicAyatNode* after = layout(makeAyat(2, 4, 1), node->numberNode, node->endX);
        node->next = after;
        after->prev = node;
        const size_t letters = word->letterSprites.size();
        const float width = word->width;
        node->justify(0);
        EXPECT_EQ(word->letterSprites.size(), letters) << c.name;
        EXPECT_FLOAT_EQ(word->width, width) << c.name;
        node->createHighlight();
        // Its box is the drawn pair's: from the word's right edge to the number's left end, and a
        // tap on the drawn number reaches this ayah.
        ASSERT_FALSE(node->highlights.empty()) << c.name;
        engine::Scale9Sprite* box = node->highlights.back();
        EXPECT_NEAR(box->getPositionX(), node->numberNode->getPositionX() - c.zoom * fit * 130, 1e-3) << c.name;
        EXPECT_NEAR(box->getPositionX() + box->getContentSize().width, 609, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(box->getContentSize().height, c.zoom * fit * 130) << c.name;
        EXPECT_GE(box->getPositionY() - box->getContentSize().height, lineY + c.zoom * (27 - 130) - 1e-3) << c.name;
        const engine::Vec2 number =
            node->convertToWorldSpace(node->numberNode->getPosition() + engine::Vec2(-60, -65) * (c.zoom * fit));
        EXPECT_EQ(node->getClicked(number), node) << c.name;
        node->remove();
    }
}

TEST_F(ArabicAyatNodeTest, ShortAyahContinuesAfterThePreviousNumber) {
    ArabicAyatNode* first = layout(makeAyat(2, 1, 1));
    ArabicAyatNode* second = layout(makeAyat(2, 2, 1), first->numberNode, first->endX);
    first->next = second;
    second->prev = first;
    EXPECT_EQ(second->firstWord->prev, first->numberNode);
    EXPECT_FLOAT_EQ(second->firstWord->getPositionX(), 599 - 240);
    EXPECT_FLOAT_EQ(second->endY, -40);
    first->createHighlight();
    ASSERT_EQ(second->highlights.size(), 1u);
    // The box starts at this ayah's own first word, not at the previous ayah's text.
    EXPECT_FLOAT_EQ(second->highlights[0]->getContentSize().width,
                    599 - 240 + 10 - (second->numberNode->getPositionX() - 130));
    first->remove();
}

TEST_F(ArabicAyatNodeTest, FirstWordThatDoesNotFitClosesThePreviousAyahLine) {
    ArabicAyatNode* first = layout(makeAyat(2, 1, 3));  // ends at 599 - 360 - 120 = 119
    ArabicAyatNode* second = layout(makeAyat(2, 2, 1), first->numberNode, first->endX);
    ASSERT_EQ(first->lineTails.size(), 1u);
    EXPECT_EQ(first->lineTails[0], first->numberNode);
    EXPECT_EQ(second->firstWord->prev, nullptr);
    EXPECT_FLOAT_EQ(second->firstWord->getPositionX(), 599);
    EXPECT_FLOAT_EQ(second->firstWord->getPositionY(), -170);
    first->next = second;
    second->prev = first;
    first->remove();
}

TEST_F(ArabicAyatNodeTest, OneWordAyahWhoseNumberDoesNotFitClosesThePreviousAyahLine) {
    ArabicAyatNode* first = layout(makeAyat(2, 1, 2));  // ends at 599 - 240 - 120 = 239
    // Its word fits (239 - 120 = 119) but its number does not: both go to the next line.
    ArabicAyatNode* second = layout(makeAyat(2, 2, 1), first->numberNode, first->endX);
    ASSERT_EQ(first->lineTails.size(), 1u);
    EXPECT_EQ(first->lineTails[0], first->numberNode);
    EXPECT_EQ(first->numberNode->next, nullptr);
    EXPECT_EQ(second->firstWord->prev, nullptr);
    EXPECT_FLOAT_EQ(second->firstWord->getPositionX(), 599);
    EXPECT_FLOAT_EQ(second->firstWord->getPositionY(), -170);
    EXPECT_EQ(second->numberNode->prev, second->firstWord);
    EXPECT_FLOAT_EQ(second->numberNode->getPositionX(), 599 - 120);
    first->next = second;
    second->prev = first;
    first->justify(0);
    first->createHighlight();
    ASSERT_EQ(second->highlights.size(), 1u);
    EXPECT_FLOAT_EQ(second->highlights[0]->getPositionY(), -170 + 27);
    first->remove();
}

TEST_F(ArabicAyatNodeTest, WordViewWidensWordsAndLines) {
    g->isWordView = true;
    NewAyat* ayah = makeAyat(2, 3, 3, 1, 40);
    ayah->wordTranslations = "one|two";
    ArabicAyatNode* node = layout(ayah);
    EXPECT_FLOAT_EQ(node->lineHeight, 221);
    EXPECT_FLOAT_EQ(node->firstWord->width, 200);
    EXPECT_EQ(ayah->words[1]->wordTranslation, "two");
    EXPECT_EQ(ayah->words[2]->wordTranslation, "");
    // 579 - 3 x 200 < 30: the third word wraps to 579 at one word-view line below.
    EXPECT_FLOAT_EQ(node->lastWord->getPositionY(), -40 - 221);
    EXPECT_FLOAT_EQ(node->lastWord->getPositionX(), 579);
    node->justify(0);
    EXPECT_NE(static_cast<ArabicWordNode*>(node->lastWord)->translationLabel, nullptr);
    node->remove();
}

TEST_F(ArabicAyatNodeTest, ClickHitsTheBoxOfALineAndNotTheGapBetweenAyat) {
    ArabicAyatNode* node = layout(makeAyat(2, 3, 5));
    node->createHighlight();
    ASSERT_EQ(node->highlights.size(), 2u);
    EXPECT_EQ(node->getClicked(engine::Vec2(500, -60)), node);
    EXPECT_EQ(node->getClicked(engine::Vec2(500, -190)), node);
    EXPECT_EQ(node->getClicked(engine::Vec2(500, -400)), nullptr);
    EXPECT_EQ(node->getClicked(engine::Vec2(10, -60)), nullptr);
    node->remove();
}

TEST_F(ArabicAyatNodeTest, HeaderHeightAndBismillah) {
    struct Case {
        int surah;
        int ayah;
        bool juz;
        float height;
        bool bismillah;
    };
    const Case cases[] = {
        {2, 1, false, 171, true},
        {1, 1, true, 231, false},
        {9, 1, false, 171, false},
        {2, 142, true, 231, false},
    };
    for (const Case& c : cases) {
        NewAyat* ayah = makeAyat(c.surah, c.ayah, 1);
        ayah->firstInJuz = c.juz;
        ayah->juz = 2;
        NodeSurahNameBismillah* header = NodeSurahNameBismillah::create(false);
        header->setAyat(ayah);
        EXPECT_FLOAT_EQ(header->height, c.height) << c.surah << ":" << c.ayah;
        ASSERT_NE(header->bismillah, nullptr);
        EXPECT_EQ(header->bismillah->isVisible(), c.bismillah) << c.surah << ":" << c.ayah;
        EXPECT_EQ(header->juzLabel->isVisible(), c.juz);
        EXPECT_EQ(header->surahNameNode->getChildrenCount(), 1u);
    }
    EXPECT_TRUE(misses.empty()) << misses.front();
}

}  // namespace
