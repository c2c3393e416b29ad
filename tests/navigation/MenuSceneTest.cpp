/*
 * Runs the menu and the launch scene on the fixture's director and checks what they leave behind:
 * the scene stack, the `opened` list, stored preferences, the hooks in GlobalVariables and the
 * calls that reached the fake host. Time moves only when a test steps it, through frames() or by
 * setting the clock, so animations and delays end at known points. Preferences the menu reads on
 * entry have to be stored before runMenu() or before the launch scene runs. A target screen opens
 * only if fillScreen() registered it first; without that, a tap takes the path for a screen that
 * has no factory.
 */
#include "NavigationFixture.h"
#include "core/TaskEntity.h"
#include "navigation/SplashScene.h"
#include "qurandata/QuranTables.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <filesystem>

namespace {

using MenuSceneTest = NavigationFixture;

TEST_F(MenuSceneTest, FirstEntryPlaysInAndEveryReturnPlaysTheReturnState) {
    fillScreen(ScreenId::Bookmarks);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->animationCode, MenuScene::kEnter);
    EXPECT_TRUE(menu->firstEntryDone);
    EXPECT_EQ(GlobalVariables::getInstance()->menuReloadHook, menu);
    // This count is the baseline for the last check: it must still be 1 after the return.
    EXPECT_EQ(host.callsTo("requestLocationPermission").size(), 1u);

    tap(menu, "Panel_3/Panel_Home/Button_Bookmark");
    EXPECT_EQ(menu->animationCode, MenuScene::kLeave);
    // 40 frames are two thirds of a second, enough for the leave animation to end and the push to
    // follow. The stack then holds 2 scenes because the menu is covered, not replaced.
    frames(40);
    ASSERT_EQ(opened, std::vector<ScreenId>{ScreenId::Bookmarks});
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    // Popping uncovers the same menu object, so `menu` stays valid and its firstEntryDone is still
    // set; that is why kReturn is expected here and not kEnter.
    director()->popScene();
    frames(40);
    EXPECT_EQ(menu->animationCode, MenuScene::kReturn);
    // The first entry's steps ran once only.
    EXPECT_EQ(host.callsTo("requestLocationPermission").size(), 1u);
}

TEST_F(MenuSceneTest, TapsAndTheBackKeyDuringAnAnimationDoNothing) {
    // Both screens are registered, so a second tap that got through would show up as Bookmarks in
    // `opened`.
    fillScreen(ScreenId::Settings);
    fillScreen(ScreenId::Bookmarks);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu, "Panel_3/Panel_Home/Panel_Header/Button_seting");
    // Three frames land early in the leave animation. The assertion on isPlaying() matters: if the
    // timeline had already stopped, the tap and the key below would no longer test the blocked
    // state.
    frames(3);
    ASSERT_TRUE(menu->timeline->isPlaying());
    tap(menu, "Panel_3/Panel_Home/Button_Bookmark");
    menu->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(40);
    EXPECT_EQ(opened, std::vector<ScreenId>{ScreenId::Settings});
    EXPECT_TRUE(host.callsTo("closeActivity").empty());
}

TEST_F(MenuSceneTest, BackClosesTheFridayDialogThenTheListThenTheApp) {
    // The flag has to be stored before the menu runs, because the dialog is already expected when
    // runMenu() returns.
    store().setBool("IS_JUMAT", true);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->dialogShowing);
    // The default of -1 tells a missing key from a stored count, so 1 proves that the start of the
    // menu wrote it.
    EXPECT_EQ(store().getInt("infaqJumatCount", -1), 1);
    frames(30);

    menu->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(40);
    EXPECT_FALSE(menu->dialogShowing);
    EXPECT_TRUE(host.callsTo("closeActivity").empty());

    menu->openSurahList();
    ASSERT_TRUE(menu->panelListBackground->isVisible());
    // No frame is stepped after this key, so the list has to close inside the key handler itself.
    // The dialog, in contrast, gets 40 frames to go.
    menu->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_FALSE(menu->panelListBackground->isVisible());
    EXPECT_TRUE(menu->panelSurah->isVisible());
    EXPECT_TRUE(host.callsTo("closeActivity").empty());

    // With neither dialog nor list open, the key reaches the app: the host is asked to close, and
    // both hooks are cleared in the same call, before another frame runs.
    menu->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(host.callsTo("closeActivity").size(), 1u);
    EXPECT_EQ(GlobalVariables::getInstance()->menuReloadHook, nullptr);
    EXPECT_EQ(GlobalVariables::getInstance()->foregroundMenuHook, nullptr);
}

