#pragma once

class ScreenRegistry;

namespace prayer {

// Registers the prayer-times, qibla and calendar screens' factories with the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace prayer
