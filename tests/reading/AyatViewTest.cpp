/*
 * Checks how an ayah's Arabic glyphs are laid out from right to left, wrapped at a width and
 * returned to the sprite pool. A view gets its ayah and width first, then generateAyatINA2 takes
 * sprites from the shared pool, places them in a batch and adds the sajdah marker and number.
 * Lines are wrapped in unscaled units, so the global zoom changes how many fit. Most tests compare
 * positions with sums worked out by hand; others count pool sprites or read drawn pixels.
 */
#include "reading/AyatView.h"

#include "ReadingFixture.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

class AyatViewTest : public ReadingFixture {
protected:
    void SetUp() override {
        ReadingFixture::SetUp();
        addFrames({{"kit/ornament.png", 130, 130}, {"kit/sajdah.png", 80, 80}});
    }
    // The ayah and the width must both be set before the layout runs. The scene holds the view, so
    // a test that wants it destroyed has to remove it from its parent.
    AyatView* laidOut(NewAyat* ayah, float width) {
        AyatView* view = AyatView::create();
        view->setAyat(ayah);
        view->setWidth(width);
        scene->addChild(view);
        view->generateAyatINA2(true);
        return view;
    }
    // The sprite's box in the view's space.
    static engine::Rect boxInView(AyatView* view, engine::Sprite* sprite) {
        // Two opposite corners go through world space and back, so anchors, scales and parents are
        // all accounted for. Minimum and absolute difference keep the box valid if a corner ends
        // up on the other side.
        const engine::Size size = sprite->getContentSize();
        const engine::Vec2 a = view->convertToNodeSpace(sprite->convertToWorldSpace(engine::Vec2::ZERO));
        const engine::Vec2 b =
            view->convertToNodeSpace(sprite->convertToWorldSpace(engine::Vec2(size.width, size.height)));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
};

// Words of two 50-unit letters are 100 wide plus a 20 gap; the number ornament is 130 wide and the
// sajdah marker 80; lines are 130 units tall.
TEST_F(AyatViewTest, WrapsWordsAndOrnamentsAtTheWidth) {
    struct Case {
        const char* name;
        int words;
        bool sajdah;
        float zoom;
        int lines;
        float numberX;  // right edge of the number, in view units
        float numberY;
    };
    // One word uses 120 of 300, so the number starts at 180 and its 130 still fit. Two words leave
    // 60, so it drops to y -130. One word and the marker leave at most 100, again too little. At
    // half scale the line holds 600 units, just what five words with gaps use, so the number drops
    // by 130 * 0.5 = 65.
    const Case cases[] = {
        {"one word, number on its line", 1, false, 1.0f, 1, 180, 0},
        {"a full line pushes the number down", 2, false, 1.0f, 2, 300, -130},
        {"sajdah marker before the number", 1, true, 1.0f, 2, 300, -130},
        {"an ayah of only its number", 0, false, 1.0f, 1, 300, 0},
        {"half scale fits twice the units", 5, false, 0.5f, 2, 300, -65},
        {"a word wider than the line still gets one", 1, false, 4.0f, 2, 300, -520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout reads the global zoom, so it has to be set before laidOut.
        g->arabiczoom = c.zoom;
        NewAyat* ayah = makeAyat(2, 7, c.words);
        ayah->sajdah = c.sajdah;
        AyatView* view = laidOut(ayah, 300);
        EXPECT_EQ(view->lineCount, c.lines);
        EXPECT_FLOAT_EQ(view->getHeight(), c.lines * 130 * c.zoom);
        EXPECT_TRUE(view->numberSprite->isVisible());
        EXPECT_EQ(view->sajdahSprite->isVisible(), c.sajdah);
        EXPECT_FLOAT_EQ(view->numberSprite->getPositionX(), c.numberX);
        EXPECT_FLOAT_EQ(view->numberSprite->getPositionY(), c.numberY);
        // Two letters a word; the number and the marker are separate sprites and don't count here.
        EXPECT_EQ(view->glyphSprites.size(), static_cast<size_t>(2 * c.words));
        // Nothing but an over-wide single word may leave the view's width.
        for (engine::Sprite* glyph : view->glyphSprites) {
            const engine::Rect box = boxInView(view, glyph);
            EXPECT_LE(box.getMaxX(), 300.01f);
            EXPECT_LE(box.getMaxY(), 0.01f);
            // At zoom 4 a word is 400 wide in a view of 300 and must stick out on the left, so the
            // left limit is checked for the other cases only.
            if (c.zoom < 4) {
                EXPECT_GE(box.getMinX(), -0.01f);
            }
        }
        view->removeFromView();
        view->removeFromParent();
    }
}

TEST_F(AyatViewTest, LettersRunRightToLeftWithMarksOnTheirLetters) {
    NewAyat* ayah = makeAyat(2, 1, 0);
    // Three letters with one mark on the second, offset by 3 and -4, which makes the four sprites
    // expected below.
    NewWords* word = makeWord({40, 175, 89}, {1}, 3, -4);
    word->letters[1]->marks[0]->code = 244;
    ayah->words.pushBack(word);
    // The ayah's word list keeps its own reference, so the one from creation is given up here; the
    // word stays usable through the list.
    word->release();
    AyatView* view = laidOut(ayah, 400);
    ASSERT_EQ(view->glyphSprites.size(), 4u);
    // The letters, then the mark; the 175 with a 244 mark leaves 5 more units.
    engine::Sprite* first = view->glyphSprites[0];
    engine::Sprite* second = view->glyphSprites[1];
    engine::Sprite* third = view->glyphSprites[2];
    engine::Sprite* mark = view->glyphSprites[3];
    EXPECT_FLOAT_EQ(first->getPositionX(), 400);
    EXPECT_FLOAT_EQ(second->getPositionX(), 360);
    EXPECT_FLOAT_EQ(third->getPositionX(), 360 - 45 - 5);
    // The mark is a child of its letter's sprite, so its position is local: the letter's width of
    // 45 plus 3, and the line height of 130 minus 4. It moves along when the letter does.
    EXPECT_EQ(mark->getParent(), second);
    EXPECT_FLOAT_EQ(mark->getPositionX(), 45 + 3);
    EXPECT_FLOAT_EQ(mark->getPositionY(), 130 - 4);
    // Each letter sprite points back to the letter it draws.
    EXPECT_EQ(second->getUserData(), word->letters[1]);
    // The number follows the word and its gap: 400 - 140 - 20.
    EXPECT_FLOAT_EQ(view->numberSprite->getPositionX(), 240);
    EXPECT_EQ(view->numberLabel->getString(), "1");
    view->removeFromView();
}

TEST_F(AyatViewTest, EveryLayoutGivesItsGlyphsBackToThePool) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    NewAyat* ayah = makeAyat(2, 3, 4);
    const size_t idleBefore = pool->idleCount();
    const size_t createdBefore = pool->created();
    AyatView* view = laidOut(ayah, 300);
    const size_t createdAfterFirst = pool->created();
    // A layout has to return its old glyphs before it takes new ones; in the other order the pool
    // could run out and create more.
    view->generateAyatINA2(true);
    view->generateAyatINA2(false);
    // Relayouts reuse the glyphs just given back.
    EXPECT_EQ(pool->created(), createdAfterFirst);
    // Four words of two letters, not three times that: a new layout replaces the sprites of the
    // last one, both in the list and in the batch.
    EXPECT_EQ(view->glyphSprites.size(), 8u);
    EXPECT_EQ(view->batch->getChildrenCount(), 8u);
    {
        engine::LogCapture log;
        view->removeFromParent();
        engine::AutoreleasePool::instance().drain();
        EXPECT_TRUE(log.contains("release ayatview"));
    }
    // Destroyed without removeFromView: the glyphs still came home, each once.
    EXPECT_EQ(pool->idleCount(), idleBefore + (createdAfterFirst - createdBefore));
}

TEST_F(AyatViewTest, PinchPreviewsThenRelaysAtTheNewScale) {
    NewAyat* ayah = makeAyat(2, 3, 2);
    AyatView* view = laidOut(ayah, 300);
    // The starting point: two words fill 240 of 300, and the number takes the second line.
    ASSERT_EQ(view->lineCount, 2);
    view->scaleStartChanging();
    for (engine::Sprite* glyph : view->glyphSprites)
        EXPECT_EQ(glyph->getOpacity(), 150);
    g->arabiczoom = 2.0f;
    // During the pinch only the batch is scaled, so the line count stays as it was; wrapping again
    // is left to scaleChanged. The glyphs are dimmed to 150 meanwhile.
    view->scaleChanging();
    EXPECT_FLOAT_EQ(view->batch->getScale(), 2.0f);
    EXPECT_EQ(view->lineCount, 2);
    view->scaleChanged();
    // The view takes over the global zoom when the pinch ends, and the line now holds 300 / 2 =
    // 150 units.
    EXPECT_FLOAT_EQ(view->scale, 2.0f);
    // 150 units a line: each word, then the number, on a line of its own.
    EXPECT_EQ(view->lineCount, 3);
    EXPECT_FLOAT_EQ(view->getHeight(), 3 * 130 * 2.0f);
    for (engine::Sprite* glyph : view->glyphSprites)
        EXPECT_EQ(glyph->getOpacity(), 255);
    view->removeFromView();
}

TEST_F(AyatViewTest, AnAyahPastTheBatchCapacityIsCutAndLoggedOnce) {
    NewAyat* ayah = makeAyat(2, 282, 800, 2, 40);
    engine::LogCapture log;
    AyatView* view = laidOut(ayah, 614);
    // The view stops exactly at the batch's capacity. The message must come once for the ayah, not
    // once for each glyph left out.
    EXPECT_EQ(view->glyphSprites.size(), AyatView::kBatchCapacity);
    EXPECT_EQ(log.count("glyphs, the rest of the ayah is left out"), 1);
    view->removeFromView();
    // Giving the glyphs back empties the list and the batch together, so neither keeps a pointer
    // to a sprite the pool may hand out again.
    EXPECT_TRUE(view->glyphSprites.empty());
    EXPECT_EQ(view->batch->getChildrenCount(), 0u);
}

TEST_F(AyatViewTest, CountsOnlyTheAdditionalMarks) {
    g->glyphMarkCodes = {244, 250};
    struct Case {
        std::vector<int> marks;
        int expected;
    };
    // Only codes in glyphMarkCodes count, and repeats count each time: 250, 251, 244, 250 gives 3
    // because 251 is not listed.
    const Case cases[] = {{{}, 0}, {{251}, 0}, {{250}, 1}, {{250, 251, 244, 250}, 3}};
    for (const Case& c : cases) {
        NewHuruf::Marks marks;
        for (int code : c.marks) {
            auto* mark = new NewTandaBaca();
            mark->code = code;
            marks.pushBack(mark);
            // The list holds its own reference after pushBack, so the creating one is released.
            mark->release();
        }
        EXPECT_EQ(AyatView::getTandaBacaTambahanCount(marks), c.expected) << c.marks.size() << " marks";
    }
}

// Ink is flush with the right edge and stays inside the width on every line.
TEST_F(AyatViewTest, DrawnLinesStartAtTheRightEdge) {
    NewAyat* ayah = makeAyat(2, 3, 5);
    ayah->sajdah = true;
    AyatView* view = laidOut(ayah, 300);
    view->setPosition(10, 590);
    engine::Canvas canvas(320, 600);
    canvas.drawTree(view);
    if (const char* out = std::getenv("SARVONI_TEST_PNG")) canvas.savePng(out);
    // Two lines of two words, then the fifth word with the marker, and the number alone on the
    // fourth because at most 100 units are left.
    ASSERT_EQ(view->lineCount, 4);
    for (int line = 0; line < 2; ++line) {
        // The view's top is at 590, so this samples the middle of each line: y 525, then 395. Both
        // are lines of plain words.
        const int y = 590 - 130 * line - 65;
        int right = -1;
        int left = -1;
        for (int x = 0; x < canvas.width(); ++x) {
            // Pixels that are at most half opaque are ignored, so soft edges don't shift the
            // result.
            if (canvas.pixel(x, y).a > 128) {
                if (left < 0) left = x;
                right = x;
            }
        }
        SCOPED_TRACE(line);
        // The view spans x 10 to 310, which makes 309 its last pixel column.
        EXPECT_EQ(right, 309);
        EXPECT_GE(left, 10);
    }
    view->removeFromView();
}

}  // namespace
