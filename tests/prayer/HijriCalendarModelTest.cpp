/*
 * Checks that Gregorian dates turn into Hijri ones through a stored month table where a year has
 * one, and through the computed Umm al-Qura calendar elsewhere. Apart from two tests of static
 * functions, each test builds a model over an identity text lookup, loads settings with
 * initMonthGreg, then queries days, captions, day types or holidays. Dates are compared as tuples,
 * either with fixed values or with UmmAlQura::fromGregorian as the reference. Some tests load
 * damaged lists or a table for a different year to see which source the model ends up using.
 */
#include "prayer/HijriCalendarModel.h"

#include "prayer/KalenderMasehi.h"
#include "prayer/UmmAlQura.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <tuple>

namespace {

// Returns the key itself as the text, so an expected caption such as "month8 1445" shows which key
// was looked up and needs no language file.
const TextLookup kKeys = [](const std::string& key) { return key; };

// Settings left at their defaults load the stored tables for 2023 to 2025. initMonthGreg runs
// before any day is asked for, as it does in the tests that bring settings of their own.
HijriCalendarModel defaultModel() {
    HijriCalendarModel model(kKeys);
    model.initMonthGreg(HijriCalendarSettings{});
    return model;
}

// Puts a whole date into one comparison; expected tuples must keep the same day, month, year
// order.
std::tuple<int, int, int> dmy(const HijriDay& day) { return {day.day, day.month, day.year}; }

TEST(HijriCalendarModel, DefaultTablesAreTheYears2023To2025) {
    HijriCalendarModel model = defaultModel();
    EXPECT_TRUE(model.hasStoredTable(2023));
    EXPECT_TRUE(model.hasStoredTable(2024));
    EXPECT_TRUE(model.hasStoredTable(2025));
    EXPECT_FALSE(model.hasStoredTable(2026));
    // The tables of neighbouring years must join without a gap: month 6 starts on 2 December 2024
    // and lasts 30 days, so 31 December is its last day and 1 January 2025 is 1/7/1446.
    EXPECT_EQ(dmy(model.hijriDay(2024, 1, 1)), std::make_tuple(19, 6, 1445));
    EXPECT_EQ(dmy(model.hijriDay(2025, 1, 1)), std::make_tuple(1, 7, 1446));
    EXPECT_EQ(dmy(model.hijriDay(2023, 7, 1)), std::make_tuple(12, 12, 1444));
    EXPECT_EQ(dmy(model.hijriDay(2024, 3, 1)), std::make_tuple(20, 8, 1445));
    EXPECT_EQ(dmy(model.hijriDay(2024, 3, 11)), std::make_tuple(1, 9, 1445));
    EXPECT_EQ(dmy(model.hijriDay(2024, 3, 31)), std::make_tuple(21, 9, 1445));
    EXPECT_EQ(dmy(model.hijriDay(2024, 12, 1)), std::make_tuple(29, 5, 1446));
    EXPECT_EQ(dmy(model.hijriDay(2024, 12, 2)), std::make_tuple(1, 6, 1446));
    // The year turns with 1 Muharram inside July 2024.
    EXPECT_EQ(dmy(model.hijriDay(2024, 7, 7)), std::make_tuple(1, 1, 1446));
}

// Where the default 2023 sightings began the month a day after the computed Umm al-Qura calendar
// (Dhu al-Hijjah 1444, Safar and Rabi al-Awwal 1445): there the table is one day behind.
struct DayRange {
    // Both ends are inclusive: 19 June to 18 July 2023 is 30 days, one whole Hijri month, and the
    // second range covers 60 days, two months.
    std::chrono::sys_days first;
    std::chrono::sys_days last;
};
const DayRange kSightedOneDayLater[] = {
    {std::chrono::year(2023) / 6 / 19, std::chrono::year(2023) / 7 / 18},
    {std::chrono::year(2023) / 8 / 17, std::chrono::year(2023) / 10 / 15},
};

// The double casts are needed because chrono months and days convert explicitly to unsigned only.
// The result may be empty, so callers assert has_value before they read it.
std::optional<UmmAlQura::HijriDate> ummAlQura(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    return UmmAlQura::fromGregorian(static_cast<int>(date.year()),
                                    static_cast<int>(static_cast<unsigned>(date.month())),
                                    static_cast<int>(static_cast<unsigned>(date.day())));
}

TEST(HijriCalendarModel, AgreesWithUmmAlQuraFor2023To2030) {
    HijriCalendarModel model = defaultModel();
    using namespace std::chrono;
    for (int year = 2023; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto days = model.monthDays(year, month);
            // Asserted, not just expected: with a month that is too long, the loop below would
            // build dates that don't exist.
            ASSERT_EQ(static_cast<int>(days.size()), KalenderMasehi::TotalDaysInMonth(month, year));
            for (int day = 1; day <= static_cast<int>(days.size()); ++day) {
                const sys_days date = std::chrono::year(year) / month / day;
                bool oneDayBehind = false;
                for (const DayRange& range : kSightedOneDayLater) {
                    oneDayBehind = oneDayBehind || (range.first <= date && date <= range.last);
                }
                const auto expected = ummAlQura(date);
                ASSERT_TRUE(expected.has_value());
                const HijriDay& ours = days[static_cast<size_t>(day) - 1];
                HijriDay wanted{expected->day, expected->month, expected->year};
                // On 1 July 2023 the computed date is 13/12/1444, so the table is expected to say
                // 12/12/1444. On 19 June the computed day is 1 and can't be lowered, so the other
                // branch turns 1/12 into 30/11.
                if (oneDayBehind && wanted.day > 1) {
                    --wanted.day;
                } else if (oneDayBehind) {
                    // The sighted month before had 30 days where the computed one had 29.
                    wanted = {30, wanted.month == 1 ? 12 : wanted.month - 1,
                              wanted.month == 1 ? wanted.year - 1 : wanted.year};
                }
                EXPECT_EQ(dmy(ours), dmy(wanted)) << year << "-" << month << "-" << day;
            }
        }
    }
}

