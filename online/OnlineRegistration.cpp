#include "online/OnlineRegistration.h"

#include "core/ScreenRegistry.h"
#include "online/PeloraScene.h"

namespace online {

void registerScreens(ScreenRegistry& registry) { registry.setFactory(ScreenId::PrayerWall, &PeloraScene::scene); }

}  // namespace online
