/*
 * Checks how a line of seven comma-separated clock texts becomes the prayer view, and how a
 * countdown turns millisecond clock readings into a label. The view shows the first, third,
 * fourth, sixth and seventh fields and derives imsak from the first. The countdown gets its end
 * from start and then gives a label when it differs from the last one given.
 */
#include "prayer/PrayerTimesView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PrayerTimesViewTest, ShowsOnlyClockTextsAndDerivesImsak) {
    struct Case {
        std::string times;
        bool usable;
        std::vector<std::string> prayers;
        std::string imsak;
    };
    // Imsak is the first field less ten minutes, so 04:30 gives 04:20. A bad or empty field blanks
    // its own place and leaves the view usable; a line with too few fields blanks everything.
    const std::vector<Case> cases = {
        {"04:30,05:45,11:55,15:15,17:55,17:58,19:05", true, {"04:30", "11:55", "15:15", "17:58", "19:05"}, "04:20"},
        // Fajr just after midnight: imsak is the evening before.
        {"00:05,05:45,11:55,15:15,17:55,17:58,19:05", true, {"00:05", "11:55", "15:15", "17:58", "19:05"}, "23:55"},
        // An empty isha (high latitudes) keeps the other four.
        {"03:10,04:45,13:10,17:30,21:40,21:42,", true, {"03:10", "13:10", "17:30", "21:42", ""}, "03:00"},
        {"04:30,05:45,25:00,15:15,17:55,17:58,19:05", true, {"04:30", "", "15:15", "17:58", "19:05"}, "04:20"},
        {",05:45,11:55,15:15,17:55,17:58,19:05", true, {"", "11:55", "15:15", "17:58", "19:05"}, ""},
        {"04:30,05:45,11:55", false, {"", "", "", "", ""}, ""},
        {"KEMENAG_NOT_SET", false, {"", "", "", "", ""}, ""},
    };
    for (const Case& each : cases) {
        const PrayerTimesView view = PrayerTimesView::fromTimes(each.times);
        EXPECT_EQ(view.usable, each.usable) << each.times;
        EXPECT_EQ(std::vector<std::string>(view.prayers.begin(), view.prayers.end()), each.prayers) << each.times;
        EXPECT_EQ(view.imsak, each.imsak) << each.times;
    }
}

TEST(PrayerCountdownTest, FollowsTheClockAndChangesItsLabelOnlyWithTheShownSecond) {
    PrayerCountdown countdown;
    EXPECT_FALSE(countdown.start("01:00:00", 0));
    EXPECT_FALSE(countdown.start("", 0));
    // One hour from 1'000'000 puts the end at 4'600'000.
    ASSERT_TRUE(countdown.start("01:00:00,2", 1'000'000));
    EXPECT_EQ(countdown.nextIndex(), 2);
    EXPECT_EQ(countdown.labelIfChanged(1'000'000), "01:00:00");
    EXPECT_EQ(countdown.labelIfChanged(1'000'016), std::nullopt);
    EXPECT_EQ(countdown.labelIfChanged(1'000'500), std::nullopt);
    // 3'599'001 ms are left and the label still stands for 3600 seconds: part seconds round up, so
    // it changes when 3'599'000 ms remain.
    EXPECT_EQ(countdown.labelIfChanged(1'000'999), std::nullopt);
    EXPECT_EQ(countdown.labelIfChanged(1'001'000), "00:59:59");
    // Ten minutes in the background: the label is right at once.
    EXPECT_EQ(countdown.labelIfChanged(1'600'000), "00:50:00");
    EXPECT_EQ(countdown.remainingMillis(1'600'000), 3'000'000);
    // Past the end the remainder is held at 0 instead of going negative.
    EXPECT_EQ(countdown.remainingMillis(9'000'000), 0);
    EXPECT_EQ(countdown.labelIfChanged(9'000'000), "00:00:00");
}

}  // namespace
