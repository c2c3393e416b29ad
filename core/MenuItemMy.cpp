#include "core/MenuItemMy.h"

#include "engine/platform/PreferenceStore.h"

MenuItemMy::MenuItemMy(std::string title, std::string icon, int32_t type, std::string counterKey)
    : title(std::move(title)), icon(std::move(icon)), counterKey(std::move(counterKey)), type(type) {
    count = engine::PreferenceStore::getInstance().getInt(this->counterKey, 0);
}

MenuItemMy::MenuItemMy(std::string title, std::string icon, int32_t type, std::string counterKey, std::string seenKey,
                       std::string notifyKey)
    : MenuItemMy(std::move(title), std::move(icon), type, std::move(counterKey)) {
    this->seenKey = std::move(seenKey);
    this->notifyKey = std::move(notifyKey);
    hasBadge = true;
}

void MenuItemMy::resetCount() {
    if (gridBadge == nullptr) {
        return;
    }
    gridBadge->gotoFrameAndPause(0);
    if (menuBadge != nullptr) {
        menuBadge->gotoFrameAndPause(0);
    }
    // A tile without a badge has no seen count to write.
    if (type == kDashboardType || seenKey.empty()) {
        return;
    }
    auto& store = engine::PreferenceStore::getInstance();
    store.setInt(seenKey, 0);
    store.flush();
}
