/*
 * Checks how a word node lays out its glyphs and how a chain of nodes fills a line. setWord places
 * letters leftwards from x = 0, hangs marks on them and sets the width; addAdditionalLine then
 * widens the word with a kashida, and moveLeft shifts a node with those after it. justify works
 * along nodes linked by next and prev, so the tests set both links and the positions before
 * calling it. Zoom, word view, mushaf type and colours come from the shared g, which the tests set
 * before building.
 */
#include "reading/ArabicWordNode.h"

#include "ReadingFixture.h"
#include "reading/AyatOrnaments.h"

#include "engine/render/Sprite.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

namespace {

class ArabicWordNodeTest : public ReadingFixture {
protected:
    ArabicWordNode* build(NewWords* word) {
        ArabicWordNode* node = ArabicWordNode::create();
        scene->addChild(node);
        node->setWord(word);
        return node;
    }
};

// Positions are the right edges of the letters, so each letter starts where the one before it
// ends. The width adds the gap that follows the word, 20 or 60 in word view, and zoom scales
// letters and gap alike.
TEST_F(ArabicWordNodeTest, LettersRunRightToLeftAndWidthHoldsTheGap) {
    struct Case {
        float zoom;
        bool wordView;
        float expected;
    };
    // Code 40 is 40 wide and 89 is 50, so the widths are 150, then 150 x 0.5 = 75, then 190 with
    // the wider gap.
    const Case cases[] = {{1.0f, false, 40 + 50 + 40 + 20}, {0.5f, false, (130 + 20) * 0.5f}, {1.0f, true, 130 + 60}};
    for (const Case& c : cases) {
        g->arabiczoom = c.zoom;
        g->isWordView = c.wordView;
        NewWords* word = makeWord({40, 89, 40});
        ArabicWordNode* node = build(word);
        ASSERT_EQ(node->letterSprites.size(), 3u);
        EXPECT_FLOAT_EQ(node->letterSprites[0]->getPositionX(), 0);
        EXPECT_FLOAT_EQ(node->letterSprites[1]->getPositionX(), -40 * c.zoom);
        EXPECT_FLOAT_EQ(node->letterSprites[2]->getPositionX(), -90 * c.zoom);
        EXPECT_FLOAT_EQ(node->width, c.expected) << c.zoom << " " << c.wordView;
        node->remove();
        word->release();
    }
}

// The mark's offsets count from the top right corner of its own letter, here 50 wide and 130 high:
// x = 50 - 20 = 30 and y = 130 + 15 = 145. The mushaf type changes only the vertical anchor, from
// the bottom edge for 1 to the middle for 2.
TEST_F(ArabicWordNodeTest, MarksHangFromTheLetterTopRightCornerWithTheMushafAnchor) {
    for (int mushaf : {1, 2}) {
        g->mushaf_type = mushaf;
        NewWords* word = makeWord({40, 89}, {1}, -20, 15);
        ArabicWordNode* node = build(word);
        ASSERT_EQ(node->allSprites.size(), 3u);
        // The word has two letters and one mark, on the second letter, which makes the mark the
        // third sprite.
        engine::Sprite* mark = node->allSprites[2];
        EXPECT_EQ(mark->getParent(), node->letterSprites[1]);
        EXPECT_FLOAT_EQ(mark->getPositionX(), 50 - 20);
        EXPECT_FLOAT_EQ(mark->getPositionY(), 130 + 15);
        EXPECT_FLOAT_EQ(mark->getAnchorPoint().y, mushaf == 1 ? 0.0f : 0.5f);
        EXPECT_FLOAT_EQ(mark->getScale(), 1.0f);
        node->remove();
        word->release();
    }
}

TEST_F(ArabicWordNodeTest, MaddahOnCode175PushesTheNextLetterLeft) {
    NewWords* word = makeWord({175, 40});
    auto* maddah = new NewTandaBaca();
    maddah->code = 244;
    word->letters[0]->marks.pushBack(maddah);
    maddah->release();
    ArabicWordNode* node = build(word);
    // Code 175 is 45 wide, so the next letter would stand at -45; the mark adds 5 more.
    EXPECT_FLOAT_EQ(node->letterSprites[1]->getPositionX(), -45 - 5);
    node->remove();
    word->release();
}

// The gain is the smaller of the kashida's 30 units and the slack, and never negative. With a
// slack of 12 the sprite is scaled to 12 / 30 = 0.4 and the word grows by 12; at 0 or below no
// sprite is added.
TEST_F(ArabicWordNodeTest, KashidaJoinsTheLastLetterThatAllowsOneAndIsSqueezedToTheSlack) {
    struct Case {
        float slack;
        float gain;
        float scaleX;
    };
    const Case cases[] = {{100, 30, 1.0f}, {12, 12, 12.0f / 30}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        NewWords* word = makeWord({89, 89, 40});
        ArabicWordNode* node = build(word);
        const float before = node->width;
        const float gain = node->addAdditionalLine(c.slack);
        EXPECT_FLOAT_EQ(gain, c.gain) << c.slack;
        EXPECT_FLOAT_EQ(node->width, before + c.gain);
        if (c.gain > 0) {
            ASSERT_EQ(node->letterSprites.size(), 4u);
            // Index 2 is right after the second 89, the last letter that allows a kashida. The
            // final 40 moves to index 3 and further left by the gain: to -130 for a slack of 100,
            // to -112 for 12.
            engine::Sprite* kashida = node->letterSprites[2];
            // A kashida stands among the letter sprites, and its null user data marks it as one.
            EXPECT_EQ(kashida->getUserData(), nullptr);
            EXPECT_FLOAT_EQ(kashida->getPositionX(), -50 - 50);  // the second letter's left edge
            EXPECT_FLOAT_EQ(kashida->getScaleX(), c.scaleX);
            EXPECT_FLOAT_EQ(node->letterSprites[3]->getPositionX(), -100 - c.gain);
        } else {
            EXPECT_EQ(node->letterSprites.size(), 3u);
        }
        node->remove();
        word->release();
    }
}

TEST_F(ArabicWordNodeTest, ALetterTakesAtMostTwoKashidasAndTheRestGoesToTheLetterBefore) {
    struct Case {
        const char* name;
        std::initializer_list<int> codes;
        std::vector<float> gains;  // of successive calls with a large slack
    };
    // 89 allows a kashida (30 wide), 40 does not.
    const Case cases[] = {
        {"one letter that allows a kashida", {89, 40}, {30, 30, 0}},
        {"two such letters, the later one first", {89, 89, 40}, {30, 30, 30, 30, 0}},
        {"no such letter", {40, 40}, {0}},
    };
    for (const Case& c : cases) {
        NewWords* word = makeWord(c.codes);
        ArabicWordNode* node = build(word);
        // Each call adds at most one kashida, however large the slack, so a caller has to repeat
        // the call until it returns 0.
        for (size_t k = 0; k < c.gains.size(); ++k)
            EXPECT_FLOAT_EQ(node->addAdditionalLine(500), c.gains[k]) << c.name << ", call " << k + 1;
        // Only the second case has three codes.
        if (c.codes.size() == 3) {
            // Two kashidas after each 89: letter, kashida, kashida, letter, kashida, kashida, 40.
            ASSERT_EQ(node->letterSprites.size(), 7u) << c.name;
            for (size_t i : {1u, 2u, 4u, 5u})
                EXPECT_EQ(node->letterSprites[i]->getUserData(), nullptr) << c.name << " sprite " << i;
        }
        node->remove();
        word->release();
    }
}

// Each word is 40 + 40 + 20 = 100 wide, so the line runs from 580 down to 280 and has space left,
// but no letter in it can take a kashida. The cap on rounds is what ends the attempt.
TEST_F(ArabicWordNodeTest, LineWithoutExtensibleLettersGivesUpAfterElevenRounds) {
    std::vector<NewWords*> words;
    std::vector<ArabicWordNode*> nodes;
    float x = 580;
    for (int i = 0; i < 3; ++i) {
        words.push_back(makeWord({40, 40}));
        ArabicWordNode* node = build(words.back());
        node->setPosition(x, 0);
        x -= node->width;
        if (!nodes.empty()) {
            nodes.back()->next = node;
            node->prev = nodes.back();
        }
        nodes.push_back(node);
    }
    nodes.back()->justify(0);
    for (ArabicWordNode* node : nodes) {
        EXPECT_EQ(node->letterSprites.size(), 2u);
    }
    // The rounds are counted on the first word, although justify was called on the last.
    EXPECT_EQ(nodes[0]->justifyRounds, 11);
    nodes.back()->remove();
    for (NewWords* w : words)
        w->release();
}

// No node here has letters to stretch, so the main check is that justify returns at all.
TEST_F(ArabicWordNodeTest, ChainOfOrnamentsOnlyEnds) {
    AyatSajdahNode* sajdah = AyatSajdahNode::create();
    AyatNumberNode* number = AyatNumberNode::create();
    AyatNumberNode* second = AyatNumberNode::create();
    sajdah->setPosition(500, 0);
    number->setPosition(400, 0);
    second->setPosition(300, 0);
    sajdah->next = number;
    number->prev = sajdah;
    number->next = second;
    second->prev = number;
    second->justify(0);  // would pass its slack around for ever without a cap
    EXPECT_EQ(sajdah->getPositionX(), 500);
    EXPECT_TRUE(misses.empty());
}

TEST_F(ArabicWordNodeTest, MoveLeftBelowOneUnitMovesNothing) {
    NewWords* word = makeWord({40});
    ArabicWordNode* a = build(word);
    ArabicWordNode* b = build(word);
    a->setPosition(300, 0);
    b->setPosition(200, 0);
    a->next = b;
    b->prev = a;
    // A shift below one unit is dropped and not saved up: after 0.9 and then 2.5 the node stands
    // at 297.5, not 296.6. The larger shift also reaches the next node.
    a->moveLeft(0.9f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 300);
    a->moveLeft(2.5f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 297.5f);
    EXPECT_FLOAT_EQ(b->getPositionX(), 197.5f);
    b->remove();
    word->release();
}

TEST_F(ArabicWordNodeTest, TajweedColorFollowsItsSwitchAndTheMushafColors) {
    const engine::Color3B black(0, 0, 0);
    g->tajweedColours[TAJWEED_QALQALAH] = engine::Color3B(1, 2, 3);
    g->tajweedColours[TAJWEED_MADD246] = engine::Color3B(4, 5, 6);
    struct Case {
        int type;
        bool enabled;
        bool qalqalah;
        engine::Color3B expected;
    };
    // Type 8 gets its colour only with both the argument and g->qalqalah on. Types 0 and 10 stay
    // black even then.
    const Case cases[] = {
        {8, true, true, engine::Color3B(1, 2, 3)}, {8, true, false, black}, {8, false, true, black},
        {1, true, true, engine::Color3B(4, 5, 6)}, {0, true, true, black},  {10, true, true, black},
    };
    for (const Case& c : cases) {
        g->qalqalah = c.qalqalah;
        EXPECT_EQ(ArabicWordNode::getLetterColor(c.type, c.enabled), c.expected) << c.type;
    }
}

// Zero gives a single space, not an empty string or "0", and a later valid number replaces it.
TEST_F(ArabicWordNodeTest, NumberBelowOneShowsABlank) {
    AyatNumberNode* number = AyatNumberNode::create();
    ASSERT_NE(number->numberLabel, nullptr);
    number->setNumber(0);
    EXPECT_EQ(number->numberLabel->getString(), " ");
    number->setNumber(286);
    EXPECT_EQ(number->numberLabel->getString(), "286");
}

}  // namespace
