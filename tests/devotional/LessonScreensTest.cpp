/*
 * Drives the makhraj lesson screen and the tasbih counter as a user would: a scene is pushed,
 * touch and back events are handed to its callbacks, and time is advanced until its timeline is
 * idle again. Outcomes are read from labels, list rows and animation names, and from the event
 * logs of the audio player and the device. Those logs and the settings object are shared by all
 * tests, so they are put into a known state around each one. Waiting between inputs matters,
 * because many of them are dropped while an animation plays.
 */
#include "DevotionalSceneFixture.h"
#include "devotional/MakhrojScene.h"
#include "devotional/TasbihScene.h"
#include "reading/ArabicAyatNode.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);
using engine::AudioEvent;

// `count` glyph-stream entries; entry k is one word of letter 40 + k.
std::vector<uint8_t> entries(int count) {
    // Each entry gets a different letter code, so a test can tell which entry was read: entries(3)
    // holds letters 40, 41 and 42. The code is a single byte, which limits count to 216.
    qurantest::GlyphStreamWriter writer;
    for (int k = 0; k < count; ++k) {
        writer.letter(static_cast<uint8_t>(40 + k)).wordEnd().ayahEnd();
    }
    return writer.bytes();
}

class LessonScreensTest : public DevotionalSceneFixture {
protected:
    void SetUp() override {
        QuranTables::registerWithGlobalVariables();
        DevotionalSceneFixture::SetUp();
        // This is the user's own zoom. It differs from the 0.9 and 0.6 that the two screens put
        // over it, so a value left behind after a visit shows up.
        state->arabiczoom = 0.7f;
        // With the silent device the tests rely on the player's event log instead of on sound.
        engine::AudioPlayer::getInstance().useSilentDevice();
        engine::AudioPlayer::getInstance().clearEvents();
        engine::Device::clearVibrations();
    }
    void TearDown() override {
        engine::AudioPlayer::getInstance().close();
        // Clearing follows close(), so nothing logged while closing can reach the next test.
        engine::AudioPlayer::getInstance().clearEvents();
        engine::Device::clearVibrations();
        DevotionalSceneFixture::TearDown();
    }
    // Glyph files named `file` (in any glyph folder) read as `bytes`; others as they are.
    void replaceGlyphFile(const std::string& file, std::vector<uint8_t> bytes) {
        // Has to be called before the scene is created for the scene to read the replaced bytes.
        // The reader keeps copies of the name and the bytes, because it is still used after this
        // call returns.
        QuranGenerator::getInstance()->setAssetReader([file, bytes](const std::string& name) {
            // The length is compared first, since the subtraction would wrap around for a name
            // shorter than the suffix.
            if (name.size() >= file.size() && name.compare(name.size() - file.size(), file.size(), file) == 0) {
                return bytes;
            }
            // A file that cannot be read comes back as an empty stream.
            return engine::FileUtils::getInstance().readBytes(name).value_or(std::vector<uint8_t>());
        });
    }
    // The files the audio player was asked to start, music and effects alike.
    static std::vector<std::string> started(AudioEvent::Kind kind) {
        // The order of the log is kept, so comparing with a vector checks the sequence of files
        // too.
        std::vector<std::string> files;
        for (const AudioEvent& event : engine::AudioPlayer::getInstance().events()) {
            if (event.kind == kind) {
                files.push_back(event.file);
            }
        }
        return files;
    }
    static std::vector<float> vibrations() { return engine::Device::vibrations(); }
    void leaveByReplacement() {
        // Leaves without going through the screen's own back handling. The frames let the director
        // make the switch, and draining the pool drops autoreleased references that could still
        // hold the old screen, and with it its display overrides.
        director()->replaceScene(engine::Scene::create());
        frames(2);
        engine::AutoreleasePool::instance().drain();
    }
};

// ---- makhraj lessons

