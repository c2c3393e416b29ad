/*
 * Checks the juz range texts on their own, then drives the juz and sajdah lists from a tapped row
 * to the reader and from the back key to the scene below. The screen tests push a scene, step
 * frames until its entry has run or is still under way, and call the screen's handlers directly.
 * The outcome is read from GlobalVariables, from the depth of the scene stack and from opened,
 * which holds the screens that were opened.
 */
#include "NavigationFixture.h"
#include "core/i18n.h"
#include "navigation/JuzScene.h"
#include "navigation/SajdahScene.h"
#include "qurandata/QuranTables.h"
#include "reading/DialogQuran.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

// Language 1 gives the Indonesian words and 0 the English ones. Fixed ranges come first; after
// them the end of a juz is worked out from the start of the next.
TEST(JuzEntityTest, EveryRangeTextInBothLanguages) {
    const QuranTables& tables = QuranTables::shared();
    struct Case {
        int juz;
        int firstSurah;
        int firstAyah;
        int lastSurah;
        int lastAyah;
    };
    // Juz 14 ends a surah (the next starts at ayah 1); 30 always ends at 114:6.
    for (const Case& c : {Case{1, 1, 1, 2, 141}, Case{2, 2, 142, 2, 252}, Case{14, 15, 2, 16, 128},
                          Case{28, 58, 1, 66, 12}, Case{29, 67, 1, 77, 50}, Case{30, 78, 1, 114, 6}}) {
        const auto name = [&](int surah) { return tables.surahName(surah); };
        EXPECT_EQ(juzRangeText(c.juz, 1, tables), name(c.firstSurah) + " ayat " + std::to_string(c.firstAyah) +
                                                      " sampai " + name(c.lastSurah) + " ayat " +
                                                      std::to_string(c.lastAyah))
            << c.juz;
        EXPECT_EQ(juzRangeText(c.juz, 0, tables), name(c.firstSurah) + " ayyah " + std::to_string(c.firstAyah) +
                                                      " to " + name(c.lastSurah) + " ayyah " +
                                                      std::to_string(c.lastAyah))
            << c.juz;
    }
    // Every juz ends on the ayah just before the next one starts, never past a surah's end.
    for (int juz = 1; juz < 30; ++juz) {
        // This looks one juz ahead, so the loop stops at 29; juz 30 is covered by its fixed row
        // above.
        const AyahPosition next = tables.getFirstAyatInJuzz(juz + 1);
        const std::string text = juzRangeText(juz, 0, tables);
        // Juz 1: the next starts at 2:142, so it ends at 2:141. Juz 14: the next starts at ayah 1
        // of surah 17, so it ends on the last ayah of surah 16, which is 128.
        const std::string end = next.ayah > 1 ? tables.surahName(next.surah) + " ayyah " + std::to_string(next.ayah - 1)
                                              : tables.surahName(next.surah - 1) + " ayyah " +
                                                    std::to_string(tables.ayahCount(next.surah - 1));
        EXPECT_TRUE(text.ends_with(" to " + end)) << juz << ": " << text;
        // Taking 1 from a first ayah of 1 would print ayah 0. The leading space keeps numbers such
        // as 10 from matching.
        EXPECT_EQ(text.find(" 0"), std::string::npos) << juz;
    }
}

class ListScreensTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        fillScreen(ScreenId::Reading);
        director()->runWithScene(engine::Scene::create());
        frames(2);
    }
    // DialogQuran::instance is static and would outlast the test, so it is purged before the base
    // class tears down.
    void TearDown() override {
        DialogQuran::purgeInstances();
        NavigationFixture::TearDown();
    }

    // Returns the scene's first child as Screen, or null if the scene is null or the child has
    // another type. It steps just one frame, so the entry animation is still playing on return; a
    // test that needs the screen at rest steps more frames itself.
    template <typename Screen>
    Screen* push(engine::Scene* scene) {
        // An ASSERT cannot be used in a function that returns a value, so the null case is
        // reported here and left by hand.
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        director()->pushScene(scene);
        frames(1);
        return dynamic_cast<Screen*>(scene->getChildren().at(0));
    }

    // Looks for the row by its own index, as its place among the visible items need not be its
    // place in the list. Returns null for a row that is not shown or is not a Row.
    template <typename Row>
    static Row* shownRow(ListScreen* screen, size_t index) {
        const auto& rows = screen->listView->getVisibleItems();
        for (ZRK_ListViewItem* item : rows) {
            if (item->index == static_cast<int>(index)) {
                return dynamic_cast<Row*>(item);
            }
        }
        return nullptr;
    }
};

