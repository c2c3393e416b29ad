#include "prayer/FunctionDaily.h"
#include "prayer/HijriCalendarModel.h"
#include "prayer/KalenderMasehi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

struct Place {
    double latitude;
    double longitude;
    double offsetHours;
};

// Every day of 2025 as (year, month, day).
std::vector<std::chrono::year_month_day> yearDays() {
    std::vector<std::chrono::year_month_day> days;
    for (auto day = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);
         day <= std::chrono::sys_days(std::chrono::year(2025) / 12 / 31); day += std::chrono::days(1)) {
        days.emplace_back(day);
    }
    return days;
}

void computeYear(const Place& place, const std::vector<std::chrono::year_month_day>& days) {
    const PrayerSettings settings;
    for (const auto& day : days) {
        benchmark::DoNotOptimize(FunctionDaily::prayersTimeForDate(
            settings, place.latitude, place.longitude, place.offsetHours, static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())), static_cast<int>(static_cast<unsigned>(day.day()))));
    }
}

void BM_YearOfDailyTimesOnePlace(benchmark::State& state) {
    const auto days = yearDays();
    const Place jakarta{-6.2088, 106.8456, 7};
    for (auto _ : state) {
        computeYear(jakarta, days);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(days.size()));
}
BENCHMARK(BM_YearOfDailyTimesOnePlace)->Unit(benchmark::kMillisecond);

void BM_YearOfDailyTimes500Places(benchmark::State& state) {
    const auto days = yearDays();
    std::vector<Place> places;
    // Spread over latitudes -60..60 and every longitude.
    for (int i = 0; i < 500; ++i) {
        places.push_back({-60.0 + 120.0 * (i % 50) / 49.0, -180.0 + 360.0 * i / 500.0,
                          std::round((-180.0 + 360.0 * i / 500.0) / 15.0)});
    }
    for (auto _ : state) {
        for (const Place& place : places) {
            computeYear(place, days);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(days.size() * places.size()));
}
BENCHMARK(BM_YearOfDailyTimes500Places)->Unit(benchmark::kMillisecond);

// The calendar's Hijri day of every day of a year: a stored year and a year computed from Umm al-Qura.
void BM_HijriMappingOfAYear(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    for (auto _ : state) {
        HijriCalendarModel model;
        model.initMonthGreg(HijriCalendarSettings{});
        for (int month = 1; month <= 12; ++month) {
            benchmark::DoNotOptimize(model.monthDays(year, month));
        }
    }
}
BENCHMARK(BM_HijriMappingOfAYear)->Arg(2024)->Arg(2027)->Unit(benchmark::kMillisecond);

}  // namespace
