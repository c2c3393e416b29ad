#include "app/CompositionRoot.h"

#include "core/GlobalVariables.h"
#include "devotional/DevotionalRegistration.h"
#include "navigation/NavigationRegistration.h"
#include "online/Freakout.h"
#include "online/OnlineRegistration.h"
#include "plans/PlansScreens.h"
#include "prayer/PrayerScreens.h"
#include "qurandata/QuranTables.h"
#include "reading/ReadingRegistration.h"
#include "settings/SettingsRegistration.h"
#include "ui/theme/SarvoniColors.h"

namespace sarvoni {

void registerSubsystems() {
    // 1. Quran data: GlobalVariables builds its tables through this factory, so it comes first;
    //    every later subsystem may read surahs and ayah counts.
    QuranTables::registerWithGlobalVariables();

    // 2. Interface toolkit: the colour themes read the shipped and downloaded themes and register
    //    themselves as the settings' ThemeSelection, so settings loaded later find the chosen theme.
    SarvoniColors::getInstance();

    // 3. Downloads: the manager becomes the shared download service the reading screen asks.
    registerSettings();

    // 4. Reading: the reading screen's registry entry and the start-up's list-clipping hook.
    registerReadingScreens();

    // 5. Navigation: the launch scene of the start-up hooks, the main menu's registry entry and the
    //    host exports that act on the live menu.
    registerNavigation();

    // 6. Reading plans: the memorising and khatam screens' factories.
    plans::registerScreens(GlobalVariables::screenRegistry());

    // 7. Prayer times, qibla and calendar: their screens' factories.
    prayer::registerScreens(GlobalVariables::screenRegistry());

    // 8. Devotional content: the dzikir, 99 Names and supplication screens.
    devotional::registerScreens(GlobalVariables::screenRegistry());

    // 9. Settings: the settings screen and the colour-theme chooser.
    settings::registerScreens(GlobalVariables::screenRegistry());

    // 10. Online community and services: the prayer wall, and the native-ad client that answers the list
    //     screens' ad requests.
    online::registerScreens(GlobalVariables::screenRegistry());
    Freakout::registerHooks();
}

}  // namespace sarvoni