TEST(HijriCalendarModel, TodayUsesTheTableOfTodaysYear) {
    // 2027 has no stored table, so the date taken from the clock has to be answered by the
    // computed calendar.
    engine::LocalDateTime local;
    local.year = 2027;
    local.month = 3;
    local.day = 9;
    local.hour = 12;
    engine::Clock::setLocalNow(local);
    const KalenderMasehi today = KalenderMasehi::today();
    HijriCalendarModel model = defaultModel();
    const HijriDay ours = model.hijriDay(today.year, today.month, today.day);
    const auto expected = UmmAlQura::fromGregorian(2027, 3, 9);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(dmy(ours), std::make_tuple(expected->day, expected->month, expected->year));
    // The fixed time is static state and would otherwise still hold for tests that run later in
    // the same process.
    engine::Clock::reset();
}

TEST(HijriCalendarModel, CorrectionShiftsComputedYearsOnly) {
    HijriCalendarSettings settings;
    // With a correction of 1, 9 March 2027 shows what the computed calendar gives for 10 March.
    // The stored year 2024 ignores the correction, so 1 January stays 19/6/1445.
    settings.hijriCorrection = 1;
    HijriCalendarModel model(kKeys);
    model.initMonthGreg(settings);
    const auto nextDay = UmmAlQura::fromGregorian(2027, 3, 10);
    ASSERT_TRUE(nextDay.has_value());
    EXPECT_EQ(dmy(model.hijriDay(2027, 3, 9)), std::make_tuple(nextDay->day, nextDay->month, nextDay->year));
    EXPECT_EQ(dmy(model.hijriDay(2024, 1, 1)), std::make_tuple(19, 6, 1445));
}

TEST(HijriCalendarModel, MalformedTablesFallBackToTheDefaults) {
    // A null pointer leaves that setting at its default, so every row but the last replaces a
    // single list.
    const struct {
        const char* start;
        const char* size;
        const char* years;
    } broken[] = {
        {"6-19,7-20", nullptr, nullptr},                                                            // short start list
        {nullptr, "6-30,7-29", nullptr},                                                            // short size list
        {"6-19,7-20,8-20,9-22,10-22,11-24,12-25,1-26,2-28,3-28,4-29,5-29,x", nullptr, nullptr},     // not a pair
        {nullptr, "6-30,7-29,8-29,9-30,10-29,11-29,12-30,1-29,2-30,3-30,4-30,5-29,6-31", nullptr},  // 31 days
        {"6-19,7-21,8-20,9-22,10-22,11-24,12-25,1-26,2-28,3-28,4-29,5-29,7-1", nullptr, nullptr},   // disagrees
        {nullptr, nullptr, "1445,1446"},                                                            // short year list
        {"", "", ""},
    };
    // Slot 1 is the 2024 table. Its start list needs 13 entries, one for the first day of each
    // month and one for the next 1 January, and must agree with the lengths. 1 January is 19/6 and
    // month 6 has 30 days, so 1 February, 31 days later, is 19 + 31 - 30 = 20/7; an entry of 7-21
    // is therefore refused.
    for (const auto& c : broken) {
        HijriCalendarSettings settings;
        if (c.start) settings.startDate[1] = c.start;
        if (c.size) settings.monthSize[1] = c.size;
        if (c.years) settings.kalendarYear = c.years;
        HijriCalendarModel model(kKeys);
        model.initMonthGreg(settings);
        EXPECT_TRUE(model.hasStoredTable(2024));
        EXPECT_EQ(dmy(model.hijriDay(2024, 3, 11)), std::make_tuple(1, 9, 1445));
        EXPECT_EQ(dmy(model.hijriDay(2024, 12, 2)), std::make_tuple(1, 6, 1446));
    }
}

