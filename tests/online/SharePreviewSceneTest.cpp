/*
 * Drives the share panel with taps, drags and keys, and checks its nodes, the stored values, the
 * calls that reach the host and the picture files. Two kinds of wait run through the tests. A
 * share sets SHARE_STATUS to 1 and lasts until the host's answer, played here by storing 2; a
 * background request ends with markReady or markFailed for its wait id. The panel notices either
 * on a later frame, so frames must run between the answer and the checks. The wait and its
 * animation are separate states: the animation can stop while the wait goes on.
 */
#include "SharePreviewFixture.h"
#include "online/ShareBackground.h"
#include "qurandata/QuranTables.h"
#include "support/ScenePicture.h"
#include "support/TestPictures.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <cairo.h>

#include <fstream>

namespace {

using Type = engine::ui::Widget::TouchEventType;

// The name as the header and the shared text show it; the caption over a background uses the plain
// spelling.
std::string catalogueName(int surah) { return QuranTables::shared().surahMap.at(surah)->name; }

// Width and height of a PNG file's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed so that a missing file reads as 0 x 0 and fails the size check.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // A PNG holds its width at byte 16 and its height at byte 20, highest byte first: 00 00 02 66
    // is 614.
    return {word(16), word(20)};
}

class SharePreviewSceneTest : public SharePreviewFixture {
protected:
    // A picture file in the picture folder, as a finished download leaves it.
    std::string keepPicture(const std::string& name, int width, int height) {
        // The folder is made first, since opening a file for writing does not create it.
        std::filesystem::create_directories(pictureFile(name).parent_path());
        std::ofstream(pictureFile(name), std::ios::binary) << testsupport::drawPng(width, height, 0x3B6E8F);
        return pictureFile(name).string();
    }
    // Asks for a background (nothing answers) and hands the file over as the source would.
    void background(SharePreviewScene* panel, const std::string& path) {
        tap(panel, "Panel_Tools/Button_BG");
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(panel->isWaiting());
        // The id is read after the tap, because an answer that carries an older wait's id is
        // ignored.
        share_background::markReady(path, panel->waitId());
        frames(1);
    }
    void drag(const engine::Vec2& from, const engine::Vec2& to) {
        // The points are world positions. In the 614 x 1024 view the card begins at y 410, so the
        // drags at about 700 start on it.
        view->touchInput().began(1, from);
        view->touchInput().moved(1, to);
        view->touchInput().ended(1, to);
    }
};

TEST_F(SharePreviewSceneTest, TheCardOfTheFirstAyahNamesItAndItsFiles) {
    SharePreviewScene* panel = open(1, 1);
    ASSERT_NE(panel, nullptr);
    // The square view holds the card's parts itself, the portrait view one level down in
    // Panel_Preview.
    for (engine::Node* preview :
         {panel->squareView(), engine::seekNodeByPath(panel->portraitView(), "Panel_Preview")}) {
        EXPECT_EQ(textOf(preview, "Header/LabelNamaSurah"), catalogueName(1) + " Ayat 1  [1:1]");
        EXPECT_EQ(textOf(preview, "LabelSurahNameBG"), "Al-Fatihah : 1");
        EXPECT_FALSE(engine::seekNodeByPath(preview, "LabelSurahNameBG")->isVisible());
    }
    // Opening alone writes the strip with the Arabic; the finished picture, without the B, comes
    // with a share.
    EXPECT_TRUE(std::filesystem::exists(pictureFile("Share_1-1B.png")));
    // true asks for the square card's sprite, false for the portrait card's.
    ASSERT_NE(panel->arabicSprite(true), nullptr);
    ASSERT_NE(panel->arabicSprite(false), nullptr);
    EXPECT_TRUE(panel->arabicSprite(true)->isVisible());
    EXPECT_FALSE(panel->portraitView()->isVisible());
    EXPECT_EQ(textOf(panel->rootNode(), "Panel_1/Panel_Tools/Button_Logo/BitmapFontLabel_47"), "Tampilkan logo");
}

