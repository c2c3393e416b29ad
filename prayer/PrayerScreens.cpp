#include "prayer/PrayerScreens.h"

#include "prayer/KalenderScene.h"

namespace prayer {

void registerScreens(ScreenRegistry& registry) { KalenderScene::registerScreen(registry); }

}  // namespace prayer