TEST_F(MenuSceneTest, AScreenNotBuiltYetLogsOnceAndTheMenuStays) {
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    // The capture starts after the menu has run, so the count at the end covers only the two taps.
    engine::LogCapture log;
    // The second attempt proves two things: the menu accepts taps again after the first failure,
    // and the log line is written once in total, not once per tap.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(menu, "Panel_3/Panel_Home/Button_Bookmark");
        // One second of frames covers the leave animation and the return animation after it, so
        // the timeline must be idle by now.
        frames(60);
        EXPECT_EQ(director()->getSceneStackSize(), 1u);
        EXPECT_EQ(menu->animationCode, MenuScene::kReturn);
        EXPECT_FALSE(menu->timeline->isPlaying());
    }
    EXPECT_EQ(log.count(ScreenRegistry::screenName(ScreenId::Bookmarks)), 1);
}

TEST_F(MenuSceneTest, ThePickerFollowsTheListTheWheelsAndTheKeypad) {
    store().setInt("lastsurah", 36);
    store().setInt("lastayyah", 10);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->selectedSurah, 36);
    EXPECT_EQ(menu->selectedAyah, 10);
    EXPECT_EQ(menu->ayahWheel->getValue(), 10);
    // The first label shows the surah before the selected one: 36 - 1 = 35.
    EXPECT_EQ(menu->surahLabels[0]->getString(), "35. " + QuranTables::shared().surahName(35));
    // listIndex counts from 0 while surah numbers count from 1, so surah 36 is index 35.
    EXPECT_EQ(menu->listIndex, 35);

    // Code 1 picks a juz. Juz 30 spans surahs 78 to 114, and since 36 lies outside that range the
    // selection moves to its first surah.
    menu->callbackJumpAyatJuz(1, 0, 30);
    EXPECT_EQ(menu->rangeFirstSurah, 78);
    EXPECT_EQ(menu->rangeLastSurah, 114);
    EXPECT_EQ(menu->selectedSurah, 78);
    // The surah before 78 would be 77, which is outside the range, so its label is hidden.
    EXPECT_FALSE(menu->surahLabels[0]->isVisible());

    // Code 3 sets the ayah. A value of 0 leaves the ayah at 1, so the picker does not drop below
    // the first ayah.
    menu->callbackJumpAyatJuz(3, 0, 1);
    EXPECT_EQ(menu->selectedAyah, 1);
    menu->callbackJumpAyatJuz(3, 0, 0);
    EXPECT_EQ(menu->selectedAyah, 1);

    // A tap on the list within 500 ms of opening is ignored; a later one picks the surah.
    menu->openSurahList();
    // Two frames are 34 ms, so the click below comes well inside the 500 ms.
    frames(2);
    ASSERT_FALSE(menu->surahList->getVisibleItems().empty());
    ZRK_ListViewItem* row = menu->surahList->getVisibleItems().at(1);
    menu->listItemClicked(menu->surahList, row);
    frames(30);
    EXPECT_EQ(menu->selectedSurah, 78);
    EXPECT_TRUE(menu->panelListBackground->isVisible());
    // The 32 frames since opening made 544 ms; 600 more put the second click about 1.1 s after it.
    // Only the clock moves here, so nothing but the elapsed time differs between the two clicks.
    engine::Clock::setNowMillis(engine::Clock::nowMillis() + 600);
    menu->listItemClicked(menu->surahList, row);
    frames(30);
    // A row's index counts within the juz range, not the whole catalogue: index 1 stands for surah
    // 78 + 1 = 79.
    EXPECT_EQ(menu->selectedSurah, 78 + row->index);
    EXPECT_FALSE(menu->panelListBackground->isVisible());
}

