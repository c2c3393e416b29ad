#pragma once

class ScreenRegistry;

namespace plans {

// Registers the plan screens' factories (the memorising screen) with the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace plans
