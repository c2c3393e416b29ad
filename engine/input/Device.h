#pragma once

namespace engine {

// Device switches the app may flip. Acceleration events reach listeners only while the
// accelerometer is on; the window and the host deliver them through the GL view.
class Device {
public:
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between events the host is asked for; recorded only.
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
};

}  // namespace engine
