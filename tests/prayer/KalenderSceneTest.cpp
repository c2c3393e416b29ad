/*
 * Drives the calendar screen as a user would, with the engine clock fixed so that the month it
 * opens on is known. The fixture pushes the screen through the registry, plays its entry and then
 * sends button touches straight to buttonCallback. Tests read the result from the grid cells,
 * captions and event list, or through tapText, which gives the text a tap on a cell would show.
 * Time has to be advanced between touches, because the screen ignores them while it is animating.
 */
#include "prayer/KalenderScene.h"

#include "prayer/PrayerScreens.h"
#include "ui/AppScreenTest.h"

#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

class KalenderSceneTest : public AppScreenTest {
protected:
    void registerScreens(ScreenRegistry& registry) override { prayer::registerScreens(registry); }

    // Opens the screen on the given local day and plays its entry.
    void openOn(int day, int month, int year) {
        // The clock is set before the screen is pushed, because the screen takes its first month
        // and today's marker from it.
        engine::LocalDateTime local;
        local.year = year;
        local.month = month;
        local.day = day;
        local.hour = 9;
        local.utcOffsetMinutes = 420;
        engine::Clock::setLocalNow(local);
        ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::Calendar));
        // A short step brings the new scene up so that its first child can be fetched; the longer
        // one below lets the entry finish, as touches are ignored until then.
        seconds(0.1f);
        screen = dynamic_cast<KalenderScene*>(director()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(screen, nullptr);
        seconds(0.5f);
    }
    // Calls the callback directly, so no touch position is needed, then lets time pass so that the
    // next press isn't dropped. It returns void because ASSERT macros work only in such functions.
    void press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        screen->buttonCallback(button, TouchType::ENDED);
        seconds(0.1f);
    }
    // The cell that shows Gregorian day `day`, or -1.
    int cellOf(int day) const {
        for (int i = 0; i < calendar_grid::kCells; ++i) {
            // Only visible cells count, whatever text the hidden ones still hold.
            if (screen->cells[static_cast<size_t>(i)]->isVisible() &&
                screen->cellText(i, KalenderScene::kTagGregorian)->getString() == std::to_string(day))
                return i;
        }
        return -1;
    }
    engine::Color3B hijriColour(int cell) const { return screen->cellText(cell, KalenderScene::kTagHijri)->getColor(); }
    std::string hijriText(int cell) const { return screen->cellText(cell, KalenderScene::kTagHijri)->getString(); }
    static std::string text(const char* key) { return i18n::getInstance()->getString(key); }

    // Null until openOn has run. The running scene keeps the screen alive, so the pointer is good
    // only while the screen is shown.
    KalenderScene* screen = nullptr;
};

TEST_F(KalenderSceneTest, RamadanMonthOfTheDefaultTables) {
    openOn(15, 3, 2024);
    picture("calendar_march_2024");
    EXPECT_EQ(screen->shownMonth, 3);
    EXPECT_EQ(screen->shownYear, 2024);
    EXPECT_EQ(screen->gregorianCaption->getString(), "March 2024");
    // The 1st is a Friday: five hidden cells before it, Hijri day 20.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(screen->cells[static_cast<size_t>(i)]->isVisible()) << i;
    // Sunday is column 0, so Friday the 1st sits in cell 5 and the 11th in cell 5 + 10 = 15.
    EXPECT_EQ(cellOf(1), 5);
    EXPECT_EQ(hijriText(5), "20");

    const int firstOfRamadan = cellOf(11);
    EXPECT_EQ(hijriText(firstOfRamadan), "1");
    // 1 Ramadan is a holiday as well as a day of the fasting month, and the holiday decides both
    // colour and text. The next day shows the plain Ramadan values.
    EXPECT_EQ(hijriColour(firstOfRamadan), KalenderScene::kHoliday);
    EXPECT_EQ(screen->tapText(firstOfRamadan), text("ramadhan_c"));
    const int second = cellOf(12);
    EXPECT_EQ(hijriText(second), "2");
    EXPECT_EQ(hijriColour(second), KalenderScene::kFasting);
    EXPECT_EQ(screen->tapText(second), text("puasa_ramadhan"));
    EXPECT_EQ(screen->eventList->getItems().size(), 1u);

    // Only today's cell shows the marker.
    for (int i = 0; i < calendar_grid::kCells; ++i) {
        EXPECT_EQ(screen->cellPart(i, KalenderScene::kTagToday)->isVisible(), i == cellOf(15)) << i;
    }
    // A holiday's tap shows a toast over the screen.
    const size_t before = screen->getChildren().size();
    screen->buttonCallback(screen->cellPart(firstOfRamadan, KalenderScene::kTagTouch), TouchType::ENDED);
    EXPECT_GT(screen->getChildren().size(), before);
    picture("calendar_toast");
}

