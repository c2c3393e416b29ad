#pragma once

class ScreenRegistry;

namespace devotional {

// Registers the dzikir, 99 Names and supplication screens with the screen registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace devotional
