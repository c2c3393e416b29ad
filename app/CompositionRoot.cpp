#include "app/CompositionRoot.h"

#include "core/GlobalVariables.h"
#include "devotional/DevotionalRegistration.h"
#include "navigation/NavigationRegistration.h"
#include "online/Freakout.h"
#include "plans/PlansScreens.h"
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

    // 4. Reading plans: the memorising screen's factory.
    plans::registerScreens(GlobalVariables::screenRegistry());

    // 8. Devotional content: the dzikir, 99 Names and supplication screens.
    devotional::registerScreens(GlobalVariables::screenRegistry());

    // 10. Online services: the native-ad client answers the list screens' ad requests.
    Freakout::registerHooks();
}

}  // namespace sarvoni
