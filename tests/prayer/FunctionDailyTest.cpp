/*
 * Checks the prayer time helpers: the countdown to the next prayer, the date and offset of a
 * place, stored settings, imsak, the qibla and some text helpers. A day's times travel as one
 * comma-separated text of seven fields, and a field may be empty but keeps its position. Tests
 * that depend on the current time set the shared engine clock through ClockGuard, which resets it
 * afterwards; the others pass the time or date in.
 */
#include "prayer/FunctionDaily.h"

#include "prayer/ZoneOffset.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Fajr, sunrise, dhuhr, asr, sunset, maghrib and isha for Jakarta on 1 January 2025, with the
// default settings.
const char* const kJakartaDay = "04:19,05:42,11:56,15:23,18:11,18:11,19:24";

class ClockGuard : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so a time left set would leak into later tests.
    void TearDown() override { engine::Clock::reset(); }

    static void setUtc(int year, int month, int day, int hour, int minute, int second) {
        engine::LocalDateTime utc;
        utc.year = year;
        utc.month = month;
        utc.day = day;
        utc.hour = hour;
        utc.minute = minute;
        utc.second = second;
        // With an offset of zero, the fields above are read as UTC.
        utc.utcOffsetMinutes = 0;
        engine::Clock::setLocalNow(utc);
    }
};

// Seconds since midnight, the form in which countDownPrayerAt takes the time.
int seconds(int hours, int minutes, int secs) { return hours * 3600 + minutes * 60 + secs; }

TEST(CountDownPrayer, CountsToTheNextPrayerSkippingSunriseAndSunset) {
    const struct {
        int now;
        const char* expected;
    } cases[] = {
        {seconds(12, 0, 0), "03:23:00,3"},
        {seconds(11, 56, 0), "03:27:00,3"},  // a prayer at this very second has passed
        {seconds(5, 0, 0), "06:56:00,2"},    // sunrise is not counted down to
        {seconds(19, 30, 0), "08:49:00,0"},  // after isha: tomorrow's fajr from today's
        {seconds(4, 18, 59), "00:00:01,0"},
        {seconds(0, 0, 0), "04:19:00,0"},
        {seconds(18, 11, 0), "01:13:00,6"},   // maghrib passed at 18:11, isha next
        {seconds(23, 59, 59), "04:19:01,0"},  // across midnight
    };
    // The result is the time left and, after the comma, the field counted to: from 12:00:00 to
    // 15:23 is 03:23:00 and field 3.
    for (const auto& c : cases) {
        EXPECT_EQ(FunctionDaily::countDownPrayerAt(kJakartaDay, c.now), c.expected) << c.now;
    }
}

TEST(CountDownPrayer, EmptyFieldsAreSkippedAndNothingToCountGivesEmpty) {
    // A high-latitude day without fajr and isha: after maghrib, count to tomorrow's dhuhr.
    EXPECT_EQ(FunctionDaily::countDownPrayerAt(",02:18,13:20,18:15,00:22,00:22,", seconds(1, 0, 0)), "12:20:00,2");
    // Maghrib at 00:22 has passed and sunrise at 02:18 is skipped, which leaves dhuhr at 13:20, 12
    // hours 50 minutes away.
    EXPECT_EQ(FunctionDaily::countDownPrayerAt(",02:18,13:20,18:15,00:22,00:22,", seconds(0, 30, 0)), "12:50:00,2");
    EXPECT_EQ(FunctionDaily::countDownPrayerAt("", seconds(1, 0, 0)), "");
    EXPECT_EQ(FunctionDaily::countDownPrayerAt(",,,,,,", seconds(1, 0, 0)), "");
    // The fifth field of web times (dhuha) is skipped like sunset.
    EXPECT_EQ(FunctionDaily::countDownPrayerAt("04:19,05:42,11:56,15:23,06:00,18:11,19:24", seconds(5, 50, 0)),
              "06:06:00,2");
}

