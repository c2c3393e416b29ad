/*
 * Renders the prayer wall into an in-memory canvas at the main steps of a visit and checks a few
 * regions and pixels of the result. The first test is one long walk whose steps depend on each
 * other: each tap needs the view that the step before it left open, and enough frames must pass
 * for an animation to end before the picture is drawn. The second test opens the scene three
 * times, signed out, under a 403 notice and on a tall screen, popping the first two before the
 * next one opens. The thresholds are loose, so they tell drawn text from an empty area rather than
 * comparing exact pictures.
 */
#include "PeloraSceneFixture.h"
#include "core/GlobalVariables.h"
#include "support/ScenePicture.h"

#include "engine/input/TouchInput.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Layout.h"

#include <cstdlib>
#include <filesystem>

// The wall drawn as a reader sees it. SARVONI_TEST_PICTURES names a folder to keep the pictures in.
namespace {

using engine::Color4B;

class PeloraScenePixelTest : public PeloraSceneFixture {
protected:
    void draw(const std::string& name) {
        testsupport::drawPicture(canvas, director()->getRunningScene(), width, height, "pelora_" + name);
    }
    // Counts drawn pixels in a rectangle of the last picture, so draw() has to run before it.
    int inked(int x0, int y0, int x1, int y1) const { return testsupport::inkedPixels(canvas, x0, y0, x1, y1); }

