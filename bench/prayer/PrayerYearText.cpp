#include "prayer/FunctionDaily.h"

#include "engine/base/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Usage: prayer_year_text LATITUDE LONGITUDE OFFSET_HOURS YEAR [METHOD]
// One line per day of the year: "YYYY-MM-DD times".
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s latitude longitude offset-hours year [method]\n", argv[0]);
        return 2;
    }
    engine::setLogEcho(false);
    const double latitude = std::atof(argv[1]);
    const double longitude = std::atof(argv[2]);
    const double offset = std::atof(argv[3]);
    const int year = std::atoi(argv[4]);
    PrayerSettings settings;
    settings.calculationMethod = argc > 5 ? std::atoi(argv[5]) : 5;
    using namespace std::chrono;
    for (sys_days day = std::chrono::year(year) / 1 / 1; day <= sys_days(std::chrono::year(year) / 12 / 31);
         day += days(1)) {
        const year_month_day date{day};
        const int month = static_cast<int>(static_cast<unsigned>(date.month()));
        const int dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
        std::printf(
            "%04d-%02d-%02d %s\n", year, month, dayOfMonth,
            FunctionDaily::prayersTimeForDate(settings, latitude, longitude, offset, year, month, dayOfMonth).c_str());
    }
    return 0;
}