TEST(SplitTimes, KeepsAnEmptyLastField) {
    const auto fields = FunctionDaily::splitTimes("01:00,02:00,13:00,17:00,22:00,22:00,");
    // A split that loses the empty text after the last comma would give six fields, and reading
    // index 6 would run past the end.
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields[6], "");
}

TEST_F(ClockGuard, CountdownUsesThePlaceTimeNotTheMachineZone) {
    // 05:00 UTC is 12:00 in Jakarta (UTC+7) whatever the machine's zone is.
    setUtc(2025, 1, 1, 5, 0, 0);
    // Deliberately far from the place's +420, so that using the machine's zone would give a
    // different countdown.
    engine::Clock::setUtcOffsetMinutes(-300);
    PrayerPlace jakarta;
    jakarta.timeZoneMinutes = 420;
    EXPECT_EQ(FunctionDaily::countDownPrayer(kJakartaDay, jakarta), "03:23:00,3");
}

TEST_F(ClockGuard, TodayIsThePlaceDateAcrossMidnight) {
    // 31 Dec 20:00 UTC is already 1 January 2025 in Jakarta.
    setUtc(2024, 12, 31, 20, 0, 0);
    engine::Clock::setUtcOffsetMinutes(0);
    PrayerPlace place;
    place.latitude = -6.2;
    place.longitude = 106.816666;
    place.timeZoneMinutes = 420;
    // Matches only if the date has already moved on to 1 January: 20:00 UTC plus seven hours is
    // 03:00 the next day.
    EXPECT_EQ(FunctionDaily::getPrayersTime(PrayerSettings{}, place), kJakartaDay);
    EXPECT_EQ(FunctionDaily::getTodayDateForFile(0, place), "2025-01-01");
    // The days of the file date carry into the next month.
    EXPECT_EQ(FunctionDaily::getTodayDateForFile(31, place), "2025-02-01");
}

// The place's offset is held in minutes, because whole hours cannot express 5:30 or 5:45.
TEST_F(ClockGuard, HalfHourAndThreeQuarterZonesKeepTheirMinutes) {
    setUtc(2025, 1, 1, 6, 0, 0);
    PrayerPlace delhi;
    delhi.latitude = 28.6139;
    delhi.longitude = 77.209;
    delhi.timeZoneMinutes = 330;
    // 330 minutes must arrive as 5.5 hours; cut to 5, the times would shift by half an hour.
    EXPECT_EQ(FunctionDaily::getPrayersTime(PrayerSettings{}, delhi),
              FunctionDaily::prayersTimeForDate(PrayerSettings{}, 28.6139, 77.209, 5.5, 2025, 1, 1));
    PrayerPlace kathmandu;
    kathmandu.latitude = 27.7172;
    kathmandu.longitude = 85.324;
    kathmandu.timeZoneName = "Asia/Kathmandu";
    kathmandu.timeZoneMinutes = 0;  // ignored: the zone name is known
    const engine::LocalDateTime local = FunctionDaily::placeNow(kathmandu);
    // 06:00 UTC plus 5:45 is 11:45. The zero in timeZoneMinutes would have given 06:00.
    EXPECT_EQ(local.hour, 11);
    EXPECT_EQ(local.minute, 45);
}

TEST_F(ClockGuard, ZoneNameGivesDaylightSavingForTheDate) {
    PrayerPlace london;
    london.latitude = 51.5074;
    london.longitude = -0.1278;
    london.timeZoneName = "Europe/London";
    // Right for winter but not for June, so the hour of summer time in the first check has to come
    // from the zone name.
    london.timeZoneMinutes = 0;
    setUtc(2025, 6, 21, 10, 0, 0);
    EXPECT_EQ(FunctionDaily::getPrayersTime(PrayerSettings{}, london),
              FunctionDaily::prayersTimeForDate(PrayerSettings{}, 51.5074, -0.1278, 1, 2025, 6, 21));
    setUtc(2025, 1, 15, 10, 0, 0);
    EXPECT_EQ(FunctionDaily::getPrayersTime(PrayerSettings{}, london),
              FunctionDaily::prayersTimeForDate(PrayerSettings{}, 51.5074, -0.1278, 0, 2025, 1, 15));
}

