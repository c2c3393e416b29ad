#pragma once

class ScreenRegistry;

namespace prayer {

// Registers the prayer subsystem's screens (the calendar) with the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace prayer
