/*
 * Drives the setting screen through its own handlers and checks what it shows, stores and asks of
 * the host. A typical test prepares state or the store first, opens the screen, which reads those
 * values, then taps a button or sends a slider event and compares the lit buttons, the labels, the
 * store and the recorded host calls. Tests that loop over cases pop the screen and run a frame
 * before the next pass, so that the next screen starts from the base scene again. Two box helpers
 * serve the layout test.
 */
#include "settings/SettingScene.h"

#include "core/CoreTestEnvironment.h"
#include "core/i18n.h"
#include "reading/ArabicWordNode.h"
#include "settings/SettingChoices.h"
#include "settings/SettingSceneFixture.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SettingSceneTest = SettingSceneFixture;

// Between them the rows cover a value without a button of its own: notifStatus 3 lights none of
// the three notification buttons, and mushaf types 0 and 2 both light Madinah.
TEST_F(SettingSceneTest, SetUpShowsTheStoredSettings) {
    struct Case {
        int mushafType;
        bool tajweed;
        int notifStatus;
        bool statusBar, navigationBar;
        bool stretch, border, navigation;
    };
    // Stretch is expected only when both bar flags are off. The third row has the status bar off
    // but the navigation bar on, so neither stretch nor border is lit, while the fourth lights
    // border and navigation together.
    const Case cases[] = {
        {1, true, 0, false, false, true, false, false},
        {2, false, 2, true, false, false, true, false},
        {0, true, 3, false, true, false, false, true},
        {1, false, 1, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mushaf " << c.mushafType << " notif " << c.notifStatus);
        state->mushaf_type = c.mushafType;
        state->tajweed = c.tajweed;
        state->notifStatus = c.notifStatus;
        state->arabiczoom = 0.7f;
        state->latinzoom = 25;
        store().setBool("TAMPILKAN_STATUS_BAR", c.statusBar);
        store().setBool("TAMPILKAN_NAVIGASI", c.navigationBar);
        // Opened after the values are written, because the buttons and sliders are compared as
        // they stand right after opening.
        SettingScene* screen = open();
        EXPECT_EQ(SettingScene::isOn(screen->Button_Mushaf_Indonesia), c.mushafType == 1);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Mushaf_Madinah), c.mushafType != 1);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Show_Tajwid), c.tajweed);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Adzan_Bismillah), c.notifStatus == 0);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Device_Default), c.notifStatus == 1);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Notif_NO), c.notifStatus == 2);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Screen_Streatch), c.stretch);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Screen_Border), c.border);
        EXPECT_EQ(SettingScene::isOn(screen->Button_Navigation), c.navigation);
        ASSERT_NE(screen->Slider_Arabic, nullptr);
        // Slider positions are whole steps: 0.7 is four steps of 0.1 above the smallest Arabic
        // zoom, 0.3, and Latin size 25 is ten steps of 1 above 15.
        EXPECT_EQ(screen->Slider_Arabic->getPercent(), 4);
        EXPECT_EQ(screen->Slider_Latin->getPercent(), 10);
        EXPECT_EQ(label(screen->BitmapFontLabel_Language), "Indonesia");
        // The test does not set the delay, so 20 is the value a fresh start gives.
        EXPECT_EQ(label(screen->BmLabel_Pengingat_Baca), "20 menit setelah adzan");
        director()->popScene();
        frames(1);
    }
}

TEST_F(SettingSceneTest, SliderReleaseWhereTheBallStartedKeepsTheValue) {
    for (float zoom : {0.3f, 0.7f, 0.9f, 1.3f, 2.0f}) {
        state->arabiczoom = zoom;
        // 55 is the top of the Latin range, step 40 above 15.
        state->latinzoom = 55;
        SettingScene* screen = open();
        screen->textSizeSliderEvent(screen->Slider_Arabic,
                                    static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP));
        screen->textSizeSliderEvent(screen->Slider_Latin,
                                    static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP));
        EXPECT_FLOAT_EQ(state->arabiczoom, zoom);
        EXPECT_FLOAT_EQ(store().getFloat("arabiczoom"), zoom);
        EXPECT_FLOAT_EQ(state->latinzoom, 55);
        director()->popScene();
        frames(1);
    }
}

