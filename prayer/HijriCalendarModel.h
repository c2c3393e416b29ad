#pragma once

#include "prayer/FunctionDaily.h"

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct pairInt {
    int32_t first = 0;
    int32_t second = 0;
};

// One Gregorian month of a yearly table: the Hijri date on its 1st and the lengths of the Hijri
// months met in it, starting with the one in effect on the 1st.
struct MonthGreg {
    int index = 0;
    int startMonth = 1;
    int startDay = 1;
    std::vector<int> lengths;
};

// A Hijri date as the calendar shows it.
struct HijriDay {
    int day = 0;
    int month = 0;
    int year = 0;
};

class Holiday : public engine::Ref {
public:
    Holiday(int hijriDay, int hijriMonth, std::string text) : day(hijriDay), month(hijriMonth), name(std::move(text)) {}
    ~Holiday() override = default;

    int day;
    int month;
    std::string name;
};

struct EntityPuasa {
    int fromDay;
    int toDay;
    int month;
    int type;
    std::string label;
};

// Day types of the calendar; the numbers are those the screen's legend uses.
enum class DayType {
    Ordinary = 0,
    MondayThursday = 1,
    AyyamulBidh = 2,
    Ramadan = 3,
    Forbidden = 4,
    Arafah = 5,
    Ashura = 6
};

// The stored calendar keys; an absent key is empty and takes its default.
struct HijriCalendarSettings {
    std::array<std::optional<std::string>, 3> startDate;  // "startDate_0".."startDate_2"
    std::array<std::optional<std::string>, 3> monthSize;  // "monthSize_0".."monthSize_2"
    std::optional<std::string> kalendarYear;              // "kalendar_year"
    int hijriCorrection = 0;                              // "hijri_correction", in days
};

// The Hijri side of the calendar: yearly tables keyed by their Gregorian year, with the Umm al-Qura
// calendar (shifted by the correction) for years that have no valid table.
class HijriCalendarModel {
public:
    static constexpr std::array<const char*, 3> kDefaultStartDate = {
        "6-8,7-10,8-9,9-10,10-11,11-12,12-12,1-14,2-15,3-15,4-17,5-17,6-19",
        "6-19,7-20,8-20,9-22,10-22,11-24,12-25,1-26,2-28,3-28,4-29,5-29,7-1",
        "7-1,8-2,9-1,10-3,11-3,12-5,1-6,2-7,3-9,4-9,5-10,6-10,7-12"};
    static constexpr std::array<const char*, 3> kDefaultMonthSize = {
        "6-29,7-29,8-30,9-29,10-30,11-30,12-29,1-30,2-30,3-29,4-30,5-29,6-30",
        "6-30,7-29,8-29,9-30,10-29,11-29,12-30,1-29,2-30,3-30,4-30,5-29,6-30",
        "7-30,8-29,9-29,10-30,11-29,12-29,1-30,2-29,3-30,4-30,5-30,6-29,7-29"};
    static constexpr const char* kDefaultKalendarYear = "1444,1445,1445,1446,1446,1447";

    // A yearly table: twelve months and the Hijri years on 1 January and after it.
    struct YearTable {
        int gregorianYear = 0;
        pairInt years;
        std::vector<MonthGreg> months;
        std::array<int, 12> yearOnFirst{};  // Hijri year on the 1st of each Gregorian month
        bool fromStore = false;
    };

    explicit HijriCalendarModel(const TextLookup& text = TextLookup());

    // Reads the keys; each table that fails its checks is replaced by its default.
    void initMonthGreg(const HijriCalendarSettings& settings);

    static std::vector<pairInt> generatePairValue(const std::string& text);
    static std::vector<MonthGreg> generateMonthGreg(const std::vector<pairInt>& starts,
                                                    const std::vector<pairInt>& sizes);

    // The table of a Gregorian year (stored or default, else computed); null only when ICU cannot help.
    const YearTable* tableForYear(int gregorianYear);
    bool hasStoredTable(int gregorianYear) const { return tables_.count(gregorianYear) != 0; }

    // Hijri dates of every day of a Gregorian month (index 0 is the 1st).
    std::vector<HijriDay> monthDays(int gregorianYear, int month);
    HijriDay hijriDay(int gregorianYear, int month, int day);
    // "<month h> <year> - <month h+1> <year>" for the Hijri months of a Gregorian month.
    std::string caption(int gregorianYear, int month);

    int getDayType(int day, int month, bool mondayOrThursday) const;
    int isHoliday(int day, int month, int unused = 0) const;
    const engine::RefVector<Holiday>& holidays() const { return holidays_; }
    const std::vector<EntityPuasa>& fastingRanges() const { return fasting_; }
    // Legend text of a day type (empty for ordinary days).
    const std::string& typeLabel(int type) const;

    static std::string getMonthName(int month);
    static std::string getDayName(int weekday);
    static void generateHolidayLegends() {}

    // A table text that passes every check of a yearly table: counts, ranges, consecutive months and
    // starts that agree with the month lengths. The year is the Gregorian year it describes.
    static std::optional<YearTable> buildTable(const std::string& startText, const std::string& sizeText,
                                               pairInt years);

private:
    std::optional<YearTable> computedTable(int gregorianYear) const;

    TextLookup text_;
    engine::RefVector<Holiday> holidays_;
    std::vector<EntityPuasa> fasting_;
    std::array<std::string, 7> typeLabels_;
    std::map<int, YearTable> tables_;
    std::map<int, YearTable> computed_;
    int correction_ = 0;
};
