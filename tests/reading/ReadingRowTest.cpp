/*
 * Fills single ayah rows in a test scene and checks their height, the sprites they take from the
 * shared pool, and how long text is cut. The row() helper creates a node, attaches it and fills
 * it. The outcome also depends on the settings in g, so a test that needs a certain translation
 * sets it before calling row().
 */
#include "ReadingFixture.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadAyatNode.h"

#include "engine/render/Label.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

namespace {

class ReadingRowTest : public ReadingFixture {
protected:
    ArabicReadAyatNode* row(NewAyat* ayah, const std::string& translation = "terjemah") {
        ArabicReadAyatNode* node = ArabicReadAyatNode::create(false, false);
        scene->addChild(node);
        node->setAyatAndTranslation(ayah, "translit", translation, false);
        return node;
    }
};

TEST_F(ReadingRowTest, HeaderRowsAreTallerAndHiddenTextsCountMinusEighty) {
    g->translation = 27;
    NewAyat* opening = makeAyat(2, 1, 3);
    NewAyat* middle = makeAyat(2, 5, 3);
    ArabicReadAyatNode* withHeader = row(opening);
    ArabicReadAyatNode* plain = row(middle);
    EXPECT_FLOAT_EQ(withHeader->height - plain->height, 231);
    EXPECT_TRUE(withHeader->header->isVisible());
    EXPECT_FALSE(plain->header->isVisible());

    // Two one-line texts against both switched off.
    const float shown = plain->height;
    // A visible text adds its height minus 35, a hidden one counts as -80. A 60 high text adds 25,
    // so hiding it takes 105 off the row.
    const float a = plain->transliterationText->getContentSize().height - 35;
    const float b = plain->translationText->getContentSize().height - 35;
    g->showtransliteration = false;
    g->showtranslation = false;
    plain->invalidate();
    EXPECT_FLOAT_EQ(shown - plain->height, a + b + 160);
    EXPECT_FLOAT_EQ(plain->height, plain->baseHeight - 231 + plain->ayatNode->textHeight - 160);
    g->showtransliteration = true;
    g->showtranslation = true;
}

TEST_F(ReadingRowTest, RefillGivesTheOldSpritesBack) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    ArabicReadAyatNode* node = row(makeAyat(2, 5, 3));
    // Counted while the row holds its sprites. A refill of equal size must return as many as it
    // takes, or the pool drains.
    const size_t idle = pool->idleCount();
    node->setAyatAndTranslation(makeAyat(2, 6, 3), "t", "t", false);
    EXPECT_EQ(pool->idleCount(), idle);
    node->removeFromListView();
    EXPECT_EQ(pool->idleCount(), idle + 6);
}

TEST_F(ReadingRowTest, TafsirIsCutOnWholeCharactersWithTheMoreLabelInsideTheText) {
    g->translation = 41;
    const std::string two = "\xC3\xA9";
    std::string text;
    // Each round adds three bytes, so 120 rounds give 360, ten over the 350 that still fit whole.
    while (text.size() < 360)
        text += two + " ";
    ArabicReadAyatNode* node = row(makeAyat(2, 5, 1), text);
    const std::string& shown = node->translationText->getString();
    EXPECT_FALSE(node->tafsirCut);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 4), "...\n");
    // At most 350 bytes of text plus the four of "...\n".
    EXPECT_LE(shown.size(), 354u);
    EXPECT_NE(static_cast<unsigned char>(shown[shown.size() - 5]), 0xC3);  // no split sequence
    EXPECT_TRUE(node->moreLabel->isVisible());
    const float textWidth = node->translationText->getContentSize().width;
    EXPECT_LE(node->moreLabel->getPositionX(), textWidth + 60);

    NewAyat* exact = makeAyat(2, 6, 1);
    ArabicReadAyatNode* whole = row(exact, std::string(350, 'a'));
    // The flag is true for the text shown whole and false for the shortened one above.
    EXPECT_TRUE(whole->tafsirCut);
    EXPECT_EQ(whole->translationText->getString(), std::string(350, 'a'));
    g->translation = 103;
}

TEST_F(ReadingRowTest, FootnoteMarkerOnlyForTheIndonesianTranslation) {
    g->translation = 103;
    ArabicReadAyatNode* node = row(makeAyat(2, 5, 1), "kitab 1) petunjuk");
    EXPECT_TRUE(node->hasFootnote);
    EXPECT_TRUE(node->moreLabel->isVisible());
    g->translation = 27;
    ArabicReadAyatNode* other = row(makeAyat(2, 6, 1), "book 1) guidance");
    EXPECT_FALSE(other->hasFootnote);
    EXPECT_FALSE(other->moreLabel->isVisible());
    g->translation = 103;
}

}  // namespace
