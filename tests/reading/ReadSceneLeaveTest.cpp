/*
 * Checks what the reading screen leaves behind when it closes or rotates: the scene that follows,
 * the global flags, the order of host calls, the frame rate and the progress of a task. Each test
 * sets the globals first, since the screen takes its source, position and orientation from them,
 * and then opens it over the "below" scene. playAnimation(6) starts the leave, and the frames run
 * afterwards let it finish before the results are compared.
 */
#include "ReadSceneFixture.h"
#include "core/TaskEntity.h"

#include "engine/platform/PreferenceStore.h"

namespace {

using ReadSceneLeaveTest = ReadSceneFixture;

// Each row sets the source flags and names the scene expected afterwards. The widget number counts
// only when fromWidget is set: 0 leads to "memorizing" with it and back to "below" without it.
TEST_F(ReadSceneLeaveTest, EachSourceLeavesToItsScreen) {
    struct Case {
        const char* name;
        bool siblingApp;
        bool fromOutside;
        bool fromWidget;
        int widget;
        const char* screen;
        bool returned;
        std::vector<std::string> calls;
    };
    // The usual host calls on leaving, in order. The sibling app case has closeActivity in place
    // of setReadSceneShow(false).
    const std::vector<std::string> plain{"lockTranslation", "setReadSceneShow(false)", "changeStatusBarBg(false)"};
    const Case cases[] = {
        {"sibling app",
         true,
         false,
         false,
         -1,
         "menu",
         false,
         {"lockTranslation", "closeActivity", "changeStatusBarBg(false)"}},
        {"from outside", false, true, false, -1, "menu", false, plain},
        {"not from a widget", false, false, false, 0, "below", true, plain},
        {"widget 0", false, false, true, 0, "memorizing", false, plain},
        {"widget 1", false, false, true, 1, "khatam", true, plain},
        {"widget 3", false, false, true, 3, "menu", false, plain},
        {"other widget", false, false, true, 2, "below", false, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have ended on "menu" or "khatam", so a new "below" becomes the
        // running scene before the next push.
        director()->replaceScene(below = namedScene("below"));
        frames(1);
        // Leaving changes several of these flags, so each case sets all of them again.
        g->fromSiblingApp = c.siblingApp;
        g->openedFromOutside = c.fromOutside;
        g->fromWidget = c.fromWidget;
        g->selectedWidget = c.widget;
        g->returnedFromReading = false;
        g->isBackToLumbrina = false;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        environment.host.clearCalls();
        screen->playAnimation(6);
        seconds(1.0f);
        EXPECT_EQ(runningName(), c.screen);
        EXPECT_EQ(ReadScene::readInstance, nullptr);
        // The flag must be down after a leave, except in the sibling app case, where either value
        // passes.
        EXPECT_FALSE(g->isReadSceneShown && !c.siblingApp);
        EXPECT_EQ(g->returnedFromReading, c.returned);
        EXPECT_FALSE(g->fromSiblingApp);
        EXPECT_FALSE(g->openedFromOutside);
        EXPECT_EQ(g->isBackToLumbrina, c.siblingApp);
        EXPECT_EQ(hostCalls(), c.calls);
        EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    }
    // The default of true makes a key that was never written fail too.
    EXPECT_FALSE(engine::PreferenceStore::getInstance().getBool("LUMBRINA_KEY", true));
}

TEST_F(ReadSceneLeaveTest, MissingReturnScreenPopsInstead) {
    // Widget 0 would lead to "memorizing"; with its factory removed the screen has to fall back to
    // popping to "below".
    GlobalVariables::screenRegistry().setFactory(ScreenId::Memorizing, nullptr);
    g->fromWidget = true;
    g->selectedWidget = 0;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->playAnimation(6);
    seconds(1.0f);
    EXPECT_EQ(runningName(), "below");
}

TEST_F(ReadSceneLeaveTest, KhatamTaskFinishesOnlyAtItsLastAyah) {
    struct Case {
        int lastReadAyah;
        bool finished;
    };
    for (const Case c : {Case{83, true}, Case{40, false}}) {
        SCOPED_TRACE(c.lastReadAyah);
        // The task lives on the stack and g only borrows it, so currentTask is set to null before
        // the loop body ends.
        TaskEntity task("khatam", 36, 1, 36, 83, false, "day-1", 1);
        g->readingMode = 3;
        g->currentTask = &task;
        g->currentSurah = 36;
        g->currentAyah = 1;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->contentAyat.size(), 83u);
        // Ayah n sits at index n - 1: 83 reads element 82, the last one, and 40 reads element 39.
        // The size check above keeps both in range.
        g->visitLastReadAyah = screen->contentAyat[static_cast<size_t>(c.lastReadAyah - 1)];
        screen->playAnimation(6);
        seconds(1.0f);
        EXPECT_EQ(task.lastSurah, 36);
        EXPECT_EQ(task.lastAyah, c.lastReadAyah);
        EXPECT_EQ(task.finish, c.finished);
        // The borrowed pointer went with the content.
        engine::AutoreleasePool::instance().drain();
        frames(1);
        EXPECT_EQ(g->visitLastReadAyah, nullptr);
        g->currentTask = nullptr;
    }
}

TEST_F(ReadSceneLeaveTest, RotationKeepsTheFirstAyahAndTheReadingRate) {
    g->currentSurah = 36;
    g->currentAyah = 10;
    ReadScene* portrait = open();
    ASSERT_NE(portrait, nullptr);
    environment.host.clearCalls();
    portrait->rotate(true);
    // Rotation first plays an animation on the old screen; the replacement is looked up only after
    // the frames below.
    EXPECT_EQ(portrait->timeline->getCurrentAnimationName(), "rotate_on");
    seconds(0.6f);
    ReadScene* landscape = ReadScene::readInstance;
    ASSERT_NE(landscape, nullptr);
    EXPECT_NE(landscape, portrait);
    EXPECT_TRUE(landscape->isLandscape);
    EXPECT_TRUE(g->isScreenLandScape);
    EXPECT_TRUE(engine::PreferenceStore::getInstance().getBool("isScreenLandScape", false)) << "saved";
    EXPECT_EQ(g->currentSurah, 36);
    EXPECT_EQ(g->currentAyah, 10);
    // The new screen entered before the old one left: the rate stays at 30.
    EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    seconds(1.0f);
    EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    ASSERT_FALSE(landscape->ayahList->getVisibleItems().empty());
    // Ayah 10 has index 9, so the new screen opens at the same place.
    EXPECT_EQ(landscape->ayahList->getVisibleItems().front()->index, 9);
    const auto calls = hostCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "setOrientation(true)");
    landscape->playAnimation(6);
    seconds(1.0f);
    EXPECT_EQ(runningName(), "below");
    EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    // Counted since the log was cleared before rotating: one call to landscape, one back.
    EXPECT_EQ(environment.host.callsTo("setOrientation").size(), 2u) << "back to portrait on leaving";
}

