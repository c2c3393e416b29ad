/*
 * Drives the audio range picker through its own handlers and checks what it shows, what it stores
 * and what it tells its delegate. A test opens the panel on a parent layer, presses buttons or
 * feeds in dialog answers, lets time pass, then reads the button labels and the calls recorded by
 * the listener. Closing and handing over the range take effect only after some frames, so the
 * waits between steps matter. The listener, the parent layer and g->repeatmode outlive a single
 * panel, so loops over cases reset whichever of them they check.
 */
#include "reading/LayerAudioPlayer.h"

#include "ReadSceneFixture.h"
#include "reading/AudioPlayerDelegate.h"
#include "support/ScenePicture.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/render/Canvas.h"

#include <optional>

namespace {

// The arguments of one audioPlayerPlay call, comparable so that a whole list of calls can be
// checked at once.
struct PlayedRange {
    int fromSurah, fromAyah, toSurah, toAyah, repeatMode;
    bool operator==(const PlayedRange&) const = default;
};

// Keeps what the panel reports: counts for showing and closing, and every play request in order,
// so a test can also prove that a call did not happen.
class RecordingDelegate : public AudioPlayerDelegate {
public:
    void audioPlayerShowed() override { ++showed; }
    void audioPlayerClosed() override { ++closed; }
    void audioPlayerPlay(int fromSurah, int fromAyah, int toSurah, int toAyah, int repeatMode) override {
        played.push_back({fromSurah, fromAyah, toSurah, toAyah, repeatMode});
    }
    int showed = 0;
    int closed = 0;
    std::vector<PlayedRange> played;
};

// The range picker over a plain layer of a running scene; nothing of the reading screen.
class LayerAudioPlayerTest : public ReadSceneFixture {
protected:
    // The parent starts with its keyboard on, so a test can see the panel take it over and give it
    // back. Repeat mode 2 is the unticked state.
    void SetUp() override {
        ReadSceneFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        parent = engine::Layer::create();
        scene->addChild(parent);
        director()->pushScene(scene);
        frames(1);
        parent->setKeyboardEnabled(true);
        g->repeatmode = 2;
    }

    // Lets half a second pass before returning, so callers work with a panel that has had time to
    // open. The result can be null, which is why callers assert it first.
    LayerAudioPlayer* openPanel(int fromSurah, int fromAyah, int toSurah, int toAyah, bool landscape = false) {
        LayerAudioPlayer* panel =
            LayerAudioPlayer::openAudioPlayer(parent, &listener, fromSurah, fromAyah, toSurah, toAyah, landscape);
        seconds(0.5f);
        return panel;
    }
    // Calls the handler directly with both touch phases, so neither the button's position nor its
    // touch-enabled flag plays a part. The ASSERT leaves only this helper when the button is null;
    // the calling test runs on.
    static void press(LayerAudioPlayer* panel, engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        panel->buttonClicked(button, engine::ui::Widget::TouchEventType::BEGAN);
        panel->buttonClicked(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    static std::string label(engine::ui::Button* button) {
        auto* text = engine::seekWidgetByPath<engine::ui::TextWidget>(button, "Label_1");
        return text != nullptr ? text->getString() : "<none>";
    }
    // The order is from surah, from ayah, to surah, to ayah; the expected lists in the tests and
    // the indexes 1 and 3 used on them rely on it.
    static std::vector<std::string> labels(LayerAudioPlayer* panel) {
        return {label(panel->fromSurahButton), label(panel->fromAyahButton), label(panel->toSurahButton),
                label(panel->toAyahButton)};
    }
    // A missing check image counts as unticked, so only an expectation of true proves that the
    // image exists.
    static bool checked(LayerAudioPlayer* panel) {
        engine::Node* check = engine::seekNodeByPath(panel->repeatButton, "Image_Check");
        return check != nullptr && check->isVisible();
    }
    DialogListView* picker() const { return DialogUtils::getInstance()->dialogListView; }

    engine::Layer* parent = nullptr;
    RecordingDelegate listener;
};

TEST_F(LayerAudioPlayerTest, OpensInBothOrientationsWithTheRangeShown) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Each orientation expects exactly one showing and one closing, so the counts start again
        // from zero.
        listener = RecordingDelegate();
        LayerAudioPlayer* panel = openPanel(2, 255, 3, 4, landscape);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getParent(), parent);
        EXPECT_EQ(panel->getLocalZOrder(), LayerAudioPlayer::kZOrder);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(listener.showed, 1);
        EXPECT_TRUE(panel->isKeyboardEnabled());
        EXPECT_FALSE(parent->isKeyboardEnabled());
        EXPECT_EQ(labels(panel), (std::vector<std::string>{"2. Al-Baqarah", "255", "3. Āli 'Imrān", "4"}));
        panel->close();
        seconds(0.6f);
        EXPECT_EQ(parent->getChildByName(LayerAudioPlayer::kChildName), nullptr);
        EXPECT_TRUE(parent->isKeyboardEnabled());
        EXPECT_EQ(listener.closed, 1);
        EXPECT_TRUE(listener.played.empty());
    }
}

