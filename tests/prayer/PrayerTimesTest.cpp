/*
 * Compares the prayer time calculator with a table of reference days, then checks single rules:
 * rounding, high latitudes, Julian dates, the sun's position and rejected settings. computeJoined
 * turns a table row into one comma-separated text in the same form as the reference, so a whole
 * day is compared at once. A row that differs still passes if isKnownMinuteIshaDifference accepts
 * it, and the number of such rows is limited. The daily-string tests go through FunctionDaily with
 * a PrayerSettings; the others call PrayerTimes directly.
 */
#include "prayer/PrayerTimes.h"

#include "prayer/FunctionDaily.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The rows of the included table fill these fields by position, so reordering them would silently
// mix up the numbers. times holds fajr, sunrise, dhuhr, asr, sunset, maghrib and isha as "HH:MM";
// place serves to name a row in a failure.
struct GoldenRow {
    const char* place;
    double latitude;
    double longitude;
    double offsetHours;
    int year, month, day;
    int method, asrRule, highLatRule;
    const char* times;
};

const GoldenRow kGolden[] = {
#include "prayer/golden/PrayerTimesGolden.inc"
};

// Every setting is made before computeDay. A time that cannot be computed leaves an empty field
// between its commas, so the positions stay the same.
std::string computeJoined(const GoldenRow& row) {
    PrayerTimes calculator;
    calculator.setCalcMethod(row.method);
    calculator.setAsrRule(row.asrRule);
    calculator.setHighLatRule(row.highLatRule);
    calculator.setLocation(row.latitude, row.longitude);
    calculator.setTimeZone(row.offsetHours);
    const auto times = calculator.computeDay(row.year, row.month, row.day);
    std::string joined;
    for (size_t i = 0; i < times.size(); ++i) {
        if (i > 0) {
            joined += ',';
        }
        joined += PrayerTimes::float_time_to_time24(times[i]);
    }
    return joined;
}

// Minutes of the day of "HH:MM".
int minutesOf(const std::string& clock) { return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)); }

// Our night-portion rule also limits an isha given in minutes (as an 18-degree isha); the reference
// keeps it 90 minutes after maghrib. Only isha may differ there, and only towards an earlier time
// within the night.
bool isKnownMinuteIshaDifference(const GoldenRow& row, const std::string& computed) {
    // Method 4 gives isha in minutes, and rule 0 sets no limit, so any other combination has to
    // match exactly.
    if (row.method != 4 || row.highLatRule == 0) {
        return false;
    }
    const auto ours = FunctionDaily::splitTimes(computed);
    const auto golden = FunctionDaily::splitTimes(row.times);
    // The loop stops before the last field, isha, the one allowed to differ.
    for (size_t i = 0; i + 1 < ours.size(); ++i) {
        if (ours[i] != golden[i]) {
            return false;
        }
    }
    const int sunset = minutesOf(ours[4]);
    // Counting from sunset puts times after midnight in the right order: sunset 22:03 is 1323 and
    // isha 01:22 is 82, so 82 - 1323 + 1440 = 199 minutes. The day is added before the remainder
    // because % keeps a negative sign.
    const auto afterSunset = [sunset](const std::string& clock) { return (minutesOf(clock) - sunset + 1440) % 1440; };
    return afterSunset(ours[6]) < afterSunset(golden[6]);
}

