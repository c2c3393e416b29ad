/*
 * Checks the plain functions behind the settings controls: slider positions, screen mode buttons,
 * check marks, labels, the reminder delay and outgoing links. Each function is called with values
 * and judged by what it returns, so no screen, store or host is set up and the tests do not depend
 * on each other. Most cases sit in small tables whose rows pair an input with its expected result,
 * including inputs at and beyond the limits.
 */
#include "settings/SettingChoices.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace setting_choices {
namespace {

TEST(SettingChoicesTest, ArabicSliderMapsBothWaysAndStartsOnTheNearestStep) {
    struct Case {
        float zoom;
        int position;
    };
    // One step is 0.1 of zoom counted from 0.3, so 0.9 gives (0.9 - 0.3) / 0.1 = 6. The result
    // must be rounded to the nearest step: in float arithmetic 0.7 can come out slightly below 4,
    // and cutting off the fraction would give 3.
    for (const Case& c : {Case{0.3f, 0}, Case{0.7f, 4}, Case{0.9f, 6}, Case{1.3f, 10}, Case{2.0f, 17}}) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(arabicSliderPosition(c.zoom), c.position);
        // A release where the ball started stores the same zoom.
        EXPECT_FLOAT_EQ(arabicZoomForPosition(arabicSliderPosition(c.zoom)), c.zoom);
    }
    // Zooms outside the slider's range are held at its first and last positions.
    EXPECT_EQ(arabicSliderPosition(0.1f), 0);
    EXPECT_EQ(arabicSliderPosition(5.0f), kArabicSliderMax);
}