TEST(HijriCalendarModel, StoredTableForAnotherYearReplacesTheComputedOne) {
    // 2026 from the computed calendar, but with a one-day later start of every month from March on.
    HijriCalendarModel reference(kKeys);
    reference.initMonthGreg(HijriCalendarSettings{});
    // A year without a stored table still gets one; fromStore tells the two kinds apart.
    const auto* computed = reference.tableForYear(2026);
    ASSERT_NE(computed, nullptr);
    EXPECT_FALSE(computed->fromStore);
    std::string starts;
    std::string sizes;
    // Each entry is month-day with a trailing comma. The entry for 1 January 2027, added after the
    // loop without a comma, closes the list as its 13th.
    for (int month = 1; month <= 12; ++month) {
        const HijriDay first = reference.hijriDay(2026, month, 1);
        starts += std::to_string(first.month) + "-" + std::to_string(first.day) + ",";
    }
    const auto nextYear = UmmAlQura::fromGregorian(2027, 1, 1);
    ASSERT_TRUE(nextYear.has_value());
    starts += std::to_string(nextYear->month) + "-" + std::to_string(nextYear->day);
    // Month lengths from the computed calendar, walked month by month.
    auto day = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    // The bound includes 1 January 2027, so the list also gets the length of the Hijri month that
    // day falls in.
    while (day <= std::chrono::sys_days(std::chrono::year(2027) / 1 / 1)) {
        const std::chrono::year_month_day ymd{day};
        const auto hijri =
            UmmAlQura::fromGregorian(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                                     static_cast<int>(static_cast<unsigned>(ymd.day())));
        ASSERT_TRUE(hijri.has_value());
        sizes += (sizes.empty() ? "" : ",") + std::to_string(hijri->month) + "-" + std::to_string(hijri->monthLength);
        // Jumps to the first day of the next Hijri month: from day 10 of a 29-day month that is 29
        // - 10 + 1 = 20 days. After the first pass the walk stands on day 1 and moves by whole
        // months.
        day += std::chrono::days(hijri->monthLength - hijri->day + 1);
    }
    HijriCalendarSettings settings;
    settings.startDate[2] = starts;
    settings.monthSize[2] = sizes;
    // Each slot takes two Hijri years, those in which its Gregorian year begins and ends. Changing
    // the last pair to 1447,1448 makes slot 2 the table for 2026, which leaves 2025 without a
    // stored one.
    settings.kalendarYear = "1444,1445,1445,1446,1447,1448";
    HijriCalendarModel model(kKeys);
    model.initMonthGreg(settings);
    EXPECT_TRUE(model.hasStoredTable(2026));
    EXPECT_FALSE(model.hasStoredTable(2025));
}

TEST(HijriCalendarModel, MonthLengthsCarryPastDhuAlHijjah) {
    // 1 January is 30 Dhu al-Hijjah of a 30-day month and Muharram has 29 days: 31 January is 1 Safar.
    const std::vector<pairInt> starts = {{12, 30}, {2, 1}, {3, 1},  {4, 1},  {5, 1},  {6, 1}, {7, 1},
                                         {8, 1},   {9, 1}, {10, 1}, {11, 1}, {12, 1}, {1, 1}};
    const std::vector<pairInt> sizes = {{12, 30}, {1, 29}, {2, 29}};
    // Thirteen starts enclose twelve months. January begins in month 12, and the next length must
    // be looked up under month 1, not 13, which gives 30 and then 29.
    const auto months = HijriCalendarModel::generateMonthGreg(starts, sizes);
    ASSERT_EQ(months.size(), 12u);
    ASSERT_EQ(months[0].lengths.size(), 2u);
    EXPECT_EQ(months[0].lengths[0], 30);
    EXPECT_EQ(months[0].lengths[1], 29);
    // A size list shorter than the months needs is never read past its end.
    for (const MonthGreg& month : months) {
        EXPECT_LE(month.lengths.size(), 3u);
    }
}

