#include "plans/PlansScreens.h"

#include "plans/MemorizingScene.h"

namespace plans {

void registerScreens(ScreenRegistry& registry) { MemorizingScene::registerScreen(registry); }

}  // namespace plans
