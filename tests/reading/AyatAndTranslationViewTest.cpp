/*
 * Checks the card that shows one ayah: an optional header and bismillah, the Arabic text, then
 * transliteration and translation. Each test fills a card with fixed texts, changes the ayah's
 * flags or the global display switches, and compares heights, visibility or colour. Height is the
 * main evidence, since a part that is shown must add its own size plus a gap and a hidden one must
 * add nothing. Cards borrow glyph sprites from a shared pool, so tests end by calling
 * removeFromListView, and the last one counts that the sprites return.
 */
#include "reading/AyatAndTranslationView.h"

#include "ReadingFixture.h"
#include "reading/AyatView.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AyatAndTranslationViewTest : public ReadingFixture {
protected:
    void SetUp() override {
        ReadingFixture::SetUp();
        // The sizes matter to the tests. Surah 2 has a name picture 300 wide, the placeholder sa_0
        // is 200 wide, and no picture is registered for other surahs.
        addFrames({{"kit/ornament.png", 130, 130},
                   {"kit/sajdah.png", 80, 80},
                   {"kotak.png", 48, 48},
                   {"kotakSurah1.png", 80, 80},
                   {"bismilah.png", 520, 110},
                   {"foldpage.png", 64, 64},
                   {"suraharabic/sa_0.png", 200, 80},
                   {"suraharabic/sa_2.png", 300, 90}});
        // Both switches are global and start on, so a fresh card has its full height.
        g->showtranslation = true;
        g->showtransliteration = true;
    }
    // Every card gets the same two texts, so two cards with equal Arabic differ in height only by
    // header and bismillah. The scene holds the card after it is added.
    AyatAndTranslationView* filled(NewAyat* ayah) {
        AyatAndTranslationView* view = AyatAndTranslationView::create();
        scene->addChild(view);
        view->setAyatAndTranslation(ayah, "bismillaahir rahmaanir rahiim", "In the name of God");
        return view;
    }
};

TEST_F(AyatAndTranslationViewTest, HeaderAndBismillahFollowTheAyah) {
    struct Case {
        const char* name;
        int surah;
        int ayah;
        bool juzStart;
        bool header;
        bool bismillah;
    };
    // The bismillah needs more than a first ayah: in al-Fatihah it is itself the first ayah, and
    // at-Taubah has none. A juz start brings the header alone, even in the middle of a surah.
    const Case cases[] = {
        {"mid-surah", 2, 5, false, false, false},
        {"first ayah", 2, 1, false, true, true},
        {"first ayah of al-Fatihah", 1, 1, false, true, false},
        {"first ayah of at-Taubah", 9, 1, false, true, false},
        {"juz start mid-surah", 2, 142, true, true, false},
    };
    // Three words here and in every case, so the Arabic part is equally tall and cancels out when
    // the heights are subtracted.
    NewAyat* plain = makeAyat(2, 5, 3);
    AyatAndTranslationView* base = filled(plain);
    const float baseHeight = base->getHeight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAyat* ayah = makeAyat(c.surah, c.ayah, 3);
        ayah->firstInJuz = c.juzStart;
        AyatAndTranslationView* view = filled(ayah);
        EXPECT_EQ(view->headerShown(), c.header);
        EXPECT_EQ(view->headerBorder->isVisible(), c.header);
        EXPECT_EQ(view->bismillah->isVisible(), c.bismillah);
        // Each visible part costs its height plus one gap. 2:1 therefore adds both pairs, 2:142
        // the header pair alone, and 2:5 nothing.
        const float extra = (c.header ? AyatAndTranslationView::kHeaderHeight + AyatAndTranslationView::kGap : 0) +
                            (c.bismillah ? AyatAndTranslationView::kBismillahHeight + AyatAndTranslationView::kGap : 0);
        EXPECT_FLOAT_EQ(view->getHeight() - baseHeight, extra);
        view->removeFromListView();
    }
    // The surah picture, with the placeholder for a surah that has none.
    NewAyat* second = makeAyat(2, 1, 1);
    AyatAndTranslationView* named = filled(second);
    EXPECT_FLOAT_EQ(named->surahName->getContentSize().width, 300);
    // Surah 3 has no name picture registered, so the width must be the placeholder's 200.
    NewAyat* unknown = makeAyat(3, 1, 1);
    AyatAndTranslationView* placeholder = filled(unknown);
    EXPECT_FLOAT_EQ(placeholder->surahName->getContentSize().width, 200);
    for (auto* view : {base, named, placeholder})
        view->removeFromListView();
}

