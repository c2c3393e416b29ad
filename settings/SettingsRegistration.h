#pragma once

// Makes the download manager, which becomes the shared download service of the lower subsystems.
void registerSettings();