TEST_F(LayerAudioPlayerTest, ARangeOutsideTheQuranIsKeptInside) {
    struct Case {
        int fromSurah, fromAyah, toSurah, toAyah;
        std::vector<std::string> shown;
    };
    // Surahs are held to 1 to 114 and ayahs to the length of their surah, then the end is lifted
    // to the start. For 1:9 to 1:3 the start becomes 7, the last ayah of surah 1, and the end
    // rises from 3 to 7. For 3:2 to 2:5 the end surah rises to 3 while ayah 5, already past 2,
    // stays.
    const std::vector<Case> cases{
        {0, 0, 0, 0, {"1. Al-Fātiḥah", "1", "1. Al-Fātiḥah", "1"}},
        {115, 9, 200, 1, {"114. An-Nās", "6", "114. An-Nās", "6"}},
        {1, 9, 1, 3, {"1. Al-Fātiḥah", "7", "1. Al-Fātiḥah", "7"}},
        {3, 2, 2, 5, {"3. Āli 'Imrān", "2", "3. Āli 'Imrān", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromSurah) + ":" + std::to_string(c.fromAyah));
        LayerAudioPlayer* panel = openPanel(c.fromSurah, c.fromAyah, c.toSurah, c.toAyah);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(labels(panel), c.shown);
        panel->close();
        seconds(0.6f);
    }
}

TEST_F(LayerAudioPlayerTest, TheSurahPickersStartWhereTheRangeIs) {
    struct Case {
        int fromSurah, toSurah;
        int fromStartRow;
        int toFirstSurah;
    };
    // The from list holds all 114 surahs and starts at row surah - 1, but no further than row 104:
    // surah 105 gives 104, and so do 106 and 114. The to list begins with the current end surah
    // itself, so 2 to 5 gives a list running from 5 to 114.
    const std::vector<Case> cases{
        {1, 1, 0, 1}, {2, 5, 1, 5}, {105, 110, 104, 110}, {106, 106, 104, 106}, {114, 114, 104, 114}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromSurah);
        LayerAudioPlayer* panel = openPanel(c.fromSurah, 1, c.toSurah, 1);
        ASSERT_NE(panel, nullptr);
        press(panel, panel->fromSurahButton);
        ASSERT_NE(picker(), nullptr);
        EXPECT_EQ(picker()->dialogId, LayerAudioPlayer::kPickerFromSurah);
        EXPECT_EQ(picker()->startIndex, c.fromStartRow);
        EXPECT_EQ(picker()->entries.size(), 114u);
        EXPECT_EQ(picker()->titleText->getString(), i18n::getInstance()->getString("task_choosurah"));
        seconds(0.6f);
        EXPECT_TRUE(panel->isListDialogOpen);
        EXPECT_FALSE(panel->playButton->isTouchEnabled());
        // A second picker waits for the first to close.
        panel->dialogListViewItemChoosed(picker(), -1);
        // The panel counts the picker as open until it has left; only after this wait may the play
        // button be touched and another picker open.
        picker()->playAnimation(DialogListView::kStateLeaving);
        seconds(0.6f);
        EXPECT_FALSE(panel->isListDialogOpen);
        EXPECT_TRUE(panel->playButton->isTouchEnabled());

        press(panel, panel->toSurahButton);
        ASSERT_NE(picker(), nullptr);
        EXPECT_EQ(picker()->dialogId, LayerAudioPlayer::kPickerToSurah);
        ASSERT_FALSE(picker()->entries.empty());
        // This also shows that the answer of -1 above changed nothing: a chosen from surah resets
        // both ends, and the list would then start elsewhere.
        EXPECT_EQ(picker()->entries.front()->id, c.toFirstSurah);
        EXPECT_EQ(picker()->entries.back()->id, 114);
        picker()->playAnimation(DialogListView::kStateLeaving);
        seconds(0.6f);
        panel->close();
        seconds(0.6f);
    }
}

TEST_F(LayerAudioPlayerTest, AnOpenPickerKeepsTheOtherPickersShut) {
    LayerAudioPlayer* panel = openPanel(2, 1, 2, 1);
    ASSERT_NE(panel, nullptr);
    press(panel, panel->fromSurahButton);
    seconds(0.6f);
    ASSERT_TRUE(panel->isListDialogOpen);
    // Since press skips the touch-enabled flag, the refusal has to come from the panel's own
    // handling. The picker on show must still be the from surah one.
    press(panel, panel->toSurahButton);
    EXPECT_EQ(picker()->dialogId, LayerAudioPlayer::kPickerFromSurah);
}