TEST_F(SharePreviewSceneTest, SharingEachFormatWritesItsPictureAndHandsItToTheHost) {
    store().setBool("firebase_login", true);
    const struct {
        const char* format;
        int width, height;
    } formats[] = {{"Button_Kotak", 614, 614}, {"Button_Portrait", 720, 1280}};
    SharePreviewScene* panel = open(1, 1);
    // Both formats go through one panel, so the second pass also shows that a finished share
    // leaves it ready for another.
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        // Without this the second pass would find two showReportDialog calls where one is
        // expected.
        environment.host.clearCalls();
        tap(panel, std::string("Panel_Tools/") + f.format);
        // Compared as a difference, because the count carries over from the first pass.
        const int sharesBefore = store().getInt("up_shareAyyahCount", 0);
        tap(panel, "Panel_Tools/Button_Share");
        // Set as soon as the tool is released, before a frame has run; the picture and the call to
        // the host follow within the next three frames.
        EXPECT_EQ(store().getInt("SHARE_STATUS", 0), 1);
        frames(3);
        ASSERT_TRUE(std::filesystem::exists(pictureFile("Share_1-1.png")));
        // Both formats write the same file name, so the size is what shows that the second pass
        // replaced the picture.
        EXPECT_EQ(pngSize(pictureFile("Share_1-1.png")), std::make_pair(f.width, f.height));
        const auto shares = environment.host.callsTo("showReportDialog");
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_EQ(std::get<std::string>(shares[0].arguments[0]),
                  catalogueName(1) + " Ayat 1  Dibagikan lewat Sarvoni\n@sarvoniindonesia\n#sarvoni #sarvoniindonesia");
        EXPECT_EQ(std::filesystem::path(std::get<std::string>(shares[0].arguments[1])), pictureFile("Share_1-1.png"));
        EXPECT_TRUE(std::get<bool>(shares[0].arguments[2]));
        EXPECT_EQ(store().getInt("up_shareAyyahCount", 0), sharesBefore + 1);
        ASSERT_FALSE(environment.host.callsTo("setStringFbs").empty());
        EXPECT_EQ(std::get<std::string>(environment.host.callsTo("setStringFbs").back().arguments[0]), "fbs_setting");
        // The previews are back where the reader saw them.
        EXPECT_FLOAT_EQ(panel->squareView()->getPositionY(), 410);
        // The 410 above is 1024 - 614, which puts the square card at the top of the view. 0.48
        // brings the portrait card's 1280 down to 614.4, about the same height.
        EXPECT_FLOAT_EQ(panel->portraitView()->getScale(), 0.48f);
        EXPECT_EQ(panel->portraitView()->getPosition(), engine::Vec2(124, 410));
        // The wait goes on until the host says the sheet is done.
        frames(5);
        EXPECT_TRUE(panel->isWaiting());
        EXPECT_TRUE(panel->timeline()->isPlaying());
        store().setInt("SHARE_STATUS", 2);
        frames(1);
        EXPECT_FALSE(panel->isWaiting());
        EXPECT_FALSE(panel->timeline()->isPlaying());
        // The timeline must end on the resting frame, or the panel would be left halfway through
        // the animation.
        EXPECT_EQ(panel->timeline()->getCurrentFrame(), SharePreviewScene::kRestingFrame);
    }
}

