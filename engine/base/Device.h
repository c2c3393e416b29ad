#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Facts about the device the app runs on.
class Device {
public:
    // ISO 639-1 code of the user's language ("id", "en"), from the locale environment
    // (LC_ALL, LC_MESSAGES, LANG); "en" when none is set. Tests may fix it.
    static std::string languageCode();
    static void setLanguageCode(const std::string& code);
    // Back to the environment.
    static void resetLanguageCode();

    // Vibrates for `seconds` through the platform's vibrator: a phone's host installs its own, the
    // desktop default logs the request. Main thread only.
    static void vibrate(float seconds);
    // Null puts the logging default back.
    static void setVibrator(std::function<void(float seconds)> vibrator);
    // The latest requests, oldest first (at most kRecordedVibrations), so tests see what was felt.
    static constexpr size_t kRecordedVibrations = 1024;
    static const std::vector<float>& vibrations();
    static void clearVibrations();

    // Acceleration events reach listeners only while the accelerometer is on; the window and the
    // host deliver them through the GL view.
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between events the host is asked for; recorded only.
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
};

}  // namespace engine