TEST_F(LayerAudioPlayerTest, AnswersOfThePickersAndKeypadsChangeTheRange) {
    // With a picker id, rowOrField is a row of that list and value is unused; with -1 it names the
    // keypad's field and value is the number entered.
    struct Case {
        const char* name;
        int pickerId;  // -1: keypad answer
        int rowOrField;
        int value;
        std::vector<std::string> shown;
    };
    // The panel opens on 2:5 to 2:9 for each case.
    const std::vector<Case> cases{
        {"from surah resets both ends",
         LayerAudioPlayer::kPickerFromSurah,
         17,
         0,
         {"18. Al-Kahf", "1", "18. Al-Kahf", "1"}},
        {"to surah resets its ayah",
         LayerAudioPlayer::kPickerToSurah,
         1,
         0,
         {"2. Al-Baqarah", "5", "3. Āli 'Imrān", "1"}},
        {"from ayah moves the to ayah in one surah",
         -1,
         LayerAudioPlayer::kFieldFromAyah,
         20,
         {"2. Al-Baqarah", "20", "2. Al-Baqarah", "20"}},
        {"to ayah", -1, LayerAudioPlayer::kFieldToAyah, 30, {"2. Al-Baqarah", "5", "2. Al-Baqarah", "30"}},
        {"an empty entry changes nothing",
         -1,
         LayerAudioPlayer::kFieldFromAyah,
         0,
         {"2. Al-Baqarah", "5", "2. Al-Baqarah", "9"}},
        {"another field changes nothing", -1, 2, 40, {"2. Al-Baqarah", "5", "2. Al-Baqarah", "9"}},
    };
    // Row 17 of the from list is surah 18, as that list starts at surah 1. Row 1 of the to list is
    // surah 3, because that list starts at the current end surah, 2. A from ayah of 20 passes the
    // end at 9, so the end moves to 20 as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerAudioPlayer* panel = openPanel(2, 5, 2, 9);
        ASSERT_NE(panel, nullptr);
        if (c.pickerId >= 0) {
            press(panel,
                  c.pickerId == LayerAudioPlayer::kPickerFromSurah ? panel->fromSurahButton : panel->toSurahButton);
            ASSERT_NE(picker(), nullptr);
            // The answer arrives while the picker is still open, and the picker leaves afterwards.
            // The wait below covers its leaving, so that play is pressed with no list in the way.
            panel->dialogListViewItemChoosed(picker(), c.rowOrField);
            picker()->playAnimation(DialogListView::kStateLeaving);
        } else {
            panel->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, c.rowOrField, c.value);
        }
        seconds(0.6f);
        EXPECT_EQ(labels(panel), c.shown);
        press(panel, panel->playButton);
        seconds(0.6f);
        // Playing is the second check on each answer: the range handed over has to agree with the
        // labels, not just the text on the buttons.
        ASSERT_EQ(listener.played.size(), 1u);
        const PlayedRange& range = listener.played.front();
        EXPECT_EQ(std::to_string(range.fromAyah), c.shown[1]);
        EXPECT_EQ(std::to_string(range.toAyah), c.shown[3]);
        // Cuts the label after its first space, so "18. Al-Kahf" leaves "18. " to compare with the
        // surah number.
        EXPECT_EQ(std::to_string(range.fromSurah) + ". ", c.shown[0].substr(0, c.shown[0].find(' ') + 1));
        // The listener serves all cases, and each one expects exactly one recorded range.
        listener.played.clear();
    }
}

TEST_F(LayerAudioPlayerTest, TheAyahKeypadsAreBoundedByTheRange) {
    // The button is held as a pointer to member because every case opens a new panel;
    // panel->*c.button picks the button of that panel.
    struct Case {
        int fromSurah, fromAyah, toSurah;
        engine::ui::Button* LayerAudioPlayer::*button;
        int field, lowest, highest;
    };
    // The upper bound is the length of the surah at that end: 286 for surah 2, 200 for surah 3.
    // The end's lower bound is the from ayah, 10, while both ends share a surah, and 1 once the
    // end lies in a later one.
    const std::vector<Case> cases{
        {2, 10, 2, &LayerAudioPlayer::fromAyahButton, LayerAudioPlayer::kFieldFromAyah, 1, 286},
        {2, 10, 2, &LayerAudioPlayer::toAyahButton, LayerAudioPlayer::kFieldToAyah, 10, 286},
        {2, 10, 3, &LayerAudioPlayer::toAyahButton, LayerAudioPlayer::kFieldToAyah, 1, 200},
    };
    for (const Case& c : cases) {
        LayerAudioPlayer* panel = openPanel(c.fromSurah, c.fromAyah, c.toSurah, 1);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->jumpDialog, nullptr);
        press(panel, panel->*c.button);
        EXPECT_EQ(panel->jumpDialog->mode, DialogJumpAyatJuz::kModeAyahRange);
        EXPECT_EQ(panel->jumpDialog->current, c.field);
        EXPECT_EQ(panel->jumpDialog->minValue, c.lowest);
        EXPECT_EQ(panel->jumpDialog->maxValue, c.highest);
        panel->jumpDialog->close();
        seconds(0.6f);
        panel->close();
        seconds(0.6f);
    }
}

