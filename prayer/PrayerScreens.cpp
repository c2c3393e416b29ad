#include "prayer/PrayerScreens.h"

#include "prayer/JadwalShalatScene.h"
#include "prayer/KalenderScene.h"
#include "prayer/KiblatScene.h"

namespace prayer {

void registerScreens(ScreenRegistry& registry) {
    JadwalShalatScene::registerScreen(registry);
    KiblatScene::registerScreen(registry);
    KalenderScene::registerScreen(registry);
}

}  // namespace prayer
