#pragma once

class ScreenRegistry;

namespace prayer {

// Registers the prayer-times and qibla screens' factories with the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace prayer
