/*
 * Passes one registry to the memorising, bookmark, bookmark selection and khatam screens in turn,
 * so that each registers how it is opened.
 */
#include "plans/PlansScreens.h"

#include "plans/BookmarkScene.h"
#include "plans/BookmarkSelectLayer.h"
#include "plans/KhatamScene.h"
#include "plans/MemorizingScene.h"

namespace plans {

void registerScreens(ScreenRegistry& registry) {
    MemorizingScene::registerScreen(registry);
    BookmarkScene::registerScreen(registry);
    BookmarkSelectLayer::registerOpener(registry);
    KhatamScene::registerScreen(registry);
}

}  // namespace plans
