#include "app/CompositionRoot.h"

#include "qurandata/QuranTables.h"
#include "ui/theme/SarvoniColors.h"

namespace sarvoni {

void registerSubsystems() {
    // 1. Quran data: GlobalVariables builds its tables through this factory, so it comes first;
    //    every later subsystem may read surahs and ayah counts.
    QuranTables::registerWithGlobalVariables();

    // 2. Interface toolkit: the colour themes read the shipped and downloaded themes and register
    //    themselves as the settings' ThemeSelection, so settings loaded later find the chosen theme.
    SarvoniColors::getInstance();
}

}  // namespace sarvoni