// Moving and releasing are separate events: a move changes the sample and state, and a release
// writes to the store. Releasing the Arabic slider also saves the Latin size that was moved before
// it, so one release stores both values.
TEST_F(SettingSceneTest, SlidersMoveTheSamplesAndSaveOnRelease) {
    SettingScene* screen = open();
    // setPercent() comes before the event, since the event carries no position and the handler has
    // to read it from the slider.
    screen->Slider_Latin->setPercent(0);
    screen->textSizeSliderEvent(screen->Slider_Latin,
                                static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED));
    EXPECT_FLOAT_EQ(screen->Text_Latin_Sample->getFontSize(), 15);
    EXPECT_FLOAT_EQ(state->latinzoom, 15);
    // The default of -1 is no possible size, so getting it back proves that the key is absent.
    EXPECT_FLOAT_EQ(store().getFloat("latinzoom", -1), -1) << "a move alone saves nothing";
    screen->Slider_Arabic->setPercent(17);
    screen->textSizeSliderEvent(screen->Slider_Arabic,
                                static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP));
    // Step 17 is the top of the Arabic range: 0.3 + 17 * 0.1 = 2.0.
    EXPECT_FLOAT_EQ(state->arabiczoom, 2.0f);
    EXPECT_FLOAT_EQ(store().getFloat("latinzoom", -1), 15);
    EXPECT_FLOAT_EQ(store().getFloat("arabiczoom", -1), 2.0f);
}

// The world box of a node and everything under it.
engine::Rect drawnBox(const engine::Node* node) {
    // The transform goes to world space, so boxes of nodes with different parents can be compared.
    // Visibility is not looked at: a hidden child widens the box too.
    engine::Rect box = node->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
    for (const engine::Node* child : node->getChildren()) {
        box = box.unionWithRect(drawnBox(child));
    }
    return box;
}

// Shared edges count as inside, so a sample may fill its row exactly.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

TEST_F(SettingSceneTest, SizeSamplesStayInTheirOwnRowsAtEverySize) {
    const std::string card = "Panel_50/FileNode_Setting_Item/ListView_1/Panel_Size_Huruf";
    struct Case {
        int arabicPosition;
        int latinPosition;
    };
    // Pairs both ends of the two sliders, then crosses them, so that a large sample is also tried
    // beside a small one. Position 4 with 10 is the middle case, zoom 0.7 and size 25.
    for (const Case c : {Case{0, 0}, Case{4, 10}, Case{17, 40}, Case{17, 0}, Case{0, 40}}) {
        SCOPED_TRACE(testing::Message() << "positions " << c.arabicPosition << ", " << c.latinPosition);
        SettingScene* screen = open();
        screen->Slider_Arabic->setPercent(c.arabicPosition);
        screen->textSizeSliderEvent(screen->Slider_Arabic,
                                    static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED));
        screen->Slider_Latin->setPercent(c.latinPosition);
        screen->textSizeSliderEvent(screen->Slider_Latin,
                                    static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED));
        frames(1);
        const engine::Node* cardNode = engine::seekNodeByPath(screen->rootNode, card);
        ASSERT_NE(cardNode, nullptr);
        // Measured from the card's own content size. drawnBox() would grow the box by whatever
        // sticks out of the card, and the checks for staying inside could then no longer fail.
        const engine::Rect cardBox =
            cardNode->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, cardNode->getContentSize()));
        const engine::Rect arabicSlider = drawnBox(screen->Slider_Arabic);
        const engine::Rect latinSlider = drawnBox(screen->Slider_Latin);
        const engine::Rect latinLabel = drawnBox(engine::seekNodeByPath(screen->rootNode, card + "/Label_Latin"));
        // The row is taken from the holder alone for the same reason: its glyphs must not widen
        // the box they are tested against.
        const engine::Node* holder = screen->Node_Arabic_Sample;
        const engine::Rect row =
            holder->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, holder->getContentSize()));

        // Without glyphs the loop below would run no check and the test would pass on an empty
        // sample.
        ASSERT_FALSE(screen->sampleWord->allSprites.empty());
        for (const engine::Sprite* glyph : screen->sampleWord->allSprites) {
            const engine::Rect box =
                glyph->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, glyph->getContentSize()));
            EXPECT_TRUE(inside(box, row)) << "a glyph leaves the Arabic sample's row";
            for (const engine::Rect& other : {arabicSlider, latinLabel, latinSlider}) {
                EXPECT_FALSE(box.intersectsRect(other)) << "a glyph runs into a control";
            }
        }
        // The row is checked as well as the glyphs, because a small word can fit by luck; a row
        // clear of the controls leaves room for any glyph that stays in it.
        EXPECT_TRUE(inside(row, cardBox));
        for (const engine::Rect& other : {arabicSlider, latinLabel, latinSlider}) {
            EXPECT_FALSE(row.intersectsRect(other)) << "the Arabic sample's row runs into a control";
        }
        const engine::Rect latinSample = drawnBox(screen->Text_Latin_Sample);
        EXPECT_TRUE(inside(latinSample, cardBox)) << "the Latin sample leaves its card";
        EXPECT_FALSE(latinSample.intersectsRect(latinSlider)) << "the Latin sample runs into its slider";
        director()->popScene();
        frames(1);
    }
}

