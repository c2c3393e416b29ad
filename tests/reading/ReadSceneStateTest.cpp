/*
 * Checks the numbered states of the reading scene, from opening to leaving. playAnimation() starts
 * a state's timeline and sets the open panel; a request made while a timeline plays is kept, and
 * the end of that timeline performs the newest one. Tests that watch the opening push the scene
 * themselves and step through frames, while the others start from open(), when the first timeline
 * is over. Calls recorded by the host show what was sent outside the scene.
 */
#include "ReadSceneFixture.h"
#include "core/TaskEntity.h"
#include "reading/BacaQuranDataClassY.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Layer.h"

namespace {

using ReadSceneStateTest = ReadSceneFixture;

TEST_F(ReadSceneStateTest, NewestRequestDuringPlayRunsWhenItEnds) {
    // Pushed by hand, because the test has to act while the opening timeline is still playing.
    director()->pushScene(ReadScene::createScene());
    frames(2);
    ReadScene* screen = ReadScene::readInstance;
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->timeline->isPlaying());
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "read_in");
    // Both asked for while "read_in" plays: neither starts, and the end performs the newest.
    screen->playAnimation(4);
    screen->playAnimation(6);
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "read_in");
    EXPECT_EQ(screen->panelState, 1);
    // The list below is compared as a whole, so calls made while opening have to go first.
    environment.host.clearCalls();
    seconds(1.0f);
    // State 6's effect (leave) ran instead of state 1's (the spinner and the content step).
    EXPECT_EQ(runningName(), "below");
    // Leaving clears the instance, so `screen` must not be used from here on.
    EXPECT_EQ(ReadScene::readInstance, nullptr);
    EXPECT_TRUE(g->returnedFromReading);
    EXPECT_EQ(hostCalls(),
              (std::vector<std::string>{"lockTranslation", "setReadSceneShow(false)", "changeStatusBarBg(false)"}));
}

TEST_F(ReadSceneStateTest, StatesPlayTheirTimelinesAndSetThePanel) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // The rows are in pairs, a show and then its hide, so the panel is back at 1 before the next
    // one opens. Keep that order when adding states.
    struct Case {
        int state;
        const char* animation;
        int panelAfter;
    };
    const Case cases[] = {
        {4, "setting_show", 3}, {5, "setting_hide", 1},        {2, "audio_show", 2},
        {3, "audio_hide", 1},   {9, "last_read_remainder", 6}, {10, "last_read_remainder_out", 1},
        {17, "download_in", 9}, {18, "download_out", 1},
    };
    for (const Case& c : cases) {
        screen->playAnimation(c.state);
        EXPECT_EQ(screen->timeline->getCurrentAnimationName(), c.animation) << c.state;
        // The panel state changes as soon as the state starts, so it is read before any time
        // passes.
        EXPECT_EQ(screen->panelState, c.panelAfter) << c.state;
        // Long enough for each timeline to end; a request made while one still played would wait
        // instead of starting.
        seconds(0.6f);
        EXPECT_FALSE(screen->timeline->isPlaying()) << c.state;
    }
    // Numbers without a state start nothing.
    for (int state : {11, 12, 19}) {
        screen->playAnimation(state);
        EXPECT_FALSE(screen->timeline->isPlaying()) << state;
        // The table ended with state 18, which left the panel at 1, and these numbers must not
        // change it.
        EXPECT_EQ(screen->panelState, 1) << state;
    }
}

TEST_F(ReadSceneStateTest, BackKeyClosesTheOpenPanelBeforeLeaving) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->playAnimation(4);
    seconds(0.6f);
    // With the settings open the back key plays the hide timeline, as state 5 does, and the scene
    // stays.
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "setting_hide");
    seconds(0.6f);
    EXPECT_EQ(runningName(), "");  // the reading scene has no name
    // With the last-read reminder turned off, the next press leaves.
    engine::PreferenceStore::getInstance().setBool("LAST_DONT_SHOW", true);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(1.0f);
    EXPECT_EQ(runningName(), "below");
}