TEST(SettingChoicesTest, LatinSliderMapsBothWaysWithinItsRange) {
    struct Case {
        float size;
        int position;
    };
    // One step is one unit of size counted from 15. A size between two steps goes to the nearer
    // one: 24.6 - 15 = 9.6 becomes 10.
    for (const Case& c : {Case{15, 0}, Case{25, 10}, Case{55, 40}, Case{24.6f, 10}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(latinSliderPosition(c.size), c.position);
    }
    EXPECT_FLOAT_EQ(latinSizeForPosition(latinSliderPosition(25)), 25);
    EXPECT_FLOAT_EQ(latinSizeForPosition(0), 15);
    EXPECT_FLOAT_EQ(latinSizeForPosition(kLatinSliderMax), 55);
    // Sizes below 15 or above 55 are held at the ends of the slider.
    EXPECT_EQ(latinSliderPosition(10), 0);
    EXPECT_EQ(latinSliderPosition(90), kLatinSliderMax);
}

TEST(SettingChoicesTest, ScreenModeStretchIsOnExactlyWhenBothBarsAreOff) {
    struct Case {
        ScreenMode before;
        ScreenModeButton tap;
        bool stretch, border, navigation;
    };
    // Border and Navigation each flip their own bar, and stretch follows from the result. With
    // only the status bar on, tapping Border leaves both off, so stretch turns on, while tapping
    // Navigation leaves both on. Tapping Stretch switches both bars off and keeps stretch on if it
    // was on already.
    const Case cases[] = {
        {{false, false}, ScreenModeButton::Border, false, true, false},
        {{false, false}, ScreenModeButton::Navigation, false, false, true},
        {{true, false}, ScreenModeButton::Border, true, false, false},
        {{false, true}, ScreenModeButton::Navigation, true, false, false},
        {{true, false}, ScreenModeButton::Navigation, false, true, true},
        {{true, true}, ScreenModeButton::Border, false, false, true},
        {{true, true}, ScreenModeButton::Stretch, true, false, false},
        {{false, false}, ScreenModeButton::Stretch, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before.showStatusBar << c.before.showNavigationBar << " tap "
                                        << static_cast<int>(c.tap));
        const ScreenMode after = tapScreenMode(c.before, c.tap);
        EXPECT_EQ(after.stretchOn(), c.stretch);
        EXPECT_EQ(after.borderOn(), c.border);
        EXPECT_EQ(after.navigationOn(), c.navigation);
    }
}

TEST(SettingChoicesTest, CheckMarksFollowTheStoredValues) {
    EXPECT_TRUE(mushafMarks(1).indonesia);
    EXPECT_FALSE(mushafMarks(1).madinah);
    // Any value tried here other than 1 marks Madinah, so one of the two marks is always set, even
    // for -1.
    for (int other : {0, 2, -1}) {
        EXPECT_FALSE(mushafMarks(other).indonesia) << other;
        EXPECT_TRUE(mushafMarks(other).madinah) << other;
    }
    struct Case {
        int status;
        std::array<bool, 3> marks;
    };
    // Here a status outside 0 to 2 sets no mark at all, unlike the mushaf choice, which falls back
    // to one.
    for (const Case& c : {Case{0, {true, false, false}}, Case{1, {false, true, false}}, Case{2, {false, false, true}},
                          Case{3, {false, false, false}}, Case{-1, {false, false, false}}}) {
        EXPECT_EQ(notificationSoundMarks(c.status), c.marks) << c.status;
    }
}

TEST(SettingChoicesTest, LabelsFollowTheLanguage) {
    EXPECT_EQ(notificationDialogLabel(1, true), "Dialog Notifikasi : ON");
    EXPECT_EQ(notificationDialogLabel(1, false), "Dialog Notifikasi : OFF");
    EXPECT_EQ(notificationDialogLabel(0, true), "Notification Dialog : ON");
    EXPECT_EQ(notificationDialogLabel(0, false), "Notification Dialog : OFF");
    EXPECT_EQ(languageName(0), "English");
    EXPECT_EQ(languageName(1), "Indonesia");
}

TEST(SettingChoicesTest, ReminderDelayKeepsOnlyFiveToThirty) {
    struct Case {
        int minutes;
        std::optional<int> kept;
    };
    // Both limits are included. A delay outside them is reported as no value; it is not moved to
    // the nearest limit.
    for (const Case& c : {Case{-1, std::nullopt}, Case{4, std::nullopt}, Case{5, 5}, Case{17, 17}, Case{30, 30},
                          Case{31, std::nullopt}}) {
        EXPECT_EQ(acceptedReminderDelay(c.minutes), c.kept) << c.minutes;
    }
}

TEST(SettingChoicesTest, LinksComeFromTheConfiguredAddresses) {
    // The store's root or its "/store" folder, with or without a trailing "/", names "store" once.
    struct Case {
        const char* address;
        const char* link;
    };
    const Case cases[] = {
        {"https://store.example.test", "https://store.example.test/store/apps/details?id=com.vux.sarvoniina"},
        {"https://store.example.test/", "https://store.example.test/store/apps/details?id=com.vux.sarvoniina"},
        {"http://127.0.0.1:8080/store", "http://127.0.0.1:8080/store/apps/details?id=com.vux.sarvoniina"},
        {"http://127.0.0.1:8080/store/", "http://127.0.0.1:8080/store/apps/details?id=com.vux.sarvoniina"},
        {"https://example.test/mystore", "https://example.test/mystore/store/apps/details?id=com.vux.sarvoniina"},
        {"https://store", "https://store/store/apps/details?id=com.vux.sarvoniina"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storeDetailsUrl(c.address, "com.vux.sarvoniina"), c.link) << c.address;
    }
    // A package name cannot add query keys of its own.
    EXPECT_EQ(storeDetailsUrl("https://store.example.test", "a&b=c"),
              "https://store.example.test/store/apps/details?id=a%26b%3Dc");
    EXPECT_EQ(storeDetailsUrl("", "com.vux.sarvoniina"), "");
    EXPECT_EQ(makerPageUrl("https://www.example.test"), "https://www.example.test/?page_id=510");
    EXPECT_EQ(makerPageUrl(""), "");

    const ShareTexts share = shareTexts("https://store.example.test");
    EXPECT_EQ(share.subject, "Sarvoni, Aplikasi teman membaca Al Quran terbaik");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the opening words.
    EXPECT_EQ(share.text.rfind("Download Sarvoni. ", 0), 0u);
    const std::string ending =
        "dan lainnya. \n\nUnduh di : https://store.example.test/store/apps/details?id=com.vux.sarvoniina";
    // Without this check a shorter text would make the unsigned subtraction below wrap around, and
    // substr would throw.
    ASSERT_GE(share.text.size(), ending.size());
    EXPECT_EQ(share.text.substr(share.text.size() - ending.size()), ending);
}

}  // namespace
}  // namespace setting_choices
