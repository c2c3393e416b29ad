#pragma once

// Registers the reading screen with the screen registry and the start-up's list-clipping hook.
void registerReadingScreens();
