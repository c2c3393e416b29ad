#include "settings/SettingsRegistration.h"

#include "settings/ZRK_Downloader.h"

void registerSettings() { ZRK_Downloader::getInstance(); }