TEST_F(SharePreviewSceneTest, TogglesAndFormatsPlaceTheCard) {
    SharePreviewScene* panel = open(1, 1);
    // Translation only, square, logo on.
    tap(panel, "Panel_Tools/Button_Arabic");
    // Read from the label because the height depends on text and font. A height of 100 would give
    // (414 - 100) * 0.5 + 130 = 287.
    const float t = panel->translationLabel(true)->getBoundingBox().size.height;
    EXPECT_FLOAT_EQ(panel->translationLabel(true)->getPositionY(), (414 - t) * 0.5f + 130);
    EXPECT_FALSE(panel->arabicSprite(true)->isVisible());
    // The portrait view itself is hidden at this point. isVisible tells a node's own flag, so this
    // shows that a toggle reaches both cards, whichever is on screen.
    EXPECT_TRUE(panel->translationLabel(false)->isVisible());
    // Arabic only, portrait, logo off.
    tap(panel, "Panel_Tools/Button_Arabic");
    tap(panel, "Panel_Tools/Button_Terjemahan");
    tap(panel, "Panel_Tools/Button_Logo");
    tap(panel, "Panel_Tools/Button_Portrait");
    EXPECT_TRUE(panel->portraitView()->isVisible());
    EXPECT_FALSE(panel->squareView()->isVisible());
    // The position is the middle of the Arabic, so it is 650 whatever height the rendered strip
    // has.
    EXPECT_FLOAT_EQ(panel->arabicSprite(false)->getPositionY(), 650);
    EXPECT_FALSE(panel->translationLabel(false)->isVisible());
    EXPECT_FALSE(engine::seekNodeByPath(panel->portraitView(), "Panel_Preview/Panel_Logo")->isVisible());
    // Neither: header, footer and nothing else.
    tap(panel, "Panel_Tools/Button_Arabic");
    for (bool square : {true, false}) {
        EXPECT_FALSE(panel->arabicSprite(square)->isVisible());
        EXPECT_FALSE(panel->translationLabel(square)->isVisible());
    }
    EXPECT_FALSE(engine::seekNodeByPath(widget<engine::Node>(panel, "Panel_1/Panel_Tools/Button_Arabic"), "Image_Check")
                     ->isVisible());
}

TEST_F(SharePreviewSceneTest, TheSlidersShowSizesAndTheZoomIsNeverStored) {
    // The second zoom lies past the slider's end: the panel shows step 22 and 21.0, while the
    // reader's own value has to stay 2.0.
    const struct {
        float zoom;
        int percent;
        const char* label;
    } starts[] = {{0.7f, 8, "14.0"}, {2.0f, 22, "21.0"}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.zoom);
        g->arabiczoom = s.zoom;
        g->latinzoom = 25;
        // Stored before the panel opens; this is the value that must still be in the store after
        // the sliders have moved.
        g->saveSetting(false);
        SharePreviewScene* panel = open(1, 1);
        EXPECT_EQ(widget<engine::ui::Slider>(panel, "Panel_1/Panel_Tools/Slider_Arab")->getPercent(), s.percent);
        EXPECT_EQ(textOf(panel->rootNode(), "Panel_1/Panel_Tools/Size_Arab"), s.label);
        EXPECT_EQ(widget<engine::ui::Slider>(panel, "Panel_1/Panel_Tools/Slider_Trans")->getPercent(), 15);
        EXPECT_EQ(textOf(panel->rootNode(), "Panel_1/Panel_Tools/Size_Trans"), "25");

        slide(panel, "Slider_Arab", 1.0f);
        EXPECT_EQ(textOf(panel->rootNode(), "Panel_1/Panel_Tools/Size_Arab"), "21.0");
        // The Arabic slider moves the global zoom while the panel is open: its last step is 1.3
        // and step 0 is 0.3.
        EXPECT_FLOAT_EQ(g->arabiczoom, 1.3f);
        slide(panel, "Slider_Arab", 0.0f);
        EXPECT_EQ(textOf(panel->rootNode(), "Panel_1/Panel_Tools/Size_Arab"), "10.0");
        EXPECT_FLOAT_EQ(g->arabiczoom, 0.3f);
        slide(panel, "Slider_Trans", 1.0f);
        EXPECT_EQ(textOf(panel->rootNode(), "Panel_1/Panel_Tools/Size_Trans"), "40");
        EXPECT_FLOAT_EQ(panel->translationLabel(true)->getFontSize(), 40);
        EXPECT_FLOAT_EQ(panel->translationLabel(false)->getFontSize(), 40);
        // The translation slider changes the labels on the cards and leaves the global size alone,
        // unlike the Arabic one.
        EXPECT_FLOAT_EQ(g->latinzoom, 25);
        // A save from elsewhere meanwhile keeps the reader's own zoom.
        g->saveSetting(false);
        EXPECT_FLOAT_EQ(store().getFloat("arabiczoom", 0), s.zoom);
        frames(3);

        // Held here so that the closed panel can still be asked where it is.
        engine::RetainedPtr<SharePreviewScene> kept;
        kept = panel;
        tap(panel, "Image_Back");
        frames(SharePreviewFixture::kAnimationFrames);
        // Closing puts the earlier value back, in the second round 2.0, which the slider itself
        // cannot reach.
        EXPECT_FLOAT_EQ(g->arabiczoom, s.zoom);
        EXPECT_FLOAT_EQ(store().getFloat("arabiczoom", 0), s.zoom);
        EXPECT_EQ(kept->getParent(), nullptr);
    }
    // One callback for each of the two panels.
    EXPECT_EQ(closedCount, 2);
}

