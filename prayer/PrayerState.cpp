#include "prayer/PrayerState.h"

#include "core/GlobalVariables.h"

#include "engine/platform/PreferenceStore.h"

PrayerPlace prayerPlaceOf(const GlobalVariables& state) {
    return {state.latitude, state.longitude, state.timeZone * 60, state.timeZoneName};
}

PrayerSettings prayerSettingsOf() {
    auto& preferences = engine::PreferenceStore::getInstance();
    PrayerSettings settings;
    settings.calculationMethod = preferences.getInt("calculationMethod", settings.calculationMethod);
    settings.juristicMethod = preferences.getInt("juristicMethod", settings.juristicMethod);
    return settings;
}