TEST(PrayerTimes, MatchesTheGoldenTableForEveryPlaceMethodAndRule) {
    int mismatches = 0;
    int knownDifferences = 0;
    for (const GoldenRow& row : kGolden) {
        const std::string computed = computeJoined(row);
        if (computed != row.times && isKnownMinuteIshaDifference(row, computed)) {
            ++knownDifferences;
        } else if (computed != row.times) {
            ++mismatches;
            // A non-fatal failure, so one run lists all rows that do not match.
            ADD_FAILURE() << row.place << " " << row.year << "-" << row.month << "-" << row.day << " method "
                          << row.method << " asr " << row.asrRule << " high-lat " << row.highLatRule << "\n  ours   "
                          << computed << "\n  golden " << row.times;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // London in June and Oulu in summer with the 90-minute isha; nowhere else.
    EXPECT_LE(knownDifferences, 14);
}

TEST(PrayerTimes, DailyStringUsesMethodFiveAndTheHighLatitudeRuleByDefault) {
    const PrayerSettings defaults;
    EXPECT_EQ(FunctionDaily::prayersTimeForDate(defaults, -6.2, 106.816666, 7, 2025, 1, 1),
              "04:19,05:42,11:56,15:23,18:11,18:11,19:24");
    // Minute-based isha: 90 minutes after a maghrib that equals sunset.
    PrayerSettings ummAlQura;
    ummAlQura.calculationMethod = 4;
    const std::string times = FunctionDaily::prayersTimeForDate(ummAlQura, -6.122312, 103.1216, 7, 2025, 1, 1);
    const auto fields = FunctionDaily::splitTimes(times);
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields[4], "18:25");
    EXPECT_EQ(fields[5], "18:25");
    // 18:25 plus 90 minutes is 19:55.
    EXPECT_EQ(fields[6], "19:55");
}

TEST(PrayerTimes, MethodZeroPutsMaghribAtFourDegreesAfterSunset) {
    PrayerTimes calculator;
    calculator.setCalcMethod(0);
    calculator.setLocation(-6.2, 106.816666);
    calculator.setTimeZone(7);
    const auto times = calculator.computeDay(2025, 1, 1);
    // Four degrees below the horizon near the equator is about 16 minutes after sunset.
    const double minutesAfterSunset = (times[PrayerTimes::Maghrib] - times[PrayerTimes::Sunset]) * 60.0;
    // If the angle were ignored, maghrib would equal sunset and the difference would be 0.
    EXPECT_GT(minutesAfterSunset, 10.0);
    EXPECT_LT(minutesAfterSunset, 20.0);
}

TEST(PrayerTimes, HighLatitudeRuleFillsTwilightThatLastsAllNight) {
    PrayerSettings settings;
    const std::string withRule = FunctionDaily::prayersTimeForDate(settings, 55, 10, 2, 2025, 6, 21);
    const auto fields = FunctionDaily::splitTimes(withRule);
    ASSERT_EQ(fields.size(), 7u);
    // The night from 22:03 to 04:41 lasts 398 minutes, and half of it is 199. Sunset plus 199 and
    // sunrise minus 199 both give 01:22, so fajr and isha meet in the middle of the night.
    EXPECT_EQ(fields[0], "01:22");
    EXPECT_EQ(fields[1], "04:41");
    EXPECT_EQ(fields[4], "22:03");
    EXPECT_EQ(fields[6], "01:22");

    PrayerTimes noRule;
    noRule.setHighLatRule(0);
    noRule.setLocation(55, 10);
    noRule.setTimeZone(2);
    const auto times = noRule.computeDay(2025, 6, 21);
    // With rule 0 nothing replaces the undefined twilight times, and they are formatted as empty
    // text.
    EXPECT_EQ(PrayerTimes::float_time_to_time24(times[PrayerTimes::Fajr]), "");
    EXPECT_EQ(PrayerTimes::float_time_to_time24(times[PrayerTimes::Isha]), "");
}

TEST(PrayerTimes, PolarDayLeavesEveryTwilightTimeEmpty) {
    PrayerSettings settings;
    // Tromso at midsummer: the sun neither rises nor sets, so the night length is NaN as well.
    const auto fields =
        FunctionDaily::splitTimes(FunctionDaily::prayersTimeForDate(settings, 69.65, 18.96, 2, 2025, 6, 21));
    ASSERT_EQ(fields.size(), 7u);
    for (int index : {0, 1, 4, 5, 6}) {
        EXPECT_EQ(fields[static_cast<size_t>(index)], "") << "field " << index;
    }
    // Dhuhr follows from noon and needs no sunrise or sunset, so it is still there.
    EXPECT_FALSE(fields[2].empty());
}

TEST(PrayerTimes, FormatsRoundToTheNearestMinuteAndWrapTheDay) {
    // Rounding comes before wrapping: 23:59:40 becomes 24:00 and then 00:00, never 23:60. Negative
    // hours wrap backwards, so -0.25 is 23:45, and values that are not finite give empty text.
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {23.0 + 59.0 / 60 + 40.0 / 3600, "00:00"},
        {-0.25, "23:45"},
        {12.0 + 29.0 / 3600, "12:00"},
        {12.0 + 31.0 / 3600, "12:01"},
        {24.5, "00:30"},
        {5.0, "05:00"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrayerTimes::float_time_to_time24(c.hours), c.text) << c.hours;
    }
}

TEST(PrayerTimes, JulianDateOfKnownCivilDates) {
    // Julian days begin at noon, so midnight of a civil date ends in .5. The date in March 1900
    // comes after a February without a leap day.
    EXPECT_DOUBLE_EQ(PrayerTimes::julianDate(2000, 1, 1), 2451544.5);
    EXPECT_DOUBLE_EQ(PrayerTimes::julianDate(2025, 1, 1), 2460676.5);
    EXPECT_DOUBLE_EQ(PrayerTimes::julianDate(1900, 3, 1), 2415079.5);
}

TEST(PrayerTimes, SunPositionNearTheSolstices) {
    PrayerTimes calculator;
    const auto june = calculator.sun_position(PrayerTimes::julianDate(2025, 6, 21));
    const auto december = calculator.sun_position(PrayerTimes::julianDate(2025, 12, 21));
    // Declination is in degrees and peaks near the tilt of the Earth's axis, north in June and
    // south in December. The equation of time is in hours, hence the factor 60 below.
    EXPECT_NEAR(june.declination, 23.44, 0.05);
    EXPECT_NEAR(december.declination, -23.44, 0.05);
    // The equation of time is a few minutes in June and about +2 minutes (sun fast) near 21 December.
    EXPECT_NEAR(june.equationOfTime * 60.0, -1.8, 0.5);
    EXPECT_NEAR(december.equationOfTime * 60.0, 1.9, 0.6);
}

TEST(PrayerTimes, OutOfRangeSettingsKeepTheDefaults) {
    PrayerTimes calculator;
    // Values above and below the range are ignored without an error, so the defaults 5, 0 and 1
    // remain.
    calculator.setCalcMethod(7);
    calculator.setCalcMethod(-1);
    calculator.setAsrRule(2);
    calculator.setHighLatRule(9);
    EXPECT_EQ(calculator.calcMethod(), 5);
    EXPECT_EQ(calculator.asrRule(), 0);
    EXPECT_EQ(calculator.highLatRule(), 1);
}

}  // namespace