TEST_F(SharePreviewSceneTest, TheLandscapeTwinPutsTheCardsLeftAndTheToolsRight) {
    // The flag and the view are both turned before the panel opens, since its layout has to match
    // them.
    g->isScreenLandScape = true;
    runParent(1024, 614);
    SharePreviewScene* panel = open(1, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->squareView()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(panel->portraitView()->getPosition(), engine::Vec2(124, 0));
    for (const char* tool : {"Button_Kotak", "Button_Arabic", "Slider_Arab", "Button_BG"}) {
        const engine::Node* node = widget<engine::Node>(panel, std::string("Panel_1/Panel_Tools/") + tool);
        // The square card covers x from 0 to 614, so a tool that starts at 614 or beyond does not
        // overlap it.
        EXPECT_GE(node->convertToWorldSpace(engine::Vec2::ZERO).x, 614) << tool;
    }
    // Sharing leaves the square card where it was.
    tap(panel, "Panel_Tools/Button_Share");
    frames(3);
    EXPECT_EQ(panel->squareView()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pngSize(pictureFile("Share_1-1.png")), std::make_pair(614, 614));
    // The wait is ended before drawing so that the picture shows the panel at rest.
    store().setInt("SHARE_STATUS", 2);
    frames(1);
    engine::Canvas canvas(1024, 614);
    testsupport::drawPicture(canvas, director()->getRunningScene(), 1024, 614, "share_landscape");
    // The tools are drawn right of the card.
    EXPECT_GT(testsupport::inkedPixels(canvas, 640, 60, 1010, 560), 500);
    // TearDown clears shareAyah but not this flag, so the test puts it back itself.
    g->isScreenLandScape = false;
}

TEST_F(SharePreviewSceneTest, ALongAyahAtTheLargestZoomRenders) {
    g->arabiczoom = 2.0f;
    SharePreviewScene* panel = open(2, 282);
    ASSERT_NE(panel->arabicSprite(true), nullptr);
    const auto [width, height] = pngSize(pictureFile("Share_2-282B.png"));
    EXPECT_EQ(width, 614);
    EXPECT_GT(height, 1000);
    // 8192 is the upper end of the height rule; a taller layout is scaled down to it.
    EXPECT_LE(height, 8192);
    EXPECT_FLOAT_EQ(panel->arabicSprite(true)->getContentSize().height, static_cast<float>(height));
    // Too tall for one picture at full size: the whole ayah is drawn smaller, centred, so its lines
    // end well inside the right edge and the last one still reaches the bottom.
    cairo_surface_t* surface = cairo_image_surface_create_from_png(pictureFile("Share_2-282B.png").c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Counts the pixels more than half opaque in a block, with x1 and y1 left out. Alpha is the
    // top byte of a pixel, and rows lie stride bytes apart, which can be more than the pixels
    // need.
    const auto inked = [&](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                count += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) > 128;
        }
        return count;
    };
    // Ink in the last 40 columns would mean that the lines kept their full width. Too little ink
    // in the lowest twentieth would mean that the text was cut off or ended early.
    EXPECT_EQ(inked(width - 40, width, 0, height), 0);
    EXPECT_GT(inked(0, width, height - height / 20, height), 100);
    cairo_surface_destroy(surface);
}

