/*
 * Draws the reading screen into a canvas without a window and judges the picture by counting inked
 * pixels and comparing brightness, next to a few checks on node positions. Each test sets the
 * frame and the globals first, opens the screen, moves it to a state with playAnimation, runs
 * frames until it settles and then draws. The canvas keeps the last picture, so the pixel checks
 * have to follow the draw they belong to.
 */
#include "ReadSceneFixture.h"
#include "reading/ArabicReadAyatNode.h"
#include "support/ScenePicture.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Slider.h"

#include <array>
#include <cstdlib>

namespace {

using engine::Color4B;

// The reading screen drawn headless on the built sheet, fonts and content, as a reader sees it.
// SARVONI_TEST_PICTURES names a folder to keep the pictures in.
class ReadScenePixelTest : public ReadSceneFixture {
protected:
    // A frame of that size in pixels, with the screen metrics the start-up would store.
    void useFrame(int width, int height) {
        const bool landscape = width > height;
        g->isScreenLandScape = landscape;
        if (landscape) {
            designWidth = 1024;
            designHeight = 614;
            g->adjustedSize = engine::Size(614, 1024);
            // A 1024 by 614 frame gives 614 * 1024 / 614 = 1024 by 1024 * 614 / 1024 = 614.
            g->orientedSize = engine::Size(614.0f * width / height, 1024.0f * height / width);
        } else {
            designWidth = 614;
            // The width stays 614 and the height follows the frame's shape in whole numbers, never
            // under 1024: 1080 by 2340 gives 614 * 2340 / 1080 = 1330, which also marks the screen
            // as tall. The landscape branch leaves isTallScreen as it was.
            designHeight = std::max(1024, 614 * height / width);
            g->adjustedSize = engine::Size(614, static_cast<float>(designHeight));
            g->isTallScreen = designHeight > 1024;
        }
        // The view opens at the design size, not at the frame's pixel size, so the tests count in
        // design units.
        openView(designWidth, designHeight);
    }
    void draw(const std::string& name) {
        testsupport::drawPicture(canvas, director()->getRunningScene(), designWidth, designHeight, "read_" + name);
    }
    // y grows upwards from the bottom edge, as in the scene: the top bar lies between designHeight
    // - 84 and designHeight.
    int inked(int x0, int y0, int x1, int y1) const { return testsupport::inkedPixels(canvas, x0, y0, x1, y1); }
    // The mean of the three colour channels, from 0 to 255; alpha is ignored.
    static int brightness(const Color4B& c) { return (c.r + c.g + c.b) / 3; }

    engine::Canvas canvas{614, 1024};
    int designWidth = 614;
    int designHeight = 1024;
};

TEST_F(ReadScenePixelTest, SurahWithTranslationThenSettingsThenNight) {
    g->currentSurah = 36;
    g->currentAyah = 1;
    director()->pushScene(ReadScene::createScene());
    // Steps frame by frame to catch the short moment when the spinner is up. readInstance is
    // tested first because it can still be null, and the limit of 30 frames turns a spinner that
    // never shows into a failed check instead of an endless loop.
    for (int frame = 0; frame < 30 && !(ReadScene::readInstance && ReadScene::readInstance->dimLayer->isVisible());
         ++frame)
        frames(1);
    draw("spinner");
    EXPECT_LT(brightness(canvas.pixel(100, 300)), 80) << "the reading area is dimmed under the spinner";
    seconds(0.5f);
    ReadScene* screen = ReadScene::readInstance;
    ASSERT_NE(screen, nullptr);
    draw("surah36");
    EXPECT_GT(inked(0, 0, 614, 835), 2000) << "Arabic, transliteration and translation on the list";
    // Taken before the settings change, as the reference for the night picture at the same pixel.
    const Color4B day = canvas.pixel(5, 5);

    screen->playAnimation(4);
    seconds(0.6f);
    draw("settings");
    // The panel covers the text from x 55 on, in the dialog colour with its captions on it.
    EXPECT_GT(inked(70, 20, 600, 900), 300);
    // Measured below the opened ayah's row, whose selection band shows left of the panel.
    EXPECT_LT(inked(0, 20, 50, 370), inked(70, 20, 120, 370) + 50);

    // The slider is moved in code, and the callback is then called with the event of letting the
    // ball go, as at the end of a drag.
    screen->arabicSlider->setPercent(17);
    screen->arabicSliderChanged(static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP));
    screen->playAnimation(5);
    seconds(0.8f);
    draw("arabic_top");
    ASSERT_FALSE(screen->ayahList->getVisibleItems().empty());

