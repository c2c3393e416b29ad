// Taps on the reading rows: the double-tap window against the popup toggle, the recitation panel's
// dead zone, a reused row holding the popup, the tafsir and footnote markers, and the sprite pool
// over many reloads.
#include "ReadSceneFixture.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicSpritePool.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/NodePageAction.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/ui/TextWidgets.h"

namespace {

class ReadTapTest : public ReadSceneFixture {
protected:
    void SetUp() override {
        ReadSceneFixture::SetUp();
        for (const char* signature :
             {"(Ljava/lang/String;Ljava/lang/String;Z)V", "(Ljava/lang/String;Ljava/lang/String;IIIIIZ)V"}) {
            environment.host.answer(host_classes::kHostActivity, "showPopUpTranslasiJNI", signature, std::monostate{});
        }
        environment.host.answer(host_classes::kHostActivity, "showPopUpFootNote", "(IIZ)V", std::monostate{});
    }
    ArabicReadAyatNode* row(ReadScene* screen, size_t visible) {
        const auto& rows = screen->ayahList->getVisibleItems();
        return visible < rows.size() ? dynamic_cast<ArabicReadAyatNode*>(rows[visible]) : nullptr;
    }
    // A point inside the row's Arabic text, in the list's world space.
    static engine::Vec2 inside(ArabicReadAyatNode* row) {
        const engine::Vec2 top = row->convertToWorldSpace(engine::Vec2::ZERO);
        return {top.x + 400, top.y - 40};
    }
    void tap(ReadScene* screen, ArabicReadAyatNode* row, engine::Vec2 point) {
        screen->dataSource->listItemClickedWithPoint(screen->ayahList, row, point);
    }
    void tap(ReadScene* screen, ArabicReadAyatNode* row) { tap(screen, row, inside(row)); }
};

TEST_F(ReadTapTest, DoubleTapMarksAndSingleTapToggles) {
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    ArabicReadAyatNode* first = row(screen, 0);
    ArabicReadAyatNode* second = row(screen, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // Two taps 0.1 s apart: last read, no popup.
    tap(screen, second);
    frames(3);
    tap(screen, second);
    seconds(0.5f);
    ASSERT_NE(g->visitLastReadAyah, nullptr);
    EXPECT_EQ(g->visitLastReadAyah, second->ayat);
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("lastayyah", 0), second->ayat->ayah);
    EXPECT_TRUE(screen->pageAction->hidden);
    EXPECT_EQ(screen->pageAction->getParent(), second);
    EXPECT_TRUE(second->selected);
    EXPECT_FALSE(first->selected);
    EXPECT_EQ(screen->selectedAyah, second->ayat);

    // Taps 0.3 s apart: the first opens the popup once the window has passed, the second closes it.
    g->visitLastReadAyah = nullptr;
    tap(screen, first);
    EXPECT_TRUE(screen->pageAction->hidden);
    seconds(0.3f);
    EXPECT_FALSE(screen->pageAction->hidden);
    EXPECT_EQ(screen->pageAction->getParent(), first);
    EXPECT_EQ(screen->pageAction->ayat, first->ayat);
    tap(screen, first);
    seconds(0.3f);
    EXPECT_TRUE(screen->pageAction->hidden);
    EXPECT_EQ(g->visitLastReadAyah, nullptr);
    EXPECT_TRUE(first->selected);
    EXPECT_FALSE(second->selected);
    EXPECT_EQ(screen->dataSource->selectedIndex, first->index);
}

TEST_F(ReadTapTest, AFingerOnARowReachesTheListAtTheFirstTouch) {
    g->currentSurah = 32;
    g->currentAyah = 15;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    ArabicReadAyatNode* first = row(screen, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->ayat->ayah, 15);
    // Through the view, as a finger: the row under it must not keep the touch from its list.
    const engine::Vec2 point = inside(first);
    view->touchInput().began(0, point);
    frames(1);
    view->touchInput().ended(0, point);
    EXPECT_EQ(screen->tappedRow, first);
    EXPECT_TRUE(screen->isDoubleTapPending);
    // The footnote marker of 32:15 lies inside its own row, so a finger on it reaches that row.
    ASSERT_TRUE(first->hasFootnote);
    const engine::Vec2 marker = first->moreLabel->convertToWorldSpace(engine::Vec2(5, 5));
    EXPECT_TRUE(first->isClicked(marker));
}

TEST_F(ReadTapTest, AudioPanelDeadZoneAndReusedRows) {
    g->currentSurah = 2;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    ArabicReadAyatNode* first = row(screen, 0);
    ASSERT_NE(first, nullptr);
    // With the recitation panel open, x 190 and left of it belong to the panel.
    screen->panelState = 2;
    for (float x : {10.0f, 190.0f}) {
        tap(screen, first, engine::Vec2(x, inside(first).y));
        EXPECT_FALSE(screen->isDoubleTapPending) << x;
        EXPECT_EQ(screen->tappedRow, nullptr) << x;
    }
    tap(screen, first, engine::Vec2(191, inside(first).y));
    EXPECT_TRUE(screen->isDoubleTapPending);
    seconds(0.3f);
    screen->panelState = 1;
    ASSERT_FALSE(screen->pageAction->hidden);
    ASSERT_EQ(screen->pageAction->getParent(), first);
    // Far down the surah the row holding the popup is parked and filled with another ayah.
    screen->ayahList->jumpToIndex(100);
    frames(2);
    screen->ayahList->jumpToIndex(0);
    frames(2);
    EXPECT_TRUE(screen->pageAction->hidden);
    // The screen still holds the popup, wherever it hangs now.
    EXPECT_GE(screen->pageAction->getReferenceCount(), 1u);
}

TEST_F(ReadTapTest, MarkersOpenTafsirAndFootnotesOnlyWhereTheyAreDrawn) {
    g->currentSurah = 1;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        int translation;
        std::string text;
        const char* method;
    };
    const Case cases[] = {
        {"tafsir cut at its length", 41, std::string(600, 'a'), "showPopUpTranslasiJNI"},
        {"footnote digits", 103, "Segala puji1 bagi Allah", "showPopUpFootNote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->translation = c.translation;
        NewAyat* ayah = screen->contentAyat.front();
        ayah->translation = c.text;
        screen->ayahList->recreateListViewData();
        frames(1);
        ArabicReadAyatNode* first = row(screen, 0);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->moreLabel, nullptr);
        ASSERT_TRUE(first->moreLabel->isVisible());
        environment.host.clearCalls();
        // Away from the marker: an ordinary tap.
        tap(screen, first);
        EXPECT_TRUE(environment.host.callsTo(c.method).empty());
        seconds(0.3f);
        // On the marker's own box.
        const engine::Size size = first->moreLabel->getContentSize();
        const engine::Vec2 centre =
            first->moreLabel->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        screen->isDoubleTapPending = false;
        environment.host.clearCalls();
        tap(screen, first, centre);
        const auto calls = environment.host.callsTo(c.method);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FALSE(screen->isDoubleTapPending);
        if (c.translation == 41) {
            EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]),
                      "1. " + QuranTables::shared().surahMap.at(1)->name + ":1");
            EXPECT_EQ(std::get<std::string>(calls[0].arguments[1]), c.text);
        } else {
            EXPECT_EQ(std::get<int32_t>(calls[0].arguments[0]), 1);
            EXPECT_EQ(std::get<int32_t>(calls[0].arguments[1]), 1);
        }
    }
}

TEST_F(ReadTapTest, SpritePoolStaysFlatOverReloads) {
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    const auto cycle = [&](int i) {
        screen->ayahList->invalidate();
        frames(1);
        i % 2 == 0 ? screen->nextPage() : screen->previousPage();
        seconds(0.2f);
        g->translation = i % 2 == 0 ? 27 : 103;
        screen->translationChanged();
        frames(1);
    };
    for (int i = 0; i < 4; ++i)
        cycle(i);
    const size_t made = pool->created();
    for (int i = 0; i < 50; ++i)
        cycle(i);
    // Every sprite the later cycles needed came back from the pool.
    EXPECT_EQ(pool->created(), made);
    EXPECT_FALSE(screen->contentAyat.empty());
}

}  // namespace
