#pragma once

#include "navigation/MenuRules.h"

#include "engine/base/RefContainers.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine
class MenuItemMy;

// What the main menu's tiles and the feature grid's tiles share: the record of a tile description,
// the tile node with its title, icon and touch area, and the badge counted at each build.

// A new record (reference count 1, the caller's) of a tile description; badged when it has counters.
MenuItemMy* makeTileRecord(const MenuTileDesc& desc, std::string title);

// Whether the record's badge shows at this build; stores the new seen count where one is counted.
// The caller flushes the preference store once all tiles are built.
bool countBadgeVisit(const MenuItemMy& item);

// One "Nodes/LayerMenu.csb" tile for the record (autoreleased), or null when the layout is missing.
// Its "Button" carries the record as user object and reports to `onTouch`; `swallow` false lets a
// drag on the tile scroll what holds it.
engine::Node* createTileNode(MenuItemMy* item, const std::string& title, bool swallow,
                             std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> onTouch);

// The tile's own badge timeline, run on the tile, kept in `keep` and lent to the record as its
// grid badge; "anim1" loops when `show`, else it rests at frame 0.
void attachBadge(engine::Node* tile, MenuItemMy* item, bool show, engine::RefVector<engine::Ref>& keep);
