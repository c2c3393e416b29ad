/*
 * Checks the round trip of glyph sprites between the shared ArabicSpritePool and the word nodes
 * that borrow them. setWord takes sprites of the set that g->isNewGlyph selects, remove gives them
 * back, and createArabicSprite can then hand an idle one out again. The pool is reached through
 * getInstance and shared, so returned sprites are counted against a figure taken earlier in the
 * same test, and a sprite that a test takes itself goes back with addToPool.
 */
#include "ReadingFixture.h"
#include "reading/ArabicWordNode.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using ArabicSpritePoolTest = ReadingFixture;

TEST_F(ArabicSpritePoolTest, RemoveReturnsEverySpriteOnceToTheSetItCameFrom) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    NewWords* word = makeWord({40, 89}, {0, 1});
    ArabicWordNode* classic = ArabicWordNode::create();
    scene->addChild(classic);
    classic->setWord(word);
    classic->addAdditionalLine(100);
    g->isNewGlyph = true;
    ArabicWordNode* fresh = ArabicWordNode::create();
    scene->addChild(fresh);
    fresh->setWord(word);
    // Counted after both words are built, so the later difference is only what remove gives back,
    // however many idle sprites the building used up.
    const size_t idleBefore = pool->idleCount();
    const size_t classic40 = pool->idleCount(false, 40);
    const size_t new40 = pool->idleCount(true, 40);
    std::set<engine::Sprite*> held(classic->allSprites.begin(), classic->allSprites.end());
    held.insert(fresh->allSprites.begin(), fresh->allSprites.end());
    // The classic word holds 2 letters, 2 marks and the kashida from addAdditionalLine; the other
    // has no kashida. A set drops duplicates, so nine entries mean nine different sprites.
    EXPECT_EQ(held.size(), 5u + 4u);
    for (engine::Sprite* sprite : classic->allSprites)
        EXPECT_EQ(sprite->getTag(), 0);
    for (engine::Sprite* sprite : fresh->allSprites)
        EXPECT_EQ(sprite->getTag(), 1);

    g->isNewGlyph = false;  // the switch must not send new-set sprites to the classic buckets
    classic->remove();
    fresh->remove();
    EXPECT_EQ(pool->idleCount(), idleBefore + 9);
    // Each word has one letter of code 40, so that bucket grows by one in each set.
    EXPECT_EQ(pool->idleCount(false, 40), classic40 + 1);
    EXPECT_EQ(pool->idleCount(true, 40), new40 + 1);
    EXPECT_TRUE(classic->allSprites.empty());
    EXPECT_EQ(classic->getChildrenCount(), 0u);
    // A mark is a child of its letter's sprite, so marks must be detached as well as letters.
    for (engine::Sprite* sprite : held) {
        EXPECT_EQ(sprite->getParent(), nullptr);
        EXPECT_EQ(sprite->getUserData(), nullptr);
    }
    word->release();
}

TEST_F(ArabicSpritePoolTest, ReusedSpriteComesBackReset) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    NewWords* word = makeWord({212});
    ArabicWordNode* node = ArabicWordNode::create();
    node->setWord(word);
    // These changes must not survive reuse: a kashida, for one, is squeezed through its x scale.
    engine::Sprite* used = node->allSprites[0];
    used->setOpacity(10);
    used->setVisible(false);
    used->setScaleX(0.3f);
    node->remove();
    engine::Sprite* again = pool->createArabicSprite(212);
    // Without the same pointer the checks below would prove nothing, since a newly made sprite has
    // no old state to reset.
    ASSERT_EQ(again, used);
    EXPECT_EQ(again->getUserData(), nullptr);
    EXPECT_EQ(again->getOpacity(), 255);
    EXPECT_TRUE(again->isVisible());
    EXPECT_FLOAT_EQ(again->getScaleX(), 1.0f);
    EXPECT_EQ(again->getColor(), engine::Color3B::WHITE);
    pool->addToPool(again);
    word->release();
}

TEST_F(ArabicSpritePoolTest, ClearingBothSetsGivesSpritesOfTheGlyphPicturesLoadedSince) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    for (const bool newSet : {false, true}) {
        SCOPED_TRACE(newSet ? "new set" : "classic");
        g->isNewGlyph = newSet;
        engine::Sprite* old = pool->createArabicSprite(175);
        ASSERT_NE(old, nullptr);
        pool->addToPool(old);
        // An idle sprite with the old picture must exist here, or clearing would have nothing to
        // drop.
        ASSERT_GT(pool->idleCount(newSet, 175), 0u);
        // The sheet is loaded anew with a wider picture for the code.
        addFrames({{newSet ? "Ngliyph/175.png" : "glyph/175.png", 70, 130}});
        pool->clearAllSets();
        EXPECT_EQ(pool->idleCount(), 0u);
        const size_t made = pool->created();
        engine::Sprite* fresh = pool->createArabicSprite(175);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(pool->created(), made + 1) << "made anew, not an idle sprite";
        EXPECT_FLOAT_EQ(fresh->getContentSize().width, 70);
        pool->addToPool(fresh);
    }
    // The last pass of the loop leaves the new set selected.
    g->isNewGlyph = false;
}

TEST_F(ArabicSpritePoolTest, CodeOutsideTheBucketsIsSkippedAndLoggedOnce) {
    engine::LogCapture capture;
    // Only 40 becomes a letter; the skipped codes around it must not stop the word. 288 stands
    // twice to show that its repeat logs nothing.
    NewWords* word = makeWord({31, 40, 288, 288});
    ArabicWordNode* node = ArabicWordNode::create();
    node->setWord(word);
    EXPECT_EQ(node->letterSprites.size(), 1u);
    size_t lines = 0;
    for (const std::string& line : capture.lines())
        lines += line.find("glyph code 288") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    node->remove();
    word->release();
}

}  // namespace