TEST_F(ReadSceneLeaveTest, APortraitScreenInAWideWindowAsksForPortrait) {
    // The design size stays portrait in a landscape window: only the window tells.
    struct Case {
        int width, height;
        bool landscapeSetting;
        std::vector<std::string> asked;
    };
    for (const Case& c : {Case{1024, 614, false, {"setOrientation(false)"}}, Case{614, 1024, false, {}},
                          Case{1024, 614, true, {"setOrientation(true)"}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        director()->reset();
        view = engine::GLView::create("test", engine::Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        // The design size is fixed here instead of going through openView, which would make it
        // follow the window and hide the mismatch under test.
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        director()->runWithScene(below = namedScene("below"));
        frames(1);
        g->isScreenLandScape = c.landscapeSetting;
        environment.host.clearCalls();
        ASSERT_NE(open(), nullptr);
        std::vector<std::string> asked;
        for (const std::string& call : hostCalls()) {
            // rfind with position 0 matches only at the start, so this keeps the calls that begin
            // with setOrientation.
            if (call.rfind("setOrientation", 0) == 0) asked.push_back(call);
        }
        EXPECT_EQ(asked, c.asked);
    }
    // The last case leaves the landscape setting on, so it is put back.
    g->isScreenLandScape = false;
}

}  // namespace
