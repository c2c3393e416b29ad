#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the prayer-times screen shows of one times string: the five prayers and imsak, each a clock
// text or "" where the field is not one, and which of them may be stored for the host's alarms.
struct PrayerTimesView {
    // Fields of the times string shown, in the order of the labels subuh, duhur, asar, magrib, isya.
    static constexpr std::array<int, 5> kShownFields = {0, 2, 3, 5, 6};
    // The preference keys of the five, in the same order.
    static constexpr std::array<const char*, 5> kStoredKeys = {"fajr_time", "dhuhr_time", "asr_time", "maghrib_time",
                                                               "isha_time"};

    // False when the string does not have the seven fields; nothing is shown then.
    bool usable = false;
    std::array<std::string, 5> prayers;
    std::string imsak;

    static PrayerTimesView fromTimes(const std::string& times);
};

// The time left to the next prayer, kept as the instant of that prayer so that it is right after
// any pause (the app in the background, a slow frame).
class PrayerCountdown {
public:
    // From the "HH:MM:SS,i" text of the next prayer at `nowMillis`; false (stopped) for any other text.
    bool start(const std::string& countdownText, int64_t nowMillis);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // 0 fajr, 2 dhuhr, 3 asr, 5 maghrib, 6 isha.
    int nextIndex() const { return nextIndex_; }
    int64_t remainingMillis(int64_t nowMillis) const;
    // The counter text when the shown second differs from the last one given, else nothing.
    std::optional<std::string> labelIfChanged(int64_t nowMillis);

private:
    bool running_ = false;
    int nextIndex_ = -1;
    int64_t targetMillis_ = 0;
    int64_t shownSecond_ = -1;
};
