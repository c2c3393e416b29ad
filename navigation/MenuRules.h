#pragma once

#include <array>
#include <optional>
#include <string>

// One tile of the main menu or the feature grid: its title key, icon frame, navigation code and counter keys.
struct MenuTileDesc {
    const char* title;
    const char* icon;
    int type;
    const char* usageKey;
    const char* countKey;   // empty: the tile has no badge counter
    const char* targetKey;  // the count at which the badge shows (default 6)
};
// The all-features grid's 23 tiles, in grid order.
const std::array<MenuTileDesc, 23>& featureTileDescs();
// The main menu's extra tiles.
const std::array<MenuTileDesc, 7>& menuTileDescs();

inline constexpr int kContentWebsiteType = 17;
inline constexpr int kDashboardType = 12;
inline constexpr int kDefaultBadgeTarget = 6;

// Whether a counter tile shows its badge at this build, and the seen count to store after it.
// The content website always has news and the dashboard follows its announcement flag; neither is
// counted. Any other counter tile shows its badge once the seen count reached the target, and
// every build counts one more visit.
struct BadgeDecision {
    bool badge = false;
    std::optional<int> newCount;
};
BadgeDecision decideBadge(int type, bool hasCounter, int count, int target, bool announcementShown);

// The Friday reminder on the menu's first entry: shown when the count is 0, then counted up to the
// limit and round to 0 again; on other days the count starts again and the rating prompt may come.
struct FridayDecision {
    bool showReminder = false;
    std::optional<int> newCount;
    bool offerRating = false;
};
FridayDecision decideFridayReminder(bool isFriday, int count, int counterLimit, bool ratingWanted);

// The registration reply: true or false for "NOTIF_STATUS", nothing when the reply does not count
// (not HTTP 200, not a JSON object, no integer "status_code").
std::optional<bool> registrationStatus(bool succeeded, long httpCode, const std::string& openedBody);
