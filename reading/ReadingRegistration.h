#pragma once

// Registers the reading screen with the screen registry, the start-up's list-clipping hook and
// the host's recitation and download reports.
void registerReadingScreens();
