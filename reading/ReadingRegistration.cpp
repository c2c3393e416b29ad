#include "reading/ReadingRegistration.h"

#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"
#include "reading/ReadScene.h"

void registerReadingScreens() {
    GlobalVariables::screenRegistry().setFactory(ScreenId::Reading, [] { return ReadScene::createScene(); });
    ReadScene::registerHostExports();
    GlobalVariables::startupHooks().clipReadingLists = [](const engine::Rect& region) {
        if (ReadScene::readInstance != nullptr) ReadScene::readInstance->clipLists(region);
    };
}