    // Clearing the box is what turns the page dark. The callback is called by hand with the
    // matching event.
    screen->nightModeCheckBox->setSelected(false);
    screen->checkboxNightModeCallback(screen->nightModeCheckBox,
                                      static_cast<int>(engine::ui::CheckBox::EventType::UNSELECTED));
    frames(2);
    draw("night");
    EXPECT_LT(brightness(canvas.pixel(5, 5)), brightness(day)) << "the reading background turns dark";
}

TEST_F(ReadScenePixelTest, ViewsAndMushafTypes) {
    struct Case {
        const char* name;
        bool wordView;
        int mushaf;
        int view;
    };
    for (const Case& c :
         {Case{"word_view", true, 1, 0}, Case{"page_view", false, 1, 1}, Case{"madinah", false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        g->currentSurah = 36;
        g->currentAyah = 1;
        // These settings are global and outlive the screen, so each case writes all three.
        g->isWordView = c.wordView;
        g->mushaf_type = c.mushaf;
        g->view_mode = c.view;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        seconds(0.5f);
        draw(c.name);
        EXPECT_FALSE(screen->contentAyat.empty());
        // The page list may show only for view 1; the other two cases must keep it hidden.
        EXPECT_EQ(screen->pageList->isVisible(), c.view == 1);
        EXPECT_GT(inked(0, 0, 614, 835), 1500);
        screen->playAnimation(6);
        seconds(1.0f);
    }
}

TEST_F(ReadScenePixelTest, PickerInBothOrientations) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // The director is reset before the frame changes, so the new scene is built for the new
        // view and not on top of the previous orientation.
        director()->reset();
        if (landscape) {
            useFrame(1024, 614);
        } else {
            useFrame(614, 1024);
        }
        director()->runWithScene(namedScene("below"));
        frames(1);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        screen->showTranslationPicker();
        seconds(0.6f);
        DialogListView* picker = DialogUtils::getInstance()->dialogListView;
        ASSERT_NE(picker, nullptr);
        picker->onMore();
        frames(2);
        draw(landscape ? "picker_land" : "picker");
        // At rest the bottom edge of the list falls between two rows: none is shown cut in half.
        const engine::Rect clip = picker->listView->getClippingRect();
        // With too few rows the loop below could pass without testing the bottom edge.
        ASSERT_GE(picker->listView->getVisibleItems().size(), 5u);
        for (ZRK_ListViewItem* row : picker->listView->getVisibleItems()) {
            const float top = row->getPositionY();  // a row hangs from its position
            // A row covers the span from top - height to top and is cut when the clip's lower edge
            // falls inside it by more than half a unit. With the edge at 100 and a height of 60, a
            // top of 130 spans 70 to 130 and fails, while a top of 160 ends exactly on the edge
            // and passes.
            EXPECT_FALSE(top > clip.getMinY() + 0.5f && top - row->height < clip.getMinY() - 0.5f)
                << "row " << row->index << " is cut by the bottom edge";
        }
        screen->playAnimation(6);
        seconds(1.0f);
    }
}

