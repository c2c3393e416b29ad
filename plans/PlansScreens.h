#pragma once

class ScreenRegistry;

namespace plans {

// Registers the plan screens' factories (the memorising and khatam screens) with the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace plans
