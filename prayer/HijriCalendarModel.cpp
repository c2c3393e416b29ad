#include "prayer/HijriCalendarModel.h"

#include "core/Functions.h"
#include "prayer/KalenderMasehi.h"
#include "prayer/UmmAlQura.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kStartItems = 13;
constexpr int kMaxCorrectionDays = 3;

int nextHijriMonth(int month) { return month % 12 + 1; }

// "m-d" with nothing before or after the two numbers.
std::optional<pairInt> parseItem(const std::string& item) {
    int first = 0;
    int second = 0;
    int consumed = 0;
    if (std::sscanf(item.c_str(), "%d-%d%n", &first, &second, &consumed) != 2 ||
        consumed != static_cast<int>(item.size())) {
        return std::nullopt;
    }
    return pairInt{first, second};
}

std::optional<std::vector<pairInt>> parseStrict(const std::string& text) {
    std::vector<pairInt> items;
    for (const std::string& piece : Functions::splitString(text, ',')) {
        const auto item = parseItem(piece);
        if (!item) {
            return std::nullopt;
        }
        items.push_back(*item);
    }
    return items;
}

std::chrono::sys_days civilDays(int year, int month, int day) {
    return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day))};
}

std::chrono::year_month_day civilDate(std::chrono::sys_days days) { return std::chrono::year_month_day{days}; }

// The Hijri date shown for a Gregorian day: the Umm al-Qura date of the day moved by the correction.
std::optional<UmmAlQura::HijriDate> shiftedHijri(std::chrono::sys_days day, int correction) {
    const auto date = civilDate(day + std::chrono::days(correction));
    return UmmAlQura::fromGregorian(static_cast<int>(date.year()),
                                    static_cast<int>(static_cast<unsigned>(date.month())),
                                    static_cast<int>(static_cast<unsigned>(date.day())));
}

// The Gregorian year a table describes, from the Hijri date it gives for 1 January.
std::optional<int> gregorianYearOf(int hijriYear, const pairInt& firstOfJanuary) {
    const auto date = UmmAlQura::toGregorian(hijriYear, firstOfJanuary.first, firstOfJanuary.second);
    if (!date) {
        return std::nullopt;
    }
    // Sightings differ from the computed calendar by a day or two, never by weeks.
    if (date->month == 1 && date->day <= 10) {
        return date->year;
    }
    if (date->month == 12 && date->day >= 22) {
        return date->year + 1;
    }
    return std::nullopt;
}

bool validPairs(const std::vector<pairInt>& starts, const std::vector<pairInt>& sizes) {
    if (starts.size() != kStartItems || sizes.empty()) {
        return false;
    }
    for (const pairInt& item : starts) {
        if (item.first < 1 || item.first > 12 || item.second < 1 || item.second > 30) {
            return false;
        }
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].first < 1 || sizes[i].first > 12 || sizes[i].second < 29 || sizes[i].second > 30) {
            return false;
        }
        if (i > 0 && sizes[i].first != nextHijriMonth(sizes[i - 1].first)) {
            return false;
        }
    }
    return sizes.front().first == starts.front().first;
}

// Walks every Gregorian month through the month lengths and checks it lands on the next start.
bool startsAgreeWithSizes(const std::vector<pairInt>& starts, const std::vector<pairInt>& sizes, int gregorianYear) {
    size_t position = 0;
    for (int i = 0; i < 12; ++i) {
        if (position >= sizes.size() || sizes[position].first != starts[static_cast<size_t>(i)].first ||
            starts[static_cast<size_t>(i)].second > sizes[position].second) {
            return false;
        }
        int day = starts[static_cast<size_t>(i)].second + KalenderMasehi::TotalDaysInMonth(i + 1, gregorianYear);
        int month = sizes[position].first;
        while (day > sizes[position].second) {
            day -= sizes[position].second;
            month = nextHijriMonth(sizes[position].first);
            // The list may stop at the month before the one in effect on the next 1 January: that
            // month's length is never needed.
            if (++position >= sizes.size()) {
                if (i == 11 && day <= 30) {
                    break;
                }
                return false;
            }
        }
        const pairInt& next = starts[static_cast<size_t>(i) + 1];
        if (month != next.first || day != next.second) {
            return false;
        }
    }
    return true;
}

}  // namespace