TEST_F(ReadScenePixelTest, LandscapeAndTallFrames) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    for (const Case& c : {Case{"landscape", 1024, 614}, Case{"tall", 1080, 2340}}) {
        SCOPED_TRACE(c.name);
        director()->reset();
        useFrame(c.width, c.height);
        director()->runWithScene(namedScene("below"));
        frames(1);
        g->currentSurah = 36;
        g->currentAyah = 10;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        seconds(0.5f);
        draw(c.name);
        // The header bar sits at the top edge of the frame.
        EXPECT_GT(inked(0, designHeight - 84, designWidth, designHeight), 50);
        ASSERT_FALSE(screen->ayahList->getVisibleItems().empty());
        // Ayah 10 has index 9, so the list must open there in both frames.
        EXPECT_EQ(screen->ayahList->getVisibleItems().front()->index, 9);
        // The surah's name stays on the surah header under the top bar.
        const float nameY = screen->surahNameLabel->convertToWorldSpace(engine::Vec2(0, 0)).y;
        // The surah header is the band between 84 and 189 units under the top edge: 425 to 530 in
        // the landscape frame, 1141 to 1246 in the tall one.
        EXPECT_GT(nameY, designHeight - 189);
        EXPECT_LT(nameY, designHeight - 84);
        // The rows' text spans the width of the frame, not a strip of it.
        EXPECT_GT(inked(10, 0, 200, designHeight - 189), 100);
        screen->playAnimation(6);
        seconds(1.0f);
        // Cleared by hand, since a landscape useFrame would not do it.
        g->isTallScreen = false;
    }
}

// Measures the panel's layout from the world positions of its buttons and captions, in portrait
// and in landscape, and then makes sure the captions are really painted.
TEST_F(ReadScenePixelTest, TheAudioPanelReadsAsOneGroupWithCaptionedRepeatCounts) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        director()->reset();
        useFrame(landscape ? 1024 : 614, landscape ? 614 : 1024);
        director()->runWithScene(namedScene("below"));
        frames(1);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        screen->playAnimation(2);
        seconds(0.7f);
        draw(landscape ? "audio_panel_landscape" : "audio_panel");
        // Left and right edges in the frame, and the middle height.
        const auto box = [](const engine::Node* node) {
            // Two opposite corners are converted to world space, so nodes under different parents
            // can be compared.
            const engine::Size size = node->getContentSize();
            const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
            const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
            return std::array<float, 3>{low.x, high.x, (low.y + high.y) / 2};
        };
        const std::pair<engine::ui::Button*, const char*> counts[] = {
            {screen->repeatAyahButton, "Repeat each ayah"},
            {screen->repeatAllButton, "Repeat the range"},
        };
        // The right edge of the range's last button; the repeat buttons must start less than 80
        // units after it.
        const float rangeRight = box(screen->ayahToButton)[1];
        float groupRight = 0;
        for (const auto& [button, text] : counts) {
            SCOPED_TRACE(text);
            const std::string name =
                button == screen->repeatAyahButton ? "Label_Repeat_Ayyah_Caption" : "Label_Repeat_All_Caption";
            // The caption is looked up by name among the button's siblings; a wrong type or a
            // missing node gives null and stops the test here.
            auto* caption = dynamic_cast<engine::ui::TextWidget*>(button->getParent()->getChildByName(name));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getString(), text);
            const auto counter = box(button);
            const auto words = box(caption);
            EXPECT_LT(counter[0] - rangeRight, 80) << "the counts sit next to the range";
            EXPECT_GT(words[0], counter[1]) << "the caption follows its button";
            EXPECT_LT(words[0] - counter[1], 30);
            EXPECT_NEAR(words[2], counter[2], 2) << "on the button's line";
            EXPECT_LE(words[1], designWidth);
            // A band 16 units high around the caption's middle must hold more than 40 inked
            // pixels: a label can have the right text and place and still not be drawn.
            EXPECT_GT(inked(static_cast<int>(words[0]), static_cast<int>(words[2]) - 8, static_cast<int>(words[1]),
                            static_cast<int>(words[2]) + 8),
                      40)
                << "drawn";
            // Keeps the wider caption's edge, so the group is measured to its true right end.
            groupRight = std::max(groupRight, words[1]);
        }
        const float groupLeft = box(screen->surahFromButton)[0];
        // The middle of the whole group may lie at most 40 units from the middle of the frame,
        // which is 307 in portrait and 512 in landscape.
        EXPECT_NEAR((groupLeft + groupRight) / 2, designWidth / 2.0f, 40) << "the range and the counts are centred";
        screen->playAnimation(6);
        seconds(1.0f);
    }
}

}  // namespace
