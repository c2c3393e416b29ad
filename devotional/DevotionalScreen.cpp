/*
 * Fits a devotional screen to a tall display by hanging the layout from the top and lengthening
 * the list's clip.
 */
#include "devotional/DevotionalScreen.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Layer.h"

namespace devotional {

engine::Rect tallListClip(float height, float bannerHeight) {
    // The part of the height beyond the 1024 layout and the banner. At height 1300 with a banner
    // of 100 it is 176: the clip starts at -176 and is 1106 high, so its top edge stays at 930.
    const float extra = height - 1024 - bannerHeight;
    return engine::Rect(0, -extra, kListClip.size.width, kListClip.size.height + extra);
}

void fitTallScreen(engine::Node* root, ZRK_ListView* list, std::optional<EnumSceneName> bannerScene) {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    float bannerHeight = 0;
    if (bannerScene.has_value() && state->isBannerShow(*bannerScene)) {
        bannerHeight = static_cast<float>(engine::PreferenceStore::getInstance().getInt("BANER_HEIGHT", 0));
        Functions::showBanner(true);
    } else {
        Functions::showBanner(false);
    }
    const float height = state->adjustedSize.height;
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(0, height);
    list->setClippingRegion(tallListClip(height, bannerHeight));
}

}  // namespace devotional