TEST_F(MenuSceneTest, TypingNeverChangesThePickerAndTheQuickSearchOpensReading) {
    fillScreen(ScreenId::Reading);
    // This screen is registered too, so that text sent to the wrong search would appear in
    // `opened`.
    fillScreen(ScreenId::TranslationSearch);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    const int surah = menu->selectedSurah;
    const int ayah = menu->selectedAyah;
    menu->searchBox->attachWithIME();
    menu->searchBox->insertText("2:255");
    // The typed ayah is held in quickSearchAyah, apart from the picker's own selection, which the
    // next two checks expect unchanged.
    EXPECT_EQ(menu->quickSearchAyah, 255);
    EXPECT_EQ(menu->selectedSurah, surah);
    EXPECT_EQ(menu->selectedAyah, ayah);
    // Detaching the keyboard is what submits the text. Until then nothing has opened.
    menu->searchBox->detachWithIME();
    frames(40);
    ASSERT_EQ(opened, std::vector<ScreenId>{ScreenId::Reading});
    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(state->currentSurah, 2);
    EXPECT_EQ(state->currentAyah, 255);
    EXPECT_EQ(state->callerScreen, "read_quicksearch");
}

TEST_F(MenuSceneTest, TheBannerHeightIsReadButNeverWrittenBack) {
    GlobalVariables* state = GlobalVariables::getInstance();
    state->isTallScreen = true;
    state->frameRatio = 2.0f;
    state->adjustedSize = engine::Size(614, 1330);
    store().setInt("BANER_HEIGHT", 100);
    // Three builds in a row would expose a height that is adjusted and stored back. With 70 stored
    // in place of 100, for example, the next offset would be (306 - 55) / 2 = 125.5 and no longer
    // 118.
    for (int build = 0; build < 3; ++build) {
        MenuScene* menu = MenuScene::create();
        ASSERT_NE(menu, nullptr);
        // (1330 - 1024 - (100 / 2 + 20)) / 2 = 118 points lower.
        EXPECT_FLOAT_EQ(menu->panelButtonRead->getPositionY(), 100 - 118);
    }
    EXPECT_EQ(store().getInt("BANER_HEIGHT", 0), 100);
}

TEST_F(MenuSceneTest, ExportsReachOnlyALiveMenu) {
    engine::LogCapture log;
    auto& bridge = engine::HostBridge::getInstance();
    store().setInt("lastsurah", 5);
    // No menu exists yet, and the export still succeeds and logs. The stored surah 5 is picked up
    // later, when the menu is built.
    ASSERT_TRUE(bridge.invokeExport("refreshSetting", {}));
    frames(1);
    EXPECT_EQ(log.count(" == refreshSetting"), 1);

    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->selectedSurah, 5);
    // The stored values change behind a running menu. The export makes it read them again, so the
    // selection moves from 5 to 7 and the sign-in button disappears.
    store().setInt("lastsurah", 7);
    store().setBool("firebase_login", true);
    ASSERT_TRUE(bridge.invokeExport("refreshSetting", {}));
    frames(1);
    EXPECT_EQ(menu->selectedSurah, 7);
    EXPECT_FALSE(menu->signInButton->isVisible());

    // Once the menu is gone its hooks are cleared; the exports find no menu and touch nothing.
    director()->replaceScene(engine::Scene::create());
    frames(2);
    // Draining the pool drops the last pending references, so the old menu is destroyed before its
    // hooks are checked. `menu` must not be used after this.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(GlobalVariables::getInstance()->menuReloadHook, nullptr);
    EXPECT_EQ(GlobalVariables::getInstance()->foregroundMenuHook, nullptr);
    ASSERT_TRUE(bridge.invokeExport("refreshSetting", {}));
    ASSERT_TRUE(bridge.invokeExport("cppRegisterNotifId", {}));
    frames(1);
    EXPECT_EQ(log.count(" == MAINSCENE cppRegisterNotifId "), 1);
}