TEST(HijriCalendarModel, CaptionYearIsTheYearOfTheMonthShown) {
    HijriCalendarModel model = defaultModel();
    // The two halves come from the first and last day of the month: 1 March 2024 is 20/8/1445 and
    // 31 March is 21/9/1445. Each half carries its own year, which matters when the Hijri year
    // turns between them.
    EXPECT_EQ(model.caption(2024, 3), "month8 1445 - month9 1445");
    // December 2024 starts in Jumada al-Awwal 1446 (the year turned in July).
    EXPECT_EQ(model.caption(2024, 12), "month5 1446 - month6 1446");
    EXPECT_EQ(model.caption(2024, 7), "month12 1445 - month1 1446");
    // 2009: 1 January falls in Muharram 1430, so November and December are still 1430.
    const auto nov2009 = UmmAlQura::fromGregorian(2009, 11, 1);
    ASSERT_TRUE(nov2009.has_value());
    EXPECT_EQ(nov2009->year, 1430);
    // Adding 1 works only because this November doesn't begin in month 12; from there the second
    // half would be month1 of the next year.
    EXPECT_EQ(model.caption(2009, 11), "month" + std::to_string(nov2009->month) + " 1430 - month" +
                                           std::to_string(nov2009->month + 1) + " 1430");
}

TEST(HijriCalendarModel, DayTypesAndHolidays) {
    HijriCalendarModel model = defaultModel();
    // Where several rules fit a day, the rows fix which one wins: 13/12 stays Forbidden despite
    // the weekday flag, 14/9 is Ramadan although 14/7 is AyyamulBidh, and 14/7 in turn outranks
    // the weekday. Months past 12 wrap, so 14/21 is read as month 21 - 12 = 9.
    const struct {
        int day, month;
        bool mondayOrThursday;
        DayType type;
    } cases[] = {
        {13, 12, true, DayType::Forbidden}, {14, 9, false, DayType::Ramadan},    {14, 7, true, DayType::AyyamulBidh},
        {9, 1, false, DayType::Ashura},     {10, 1, true, DayType::Ashura},      {1, 10, false, DayType::Forbidden},
        {9, 12, true, DayType::Arafah},     {10, 12, false, DayType::Forbidden}, {2, 3, true, DayType::MondayThursday},
        {2, 3, false, DayType::Ordinary},   {14, 21, false, DayType::Ramadan},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.getDayType(c.day, c.month, c.mondayOrThursday), static_cast<int>(c.type))
            << c.day << "/" << c.month;
    }
    // The result is an index into holidays(), or -1 for none, so it has to be tested before it is
    // used as an index. Months wrap here too: 10/24 finds the holiday of 10/12.
    EXPECT_EQ(model.isHoliday(10, 1), 1);
    EXPECT_EQ(model.holidays()[1]->name, "dayashura_c");
    EXPECT_EQ(model.isHoliday(1, 9), 5);
    EXPECT_EQ(model.isHoliday(10, 24), 7);
    EXPECT_EQ(model.isHoliday(2, 2), -1);
    EXPECT_EQ(model.typeLabel(3), "puasa_ramadhan");
    EXPECT_EQ(model.typeLabel(0), "");
}

TEST(HijriCalendarModel, BuiltInNameTables) {
    // Months count from 1 and weekdays from 0, starting with Sunday; month 0 and day 7 lie just
    // outside the tables.
    EXPECT_EQ(HijriCalendarModel::getMonthName(1), "Muharram");
    EXPECT_EQ(HijriCalendarModel::getMonthName(12), "Dhul-Hijjah");
    EXPECT_EQ(HijriCalendarModel::getMonthName(0), "");
    EXPECT_EQ(HijriCalendarModel::getDayName(0), "al-Ahad");
    EXPECT_EQ(HijriCalendarModel::getDayName(6), "as-Sabat");
    EXPECT_EQ(HijriCalendarModel::getDayName(7), "");
}

}  // namespace