TEST_F(LessonScreensTest, EveryLessonTextIsInBothDictionaries) {
    // Indonesian goes first and English second, so the English dictionary is the one left for the
    // check after the loop.
    for (int language : {1, 0}) {
        // Deleting the instance and clearing the pointer makes getInstance build a new dictionary,
        // so a text missing in one language cannot be covered by the other.
        delete i18n::instance;
        i18n::instance = nullptr;
        i18n::getInstance()->applyLanguageSetting(language);
        const i18n& dictionary = *i18n::getInstance();
        for (const MakhrajLetter& letter : kMakhrajLetters) {
            EXPECT_FALSE(dictionary.getString(letter.nameKey).empty()) << letter.nameKey << " " << language;
            EXPECT_FALSE(dictionary.getString(letter.descriptionKey).empty())
                << letter.descriptionKey << " " << language;
        }
        for (const TajweedRule& rule : kTajweedRules) {
            EXPECT_FALSE(dictionary.getString(rule.descriptionKey).empty()) << rule.descriptionKey << " " << language;
        }
        const auto records = makeMakhrajRecords(dictionary);
        ASSERT_EQ(records.size(), 29u);
        // Index 27 is letter 28, since letters count from 1. Its glyph row is 37, so the row
        // cannot be derived from the position in the table.
        EXPECT_EQ(records[27]->name, dictionary.getString("Hamzah"));
        EXPECT_EQ(records[27]->glyphRow, 37);
        EXPECT_EQ(records[27]->description, dictionary.getString("makhraj_HAMZAH_HHAA"));
    }
    EXPECT_EQ(i18n::getInstance()->getString("makhraj_BA").rfind("Both lips meeting", 0), 0u);
}

TEST_F(LessonScreensTest, MakhrajPanelsOpenAndCloseOnlyWhileTheTimelineIsIdle) {
    auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "menu_in");
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "menu_in") << "back is dropped while menu_in plays";
    // Half a second outlasts the panel animations used here. Without the wait the next input would
    // be dropped, as the back key was above.
    seconds(0.5f);

    screen->buttonCallback(screen->makhrajButton, kTouchEnded);
    EXPECT_EQ(screen->panels.panel, lesson_panels::kMakhraj);
    screen->buttonCallback(screen->waqafButton, kTouchEnded);
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "makhraj_in") << "a second topic is dropped";
    seconds(0.5f);
    auto* alif = visibleRow<MakhrojList>(screen->letterList, 0);
    ASSERT_NE(alif, nullptr);
    EXPECT_EQ(alif->timeline->getCurrentAnimationName(), "in") << "rows take their pose once the panel is in";

    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "makhraj_out");
    // The rows leave together with their panel, so their pose changes as soon as back is accepted.
    EXPECT_EQ(visibleRow<MakhrojList>(screen->letterList, 0)->timeline->getCurrentAnimationName(), "out");
    seconds(0.5f);
    // These two panels are closed with the back button, the makhraj panel above with the back key,
    // so both ways are covered.
    for (auto [button, animation] :
         {std::pair{screen->waqafButton, "waqaf_out"}, std::pair{screen->tajweedButton, "tajweed_out"}}) {
        screen->buttonCallback(button, kTouchEnded);
        seconds(0.5f);
        screen->buttonCallback(screen->backButton, kTouchEnded);
        EXPECT_EQ(screen->timeline->getCurrentAnimationName(), animation);
        seconds(0.5f);
        EXPECT_EQ(screen->panels.panel, lesson_panels::kMenu);
    }
    // Closing panels must not leave the screen. The running scene is the parent, because the
    // pushed screen is a child node of its scene.
    EXPECT_EQ(director()->getRunningScene(), screen->getParent());
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // The scene is left after the menu's closing animation, so the running scene is checked once
    // that has had time to end.
    seconds(0.5f);
    EXPECT_EQ(director()->getRunningScene(), base);
}

