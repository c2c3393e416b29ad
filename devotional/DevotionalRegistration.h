#pragma once

class ScreenRegistry;

namespace devotional {

// Registers the dzikir, 99 Names, supplication, makhraj and tasbih screens with the screen registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace devotional
