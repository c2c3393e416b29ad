#include "prayer/CalendarGrid.h"
#include "prayer/HijriCalendarModel.h"

#include <benchmark/benchmark.h>

namespace {

// What the calendar screen works out to draw each of the 36 months its arrows reach (weekday of
// the 1st, the cells, the Hijri days, day types and holidays), without the drawing itself.
void BM_ThirtySixMonthsOfTheGrid(benchmark::State& state) {
    HijriCalendarModel model;
    model.initMonthGreg(HijriCalendarSettings{});
    KalenderMasehi today(15, 6, 2025);
    today.weekday = 0;
    int holidays = 0;
    for (auto _ : state) {
        calendar_grid::ShownMonth shown{1, 2024, 0};
        for (int i = 0; i < 36; ++i) {
            const int first = calendar_grid::weekdayOfFirst(today, shown.month, shown.year);
            const auto cells = calendar_grid::monthCells(shown.month, shown.year, first);
            const std::vector<HijriDay> days = model.monthDays(shown.year, shown.month);
            for (const calendar_grid::Cell& cell : cells) {
                if (!cell.shown()) continue;
                const HijriDay& day = days[static_cast<size_t>(cell.day - 1)];
                benchmark::DoNotOptimize(model.getDayType(day.day, day.month, cell.mondayOrThursday()));
                holidays += model.isHoliday(day.day, day.month) >= 0 ? 1 : 0;
            }
            benchmark::DoNotOptimize(model.caption(shown.year, shown.month));
            shown = calendar_grid::nextMonth(shown);
        }
    }
    benchmark::DoNotOptimize(holidays);
    state.SetItemsProcessed(state.iterations() * 36);
}
BENCHMARK(BM_ThirtySixMonthsOfTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
