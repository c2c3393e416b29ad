#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// What a tile needs of its badge animation. The layout's timeline implements it; tests use a fake.
class BadgeTimeline {
public:
    virtual ~BadgeTimeline() = default;
    virtual void gotoFrameAndPause(int frame) = 0;
};

// One tile of the main menu or the feature grid.
class MenuItemMy : public engine::Ref {
public:
    static constexpr int32_t kDashboardType = 12;

    // Without a badge.
    MenuItemMy(std::string title, std::string icon, int32_t type, std::string counterKey);
    // With a badge counted under seenKey against notifyKey.
    MenuItemMy(std::string title, std::string icon, int32_t type, std::string counterKey, std::string seenKey,
               std::string notifyKey);

    // The user tapped the tile: stop its badges at frame 0 and, except on the dashboard tile (whose
    // seen count belongs to its announcements), start its seen count again at 0.
    void resetCount();

    std::string title;
    std::string icon;
    std::string counterKey;
    std::string seenKey;
    std::string notifyKey;
    bool hasBadge = false;
    int32_t type = 0;
    // Not owned: the grid and the menu that set them keep their timelines alive.
    BadgeTimeline* gridBadge = nullptr;
    BadgeTimeline* menuBadge = nullptr;
    int32_t count = 0;
    int32_t order = 99;
};