TEST_F(MenuSceneTest, TheLaunchRestsOnTheMenuAfterASecond) {
    director()->runWithScene(SplashScene::createScene());
    // 50 frames are 0.83 s, just short of the second, so no menu may be registered yet; the 20
    // frames below bring it to 1.17 s.
    frames(50);
    EXPECT_EQ(GlobalVariables::getInstance()->menuReloadHook, nullptr);
    frames(20);
    EXPECT_NE(dynamic_cast<MenuScene*>(GlobalVariables::getInstance()->menuReloadHook), nullptr);
    // The default is true, so a missing key would fail: the launch has to have stored false.
    EXPECT_FALSE(store().getBool("isFirstV5", true));
    EXPECT_EQ(host.callsTo("showIntro").size(), 1u);
}

TEST_F(MenuSceneTest, TheLaunchTakesAVisibleStatusBarOffTheScreenHeight) {
    // Expected heights scale the 1080 pixel wide view to 614 points. With a 100 pixel bar, 2340 -
    // 100 = 2240 pixels give about 1273.5 points; with no bar height, 2340 give about 1330.3.
    const struct {
        const char* name;
        bool statusBarShown;
        int statusHeight;
        float height;
    } cases[] = {
        {"bar shown", true, 100, 614.0f * 2240 / 1080},
        {"bar shown without a height", true, 0, 614.0f * 2340 / 1080},
        {"bar hidden keeps the launch metrics", false, 100, 1500.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director()->reset();
        director()->setOpenGLView(engine::GLView::create("test", engine::Size(1080, 2340)));
        store().setBool("TAMPILKAN_STATUS_BAR", c.statusBarShown);
        store().setInt("STATUS_HEIGHT", c.statusHeight);
        GlobalVariables* state = GlobalVariables::getInstance();
        // 1500 matches neither scaled height, so finding it unchanged in the last case proves that
        // the launch left the metrics alone.
        state->adjustedSize = engine::Size(614, 1500);
        state->isTallScreen = true;
        director()->runWithScene(SplashScene::createScene());
        frames(70);
        EXPECT_NEAR(state->adjustedSize.height, c.height, 0.01f);
        EXPECT_TRUE(state->isTallScreen);
    }
}

TEST_F(MenuSceneTest, PushedWithoutACodeTheMenuStillRunsItsFirstEntryStepsOnce) {
    fillScreen(ScreenId::AllFeatures);
    fillScreen(ScreenId::JuzIndex);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    // The first entry wrote the media marker into a folder it made itself.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "Sarvoni" / ".nomedia"));
    for (const char* path : {"Panel_3/Panel_Current/Button_More", "Panel_3/Panel_Home/Panel_Juz/Button_Juz"}) {
        SCOPED_TRACE(path);
        tap(menu, path);
        // Two frames are enough for these buttons: the push does not wait for a leave animation as
        // it does for Button_Bookmark.
        frames(2);
        ASSERT_EQ(director()->getSceneStackSize(), 2u);
        director()->popScene();
        frames(40);
        EXPECT_EQ(menu->animationCode, MenuScene::kReturn);
    }
    EXPECT_EQ(opened, (std::vector<ScreenId>{ScreenId::AllFeatures, ScreenId::JuzIndex}));
    // Still 1 after both returns, so neither of them repeated the first entry.
    EXPECT_EQ(host.callsTo("requestLocationPermission").size(), 1u);
}

TEST_F(MenuSceneTest, AfterATaskReadingTheLaunchSceneMakesWayForTheMenu) {
    fillScreen(ScreenId::Reading);
    // The launch choice is read from these stored keys. The list holds one group at position 0
    // with one task, from 78:1 to 78:10, which is the task expected in currentTask below.
    store().setInt("selectedWidget", 1);
    store().setInt("HAFALAN_KEY", 0);
    store().setString("MEMORIZING_KEY",
                      R"({"taskGroupAll":[{"groupId":5,"taskGroupType":"hafalan","taskGroupName":"M","entityList":[)"
                      R"({"taskType":"hafalan","fromSurah":78,"fromAyah":1,"toSurah":78,"toAyah":10,"finish":0}]}]})");
    director()->runWithScene(SplashScene::createScene());
    frames(70);
    ASSERT_EQ(opened, std::vector<ScreenId>{ScreenId::Reading});
    // The launch scene stays underneath the reading screen, hence 2 scenes.
    ASSERT_EQ(director()->getSceneStackSize(), 2u);
    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(state->readingMode, 2);
    ASSERT_NE(state->currentTask, nullptr);
    EXPECT_EQ(state->currentTask->fromSurah, 78);
    EXPECT_NE(state->currentTaskGroup, nullptr);
    EXPECT_EQ(state->callerScreen, "screen_task_memorizing");
    // The choice is reset to -1 once used, so a later launch does not open the same task again.
    EXPECT_EQ(store().getInt("selectedWidget", 0), -1);

    // The reading screen goes: the launch scene below is uncovered and gives its place to the menu.
    director()->popScene();
    frames(3);
    EXPECT_NE(dynamic_cast<MenuScene*>(state->menuReloadHook), nullptr);
    // A single scene means that the menu replaced the launch scene and was not pushed over it.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(MenuSceneTest, BadLaunchValuesStartOnTheMenuWithStoredValuesUnchanged) {
    const struct {
        const char* name;
        const char* key;
        int value;
    } cases[] = {
        {"push id 99", "FCM_MENU", 99},
        {"sibling surah 200", "LUMBRINA_SURAH", 200},
        {"khatam position past the plans", "KHATAM_KEY_WIDGET", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director()->reset();
        director()->setOpenGLView(engine::GLView::create("test", engine::Size(614, 1024)));
        // The store is emptied for each case, so that a value from the case before cannot steer
        // this launch.
        store().purge();
        store().setInt(c.key, c.value);
        // The surah counts only together with its flag and an ayah. Both are given valid values,
        // which leaves 200, beyond the 114 surahs, as the one bad value.
        if (std::string(c.key) == "LUMBRINA_SURAH") {
            store().setBool("LUMBRINA_KEY", true);
            store().setInt("LUMBRINA_AYYAH", 1);
        }
        if (std::string(c.key) == "KHATAM_KEY_WIDGET") {
            store().setInt("selectedWidget", 2);
            // Text that does not parse yields no plans, so position 3 points at nothing. The last
            // check expects this text back exactly as stored.
            store().setString("KHATAM_KEY", "{broken");
        }
        director()->runWithScene(SplashScene::createScene());
        frames(80);
        EXPECT_NE(dynamic_cast<MenuScene*>(GlobalVariables::getInstance()->menuReloadHook), nullptr);
        EXPECT_EQ(store().getInt(c.key, -1), c.value);
        EXPECT_EQ(store().getString("KHATAM_KEY", ""), std::string(c.key) == "KHATAM_KEY_WIDGET" ? "{broken" : "");
    }
}

TEST_F(MenuSceneTest, ALastReadPastTheCatalogueIsClamped) {
    store().setInt("lastsurah", 300);
    store().setInt("lastayyah", 999);
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    // The surah is clamped first, from 300 to 114, because the ayah limit depends on it: 999
    // becomes 6, the length of surah 114.
    EXPECT_EQ(menu->selectedSurah, 114);
    EXPECT_EQ(menu->selectedAyah, 6);
    // The label after the selection would need surah 115, so it is hidden.
    EXPECT_FALSE(menu->surahLabels[2]->isVisible());
}

}  // namespace