TEST_F(SharePreviewSceneTest, ATapOrTheBackKeyDuringAWaitOnlyStopsItsAnimation) {
    SharePreviewScene* panel = open(1, 1);
    tap(panel, "Panel_Tools/Button_BG");
    EXPECT_TRUE(widget<engine::Node>(panel, "Panel_1/Panel_Tools/Panel_Disable")->isVisible());
    frames(2);
    ASSERT_TRUE(panel->timeline()->isPlaying());
    EXPECT_EQ(panel->animationState(), 2);
    // The press stops the animation, and the release of the same tap must not toggle, which is why
    // the Arabic is still shown below. The wait goes on because nothing has answered it.
    tap(panel, "Panel_Tools/Button_Arabic");
    EXPECT_FALSE(panel->timeline()->isPlaying());
    EXPECT_EQ(panel->timeline()->getCurrentFrame(), SharePreviewScene::kRestingFrame);
    EXPECT_TRUE(panel->arabicSprite(true)->isVisible());
    EXPECT_TRUE(panel->isWaiting());
    // The next tap acts.
    tap(panel, "Panel_Tools/Button_Arabic");
    EXPECT_FALSE(panel->arabicSprite(true)->isVisible());

    tap(panel, "Panel_Tools/Button_BG");
    frames(2);
    panel->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_FALSE(panel->timeline()->isPlaying());
    EXPECT_NE(panel->getParent(), nullptr);
    // A close would need its animation's time, so the parent is checked again once that many
    // frames have passed.
    frames(SharePreviewFixture::kAnimationFrames);
    EXPECT_NE(panel->getParent(), nullptr);
}

TEST_F(SharePreviewSceneTest, TheBackKeyWaitsForTheOpeningAndThenCloses) {
    // Opened by hand, because open would run the whole opening and the key has to arrive during
    // it.
    ayat = QuranGenerator::getInstance()->generateSurah(1);
    g->shareAyah = ayat[0];
    SharePreviewScene* panel = SharePreviewScene::openShareScene(parent, [this] { ++closedCount; });
    frames(2);
    panel->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(SharePreviewFixture::kAnimationFrames);
    // The early key is dropped, not kept for later: the panel is still there after the opening has
    // ended, and it takes a second key to close it.
    EXPECT_NE(panel->getParent(), nullptr);
    EXPECT_EQ(closedCount, 0);
    panel->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(SharePreviewFixture::kAnimationFrames);
    EXPECT_EQ(closedCount, 1);
}

TEST_F(SharePreviewSceneTest, AStaleBackgroundDoesNotEndALaterWait) {
    SharePreviewScene* panel = open(1, 1);
    // A real picture in the right folder, so that the old id is the only reason left for ignoring
    // the answer.
    const std::string path = keepPicture("bg_old.png", 800, 600);
    tap(panel, "Panel_Tools/Button_BG");
    const std::string first = panel->waitId();
    frames(1);
    touch(panel, "Panel_Tools/Button_BG", Type::BEGAN);  // stops the animation
    touch(panel, "Panel_Tools/Button_BG", Type::ENDED);
    // With the animation stopped, this tap acts and starts the share wait, which the old id does
    // not match.
    tap(panel, "Panel_Tools/Button_Share");
    ASSERT_TRUE(panel->isWaiting());
    share_background::markReady(path, first);
    frames(1);
    EXPECT_TRUE(panel->isWaiting());
    EXPECT_FALSE(panel->inBackgroundMode());
    EXPECT_EQ(store().getInt("SHARE_STATUS", 0), 1);
    // The host's answer ends the share wait.
    store().setInt("SHARE_STATUS", 2);
    frames(1);
    EXPECT_FALSE(panel->isWaiting());
    // The late picture must not turn up after the share has ended either.
    EXPECT_FALSE(panel->inBackgroundMode());
}