TEST_F(ReadSceneStateTest, OpeningShowsTheSpinnerThenTheContent) {
    g->currentSurah = 36;
    g->currentAyah = 10;
    director()->pushScene(ReadScene::createScene());
    // The instance is already set once the scene is created, before a single frame has run.
    ReadScene* screen = ReadScene::readInstance;
    ASSERT_NE(screen, nullptr);
    // Nothing is generated in set-up, nor before the spinner has shown.
    EXPECT_TRUE(screen->contentAyat.empty());
    // Stops at the very frame the spinner appears, since the content follows soon after. The limit
    // of 30 frames lets a missing spinner fail the test rather than hang it.
    for (int frame = 0; frame < 30 && !screen->dimLayer->isVisible(); ++frame)
        frames(1);
    ASSERT_TRUE(screen->dimLayer->isVisible()) << "the spinner shows when \"read_in\" ends";
    EXPECT_TRUE(screen->contentAyat.empty());
    seconds(0.3f);
    // Surah 36 has 83 ayahs, and each has its own record.
    ASSERT_EQ(screen->contentAyat.size(), 83u);
    EXPECT_FALSE(screen->dimLayer->isVisible());
    EXPECT_TRUE(screen->ayahList->isVisible());
    EXPECT_FALSE(screen->pageList->isVisible());
    ASSERT_FALSE(screen->ayahList->getVisibleItems().empty());
    // Row indexes start at 0, so ayah 10 is index 9.
    EXPECT_EQ(screen->ayahList->getVisibleItems().front()->index, 9) << "opens at 36:10";
    EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    EXPECT_TRUE(g->isReadSceneShown);
}

TEST_F(ReadSceneStateTest, BadStoredValuesOpenWithDefaultsAndLoseNothing) {
    g->selectedReciter = 99;
    g->currentSurah = 115;  // no such surah file
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // A reciter outside the list is replaced by the first one, and the setting itself is
    // corrected, not only the label.
    EXPECT_EQ(g->selectedReciter, 0);
    EXPECT_EQ(screen->reciterLabel->getString(), QuranTables::shared().reciterList.at(0)->name);
    EXPECT_TRUE(screen->contentAyat.empty());
    EXPECT_EQ(screen->ayahList->getVisibleItems().size(), 0u);
    // The recitation panel opens with its range locked, and drawer calls send nothing.
    screen->playAnimation(2);
    EXPECT_TRUE(screen->audioDisablePanel->isVisible());
    environment.host.clearCalls();
    // With no ayahs there is no first or last one to take a range from, so no call is made.
    screen->unlockTranslation();
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(ReadSceneStateTest, DrawerGetsTheShownRange) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    AyatList range;
    for (int ayah = 1; ayah <= 5; ++ayah) {
        auto* record = new NewAyat();
        record->surah = 2;
        record->ayah = ayah;
        range.pushBack(record);
        // The list holds its own reference after pushBack(), so the one from `new` is given up
        // here.
        record->release();
    }
    // Replaces the loaded text, so the expected range is known: 2:1 to 2:5.
    screen->contentAyat = range;
    g->translation = 103;
    environment.host.clearCalls();
    screen->unlockTranslation();
    const auto calls = environment.host.callsTo("unlockTranslation");
    ASSERT_EQ(calls.size(), 1u);
    // Compared character by character, so key order and spacing count. "From" comes from the first
    // record and "To" from the last.
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]),
              R"({"translation": 103,"ayatFrom": 1,"surahFrom": 2,"ayatTo": 5,"surahTo": 2})");
}

}  // namespace

namespace {

TEST_F(ReadSceneStateTest, HeaderTapsOpenTheirPanels) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Goes through the view's touch input, so hit testing is covered too. The wait lets the
    // panel's timeline end before the next tap.
    const auto tap = [this](float x, float y) {
        view->touchInput().began(0, engine::Vec2(x, y));
        view->touchInput().ended(0, engine::Vec2(x, y));
        seconds(0.7f);
    };
    // The points are fixed positions in the layout; moving a button there means changing them
    // here.
    tap(572, 982);  // the settings button
    EXPECT_EQ(screen->panelState, 3);
    tap(570, 900);  // the panel's close button
    EXPECT_EQ(screen->panelState, 1);
    tap(515, 982);  // the recitation button
    EXPECT_EQ(screen->panelState, 2);
}

}  // namespace