// Taps run in sequence on one screen, so later checks build on earlier ones. Where buttons form a
// group, the test also looks at the one that must go dark.
TEST_F(SettingSceneTest, OptionTapsWriteTheirSettingAtOnce) {
    SettingScene* screen = open();
    tap(screen, screen->Button_Mushaf_Madinah);
    EXPECT_EQ(state->mushaf_type, 0);
    EXPECT_EQ(store().getInt("mushaf_type", -1), 0);
    EXPECT_TRUE(SettingScene::isOn(screen->Button_Mushaf_Madinah));
    EXPECT_FALSE(SettingScene::isOn(screen->Button_Mushaf_Indonesia));

    const bool tajweed = state->tajweed;
    tap(screen, screen->Button_Show_Tajwid);
    // The old value is passed as the default, so a key that was not written returns it and the
    // check fails.
    EXPECT_EQ(store().getBool("tajweed", tajweed), !tajweed);
    EXPECT_EQ(SettingScene::isOn(screen->Button_Show_Tajwid), !tajweed);

    tap(screen, screen->Button_Notif_NO);
    EXPECT_EQ(store().getInt("notifStatus", -1), 2);
    EXPECT_FALSE(SettingScene::isOn(screen->Button_Adzan_Bismillah));

    // Border goes first so that the stretch tap has a status bar flag to clear.
    tap(screen, screen->Button_Screen_Border);
    EXPECT_TRUE(store().getBool("TAMPILKAN_STATUS_BAR"));
    EXPECT_TRUE(store().getBool("SCREEN_CHANGE"));
    EXPECT_FALSE(SettingScene::isOn(screen->Button_Screen_Streatch));
    tap(screen, screen->Button_Screen_Streatch);
    // Here the default is true, so false can only come from a stored value.
    EXPECT_FALSE(store().getBool("TAMPILKAN_STATUS_BAR", true));
    EXPECT_TRUE(SettingScene::isOn(screen->Button_Screen_Streatch));

    // These two are flushed at once, so a crash before leaving keeps them.
    tap(screen, screen->Button_Notif_Dialog);
    tap(screen, screen->Button_Show_LastRead);
    store().reload();
    EXPECT_TRUE(store().getBool("IS_DIALOG_NOTIF"));
    EXPECT_TRUE(store().getBool("LAST_DONT_SHOW"));
    // A child of another type makes the cast null, which label() turns into a failing text.
    EXPECT_EQ(label(dynamic_cast<engine::ui::TextWidget*>(screen->Button_Notif_Dialog->getChildByName("LabelButton"))),
              "Dialog Notifikasi : ON");

    tap(screen, screen->Button_External);
    EXPECT_TRUE(SettingScene::isOn(screen->Button_External));
    EXPECT_FALSE(SettingScene::isOn(screen->Button_Internal));
    const auto calls = environment.host.callsTo("changeLocation");
    // ASSERT stops the test here if the count is wrong, before calls[0] is read.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<bool>(calls[0].arguments.at(0)), true);
}

