#pragma once

#include "prayer/FunctionDaily.h"

class GlobalVariables;

// The inputs of the computation as the state singleton and the preferences hold them.
PrayerPlace prayerPlaceOf(const GlobalVariables& state);
PrayerSettings prayerSettingsOf();