TEST_F(LessonScreensTest, LettersOpenInPlaceWithTheirFormsPictureAndDescription) {
    auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
    ASSERT_EQ(screen->letters.size(), 29u);
    seconds(0.5f);
    screen->buttonCallback(screen->makhrajButton, kTouchEnded);
    seconds(0.5f);
    ZRK_ListView* list = screen->letterList;
    // Rows 1 and 3 are opened with row 2 between them, which shows that opening one row neither
    // closes another nor opens its neighbour.
    for (int index : {1, 3}) {
        screen->listItemClicked(list, visibleRow<MakhrojList>(list, index));
    }
    for (const auto& [index, height, pose] :
         {std::tuple{1, MakhrojList::kOpenHeight, "clik_in"}, std::tuple{2, MakhrojList::kClosedHeight, "in"},
          std::tuple{3, MakhrojList::kOpenHeight, "clik_in"}}) {
        auto* row = visibleRow<MakhrojList>(list, index);
        ASSERT_NE(row, nullptr) << index;
        EXPECT_FLOAT_EQ(row->height, height) << index;
        EXPECT_EQ(row->timeline->getCurrentAnimationName(), pose) << index;
    }
    auto* ba = visibleRow<MakhrojList>(list, 1);
    EXPECT_EQ(ba->nameLabel->getString(), "Ba");
    // Row 1 shows number 2, as rows count from 0 and letters from 1.
    EXPECT_EQ(ba->numberLabel->getString(), "2");
    EXPECT_EQ(ba->descriptionLabel->getString(), i18n::getInstance()->getString("makhraj_BA"));
    EXPECT_FALSE(ba->descriptionLabel->getString().empty());
    EXPECT_FLOAT_EQ(ba->largeGlyph->getPositionY(), 2 + 29);
    EXPECT_FLOAT_EQ(ba->largeGlyph->getPositionX(), 130);
    // A second click on an open row closes it again.
    screen->listItemClicked(list, ba);
    EXPECT_FLOAT_EQ(visibleRow<MakhrojList>(list, 1)->height, MakhrojList::kClosedHeight);
    EXPECT_FLOAT_EQ(visibleRow<MakhrojList>(list, 3)->height, MakhrojList::kOpenHeight) << "others stay open";

    // A row styled again for another letter shows that letter's glyphs: Wau takes row 26, Hah row 25.
    auto& frames = engine::SpriteFrameCache::getInstance();
    // This row stands outside the list and is given one letter after another, the way a reused row
    // is. A sprite that setEntity forgot would still show the previous letter.
    MakhrojList row(screen);
    ASSERT_TRUE(row.build());
    for (int letter : {26, 27, 6, 18}) {
        row.setEntity(screen->letters[static_cast<size_t>(letter - 1)].get());
        const LetterForms forms = formsFor(letter);
        // The order has to match formSprites: initial, medial, final, isolated.
        const int codes[] = {forms.initial, forms.medial, forms.final, forms.isolated};
        for (size_t i = 0; i < 4; ++i) {
            // The frames are compared as objects from the shared cache, so the sprite must use the
            // cached frame for that code itself.
            EXPECT_EQ(row.formSprites[i]->getSpriteFrame(), frames.findSpriteFrame(glyphFrame(codes[i])))
                << letter << " form " << i;
        }
        // The large glyph shows the isolated form.
        EXPECT_EQ(row.largeGlyph->getSpriteFrame(), frames.findSpriteFrame(glyphFrame(forms.isolated)));
    }
    EXPECT_EQ(screen->letters[5]->description, screen->letters[17]->description) << "Ha and Ain";
    EXPECT_EQ(screen->letters[5]->picture, "Makhraj/14-Ain-Ha.png");
}