TEST_F(SharePreviewSceneTest, ABackgroundCoversItsFrameAndIsDraggedWithinIt) {
    SharePreviewScene* panel = open(1, 1);
    background(panel, keepPicture("bg_wide.png", 800, 600));
    ASSERT_TRUE(panel->inBackgroundMode());
    engine::Sprite* square = panel->backgroundSprite(true);
    ASSERT_NE(square, nullptr);
    EXPECT_FLOAT_EQ(square->getScale(), 614.0f / 600.0f);
    for (engine::Node* preview :
         {panel->squareView(), engine::seekNodeByPath(panel->portraitView(), "Panel_Preview")}) {
        EXPECT_FALSE(engine::seekNodeByPath(preview, "Header")->isVisible());
        EXPECT_FALSE(engine::seekNodeByPath(preview, "Footer")->isVisible());
        EXPECT_TRUE(engine::seekNodeByPath(preview, "LabelTerjemahBG")->isVisible());
        EXPECT_TRUE(engine::seekNodeByPath(preview, "LabelSurahNameBG")->isVisible());
    }
    EXPECT_FALSE(panel->arabicSprite(true)->isVisible());
    EXPECT_FALSE(panel->translationLabel(true)->isVisible());
    // Sideways only, snapped back inside.
    const float excess = 800 * 614.0f / 600.0f - 614;
    // The scaled height is exactly the frame's, so the 50 downwards are dropped. -100 lies between
    // -204.7 and 0 and stays without a snap.
    drag({300, 700}, {200, 650});
    EXPECT_EQ(square->getPosition(), engine::Vec2(-100, 0));
    // From -100 this leads to 200, past the limit of 0. The snap back is animated and needs frames
    // to finish. The next drag asks for -400 and ends at -excess.
    drag({300, 700}, {600, 700});
    frames(20);
    EXPECT_EQ(square->getPosition(), engine::Vec2(0, 0));
    drag({500, 700}, {100, 700});
    frames(20);
    EXPECT_FLOAT_EQ(square->getPositionX(), -excess);

    // A tall picture in the portrait card: scaled to its width, dragged down to the card's height.
    tap(panel, "Panel_Tools/Button_Portrait");
    background(panel, keepPicture("bg_tall.png", 600, 1600));
    engine::Sprite* portrait = panel->backgroundSprite(false);
    EXPECT_FLOAT_EQ(portrait->getScale(), 1.2f);
    // The limit is 1920 - 1280 = 640 in the card's own units. The card is shown at 0.48, so 400 on
    // the screen count as about 833 in the card and go past it.
    drag({300, 700}, {300, 300});
    frames(20);
    EXPECT_FLOAT_EQ(portrait->getPositionX(), 0);
    EXPECT_FLOAT_EQ(portrait->getPositionY(), -(1600 * 1.2f - 1280));

    // Back to the plain card.
    tap(panel, "Panel_Tools/Button_Rem_BG");
    EXPECT_FALSE(panel->inBackgroundMode());
    // The sprite is hidden, not removed, so the pointer can still be asked.
    EXPECT_FALSE(portrait->isVisible());
    EXPECT_TRUE(panel->arabicSprite(false)->isVisible());
    EXPECT_FALSE(widget<engine::Node>(panel, "Panel_1/Panel_Tools/Panel_Disable")->isVisible());
}

TEST_F(SharePreviewSceneTest, AFailedBackgroundEndsTheWaitAndLeavesTheCard) {
    SharePreviewScene* panel = open(1, 1);
    tap(panel, "Panel_Tools/Button_BG");
    frames(2);
    ASSERT_TRUE(panel->isWaiting());
    share_background::markFailed(panel->waitId());
    frames(1);
    // After a failure the panel must look as it did before the request: no background mode, both
    // texts shown and the tools free again.
    EXPECT_FALSE(panel->isWaiting());
    EXPECT_FALSE(panel->timeline()->isPlaying());
    EXPECT_FALSE(panel->inBackgroundMode());
    EXPECT_TRUE(panel->arabicSprite(true)->isVisible());
    EXPECT_TRUE(panel->translationLabel(true)->isVisible());
    EXPECT_FALSE(widget<engine::Node>(panel, "Panel_1/Panel_Tools/Panel_Disable")->isVisible());
}

TEST_F(SharePreviewSceneTest, APictureOutsideThePictureFolderOrMissingIsNotShown) {
    SharePreviewScene* panel = open(1, 1);
    const std::filesystem::path outside = environment.data.path() / "outside.png";
    // A valid picture, so that its place is the only thing that speaks against the first path.
    std::ofstream(outside, std::ios::binary) << testsupport::drawPng(800, 600, 0xFF0000);
    // The second path is in the picture folder but has no file. The third begins in that folder
    // and leads out of it through the parent step, to the same file as the first.
    for (const std::string& path :
         {outside.string(), pictureFile("gone.png").string(), pictureFile("../outside.png").string()}) {
        SCOPED_TRACE(path);
        background(panel, path);
        // A refused picture still has to end the wait, or the panel would stay busy with an answer
        // that has already come.
        EXPECT_FALSE(panel->isWaiting());
        EXPECT_FALSE(panel->inBackgroundMode());
        EXPECT_FALSE(panel->backgroundSprite(true)->isVisible());
    }
}

