#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Clock::reset(); }
};

TEST_F(ClockTest, CalendarRoundTripAcrossZones) {
    struct Case {
        engine::LocalDateTime local;
        int64_t epochMillis;
        int weekday;
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0, 0}, 0, 4},
        {{2000, 2, 29, 12, 30, 15, 0, 0}, 951827415000, 2},
        // 07:00 in Jakarta (UTC+7) is midnight UTC.
        {{2026, 12, 31, 7, 0, 0, 0, 420}, 1798675200000, 4},
        // Half-hour and 45-minute zones keep their minutes.
        {{2026, 1, 1, 5, 30, 0, 0, 330}, 1767225600000, 4},
        {{2026, 1, 1, 5, 45, 0, 0, 345}, 1767225600000, 4},
        {{1969, 12, 31, 23, 59, 59, 0, 0}, -1000, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Clock::toEpochMillis(c.local), c.epochMillis) << c.local.year;
        const engine::LocalDateTime back = engine::Clock::toLocal(c.epochMillis, c.local.utcOffsetMinutes);
        EXPECT_EQ(back.year, c.local.year);
        EXPECT_EQ(back.month, c.local.month);
        EXPECT_EQ(back.day, c.local.day);
        EXPECT_EQ(back.hour, c.local.hour);
        EXPECT_EQ(back.minute, c.local.minute);
        EXPECT_EQ(back.second, c.local.second);
        EXPECT_EQ(back.weekday, c.weekday) << c.local.year << "-" << c.local.month << "-" << c.local.day;
    }
}

TEST_F(ClockTest, FixedTimeAdvancesOnlyWhenTold) {
    engine::Clock::setLocalNow({2026, 3, 1, 23, 59, 30, 0, 420});
    EXPECT_EQ(engine::Clock::localNow().day, 1);
    engine::Clock::advanceMillis(30 * 1000);
    const auto next = engine::Clock::localNow();
    EXPECT_EQ(next.month, 3);
    EXPECT_EQ(next.day, 2);
    EXPECT_EQ(next.hour, 0);
    EXPECT_EQ(engine::Clock::utcOffsetMinutes(), 420);
}

}  // namespace