TEST_F(LayerAudioPlayerTest, RepeatTogglesBetweenRangeAndNoRepeatAndPlayHandsItOver) {
    struct Case {
        int stored;
        bool checkedAtOpen;
        int afterPress;
    };
    // 0 is the range repeated (ticked); any other value becomes 0, and 0 becomes 2.
    const std::vector<Case> cases{{0, true, 2}, {2, false, 0}, {1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set before the panel opens, since the tick is checked before anything is pressed.
        g->repeatmode = c.stored;
        LayerAudioPlayer* panel = openPanel(1, 1, 1, 7);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(checked(panel), c.checkedAtOpen);
        press(panel, panel->repeatButton);
        // The press changes the stored mode at once, without waiting for play; the range handed
        // over later carries the same value.
        EXPECT_EQ(g->repeatmode, c.afterPress);
        EXPECT_EQ(checked(panel), c.afterPress == 0);
        listener.played.clear();
        press(panel, panel->playButton);
        EXPECT_TRUE(listener.played.empty()) << "handed over before the panel has closed";
        seconds(0.6f);
        EXPECT_EQ(listener.played, (std::vector<PlayedRange>{{1, 1, 1, 7, c.afterPress}}));
        EXPECT_EQ(parent->getChildByName(LayerAudioPlayer::kChildName), nullptr);
        EXPECT_TRUE(parent->isKeyboardEnabled());
    }
    // Leaving through play does not count as closing: after three played ranges audioPlayerClosed
    // has not been called, unlike with close() or the back key.
    EXPECT_EQ(listener.closed, 0);
}

TEST_F(LayerAudioPlayerTest, BackClosesWithoutPlaying) {
    LayerAudioPlayer* panel = openPanel(36, 1, 36, 83);
    ASSERT_NE(panel, nullptr);
    // The handler gets a null event here, so it has to decide by the key code alone.
    panel->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(0.6f);
    EXPECT_EQ(listener.closed, 1);
    EXPECT_TRUE(listener.played.empty());
    EXPECT_EQ(parent->getChildByName(LayerAudioPlayer::kChildName), nullptr);
}

// The panel drawn headless on the built sheet and fonts, as a reader sees it; SARVONI_TEST_PICTURES
// names a folder to keep the pictures in.
TEST_F(LayerAudioPlayerTest, PictureShowsEveryValueReadablyOnItsButton) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const int width = landscape ? 1024 : 614;
        const int height = landscape ? 614 : 1024;
        // The scene from SetUp is dropped, because the view has to take the size of this
        // orientation. The parent is then replaced, as openPanel hangs the panel on it.
        director()->reset();
        openView(width, height);
        engine::Scene* scene = engine::Scene::create();
        parent = engine::Layer::create();
        scene->addChild(parent);
        director()->runWithScene(scene);
        frames(1);
        g->repeatmode = 0;
        LayerAudioPlayer* panel = openPanel(2, 255, 3, 4, landscape);
        ASSERT_NE(panel, nullptr);
        engine::Canvas canvas(width, height);
        testsupport::drawPicture(canvas, scene, width, height,
                                 landscape ? "audio_range_picker_land" : "audio_range_picker");
        // The four range buttons and play are all measured, so a value that is missing or blends
        // into its button fails under that button's label.
        for (engine::ui::Button* button : {panel->fromSurahButton, panel->fromAyahButton, panel->toSurahButton,
                                           panel->toAyahButton, panel->playButton}) {
            const engine::Vec2 low = button->convertToWorldSpace(engine::Vec2(0, 0));
            const engine::Size size = button->getContentSize();
            // The scanned area stays 4 pixels inside the button on each side, keeping its edge out
            // of the count. A button 200 wide at x 100 is scanned from 104 to 296.
            const int x0 = static_cast<int>(low.x) + 4;
            const int y0 = static_cast<int>(low.y) + 4;
            ASSERT_GE(x0, 0);
            ASSERT_LE(x0 + size.width - 8, width);
            // The value is drawn on the button, in a colour that stands out from the button's own.
            EXPECT_GT(testsupport::inkedPixels(canvas, x0, y0, x0 + static_cast<int>(size.width) - 8,
                                               y0 + static_cast<int>(size.height) - 8),
                      15)
                << label(button);
        }
        // The repeat choice is ticked for repeatmode 0.
        EXPECT_TRUE(checked(panel));
    }
}

}  // namespace
