#pragma once

class ScreenRegistry;

namespace plans {

// Registers the plan screens (memorising, bookmarks, khatam) and the bookmark dialog with the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace plans