TEST_F(LessonScreensTest, LessonRecordingsShareOneChannelAndTajweedPlayIsNotGuarded) {
    auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
    seconds(0.5f);
    screen->buttonCallback(screen->tajweedButton, kTouchEnded);
    // The press below is meant to fall into the sliding animation; if the timeline were already
    // idle, the test would prove nothing about the missing guard.
    ASSERT_TRUE(screen->timeline->isPlaying());
    ASSERT_EQ(screen->tajweedList->getItems().size(), 8u);
    // Item 1 is the second rule, whose recording is the one expected below.
    auto* secondPlay =
        engine::seekWidgetByPath<engine::ui::Button>(screen->tajweedList->getItem(1), "Image_1/Image_3/Button_1");
    ASSERT_NE(secondPlay, nullptr);
    screen->buttonCallbackTajweed(secondPlay, kTouchEnded);
    EXPECT_EQ(started(AudioEvent::Kind::MusicStarted), (std::vector<std::string>{"makhrojSound/mad_5.mp3"}))
        << "plays while the panel slides in";
    seconds(0.5f);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(0.5f);
    screen->buttonCallback(screen->makhrajButton, kTouchEnded);
    seconds(0.5f);
    // Index 4 is the fifth letter, which matches the "5" at the start of its recording's name.
    auto* jim = static_cast<MakhrojList*>(screen->itemForIndex(screen->letterList, 4));
    ASSERT_NE(jim, nullptr);
    // The rule's recording must still be running at this point, or there would be nothing for the
    // letter's recording to cut off.
    ASSERT_TRUE(engine::AudioPlayer::getInstance().isBackgroundMusicPlaying());
    screen->buttonCallback(jim->playButton, kTouchEnded);
    EXPECT_EQ(started(AudioEvent::Kind::MusicStarted),
              (std::vector<std::string>{"makhrojSound/mad_5.mp3", "makhrojSound/5 jim.mp3"}));
    EXPECT_EQ(started(AudioEvent::Kind::MusicStopped).size(), 1u) << "the rule's recitation is cut off";
    // Autoreleased objects left over from asking for a row directly are let go while the screen
    // still exists.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(LessonScreensTest, AMissingRecordingIsLoggedOnceAndTheLessonGoesOn) {
    auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
    // Capturing starts after the screen is built, so the count covers the two attempts below and
    // not the setup.
    engine::LogCapture log;
    screen->doPlay("no such letter.mp3");
    screen->doPlay("no such letter.mp3");
    EXPECT_EQ(log.count("no such letter.mp3"), 1);
    EXPECT_FALSE(engine::AudioPlayer::getInstance().isBackgroundMusicPlaying());
    seconds(0.5f);
    screen->buttonCallback(screen->makhrajButton, kTouchEnded);
    // Opening a panel afterwards shows that the failed recording has not blocked the screen's
    // inputs.
    seconds(0.5f);
    EXPECT_EQ(screen->panels.panel, lesson_panels::kMakhraj);
}

TEST_F(LessonScreensTest, RuleKTakesEntryKMinusOneAndAShortFileLeavesOutTheRulesItLacks) {
    // With nine entries the eight rules take entries 0 to 7 and the ninth is ignored. With seven
    // entries, rule 8 has no verse and gets no row.
    for (int count : {9, 7}) {
        replaceGlyphFile("tajwid.res", entries(count));
        // The capture has to exist before the screen is created, because the rules are read and
        // the shortage is logged at that time.
        engine::LogCapture log;
        auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
        const size_t rules = static_cast<size_t>(std::min(count, 8));
        ASSERT_EQ(screen->tajweedRules.size(), rules);
        ASSERT_EQ(screen->tajweedList->getItems().size(), rules);
        for (size_t k = 0; k < rules; ++k) {
            NewAyat* verse = screen->tajweedRules[k]->exampleVerse;
            ASSERT_NE(verse, nullptr);
            // Rule 1 must show letter 40, rule 2 letter 41 and so on. A shift by one entry would
            // change each of these codes.
            EXPECT_EQ(verse->words[0]->letters[0]->code, static_cast<int>(40 + k)) << "rule " << k + 1;
            EXPECT_EQ(screen->tajweedRules[k]->title, kTajweedRules[k].title);
            engine::Node* row = screen->tajweedList->getItem(k);
            EXPECT_FLOAT_EQ(row->getContentSize().width, 591);
            EXPECT_FLOAT_EQ(row->getContentSize().height, 290);
            auto* number =
                engine::seekWidgetByPath<engine::ui::TextWidget>(row, "Button_1/Image_2_0/Image_2/BitmapFontLabel_1");
            EXPECT_EQ(number->getString(), std::to_string(k + 1));
            engine::Node* panel = engine::seekNodeByPath(row, "Image_1/Image_3/Panel_Ayyah");
            ASSERT_EQ(panel->getChildrenCount(), 1u);
            auto* node = static_cast<ArabicAyatNode*>(panel->getChildren().front());
            // The node draws the verse object held by the rule itself, not another one with the
            // same content.
            EXPECT_EQ(node->ayat, verse);
            EXPECT_FLOAT_EQ(node->getPositionY(), 120);
        }
        // The message gives the range of missing rules. With seven entries that is 8 to 8, and
        // with nine there is none.
        EXPECT_EQ(log.count("rules 8 to 8 are left out"), count < 8 ? 1 : 0);
        // The screen is removed completely before the next pass, so the second file is read by a
        // new screen on top of the same base.
        director()->popScene();
        frames(2);
        engine::AutoreleasePool::instance().drain();
    }
}