HijriCalendarModel::HijriCalendarModel(const TextLookup& text) : text_(text) {
    if (!text_) {
        text_ = [](const std::string&) { return std::string(); };
    }
    const std::array<std::tuple<int, int, const char*>, 8> holidayTable = {{{1, 1, "newyear_c"},
                                                                            {10, 1, "dayashura_c"},
                                                                            {12, 3, "maulidnabi_c"},
                                                                            {27, 7, "isramiraj_c"},
                                                                            {15, 8, "midsyaban"},
                                                                            {1, 9, "ramadhan_c"},
                                                                            {1, 10, "eidfitr_c"},
                                                                            {10, 12, "eidadha_c"}}};
    for (const auto& [day, month, key] : holidayTable) {
        auto* holiday = new Holiday(day, month, text_(key));
        holidays_.pushBack(holiday);
        holiday->release();
    }
    fasting_ = {{9, 10, 1, 6, ""}, {1, 30, 9, 3, ""}, {1, 1, 10, 4, ""}, {9, 9, 12, 5, ""}, {10, 13, 12, 4, ""}};
    const std::array<const char*, 7> labelKeys = {"",
                                                  "puasa_senin_kamis",
                                                  "puasa_ayyamul_bidth",
                                                  "puasa_ramadhan",
                                                  "puasa_haram",
                                                  "puasa_arafah",
                                                  "puasa_Asyura"};
    for (size_t i = 1; i < labelKeys.size(); ++i) {
        typeLabels_[i] = text_(labelKeys[i]);
    }
}

std::vector<pairInt> HijriCalendarModel::generatePairValue(const std::string& text) {
    std::vector<pairInt> items;
    for (const std::string& piece : Functions::splitString(text, ',')) {
        pairInt item;
        if (std::sscanf(piece.c_str(), "%d-%d", &item.first, &item.second) != 2) {
            item = pairInt{};
        }
        items.push_back(item);
    }
    return items;
}

std::vector<MonthGreg> HijriCalendarModel::generateMonthGreg(const std::vector<pairInt>& starts,
                                                             const std::vector<pairInt>& sizes) {
    std::vector<MonthGreg> months;
    if (starts.empty() || sizes.empty()) {
        return months;
    }
    size_t position = 0;
    while (position < sizes.size() && sizes[position].first != starts.front().first) {
        ++position;
    }
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        MonthGreg record;
        record.index = static_cast<int>(i);
        record.startMonth = starts[i].first;
        record.startDay = starts[i].second;
        const int nextMonth = starts[i + 1].first;
        // Consecutive months from the one in effect on the 1st, on past Dhu al-Hijjah into the new
        // year's, up to the one in effect on the next month's 1st; never past the list's end.
        size_t cursor = position;
        if (cursor < sizes.size()) {
            record.lengths.push_back(sizes[cursor].second);
            ++cursor;
            while (nextMonth != record.startMonth && cursor < sizes.size() && sizes[cursor].first != nextMonth &&
                   record.lengths.size() < 3) {
                record.lengths.push_back(sizes[cursor].second);
                ++cursor;
            }
            if (nextMonth != record.startMonth) {
                position = cursor;
            }
        }
        months.push_back(std::move(record));
    }
    return months;
}

