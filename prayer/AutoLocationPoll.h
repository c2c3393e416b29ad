#pragma once

#include <string>

class GlobalVariables;

// The wait for the host's position fix after "updateLocationAja": the status preference is read
// every frame; after 10 s the host is asked once for its last known position, after 15 s the wait
// ends.
class AutoLocationPoll {
public:
    static constexpr float kAskLastKnownAfter = 10.0f;
    static constexpr float kGiveUpAfter = 15.0f;

    enum class Step { Wait, AskLastKnown, Done, Failed, TimedOut };

    // One frame of `seconds` with the status the host wrote (0 waiting, 1 done, other failed).
    Step step(float seconds, int status);
    float elapsed() const { return elapsed_; }

private:
    float elapsed_ = 0;
    bool askedLastKnown_ = false;
};

// What the host writes for the automatic location, checked before it replaces the stored place.
namespace host_place {

// Reloads the settings the host wrote; a latitude outside -90..90, a longitude outside -180..180
// or a zone outside -12..+14 hours is ignored, and the stored place is kept (and written back).
// False when the host's place was ignored.
bool reloadCheckedPlace(GlobalVariables& state);

// The host's seven-field times with valid clock texts for fajr, dhuhr, asr, maghrib and isha.
bool isUsableTimes(const std::string& times);

}  // namespace host_place