TEST_F(LessonScreensTest, TajweedZoomIsADisplayValueThatEndsWithTheScreen) {
    auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.9f);
    // Saving during the visit must write the user's 0.7 and not the 0.9 on display, or the
    // screen's zoom would become the user's setting.
    state->saveSetting(false);
    EXPECT_FLOAT_EQ(content.environment.store().getFloat("arabiczoom", 0), 0.7f);
    seconds(0.5f);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(0.5f);
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.7f) << "the zoom before the visit, exactly";
    EXPECT_FALSE(state->isDisplayOverridden(DisplaySetting::ArabicZoom));

    // The second visit ends without the back key, so the restored zoom cannot depend on the back
    // handling.
    push<MakhrojScene>(MakhrojScene::createScene());
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.9f);
    leaveByReplacement();
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.7f) << "a replacement ends it as well";
}

TEST_F(LessonScreensTest, TallScreensGrowBothListsDownwards) {
    state->isTallScreen = true;
    // Both values are set before the push, because the layout is worked out while the screen is
    // created.
    state->adjustedSize = engine::Size(614, 1280);
    auto* screen = push<MakhrojScene>(MakhrojScene::createScene());
    const engine::Rect clip = screen->letterList->getClippingRegion();
    // A bottom edge at -256 and a height of 1116 put the top edge at 860. The added height
    // therefore lies below the list's origin and the top does not move with it.
    EXPECT_FLOAT_EQ(clip.origin.y, -256);
    EXPECT_FLOAT_EQ(clip.size.height, 1116);
    EXPECT_FLOAT_EQ(screen->tajweedList->getContentSize().height, 1116);
    EXPECT_FLOAT_EQ(screen->tajweedList->getContentSize().width, 614);
    EXPECT_FLOAT_EQ(screen->tajweedList->getPositionY(), -256);
    EXPECT_FLOAT_EQ(screen->rootNode->getPositionY(), 1280);
    // The settings object is shared, so the flag is put back or later tests would lay out their
    // screens as tall ones.
    state->isTallScreen = false;
}

// ---- tasbih