TEST(ZoneOffset, KnownAndUnknownNames) {
    // 2025-07-01 00:00 UTC.
    const int64_t july = 1751328000000;
    EXPECT_EQ(ZoneOffset::offsetMinutes("Asia/Jakarta", july), 420);
    EXPECT_EQ(ZoneOffset::offsetMinutes("Asia/Kolkata", july), 330);
    EXPECT_EQ(ZoneOffset::offsetMinutes("America/New_York", july), -240);
    // Names of the Etc/GMT form have their sign reversed: GMT-10 lies ten hours ahead of UTC, so
    // the offset is +600.
    EXPECT_EQ(ZoneOffset::offsetMinutes("Etc/GMT-10", july), 600);
    // An unknown name gives no value rather than 0, which would look like UTC.
    EXPECT_FALSE(ZoneOffset::offsetMinutes("Mars/Olympus", july).has_value());
    EXPECT_FALSE(ZoneOffset::offsetMinutes("", july).has_value());
}

TEST(FunctionDailySettings, StoredMethodAndJuristicRule) {
    // Values outside the known methods, here 7, -1 and 100, fall back to method 5.
    const struct {
        int stored;
        int method;
    } methods[] = {{0, 0}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 5}, {-1, 5}, {100, 5}};
    for (const auto& c : methods) {
        EXPECT_EQ(FunctionDaily::methodFromSetting(c.stored), c.method) << c.stored;
    }
    EXPECT_EQ(FunctionDaily::asrRuleFromSetting(1), 1);
    EXPECT_EQ(FunctionDaily::asrRuleFromSetting(0), 0);
    // Only 1 selects the other rule in these cases; 2 falls back to 0.
    EXPECT_EQ(FunctionDaily::asrRuleFromSetting(2), 0);
    // Method 6 (20 and 18 degrees) really computes with its own angles.
    PrayerSettings six;
    six.calculationMethod = 6;
    EXPECT_NE(FunctionDaily::prayersTimeForDate(six, -6.2, 106.816666, 7, 2025, 1, 1), kJakartaDay);
}

