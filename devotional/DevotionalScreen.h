#pragma once

#include "core/EnumSceneName.h"
#include "core/ScreenLayout.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class ActionTimeline;
class Layer;
class Node;
}  // namespace engine
class ZRK_ListView;

// What the devotional screens share: the tall-screen fit, with the layout loading and the way out
// every screen uses.
namespace devotional {

// The list's clip before any tall-screen fit.
inline constexpr engine::Rect kListClip{0, 0, 614, 930};

using screen_layout::loadScreenLayout;

// The clip of a list that reaches from the header down to the banner: on a screen of adjusted
// height `height` with a banner `bannerHeight` high.
engine::Rect tallListClip(float height, float bannerHeight);

// On a tall screen only: the layout hangs from the top edge and the list grows down to the banner.
// With `bannerScene` the banner shows when that screen's switch is on (its height from
// "BANER_HEIGHT"); without one the banner is hidden.
void fitTallScreen(engine::Node* root, ZRK_ListView* list, std::optional<EnumSceneName> bannerScene);

using screen_layout::sceneWith;

using screen_layout::leaveScreen;

}  // namespace devotional