class TasbihTest : public LessonScreensTest {
protected:
    TasbihScene* enter() {
        auto* screen = push<TasbihScene>(TasbihScene::createScene());
        // The entry animation has to finish first, so that the next press is not dropped.
        seconds(0.5f);
        return screen;
    }
    void choose(TasbihScene* screen, int mode) {
        // Mode 0 leads to the front panel of the full sequence. The single phrase modes used in
        // these tests start counting directly.
        screen->buttonCallback(screen->menuButtons[static_cast<size_t>(mode)], kTouchEnded);
        seconds(0.5f);
    }
    void startFullSequence(TasbihScene* screen) {
        choose(screen, 0);
        // The full sequence needs this second press; until then its front panel is showing.
        screen->buttonCallback(screen->startButton, kTouchEnded);
        seconds(0.5f);
    }
    void tap(TasbihScene* screen, int count) {
        for (int i = 0; i < count; ++i) {
            // No time passes between the taps, as counting takes effect inside the callback and
            // does not wait for an animation.
            screen->buttonCallback(screen->countButton, kTouchEnded);
        }
    }
    static std::string counterText(TasbihScene* screen) { return screen->counterLabel->getString(); }
    // The entry the phrase node draws, or -1.
    static int shownPhrase(TasbihScene* screen) {
        for (size_t k = 0; k < screen->phrases.size(); ++k) {
            // Phrases are told apart by identity. A node that draws nothing matches none of them,
            // which happens with a phrase file that is too short.
            if (screen->phraseNode->ayat == screen->phrases[k]) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }
};

TEST_F(TasbihTest, FullSequenceCountsWithVibrationsSoundsAndTheClosingPhrase) {
    auto* screen = enter();
    // The label already moves before counting begins: it reads 1 after entry and 2 after the front
    // panel. The start button sets it back to 0, so these steps do not count towards the sequence.
    EXPECT_EQ(counterText(screen), "1");
    choose(screen, 0);
    EXPECT_EQ(counterText(screen), "2") << "the hidden counter moves when the front panel arrives";
    screen->buttonCallback(screen->startButton, kTouchEnded);
    seconds(0.5f);
    EXPECT_EQ(vibrations(), (std::vector<float>{0.03f})) << "the front panel's arrival counts once";
    EXPECT_EQ(counterText(screen), "0");
    EXPECT_EQ(started(AudioEvent::Kind::EffectStarted), (std::vector<std::string>{"sfx/tasbih_0.mp3"}));
    EXPECT_EQ(shownPhrase(screen), 0);
    // Both logs are emptied so that the checks below see what the taps cause and not the start.
    engine::Device::clearVibrations();
    engine::AudioPlayer::getInstance().clearEvents();

    tap(screen, 33);
    EXPECT_EQ(counterText(screen), "33");
    EXPECT_FLOAT_EQ(vibrations().back(), 0.03f);
    // Tap 34 is the first of the second phrase, so the counter starts again at 1 instead of
    // showing 34 or 0. The change of phrase brings the long vibration and the new phrase's sound.
    tap(screen, 1);
    EXPECT_EQ(counterText(screen), "1");
    EXPECT_EQ(shownPhrase(screen), 1);
    EXPECT_FLOAT_EQ(vibrations().back(), 0.8f);
    EXPECT_EQ(started(AudioEvent::Kind::EffectStarted), (std::vector<std::string>{"sfx/tasbih_1.mp3"}));
    const float end = screen->phraseNode->endX;
    EXPECT_FLOAT_EQ(screen->phraseNode->getPositionX(), -(600 - end) / 2);
    EXPECT_FLOAT_EQ(screen->phraseNode->getPositionY(), 1030);

    // Taps 35 to 66 finish the second phrase and taps 67 to 99 make up the third. Tap 100 brings
    // the closing phrase and the finish panel, while the counter stays at 33.
    tap(screen, 66);  // taps 35..100
    EXPECT_EQ(shownPhrase(screen), 3) << "the closing phrase";
    EXPECT_EQ(counterText(screen), "33");
    EXPECT_TRUE(screen->finishPanel->isVisible());
    EXPECT_FLOAT_EQ(vibrations().back(), 0.8f);
    EXPECT_EQ(started(AudioEvent::Kind::EffectStarted),
              (std::vector<std::string>{"sfx/tasbih_1.mp3", "sfx/tasbih_2.mp3"}))
        << "no sound for the closing phrase";
    const size_t felt = vibrations().size();
    tap(screen, 5);
    EXPECT_EQ(vibrations().size(), felt) << "later taps are ignored";
    EXPECT_EQ(counterText(screen), "33");

    // Reset is the way out of the finished state: taps count again from the first phrase.
    screen->buttonCallback(screen->resetButton, kTouchEnded);
    EXPECT_EQ(counterText(screen), "0");
    EXPECT_EQ(shownPhrase(screen), 0);
    EXPECT_FALSE(screen->finishPanel->isVisible());
    tap(screen, 1);
    EXPECT_EQ(counterText(screen), "1");
}

TEST_F(TasbihTest, SinglePhraseHasNoLimitAndResetKeepsThePhrase) {
    auto* screen = enter();
    choose(screen, 3);  // "Button_Laila"
    // Button and entry numbers differ: button 3 shows entry 4, which lies after the closing phrase
    // at entry 3.
    EXPECT_EQ(shownPhrase(screen), 4);
    EXPECT_EQ(started(AudioEvent::Kind::EffectStarted), (std::vector<std::string>{"sfx/laa_ilaa.mp3"}));
    // A single phrase is shifted by the full difference to 600, where the full sequence uses half
    // of it. With an end at 400 that is -200 here and -100 there.
    EXPECT_FLOAT_EQ(screen->phraseNode->getPositionX(), screen->phraseNode->endX - 600);
    EXPECT_EQ(counterText(screen), "0");
    const struct {
        int taps;
        const char* text;
        float vibration;
    } steps[] = {{33, "33", 0.5f}, {34, "34", 0.03f}, {100, "100", 0.5f}, {101, "101", 0.03f}};
    int done = 0;
    for (const auto& step : steps) {
        // Turns the total into the taps still needed: 33, then 1, then 66, then 1.
        tap(screen, step.taps - done);
        done = step.taps;
        EXPECT_EQ(counterText(screen), step.text);
        EXPECT_FLOAT_EQ(vibrations().back(), step.vibration) << step.taps;
    }
    screen->buttonCallback(screen->resetButton, kTouchEnded);
    EXPECT_EQ(counterText(screen), "0");
    // In the full sequence reset goes back to entry 0; here the chosen phrase stays.
    EXPECT_EQ(shownPhrase(screen), 4);

    // Back from counting goes to the menu, back from the menu leaves.
    screen->buttonCallback(screen->backButton, kTouchEnded);
    EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "start_menu");
    seconds(0.5f);
    screen->buttonCallback(screen->backButton, kTouchEnded);
    seconds(0.5f);
    EXPECT_EQ(director()->getRunningScene(), base);
}

