#include "prayer/PrayerScreens.h"

#include "prayer/JadwalShalatScene.h"
#include "prayer/KiblatScene.h"

namespace prayer {

void registerScreens(ScreenRegistry& registry) {
    JadwalShalatScene::registerScreen(registry);
    KiblatScene::registerScreen(registry);
}

}  // namespace prayer