TEST(Imsak, TenMinutesBeforeFajrAcrossMidnight) {
    // Ten minutes before 00:05 wraps back to 23:55. A text that is no time gives an empty result
    // instead of a made-up one.
    const struct {
        const char* fajr;
        const char* imsak;
    } cases[] = {{"04:05", "03:55"}, {"04:10", "04:00"}, {"04:30", "04:20"}, {"00:05", "23:55"},
                 {"00:00", "23:50"}, {"", ""},           {"garbage", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(FunctionDaily::imsakTime(c.fajr), c.imsak) << c.fajr;
    }
}

// Initial great-circle course from a place to the Kaaba, in double precision.
double greatCircleBearing(double latitude, double longitude) {
    const double toRadians = M_PI / 180.0;
    const double kaabaLatitude = 21.42333 * toRadians;
    const double phi = latitude * toRadians;
    // Positive when the Kaaba lies east of the place.
    const double deltaLambda = (39.823333 - longitude) * toRadians;
    const double y = std::sin(deltaLambda) * std::cos(kaabaLatitude);
    const double x =
        std::cos(phi) * std::sin(kaabaLatitude) - std::sin(phi) * std::cos(kaabaLatitude) * std::cos(deltaLambda);
    // y is the eastward part and x the northward part, so the angle runs clockwise from north.
    const double bearing = std::atan2(y, x) / toRadians;
    // atan2 gives -180 to 180 degrees; a course of -64.84 becomes 295.16.
    return bearing < 0 ? bearing + 360.0 : bearing;
}

TEST(Qibla, AgreesWithTheGreatCircleBearingWorldwide) {
    const struct {
        double latitude, longitude, bearing;
    } places[] = {
        // Published bearings to two decimals; 0 where only the great-circle course is checked.
        {-6.2, 106.816666, 295.16}, {41.0, 29.0, 151.67},   {51.5, -0.13, 118.98}, {40.7, -74.0, 58.49},
        {41.3, 69.2, 240.25},       {-41.3, 174.8, 256.35}, {21.5, 39.9, 222.96},  {-33.87, 151.21, 0.0},
        {64.15, -21.94, 0.0},       {-34.6, -58.38, 0.0},   {35.68, 139.69, 0.0},  {-1.29, 36.82, 0.0},
        {61.22, -149.9, 0.0},       {-54.8, -68.3, 0.0},    {21.42333, 39.9, 0.0},
    };
    for (const auto& place : places) {
        const double bearing = FunctionDaily::qibla(place.latitude, place.longitude);
        const double expected = greatCircleBearing(place.latitude, place.longitude);
        double difference = std::fabs(bearing - expected);
        // Takes the shorter way round the circle: 359.998 and 0.002 differ by 359.996 on paper but
        // by 0.004 in direction.
        difference = std::fmin(difference, 360.0 - difference);
        EXPECT_LT(difference, 0.01) << place.latitude << "," << place.longitude;
        EXPECT_GE(bearing, 0.0);
        EXPECT_LT(bearing, 360.0);
        // Zero marks a row without a published bearing; it is not a course due north.
        if (place.bearing != 0.0) {
            EXPECT_NEAR(bearing, place.bearing, 0.01) << place.latitude << "," << place.longitude;
        }
    }
}

TEST(FunctionDailyUtilities, SmallTextHelpers) {
    // Hour, minute and the minutes to take off: 04:05 less 10 is 03:55.
    EXPECT_EQ(FunctionDaily::minutesDiff(4, 5, 10), "03:55");
    EXPECT_EQ(FunctionDaily::minutesDiff(1, 0, 0), "01:00");
    EXPECT_EQ(FunctionDaily::getPercentageString(1, 3), "33%");
    // A total of zero gives 0% and is not divided by.
    EXPECT_EQ(FunctionDaily::getPercentageString(5, 0), "0%");
    // At or above the total the text is "100" without a percent sign, unlike the smaller values.
    EXPECT_EQ(FunctionDaily::getPercentageString(7, 7), "100");
    EXPECT_EQ(FunctionDaily::getPercentageString(9, 7), "100");
    // Text that cannot be read and a null pointer both give 0.
    EXPECT_EQ(FunctionDaily::to_seconds("not a date"), 0);
    EXPECT_EQ(FunctionDaily::to_seconds(nullptr), 0);
    // Compares two results, so the check does not hang on the absolute value of either.
    EXPECT_EQ(FunctionDaily::to_seconds("2025-01-02") - FunctionDaily::to_seconds("2025-01-01"), 86400);

    std::tm a{};
    // A std::tm counts years from 1900 and months from 0, so this is 31 March 2025.
    a.tm_year = 125;
    a.tm_mon = 2;
    a.tm_mday = 31;
    a.tm_hour = 23;
    std::tm b{};
    b.tm_year = 125;
    b.tm_mon = 2;
    b.tm_mday = 29;
    b.tm_hour = 1;
    // The full span is 2 days and 22 hours, but the clock times are dropped and just the whole
    // days count.
    EXPECT_DOUBLE_EQ(FunctionDaily::dateDiff(&a, &b), 2.0 * 86400.0);
    // dateDiff changes the value it is given, so a caller that still needs the hour must pass a
    // copy.
    EXPECT_EQ(a.tm_hour, 0);
}

TEST_F(ClockGuard, DateDayUsesTheGregorianMonthKeys) {
    setUtc(2025, 1, 31, 12, 0, 0);
    PrayerPlace place;
    place.timeZoneMinutes = 0;
    // Puts angle brackets around the key, so the result shows which keys were asked for.
    const TextLookup keys = [](const std::string& key) { return "<" + key + ">"; };
    // One day after 31 January is 1 February 2025, a Saturday, which gives weekday6 and gmonth2.
    EXPECT_EQ(FunctionDaily::getDateDay(1, place, keys), "<weekday6>, 1 <gmonth2> 2025");
}

}  // namespace