TEST_F(TasbihTest, RepeatedMenuVisitsNeverReadPastTheClosingPhrase) {
    auto* screen = enter();
    // Each arrival of the front panel counts once, and the sequence is finished after 100 counts.
    // 120 visits therefore push the hidden counter well beyond its end.
    for (int cycle = 0; cycle < 120; ++cycle) {
        choose(screen, 0);
        ASSERT_EQ(screen->timeline->getCurrentAnimationName(), "menu_to_depan");
        screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        seconds(0.5f);
        ASSERT_LE(screen->counter.phraseIndex(), TasbihCounter::kClosingPhrase) << cycle;
        // A result of -1 would mean that the node draws none of the loaded phrases.
        ASSERT_GE(shownPhrase(screen), 0) << cycle;
    }
    EXPECT_TRUE(screen->counter.isFinished());
    startFullSequence(screen);
    // Starting clears even a finished counter, so earlier visits to the menu cannot shorten the
    // sequence.
    EXPECT_EQ(counterText(screen), "0");
    EXPECT_EQ(shownPhrase(screen), 0);
    tap(screen, 1);
    EXPECT_EQ(counterText(screen), "1");
}

TEST_F(TasbihTest, AShortPhraseFileNeverMakesTheCounterReadPastIt) {
    // Three entries cover the phrases 0 to 2 of the full sequence, but neither the closing phrase
    // nor the single phrase chosen below.
    replaceGlyphFile("tasbih_all.res", entries(3));
    auto* screen = enter();
    ASSERT_EQ(screen->phrases.size(), 3u);
    choose(screen, 5);  // entry 5 is not there
    EXPECT_EQ(screen->phraseNode->ayat, nullptr);
    // Counting goes on without a phrase to draw.
    tap(screen, 3);
    EXPECT_EQ(counterText(screen), "3");
    screen->buttonCallback(screen->backButton, kTouchEnded);
    seconds(0.5f);
    startFullSequence(screen);
    tap(screen, 100);  // the closing phrase (entry 3) is not there either
    // The sequence still ends on tap 100, as the end depends on the count and not on the phrase
    // being there.
    EXPECT_TRUE(screen->finishPanel->isVisible());
    EXPECT_EQ(screen->phraseNode->ayat, nullptr);
}

TEST_F(TasbihTest, DisplayValuesAreNeverStoredAndEndWithTheScreen) {
    state->mushaf_type = 2;
    // Puts the user's 2 into the store before the visit, so the later check can tell it from the
    // screen's 1.
    state->saveSetting(false);
    auto* screen = enter();
    EXPECT_EQ(state->mushaf_type, 1);
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.6f);
    state->saveSetting(false);
    // The fallback 0 is neither the user's value nor the screen's, so a setting that was not
    // stored fails as well.
    EXPECT_EQ(content.environment.store().getInt("mushaf_type", 0), 2);
    EXPECT_FLOAT_EQ(content.environment.store().getFloat("arabiczoom", 0), 0.7f);
    // The text form of the settings must also carry the user's value while the override is active.
    EXPECT_NE(state->settingToString().find("\"mushaf_type\": 2"), std::string::npos);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(0.5f);
    // The values come back when the screen is gone, so references waiting in the pool are dropped
    // before they are checked.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_EQ(state->mushaf_type, 2);
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.7f);

    enter();
    EXPECT_EQ(state->mushaf_type, 1);
    leaveByReplacement();
    EXPECT_EQ(state->mushaf_type, 2) << "a replacement ends them as well";
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.7f);
}

}  // namespace