TEST_F(ListScreensTest, AJuzRowOpensTheReaderAtItsFirstAyahOnceForADoubleTap) {
    auto* juz = push<JuzScene>(JuzScene::scene());
    ASSERT_NE(juz, nullptr);
    frames(30);
    ASSERT_EQ(juz->entries.size(), 30u);
    auto* first = shownRow<JuzList>(juz, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title->getString(), "Juz 1 ");
    EXPECT_EQ(first->rangeLabel->getString(), juz->entries[0].rangeText);

    GlobalVariables* state = GlobalVariables::getInstance();
    // A leftover caller from another screen, which the tap has to overwrite.
    state->callerScreen = "screen_doa";
    // The row for juz 30 is built by hand from its entry, so the list need not be scrolled to show
    // it. Adding it to the screen gives it an owner.
    JuzList* last = JuzList::create(&juz->entries[29]);
    ASSERT_NE(last, nullptr);
    juz->addChild(last);
    // Two taps within one frame on different rows: surah 78 in the checks below shows that the
    // first tap counted, where surah 1 would mean the second did.
    juz->listItemClicked(juz->listView, last);
    juz->listItemClicked(juz->listView, first);
    frames(10);
    EXPECT_TRUE(opened.empty()) << "the fade comes first";
    frames(30);
    ASSERT_EQ(opened, std::vector<ScreenId>{ScreenId::Reading});
    EXPECT_EQ(state->readingMode, 0);
    EXPECT_EQ(state->currentSurah, 78);
    EXPECT_EQ(state->currentAyah, 1);
    EXPECT_EQ(state->callerScreen, "screen_ayat_sajdah");
    EXPECT_EQ(state->currentTask, nullptr);
    // The index stays below the reader.
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
}

TEST_F(ListScreensTest, BackDuringTheEntryClosesWhenItEndsAndFromOutsideGivesANewMenu) {
    struct Case {
        bool sajdah;
        bool fromOutside;
    };
    // Both lists, opened from inside and from outside the app. The base scene must be alone on the
    // stack again after a pass, as the next one counts from there.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        GlobalVariables::getInstance()->openedFromOutside = c.fromOutside;
        ListScreen* screen = c.sajdah ? static_cast<ListScreen*>(push<SajdahScene>(SajdahScene::scene()))
                                      : static_cast<ListScreen*>(push<JuzScene>(JuzScene::scene()));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->timeline->isPlaying());
        // The key arrives one frame into the entry: the state changes at once, but the screen
        // stays until the animation has ended.
        screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        EXPECT_EQ(screen->animationState, ListScreen::kLeave);
        // The entry takes 16 frames; the leave animation would take 16 more.
        frames(20);
        EXPECT_FALSE(GlobalVariables::getInstance()->openedFromOutside);
        // Popped, or replaced by the menu in its place.
        ASSERT_EQ(director()->getSceneStackSize(), c.fromOutside ? 2u : 1u) << c.sajdah << c.fromOutside;
        const auto& shown = director()->getRunningScene()->getChildren();
        // The base scene has no children, so the empty check has to come before at(0).
        EXPECT_EQ(!shown.empty() && dynamic_cast<MenuScene*>(shown.at(0)) != nullptr, c.fromOutside);
        if (c.fromOutside) {
            // The menu took the list's place on the stack, so it is popped to leave the base scene
            // for the next case.
            director()->popScene();
            frames(2);
        }
    }
}

TEST_F(ListScreensTest, TheSajdahListOpensItsAyahAndShowsTheDoaInTheDialog) {
    auto* sajdah = push<SajdahScene>(SajdahScene::scene());
    ASSERT_NE(sajdah, nullptr);
    frames(30);
    const auto& table = QuranTables::shared().sajdahAyahs;
    ASSERT_EQ(sajdah->entries.size(), table.size());
    EXPECT_EQ(sajdah->entries[0].surah, 7);
    EXPECT_EQ(sajdah->entries[0].ayah, 206);
    auto* first = shownRow<SajdahList>(sajdah, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title->getString(),
              QuranTables::shared().surahName(7) + " " + i18n::getInstance()->getString("ayyah") + " 206 ");
    // A double tap on the same row; the reader must still open just once.
    sajdah->listItemClicked(sajdah->listView, first);
    sajdah->listItemClicked(sajdah->listView, first);
    frames(30);
    ASSERT_EQ(opened, std::vector<ScreenId>{ScreenId::Reading});
    EXPECT_EQ(GlobalVariables::getInstance()->currentSurah, 7);
    EXPECT_EQ(GlobalVariables::getInstance()->currentAyah, 206);
    EXPECT_EQ(GlobalVariables::getInstance()->callerScreen, "screen_ayat_sajdah");
}

TEST_F(ListScreensTest, BackClosesTheDoaDialogFirstAndItsAyatGoWithIt) {
    for (const int mushafType : {1, 0}) {
        // The type selects the wording of the doa: 1 gives the text that starts with "Wajahku", 0
        // a different one.
        GlobalVariables::getInstance()->mushaf_type = mushafType;
        auto* sajdah = push<SajdahScene>(SajdahScene::scene());
        ASSERT_NE(sajdah, nullptr);
        frames(30);
        sajdah->buttonCallback(sajdah->doaButton, engine::ui::Widget::TouchEventType::ENDED);
        ASSERT_TRUE(sajdah->doaOpen);
        ASSERT_FALSE(sajdah->doaAyat.empty());
        EXPECT_EQ(sajdah->doaAyat.at(0)->translation, sajdahDoaText(mushafType));
        EXPECT_EQ(sajdahDoaText(mushafType).starts_with("Wajahku"), mushafType == 1);
        DialogQuran* dialog = DialogQuran::instance;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), sajdah);
        frames(30);

        // The back key reaches the dialog and the screen alike; only the dialog acts.
        dialog->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        sajdah->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        frames(40);
        EXPECT_FALSE(sajdah->doaOpen);
        EXPECT_TRUE(sajdah->doaAyat.empty());
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(director()->getSceneStackSize(), 2u);

        // With the dialog gone, the same key now closes the list, which also leaves the base scene
        // alone for the second mushaf type.
        sajdah->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        frames(40);
        EXPECT_EQ(director()->getSceneStackSize(), 1u);
    }
}

}  // namespace
