#pragma once

class ScreenRegistry;

// Makes the download manager, which becomes the shared download service of the lower subsystems.
void registerSettings();

namespace settings {

// The settings screen's entry in the registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace settings