TEST_F(KalenderSceneTest, DhulHijjahDaysTakeTheirColoursAndTexts) {
    openOn(1, 6, 2024);
    // Taken from the screen's own model, so the expectations rest on the same table as the cells.
    const std::vector<HijriDay> hijri = screen->model->monthDays(2024, 6);
    int checked = 0;
    for (int day = 1; day <= 30; ++day) {
        const HijriDay& h = hijri[static_cast<size_t>(day - 1)];
        if (h.month != 12) continue;
        const int cell = cellOf(day);
        struct Expected {
            engine::Color3B colour;
            std::string tap;
        };
        Expected expected{KalenderScene::kOrdinary, ""};
        if (h.day == 9) expected = {KalenderScene::kFasting, text("puasa_arafah")};
        if (h.day == 10) expected = {KalenderScene::kHoliday, text("eidadha_c")};
        if (h.day >= 11 && h.day <= 13) expected = {KalenderScene::kForbidden, text("puasa_haram")};
        // Only days 9 to 13 have a fixed expectation; the rest of the month is left out because
        // weekday rules may colour it.
        if (h.day == 9 || (h.day >= 10 && h.day <= 13)) {
            EXPECT_EQ(hijriColour(cell), expected.colour) << "Dhul Hijjah " << h.day;
            EXPECT_EQ(screen->tapText(cell), expected.tap) << "Dhul Hijjah " << h.day;
            ++checked;
        }
    }
    // Guards against a loop that passes by comparing nothing: days 9, 10, 11, 12 and 13 must each
    // have been met once.
    EXPECT_EQ(checked, 5);
}

TEST_F(KalenderSceneTest, WeekdaysAndOrdinaryDays) {
    openOn(10, 9, 2024);
    EXPECT_EQ(cellOf(1), 0);  // 1 September 2024 is a Sunday: nothing hidden before it
    // Four steps back from September lead to May.
    press(screen->leftButton);
    press(screen->leftButton);
    press(screen->leftButton);
    press(screen->leftButton);
    ASSERT_EQ(screen->shownMonth, 5);
    // 2 May 2024 (a Thursday in Shawwal) is the Monday and Thursday fast; 7 May (a Tuesday) is plain.
    EXPECT_EQ(screen->tapText(cellOf(2)), text("puasa_senin_kamis"));
    EXPECT_EQ(screen->tapText(cellOf(7)), "");
    EXPECT_EQ(hijriColour(cellOf(7)), KalenderScene::kOrdinary);
    // The list is filled per month; nothing from the months passed on the way may remain.
    EXPECT_TRUE(screen->eventList->getItems().empty());
}

TEST_F(KalenderSceneTest, ArrowsReachThirtySixMonthsAndStop) {
    openOn(15, 3, 2025);
    // From March 2025, 14 steps back reach January 2024. The screen covers the year before
    // today's, today's year and the one after, so this is the first of 36 months.
    for (int i = 0; i < 14; ++i)
        press(screen->leftButton);
    EXPECT_EQ(screen->shownMonth, 1);
    EXPECT_EQ(screen->shownYear, 2024);
    EXPECT_EQ(screen->tableIndex, 0);
    picture("calendar_first_month");
    press(screen->leftButton);
    EXPECT_EQ(screen->shownMonth, 1);
    EXPECT_EQ(screen->shownYear, 2024);
    // 35 steps lead from the first of the 36 months to the last; one more press must change
    // nothing.
    for (int i = 0; i < 35; ++i)
        press(screen->rightButton);
    EXPECT_EQ(screen->shownMonth, 12);
    EXPECT_EQ(screen->shownYear, 2026);
    press(screen->rightButton);
    EXPECT_EQ(screen->shownMonth, 12);
    EXPECT_EQ(screen->gregorianCaption->getString(), "December 2026");
}

TEST_F(KalenderSceneTest, TouchesDuringAnAnimationAreIgnoredAndBackLeaves) {
    // Opened by hand, since openOn would play the entry to its end and this test needs it still
    // running after 0.05 seconds.
    engine::LocalDateTime local;
    local.year = 2024;
    local.month = 3;
    local.day = 15;
    engine::Clock::setLocalNow(local);
    ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::Calendar));
    seconds(0.05f);
    screen = dynamic_cast<KalenderScene*>(director()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(screen, nullptr);
    screen->buttonCallback(screen->rightButton, TouchType::ENDED);
    EXPECT_EQ(screen->shownMonth, 3);
    // The back key during the entry makes its end leave the screen.
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(1.0f);
    EXPECT_EQ(director()->getRunningScene(), base);
}

TEST_F(KalenderSceneTest, CorrectionFieldKeepsANumber) {
    openOn(15, 3, 2024);
    EXPECT_FALSE(screen->settingButton->isVisible());
    engine::ui::TextField* field = screen->correctionField;
    EXPECT_EQ(field->getString(), "0");
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The text is checked when the field loses the keyboard, so each case attaches, types and
    // detaches. "2" comes last because the apply button below must find it in the field.
    for (const Case& c : {Case{"", "0"}, Case{"x", "0"}, Case{"2", "2"}}) {
        field->attachWithIME();
        field->setString(c.typed);
        field->detachWithIME();
        EXPECT_EQ(field->getString(), c.kept) << "typed \"" << c.typed << "\"";
    }
    press(screen->applyButton);
    seconds(0.5f);
    EXPECT_EQ(screen->correction, 2);
    // Kept in the screen only.
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("hijri_correction", 0), 0);
}

TEST_F(KalenderSceneTest, TallScreen) {
    // The window size is set first, so that openOn builds the screen for the tall format.
    start(1080, 2340);
    openOn(15, 3, 2024);
    picture("calendar_tall");
    EXPECT_EQ(screen->root->getPositionY(), GlobalVariables::getInstance()->adjustedSize.height);
}

}  // namespace
