/*
 * Turns the host's location status into a next step for each frame, and checks the place and
 * prayer times the host wrote before they are used.
 */
#include "prayer/AutoLocationPoll.h"

#include "core/GlobalVariables.h"
#include "prayer/PrayerTimesView.h"

#include "engine/base/Log.h"

#include <cmath>

AutoLocationPoll::Step AutoLocationPoll::step(float seconds, int status) {
    elapsed_ += seconds;
    // The status is looked at before the clock, so a fix that arrives on the very frame that
    // passes the limit still counts as done.
    if (status == 1) {
        return Step::Done;
    }
    if (status != 0) {
        return Step::Failed;
    }
    // With frames of 0.5 s the step is Wait at 10.0, AskLastKnown at 10.5, Wait again up to 15.0
    // and TimedOut at 15.5. One long frame past 15 s ends the wait without asking.
    if (elapsed_ > kGiveUpAfter) {
        return Step::TimedOut;
    }
    if (elapsed_ > kAskLastKnownAfter && !askedLastKnown_) {
        askedLastKnown_ = true;
        return Step::AskLastKnown;
    }
    return Step::Wait;
}

namespace host_place {

namespace {

bool isPlace(float latitude, float longitude, int timeZone) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90.0f &&
           std::fabs(longitude) <= 180.0f && timeZone >= -12 && timeZone <= 14;
}

}  // namespace

bool reloadCheckedPlace(GlobalVariables& state) {
    // Copied first because loadSetting overwrites these fields, and a refused place is restored
    // from the copies.
    const float latitude = state.latitude;
    const float longitude = state.longitude;
    const int timeZone = state.timeZone;
    const std::string timeZoneName = state.timeZoneName;
    const std::string locationName = state.locationName;
    state.loadSetting();
    if (isPlace(state.latitude, state.longitude, state.timeZone)) {
        // The host gives whole hours for the device's place; a zone name of a city chosen before
        // would overrule them.
        if (state.latitude != latitude || state.longitude != longitude) {
            state.timeZoneName.clear();
        }
        return true;
    }
    engine::log("=== host location out of range, stored place kept");
    state.latitude = latitude;
    state.longitude = longitude;
    state.timeZone = timeZone;
    state.timeZoneName = timeZoneName;
    state.locationName = locationName;
    // Written back so that the refused values do not return with the next loadSetting.
    state.saveSetting(false);
    return false;
}

bool isUsableTimes(const std::string& times) {
    const PrayerTimesView view = PrayerTimesView::fromTimes(times);
    if (!view.usable) {
        return false;
    }
    for (const std::string& prayer : view.prayers) {
        if (prayer.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace host_place