// The host records calls across both passes, so the count is compared with the one taken just
// before the tap. Taking it after open() also leaves out calls made while the screen opens.
TEST_F(SettingSceneTest, SaveIsMirroredToTheCloudOnlyWhenSignedIn) {
    for (bool signedIn : {false, true}) {
        store().setBool("firebase_login", signedIn);
        SettingScene* screen = open();
        const size_t before = environment.host.callsTo("setStringFbs").size();
        tap(screen, screen->Button_Mushaf_Indonesia);
        EXPECT_EQ(environment.host.callsTo("setStringFbs").size() - before, signedIn ? 1u : 0u) << signedIn;
        director()->popScene();
        frames(1);
    }
}

// Accepted minutes run from 5 to 30 with both ends included. A refused value keeps the last
// accepted one rather than the default: 4 leaves the initial 20, but 31 comes after 5 and leaves
// 5.
TEST_F(SettingSceneTest, ReminderKeepsOnlyAcceptedMinutes) {
    SettingScene* screen = open();
    struct Case {
        int minutes;
        int stored;
    };
    for (const Case& c : {Case{-1, 20}, Case{4, 20}, Case{5, 5}, Case{31, 5}, Case{30, 30}}) {
        screen->callbackSetDelayedNotif(7, c.minutes);
        EXPECT_EQ(state->notifDelay, c.stored) << c.minutes;
        EXPECT_EQ(label(screen->BmLabel_Pengingat_Baca), std::to_string(c.stored) + " menit setelah adzan");
    }
    EXPECT_EQ(store().getInt("notifDelay", -1), 30);
    // No button was tapped to bring up the pad, yet it exists by the end of the loop, and its
    // prompt names the same bounds.
    ASSERT_NE(screen->minutesPad, nullptr);
    EXPECT_EQ(screen->minutesPad->callerMessage, "Masukkan menit (5-30)");
}

// The list position is itself the stored language number, 0 for English and 1 for Indonesian.
// Labels change on the open screen, without opening it again.
TEST_F(SettingSceneTest, LanguageSwitchSavesAndRelabels) {
    SettingScene* screen = open();
    screen->dialogListViewItemChoosed(nullptr, 0);
    EXPECT_EQ(state->language, 0);
    EXPECT_EQ(store().getInt("language", -1), 0);
    EXPECT_EQ(i18n::getInstance()->getLanguage(), "en");
    EXPECT_EQ(label(screen->BitmapFontLabel_Language), "English");
    EXPECT_EQ(label(screen->BmLabel_Pengingat_Baca), "20 minutes after adzan");
    auto* title = engine::seekWidgetByPath<engine::ui::TextWidget>(screen->rootNode,
                                                                   "Panel_50/Panel_2/Panel_5/BitmapFontLabel_9");
    EXPECT_EQ(label(title), "Settings");
    // Switching back is checked through the same title pointer, so the widget has to be relabelled
    // in place and not replaced.
    screen->dialogListViewItemChoosed(nullptr, 1);
    EXPECT_EQ(i18n::getInstance()->getLanguage(), "ina");
    EXPECT_EQ(label(title), "Pengaturan");
}

// Three conditions block a tap: an event other than ENDED, an open list dialog and a running
// animation. Type 1 is set first because a tap that got through would turn it into 0.
TEST_F(SettingSceneTest, TapsAreIgnoredWhileBusyAnimatingOrNotEnded) {
    SettingScene* screen = open();
    state->mushaf_type = 1;
    screen->buttonCallback(screen->Button_Mushaf_Madinah, static_cast<int>(engine::ui::Widget::TouchEventType::BEGAN));
    screen->buttonCallback(screen->Button_Mushaf_Madinah, static_cast<int>(engine::ui::Widget::TouchEventType::MOVED));
    screen->buttonCallback(screen->Button_Mushaf_Madinah,
                           static_cast<int>(engine::ui::Widget::TouchEventType::CANCELED));
    EXPECT_EQ(state->mushaf_type, 1);
    screen->dialogListViewShowed(nullptr);
    tap(screen, screen->Button_Mushaf_Madinah);
    EXPECT_EQ(state->mushaf_type, 1);
    // The dialog is closed before the animation starts, so that the next refusal can come only
    // from the animation.
    screen->dialogListViewClosed(nullptr);
    screen->playAnimation(SettingScene::kRecitationPanelIn);
    ASSERT_TRUE(screen->timeline->isPlaying());
    tap(screen, screen->Button_Mushaf_Madinah);
    EXPECT_EQ(state->mushaf_type, 1);
    settle(screen);
    // The same tap now works, which shows that the earlier ones were held back by those conditions
    // and not by a dead button.
    tap(screen, screen->Button_Mushaf_Madinah);
    EXPECT_EQ(state->mushaf_type, 0);
}

