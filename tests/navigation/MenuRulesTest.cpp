/*
 * Checks three menu rules without a scene: when a badge shows, when the Friday reminder or the
 * rating offer comes, and which remote addresses may open. The first two take a stored count and
 * return its new value, or none when it is to stay as it is. Tables cover single decisions; the
 * loops after them feed newCount back in to check the rhythm over many visits.
 */
#include "navigation/MenuRules.h"

#include "navigation/NavigationLinks.h"

#include <gtest/gtest.h>

namespace {

// The badge depends on the count before this visit, which then goes up by one either way: 5 of 6
// gives no badge and stores 6, 6 of 6 gives a badge and stores 7. Types 17 and 12 leave the count
// alone; 12 follows the announcement instead.
TEST(MenuRulesTest, BadgesFollowTheirCountersAndEveryBuildCountsAVisit) {
    const struct {
        const char* name;
        int type;
        bool hasCounter;
        int count;
        int target;
        bool announcement;
        bool badge;
        std::optional<int> newCount;
    } cases[] = {
        {"no counter", 2, false, 9, 6, true, false, std::nullopt},
        {"content website always", 17, true, 0, 6, false, true, std::nullopt},
        {"dashboard with an announcement", 12, true, 0, 6, true, true, std::nullopt},
        {"dashboard without one", 12, true, 50, 6, false, false, std::nullopt},
        {"below the target", 16, true, 5, 6, false, false, 6},
        {"target reached", 16, true, 6, 6, false, true, 7},
        {"after a reset", 13, true, 0, 6, false, false, 1},
        {"target 0 shows at once", 15, true, 0, 0, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BadgeDecision decision = decideBadge(c.type, c.hasCounter, c.count, c.target, c.announcement);
        EXPECT_EQ(decision.badge, c.badge);
        EXPECT_EQ(decision.newCount, c.newCount);
    }
    // Seven builds from a fresh store: the badge comes on the seventh.
    int count = 0;
    int firstBadge = 0;
    // Builds 1 to 7 see the counts 0 to 6. The limit of 8 ends the loop if no badge ever comes.
    for (int build = 1; build <= 8 && firstBadge == 0; ++build) {
        const BadgeDecision decision = decideBadge(16, true, count, kDefaultBadgeTarget, false);
        firstBadge = decision.badge ? build : 0;
        count = decision.newCount.value_or(count);
    }
    EXPECT_EQ(firstBadge, 7);
}

// On Fridays the reminder shows at count 0, and the count wraps at the limit: with 5, a 4 goes
// back to 0. On other days a count above 0 is reset, and the rating is offered if wanted.
TEST(MenuRulesTest, TheFridayReminderComesEveryFifthEntryAndTheRatingOnlyOnOtherDays) {
    const struct {
        const char* name;
        bool friday;
        int count;
        int limit;
        bool ratingWanted;
        bool reminder;
        std::optional<int> newCount;
        bool rating;
    } cases[] = {
        {"first Friday entry", true, 0, 5, true, true, 1, false},
        {"later Friday entry", true, 3, 5, false, false, 4, false},
        {"last before the round", true, 4, 5, false, false, 0, false},
        {"limit 1 shows every time", true, 0, 1, false, true, 0, false},
        {"other day resets the count", false, 3, 5, false, false, 0, false},
        {"other day, rating wanted", false, 0, 5, true, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FridayDecision decision = decideFridayReminder(c.friday, c.count, c.limit, c.ratingWanted);
        EXPECT_EQ(decision.showReminder, c.reminder);
        EXPECT_EQ(decision.newCount, c.newCount);
        EXPECT_EQ(decision.offerRating, c.rating);
    }
    // First entries on Fridays with the limit 5: the reminder on the 1st, 6th and 11th.
    std::vector<int> shown;
    int count = 0;
    for (int entry = 1; entry <= 12; ++entry) {
        const FridayDecision decision = decideFridayReminder(true, count, 5, false);
        if (decision.showReminder) {
            shown.push_back(entry);
        }
        count = decision.newCount.value_or(count);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 6, 11}));
}

TEST(MenuRulesTest, ARemoteContentAddressOpensOnlyAsHttps) {
    const struct {
        const char* address;
        bool https;
    } cases[] = {
        {"https://example.org/news", true},
        {"https://a", true},
        {"http://example.org", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"HTTPS://example.org", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isHttpsAddress(c.address), c.https) << c.address;
    }
}

}  // namespace
