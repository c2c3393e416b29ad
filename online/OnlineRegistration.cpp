#include "online/OnlineRegistration.h"

#include "core/ScreenRegistry.h"
#include "online/PeloraScene.h"
#include "online/SharePreviewScene.h"

namespace online {

void registerScreens(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::PrayerWall, &PeloraScene::scene);
    SharePreviewScene::registerOpener(registry);
}

}  // namespace online
