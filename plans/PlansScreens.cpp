#include "plans/PlansScreens.h"

#include "plans/KhatamScene.h"
#include "plans/MemorizingScene.h"

namespace plans {

void registerScreens(ScreenRegistry& registry) {
    MemorizingScene::registerScreen(registry);
    KhatamScene::registerScreen(registry);
}

}  // namespace plans