std::optional<HijriCalendarModel::YearTable> HijriCalendarModel::buildTable(const std::string& startText,
                                                                            const std::string& sizeText,
                                                                            pairInt years) {
    const auto starts = parseStrict(startText);
    const auto sizes = parseStrict(sizeText);
    if (!starts || !sizes || !validPairs(*starts, *sizes) || years.first < 1 || years.second != years.first + 1) {
        return std::nullopt;
    }
    const auto gregorianYear = gregorianYearOf(years.first, starts->front());
    if (!gregorianYear || !startsAgreeWithSizes(*starts, *sizes, *gregorianYear)) {
        return std::nullopt;
    }
    YearTable table;
    table.gregorianYear = *gregorianYear;
    table.years = years;
    table.months = generateMonthGreg(*starts, *sizes);
    table.fromStore = true;
    int hijriYear = years.first;
    for (size_t i = 0; i < 12; ++i) {
        // The year turns on the Gregorian 1st whose Hijri month number drops.
        if (i > 0 && (*starts)[i].first < (*starts)[i - 1].first) {
            ++hijriYear;
        }
        table.yearOnFirst[i] = hijriYear;
    }
    return table;
}

void HijriCalendarModel::initMonthGreg(const HijriCalendarSettings& settings) {
    correction_ = std::clamp(settings.hijriCorrection, -kMaxCorrectionDays, kMaxCorrectionDays);
    const auto readYears = [](const std::string& text) {
        std::vector<int> numbers;
        for (const std::string& piece : Functions::splitString(text, ',')) {
            numbers.push_back(std::atoi(piece.c_str()));
        }
        return numbers;
    };
    std::vector<int> years = readYears(settings.kalendarYear.value_or(kDefaultKalendarYear));
    const std::vector<int> defaultYears = readYears(kDefaultKalendarYear);
    if (years.size() < 6) {
        years = defaultYears;
    }
    tables_.clear();
    computed_.clear();
    for (size_t k = 0; k < 3; ++k) {
        const pairInt storedYears{years[2 * k], years[2 * k + 1]};
        auto table = buildTable(settings.startDate[k].value_or(kDefaultStartDate[k]),
                                settings.monthSize[k].value_or(kDefaultMonthSize[k]), storedYears);
        if (!table) {
            table = buildTable(kDefaultStartDate[k], kDefaultMonthSize[k],
                               pairInt{defaultYears[2 * k], defaultYears[2 * k + 1]});
        }
        if (table && tables_.count(table->gregorianYear) == 0) {
            tables_.emplace(table->gregorianYear, std::move(*table));
        }
    }
}

std::optional<HijriCalendarModel::YearTable> HijriCalendarModel::computedTable(int gregorianYear) const {
    std::vector<pairInt> starts;
    std::array<int, 13> startYears{};
    for (int i = 0; i < kStartItems; ++i) {
        const auto day = i < 12 ? civilDays(gregorianYear, i + 1, 1) : civilDays(gregorianYear + 1, 1, 1);
        const auto hijri = shiftedHijri(day, correction_);
        if (!hijri) {
            return std::nullopt;
        }
        starts.push_back({hijri->month, hijri->day});
        startYears[static_cast<size_t>(i)] = hijri->year;
    }
    std::vector<pairInt> sizes;
    auto cursor = civilDays(gregorianYear, 1, 1);
    const auto end = civilDays(gregorianYear + 1, 1, 1);
    while (cursor <= end) {
        const auto hijri = shiftedHijri(cursor, correction_);
        if (!hijri) {
            return std::nullopt;
        }
        sizes.push_back({hijri->month, hijri->monthLength});
        cursor += std::chrono::days(hijri->monthLength - hijri->day + 1);
    }
    YearTable table;
    table.gregorianYear = gregorianYear;
    table.years = {startYears[0], startYears[0] + 1};
    table.months = generateMonthGreg(starts, sizes);
    std::copy(startYears.begin(), startYears.begin() + 12, table.yearOnFirst.begin());
    return table;
}

const HijriCalendarModel::YearTable* HijriCalendarModel::tableForYear(int gregorianYear) {
    if (const auto stored = tables_.find(gregorianYear); stored != tables_.end()) {
        return &stored->second;
    }
    if (const auto known = computed_.find(gregorianYear); known != computed_.end()) {
        return &known->second;
    }
    auto table = computedTable(gregorianYear);
    if (!table) {
        return nullptr;
    }
    return &computed_.emplace(gregorianYear, std::move(*table)).first->second;
}