// Back works in two steps: with a panel open it plays that panel's closing animation and stays on
// the screen, and with openPanel at 0 it leaves.
TEST_F(SettingSceneTest, BackClosesTheOpenPanelFirst) {
    struct Case {
        int panelAnimation;
        int openPanel;
        int backAnimation;
    };
    for (const Case& c : {Case{SettingScene::kRecitationPanelIn, 1, SettingScene::kRecitationPanelOut},
                          Case{SettingScene::kTranslationPanelIn, 2, SettingScene::kTranslationPanelOut}}) {
        SettingScene* screen = open();
        screen->playAnimation(c.panelAnimation);
        settle(screen);
        EXPECT_EQ(screen->openPanel, c.openPanel);
        screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        EXPECT_EQ(screen->lastAnimation, c.backAnimation);
        settle(screen);
        EXPECT_EQ(screen->openPanel, 0);
        // The screen's parent is its scene, so this proves that the first back did not pop it.
        EXPECT_EQ(director()->getRunningScene(), screen->getParent());
        // This back leaves: the screen is freed with its scene, so only the director is asked after it.
        screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        // settle() would read the freed screen, so a fixed 130 frames, about 2.2 s, cover the way
        // out.
        frames(130);
        EXPECT_EQ(director()->getRunningScene(), base);
    }
}

TEST_F(SettingSceneTest, LinksAndHostCallsUseTheConfiguredAddresses) {
    setenv("SARVONI_STORE_URL", "https://store.example.test", 1);
    SettingScene* screen = open();
    tap(screen, screen->Button_Share);
    tap(screen, screen->Button_Logout);
    tap(screen, screen->Button_Share_Data);
    // Unset before the first ASSERT, which returns early on failure and would leave the variable
    // set for later tests.
    unsetenv("SARVONI_STORE_URL");
    const auto share = environment.host.callsTo("shareDialog");
    ASSERT_EQ(share.size(), 1u);
    const std::string text = std::get<std::string>(share[0].arguments.at(1));
    EXPECT_NE(text.find("Unduh di : https://store.example.test/store/apps/details?id=com.vux.sarvoniina"),
              std::string::npos)
        << text;
    EXPECT_EQ(environment.host.callsTo("signOut").size(), 1u);
    EXPECT_EQ(environment.host.callsTo("showConsent").size(), 1u);
}

// The screen takes its height from state, not from the director, whose view stays at 614 x 1024.
// Setting the two fields before open() is therefore enough to act as a tall device.
TEST_F(SettingSceneTest, BannerIsLeftAloneOnTheDesignScreenAndHiddenOnATallOne) {
    SettingScene* screen = open();
    EXPECT_TRUE(environment.host.callsTo("showBanner").empty());
    EXPECT_FLOAT_EQ(screen->rootNode->getPositionY(), 0);
    director()->popScene();
    frames(1);

    state->isTallScreen = true;
    state->adjustedSize = engine::Size(614, 1330);
    screen = open();
    const auto banner = environment.host.callsTo("showBanner");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_FALSE(std::get<bool>(banner[0].arguments.at(0)));
    auto* list =
        engine::seekWidgetByPath<engine::ui::ListView>(screen->rootNode, "Panel_50/FileNode_Setting_Item/ListView_1");
    ASSERT_NE(list, nullptr);
    // The extra height is 1330 - 1024 = 306. The list gains it and moves down by the same amount,
    // so it grows at its lower end.
    EXPECT_FLOAT_EQ(list->getContentSize().height, 937 + 306);
    EXPECT_FLOAT_EQ(list->getPositionY(), -306);
    // Puts the flag back because state points to the GlobalVariables singleton, not to a member of
    // the fixture.
    state->isTallScreen = false;
}

}  // namespace