TEST_F(AyatAndTranslationViewTest, HiddenTextsGiveUpTheirSpace) {
    NewAyat* ayah = makeAyat(2, 5, 3);
    AyatAndTranslationView* view = filled(ayah);
    // The full height and both label heights are taken while everything is shown; the cases below
    // are measured against them.
    const float both = view->getHeight();
    const float translit = view->transliterationLabel->getContentSize().height;
    const float translation = view->translationLabel->getContentSize().height;
    ASSERT_GT(translit, 0);
    ASSERT_GT(translation, 0);
    struct Case {
        bool transliteration;
        bool translation;
        float shorter;
    };
    // A hidden text must free its gap as well as its height, so hiding both frees two gaps.
    const Case cases[] = {
        {false, true, translit + AyatAndTranslationView::kGap},
        {true, false, translation + AyatAndTranslationView::kGap},
        {false, false, translit + translation + 2 * AyatAndTranslationView::kGap},
    };
    for (const Case& c : cases) {
        g->showtransliteration = c.transliteration;
        g->showtranslation = c.translation;
        // Changing the switches does not move an existing card by itself; refreshPosition reads
        // them and lays the card out again.
        view->refreshPosition();
        EXPECT_FLOAT_EQ(both - view->getHeight(), c.shorter) << c.transliteration << c.translation;
        EXPECT_EQ(view->translationLabel->isVisible(), c.translation);
    }
    // The texts sit below the Arabic, inside the card.
    g->showtransliteration = g->showtranslation = true;
    view->refreshPosition();
    // Y grows upwards and the Arabic view hangs down from its position, so its bottom edge is y
    // minus height.
    const float arabicBottom = view->ayatView->getPositionY() - view->ayatView->getHeight();
    EXPECT_LE(view->transliterationLabel->getPositionY(), arabicBottom);
    EXPECT_LT(view->translationLabel->getPositionY(), view->transliterationLabel->getPositionY());
    EXPECT_FLOAT_EQ(view->background->getContentSize().height, view->getHeight());
    view->removeFromListView();
}

TEST_F(AyatAndTranslationViewTest, CardColorFollowsSelectionAndBookmark) {
    assets.write(SarvoniColors::kThemeFile,
                 R"([{"index": 0, "name": "t", "ColorArabicText": "000000", "ColorBackgroundRead": "101010",
                      "ColorBackgroundBookmark": "202020", "ColorBackgroundSelected": "303030"}])");
    // The colours sit in a shared instance. It is dropped after the file is written, so that the
    // next getInstance loads the new theme.
    SarvoniColors::destroyInstance();
    SarvoniColors::getInstance()->setCurrentTheme(0);
    struct Case {
        bool bookmarked;
        int state;
        uint8_t grey;
    };
    // Selection wins over the bookmark: a bookmarked ayah in state 1 shows 0x30, not 0x20. Each
    // theme colour has three equal channels, so comparing red is enough.
    const Case cases[] = {{false, 0, 0x10}, {true, 0, 0x20}, {false, 1, 0x30}, {true, 1, 0x30}};
    for (const Case& c : cases) {
        NewAyat* ayah = makeAyat(2, 5, 1);
        ayah->bookmarked = c.bookmarked;
        AyatAndTranslationView* view = filled(ayah);
        view->refreshBackground(c.state);
        EXPECT_EQ(view->background->getColor().r, c.grey) << c.bookmarked << c.state;
        // A later relayout keeps the state.
        view->invalidate();
        EXPECT_EQ(view->background->getColor().r, c.grey);
        view->removeFromListView();
    }
}

TEST_F(AyatAndTranslationViewTest, FoldMarkerAndReleaseGiveBackTheGlyphs) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    NewAyat* ayah = makeAyat(2, 1, 4);
    ayah->pageStart = true;
    // Both counters are read before the card exists, because its glyphs may come from idle
    // sprites, new ones or a mix.
    const size_t idleBefore = pool->idleCount();
    const size_t createdBefore = pool->created();
    AyatAndTranslationView* view = filled(ayah);
    EXPECT_TRUE(view->foldMarker->isVisible());
    // Draws the card to a picture when the variable is set. A test in AyatViewTest.cpp writes to
    // the same path, so run one of them at a time to keep its image.
    if (const char* out = std::getenv("SARVONI_TEST_PNG")) {
        view->setPosition(0, 1024);
        engine::Canvas canvas(614, 1024);
        canvas.clear(engine::Color4B(90, 90, 90, 255));
        canvas.drawTree(view);
        canvas.savePng(out);
    }
    engine::LogCapture log;
    view->removeFromListView();
    view->removeFromParent();
    // The scene's reference went with removeFromParent; draining drops the one create() left in
    // the pool, so the destructors run and log before the checks.
    engine::AutoreleasePool::instance().drain();
    EXPECT_TRUE(log.contains("release ayat and translation view"));
    EXPECT_TRUE(log.contains("release ayatview"));
    // With 5 idle sprites and a card that needs 8, 5 are reused and 3 created; after the release 5
    // + 3 = 8 must be idle. Fewer would be a leak, more a sprite given back twice.
    EXPECT_EQ(pool->idleCount(), idleBefore + (pool->created() - createdBefore));
}

}  // namespace