std::vector<HijriDay> HijriCalendarModel::monthDays(int gregorianYear, int month) {
    std::vector<HijriDay> days;
    const YearTable* table = tableForYear(gregorianYear);
    if (table == nullptr || month < 1 || month > 12) {
        return days;
    }
    const MonthGreg& record = table->months[static_cast<size_t>(month - 1)];
    int offset = record.startDay;
    size_t position = 0;
    const int length = KalenderMasehi::TotalDaysInMonth(month, gregorianYear);
    for (int g = 1; g <= length; ++g) {
        if (position < record.lengths.size() && g + offset - 1 > record.lengths[position]) {
            offset = 2 - g;
            ++position;
        }
        int hijriMonth = record.startMonth + static_cast<int>(position);
        int hijriYear = table->yearOnFirst[static_cast<size_t>(month - 1)];
        if (hijriMonth > 12) {
            hijriMonth -= 12;
            ++hijriYear;
        }
        days.push_back({g + offset - 1, hijriMonth, hijriYear});
    }
    return days;
}

HijriDay HijriCalendarModel::hijriDay(int gregorianYear, int month, int day) {
    const std::vector<HijriDay> days = monthDays(gregorianYear, month);
    if (day < 1 || static_cast<size_t>(day) > days.size()) {
        return HijriDay{};
    }
    return days[static_cast<size_t>(day) - 1];
}

std::string HijriCalendarModel::caption(int gregorianYear, int month) {
    const YearTable* table = tableForYear(gregorianYear);
    if (table == nullptr || month < 1 || month > 12) {
        return std::string();
    }
    const int hijriMonth = table->months[static_cast<size_t>(month - 1)].startMonth;
    const int year = table->yearOnFirst[static_cast<size_t>(month - 1)];
    const int followingMonth = hijriMonth == 12 ? 1 : hijriMonth + 1;
    const int followingYear = hijriMonth == 12 ? year + 1 : year;
    return text_("month" + std::to_string(hijriMonth)) + " " + std::to_string(year) + " - " +
           text_("month" + std::to_string(followingMonth)) + " " + std::to_string(followingYear);
}

int HijriCalendarModel::getDayType(int day, int month, bool mondayOrThursday) const {
    if (month > 12) {
        month -= 12;
    }
    for (const EntityPuasa& range : fasting_) {
        if (range.month == month && range.fromDay <= day && day <= range.toDay && range.type != 0) {
            return range.type;
        }
    }
    if (day >= 13 && day <= 15) {
        return static_cast<int>(DayType::AyyamulBidh);
    }
    return mondayOrThursday ? static_cast<int>(DayType::MondayThursday) : static_cast<int>(DayType::Ordinary);
}

int HijriCalendarModel::isHoliday(int day, int month, int) const {
    if (month > 12) {
        month -= 12;
    }
    for (size_t i = 0; i < holidays_.size(); ++i) {
        if (holidays_[i]->day == day && holidays_[i]->month == month) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& HijriCalendarModel::typeLabel(int type) const {
    static const std::string empty;
    return type >= 0 && type < static_cast<int>(typeLabels_.size()) ? typeLabels_[static_cast<size_t>(type)] : empty;
}

std::string HijriCalendarModel::getMonthName(int month) {
    static constexpr std::array<const char*, 12> names = {
        "Muharram", "Safar",  "Rabi Al-Awwal", "Rabi Al-Akhar", "Jumada Al-Awwal", "Jumada Al-Akhirah",
        "Rajab",    "Shaban", "Ramadan",       "Shawwal",       "Dhul-Qadah",      "Dhul-Hijjah"};
    return month >= 1 && month <= 12 ? names[static_cast<size_t>(month - 1)] : "";
}

std::string HijriCalendarModel::getDayName(int weekday) {
    static constexpr std::array<const char*, 7> names = {"al-Ahad",      "al-Itsnayn", "ats-Tsalaatsa'", "al-Arba'aa",
                                                         "al-Khamsatun", "al-Jumu'ah", "as-Sabat"};
    return weekday >= 0 && weekday <= 6 ? names[static_cast<size_t>(weekday)] : "";
}