    engine::Canvas canvas{614, 1024};
    // The frame size handed to drawPicture. It is not constant, because the tall-screen test
    // raises the height before it draws again.
    int width = 614;
    int height = 1024;
};

TEST_F(PeloraScenePixelTest, TheWallAsAReaderSeesIt) {
    PeloraScene* screen = openAndSettle();
    draw("random");
    // The prayer text between the arrows, and no loading veil over it.
    EXPECT_GT(inked(100, 400, 514, 740), 200);
    EXPECT_GT(canvas.pixel(20, 300).g, 200);  // the light background, not under the loading veil
    tap(screen, "Panel_Utama/Button_Amin");
    // Waiting for idle alone is not enough here: the toast must also be up, since the next picture
    // is meant to show it.
    ASSERT_TRUE(framesUntil([&] { return idle(screen) && !PeloraSceneFixture::toasts(screen).empty(); }));
    frames(8);
    draw("after_amen");

    tap(screen, "Panel_Header/Button_Tambah");
    frames(kAnimationFrames);
    std::string typed = "Ya Allah, ";
    // The text is made too long on purpose. Ten bytes plus 35 repeats of nine bytes give 325,
    // which is past the 300 bytes that the compose box keeps.
    while (typed.size() < 320) {
        typed += "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87 ";  // "Allah" in Arabic letters
    }
    screen->composeBox()->insertText(typed);
    frames(2);
    draw("compose_300");
    EXPECT_GT(inked(80, 260, 534, 790), 300);

    tap(screen, "Panel_tambah_doa/Panel_button_baca/Button_2");
    // A successful post moves the scene to the own list by itself, so the wait is for that state
    // and not for a tap.
    ASSERT_TRUE(framesUntil([&] { return screen->wall().state == pelora_state::kMineIn && idle(screen); }));
    frames(kAnimationFrames + 30);
    draw("mine");
    EXPECT_GT(inked(80, 240, 534, 740), 300);

    tap(screen, "Panel_Pelora/Button_delete");
    frames(30);
    draw("delete_confirm");
    // "no" on the left of the dialog keeps the prayer.
    view->touchInput().began(0, engine::Vec2(182, 456));
    view->touchInput().ended(0, engine::Vec2(182, 456));
    frames(30);
    EXPECT_TRUE(wall.opened("/pelora/delete").empty());

    tap(screen, "Panel_Pelora/Button_Share_Mode");
    frames(kAnimationFrames);
    draw("share_mine");
    EXPECT_GT(inked(60, 450, 554, 1000), 200);
    // The answer has to be registered before the share button is tapped, because the host call
    // follows within the next frames.
    environment.host.answer(host_classes::kHostActivity, "showReportDialog", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                            std::monostate{});
    tap(screen, "Panel_Share/Panel_Tools/Button_Share");
    frames(3);
    ASSERT_EQ(environment.host.callsTo("showReportDialog").size(), 1u);
    tap(screen, "Panel_Share/Button_Back");
    frames(kAnimationFrames);
    // The share view's back button led to the own list, and this second step back returns to the
    // random prayer, where the report button is.
    screen->back();
    frames(kAnimationFrames);

    tap(screen, "Panel_Utama/Button_Report");
    frames(30);
    draw("report_confirm");
    view->touchInput().began(0, engine::Vec2(182, 456));
    view->touchInput().ended(0, engine::Vec2(182, 456));
    frames(30);
    EXPECT_TRUE(wall.opened("/pelora/report").empty());

    // The stand-in stops: the next call shows the connection text and the wall stays.
    server.stop();
    tap(screen, "Panel_Utama/Button_kanan");
    ASSERT_TRUE(framesUntil([&] { return idle(screen) && !PeloraSceneFixture::toasts(screen).empty(); }));
    frames(8);
    draw("connect_fail");
    EXPECT_EQ(PeloraSceneFixture::toasts(screen).back(), text("connect_fail"));
}

TEST_F(PeloraScenePixelTest, SignedOutNoticeAndTallScreen) {
    signIn(false);
    PeloraScene* signedOut = open();
    frames(30);
    draw("signed_out");
    director()->popScene();
    frames(2);

    signIn(true);
    // Set before the scene opens, so that its first getrandom already meets the 403.
    wall.setRandomMode(testsupport::StandInPrayerWall::RandomMode::Notice403,
                       "Akun Anda dibatasi sementara karena laporan pengguna lain.");
    PeloraScene* notice = open();
    ASSERT_TRUE(framesUntil([&] { return idle(notice) && !notice->wall().notice.empty(); }));
    frames(kAnimationFrames);
    draw("notice_403");
    EXPECT_GT(inked(100, 400, 514, 740), 100);
    (void)signedOut;
    director()->popScene();
    frames(2);

    // 1080 x 2340: the layout hangs from the top edge.
    wall.setRandomMode(testsupport::StandInPrayerWall::RandomMode::Prayer);
    width = 614;
    // The multiplication comes first on purpose: 614 * 2340 / 1080 gives 1330 in integers, while
    // 2340 / 1080 alone would be cut to 2 and give 1228.
    height = 614 * 2340 / 1080;
    GlobalVariables* state = GlobalVariables::getInstance();
    // The global size and the new view are both in place before the scene is opened, so it is laid
    // out for the tall frame from the start.
    state->isTallScreen = true;
    state->adjustedSize = engine::Size(614, static_cast<float>(height));
    view = engine::GLView::create("tall", engine::Size(static_cast<float>(width), static_cast<float>(height)));
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                  engine::ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(view);
    PeloraScene* tall = openAndSettle();
    draw("tall");
    // The header sits at the top of the taller frame.
    const Color4B header = canvas.pixel(300, height - 5);
    const Color4B background = canvas.pixel(300, height - 300);
    EXPECT_GT(std::abs(header.g - background.g) + std::abs(header.r - background.r), 60);
    EXPECT_FLOAT_EQ(tall->rootNode()->getPositionY(), static_cast<float>(height) + 1);
    // The loading cover reaches the bottom edge, so a wait dims and blocks the whole screen.
    engine::Node* cover = engine::seekNodeByPath(tall->rootNode(), "Panel_Loading");
    ASSERT_NE(cover, nullptr);
    const engine::Rect box = cover->getBoundingBox();
    // The box is in the parent's coordinates and is converted to world space before it is compared
    // with the frame's edges, 0 and height.
    EXPECT_NEAR(cover->getParent()->convertToWorldSpace(box.origin).y, 0, 1.5);
    EXPECT_NEAR(cover->getParent()->convertToWorldSpace(box.origin + engine::Vec2(0, box.size.height)).y,
                static_cast<float>(height), 1.5);
}

}  // namespace
