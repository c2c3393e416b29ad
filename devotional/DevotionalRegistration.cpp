/*
 * Gives the registry one factory function per screen id, so a screen can be opened by its id
 * without its class being known there. Only function pointers are handed over; no screen is built
 * here.
 */
#include "devotional/DevotionalRegistration.h"

#include "core/ScreenRegistry.h"
#include "devotional/AlMatsuratScene.h"
#include "devotional/AsmaulHusnaScene.h"
#include "devotional/DoaScene.h"
#include "devotional/MakhrojScene.h"
#include "devotional/TasbihScene.h"

namespace devotional {

void registerScreens(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Dzikir, &AlMatsuratScene::createScene);
    registry.setFactory(ScreenId::AsmaulHusna, &AsmaulHusnaScene::createScene);
    registry.setFactory(ScreenId::Doa, &DoaScene::createScene);
    registry.setFactory(ScreenId::Makhraj, &MakhrojScene::createScene);
    registry.setFactory(ScreenId::Tasbih, &TasbihScene::createScene);
}

}  // namespace devotional
