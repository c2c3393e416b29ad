#include "prayer/AutoLocationPoll.h"

#include "core/CoreTestEnvironment.h"
#include "core/GlobalVariables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Step = AutoLocationPoll::Step;

// Polls of a quarter second (exact in binary, so the bounds are hit where they are) with the status
// the host has written by then; the steps that are not Wait, by their time in quarters.
std::vector<std::pair<int, Step>> run(float statusOneAt, float seconds, int finalStatus = 1) {
    AutoLocationPoll poll;
    std::vector<std::pair<int, Step>> events;
    for (int frame = 1; frame <= static_cast<int>(seconds * 4); ++frame) {
        const int status = frame / 4.0f >= statusOneAt ? finalStatus : 0;
        const Step step = poll.step(0.25f, status);
        if (step != Step::Wait) {
            events.emplace_back(frame, step);
            if (step != Step::AskLastKnown) break;
        }
    }
    return events;
}

TEST(AutoLocationPollTest, TheWaitOverTime) {
    // Done at 2 s.
    EXPECT_EQ(run(2.0f, 20.0f), (std::vector<std::pair<int, Step>>{{8, Step::Done}}));
    // Nothing but one ask for the last known place after 10 s, then the time-out after 15 s.
    EXPECT_EQ(run(99.0f, 20.0f), (std::vector<std::pair<int, Step>>{{41, Step::AskLastKnown}, {61, Step::TimedOut}}));
    // The host reports failure.
    EXPECT_EQ(run(3.0f, 20.0f, -1), (std::vector<std::pair<int, Step>>{{12, Step::Failed}}));
    // The last known place answers at 12 s.
    EXPECT_EQ(run(12.0f, 20.0f), (std::vector<std::pair<int, Step>>{{41, Step::AskLastKnown}, {48, Step::Done}}));
}

TEST(HostPlaceTest, APlaceOutOfRangeIsIgnoredAndTheStoredPlaceKept) {
    struct Case {
        float latitude;
        float longitude;
        int timeZone;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {-6.2f, 106.8f, 7, true},   {51.5f, -0.1f, 0, true},     {-91.0f, 106.8f, 7, false}, {-6.2f, 181.0f, 7, false},
        {-6.2f, 106.8f, 15, false}, {-6.2f, 106.8f, -13, false}, {90.0f, -180.0f, 14, true},
    };
    for (const Case& each : cases) {
        CoreTestEnvironment core;
        GlobalVariables* state = GlobalVariables::getInstance();
        state->latitude = 3.59f;
        state->longitude = 98.67f;
        state->timeZone = 7;
        state->locationName = "Medan";
        state->saveSetting(false);
        core.store().setFloat("latitude", each.latitude);
        core.store().setFloat("longitude", each.longitude);
        core.store().setInt("timeZone", each.timeZone);
        core.store().setString("locationName", "Somewhere");
        EXPECT_EQ(host_place::reloadCheckedPlace(*state), each.accepted) << each.latitude << " " << each.longitude;
        if (each.accepted) {
            EXPECT_FLOAT_EQ(state->latitude, each.latitude);
            EXPECT_EQ(state->locationName, "Somewhere");
        } else {
            EXPECT_FLOAT_EQ(state->latitude, 3.59f);
            EXPECT_FLOAT_EQ(core.store().getFloat("latitude", 0), 3.59f);
            EXPECT_EQ(core.store().getInt("timeZone", 0), 7);
            EXPECT_EQ(state->locationName, "Medan");
        }
    }
}

TEST(HostPlaceTest, OnlyTimesWithFiveClockTextsAreUsable) {
    EXPECT_TRUE(host_place::isUsableTimes("04:30,05:45,11:55,15:15,17:55,17:58,19:05"));
    EXPECT_TRUE(host_place::isUsableTimes("04:30,,11:55,15:15,,17:58,19:05"));
    EXPECT_FALSE(host_place::isUsableTimes("KEMENAG_NOT_SET"));
    EXPECT_FALSE(host_place::isUsableTimes("04:30,05:45,11:55,15:15,17:55,17:58,"));
    EXPECT_FALSE(host_place::isUsableTimes("04:30,05:45,11:55,15:15,17:55,17:58,7pm"));
    EXPECT_FALSE(host_place::isUsableTimes("04:30,05:45,11:55"));
}

}  // namespace
