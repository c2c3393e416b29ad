/*
 * Ties the online screens' ids to the functions that build them. The three content feeds share one
 * class, and each gets a small lambda that fixes its mode: 0 for charity, 1 for education, 2 for
 * Islamic content.
 */
#include "online/OnlineRegistration.h"

#include "core/ScreenRegistry.h"
#include "online/KantivaScene.h"
#include "online/PeloraScene.h"
#include "online/SceneDashboard.h"
#include "online/SharePreviewScene.h"

namespace online {

void registerScreens(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::PrayerWall, &PeloraScene::scene);
    SharePreviewScene::registerOpener(registry);
    registry.setFactory(ScreenId::Dashboard, &newDashboardScene);
    registry.setFactory(ScreenId::ContentFeedCharity, [] { return KantivaScene::scene(0); });
    registry.setFactory(ScreenId::ContentFeedEducation, [] { return KantivaScene::scene(1); });
    registry.setFactory(ScreenId::ContentFeedIslamic, [] { return KantivaScene::scene(2); });
}

}  // namespace online