TEST_F(SharePreviewSceneTest, SavesAfterThePanelHasGoneDoNothing) {
    SharePreviewScene* panel = open(1, 1);
    tap(panel, "Panel_Tools/Button_Share");
    // Called before a frame has run, while the save is still to come. The panel may be gone from
    // here on, so the test no longer uses its pointer.
    panel->closed();
    frames(5);
    EXPECT_TRUE(environment.host.callsTo("showReportDialog").empty());
    EXPECT_EQ(closedCount, 1);
}

// The saved pictures as a reader would judge them: with SARVONI_TEST_PICTURES set they are kept
// there for review; the checks find the header band, the Arabic and the logo where the card puts them.
TEST_F(SharePreviewSceneTest, TheSharedPicturesShowTheCardsParts) {
    const struct {
        const char* format;
        int width, height;
        int headerY;    // a row inside the header band, from the top
        int arabicTop;  // the band that holds the Arabic, from the top
        int arabicBottom;
    } formats[] = {{"Button_Kotak", 614, 614, 30, 150, 420}, {"Button_Portrait", 720, 1280, 50, 300, 1000}};
    SharePreviewScene* panel = open(112, 1);
    // With the translation off, what differs from the card's colour in the middle band is the
    // Arabic.
    tap(panel, "Panel_Tools/Button_Terjemahan");
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        tap(panel, std::string("Panel_Tools/") + f.format);
        tap(panel, "Panel_Tools/Button_Share");
        frames(3);
        // Ending the wait here lets the next pass's taps act instead of only stopping this wait's
        // animation.
        store().setInt("SHARE_STATUS", 2);
        frames(1);
        const std::string file = pictureFile("Share_112-1.png").string();
        // The copies are named after the format because both passes write the same file. The
        // folder has to exist already, since copy_file does not create it.
        if (const char* folder = std::getenv("SARVONI_TEST_PICTURES")) {
            std::filesystem::copy_file(file, std::filesystem::path(folder) / (std::string(f.format) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(surface), f.width);
        ASSERT_EQ(cairo_image_surface_get_height(surface), f.height);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const auto pixel = [&](int x, int y) {
            const auto* p = reinterpret_cast<const uint32_t*>(data + y * stride) + x;
            return *p;
        };
        // Adds up the differences of the three colour bytes and leaves alpha out: 25 in each gives
        // 75 and counts as different, 20 in each gives 60 and does not.
        const auto differs = [](uint32_t a, uint32_t b) {
            int sum = 0;
            for (int shift : {0, 8, 16})
                sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            return sum > 60;
        };
        // Taken four pixels from the left edge at half height, clear of header and footer, as the
        // plain colour that the other samples are compared with.
        const uint32_t card = pixel(4, f.height / 2);
        EXPECT_TRUE(differs(pixel(4, f.headerY), card)) << "no header band";
        EXPECT_EQ(pixel(4, f.height / 2) >> 24, 0xFFu) << "the card is opaque";
        int ink = 0;
        // Steps of three both ways look at one pixel in nine, so 200 hits stand for roughly 1800
        // pixels of ink.
        for (int y = f.arabicTop; y < f.arabicBottom; y += 3) {
            for (int x = 0; x < f.width; x += 3)
                ink += differs(pixel(x, y), card) ? 1 : 0;
        }
        EXPECT_GT(ink, 200) << "no Arabic on the card";
        int logo = 0;
        // The block is 120 wide around the middle and reaches from 130 to 40 above the lower edge.
        // In the square it starts at row 614 - 130 = 484, below the Arabic band that ends at 420,
        // so the Arabic is not counted as logo.
        for (int y = f.height - 130; y < f.height - 40; y += 2) {
            for (int x = f.width / 2 - 60; x < f.width / 2 + 60; x += 2)
                logo += differs(pixel(x, y), card) ? 1 : 0;
        }
        EXPECT_GT(logo, 20) << "no logo above the footer";
        cairo_surface_destroy(surface);
    }
}

}  // namespace
