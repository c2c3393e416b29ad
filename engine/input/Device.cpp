#include "engine/input/Device.h"

#include <atomic>

namespace engine {
namespace {

// Atomic: the host thread reads the switch before it posts an event to the main thread.
std::atomic<bool> accelerometerEnabled{false};
std::atomic<float> accelerometerInterval{1.0f / 60.0f};

}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
bool Device::isAccelerometerEnabled() { return accelerometerEnabled; }
void Device::setAccelerometerInterval(float seconds) { accelerometerInterval = seconds; }
float Device::getAccelerometerInterval() { return accelerometerInterval; }

}  // namespace engine
