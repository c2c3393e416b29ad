#include "core/MenuItemMy.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

class RecordingTimeline : public BadgeTimeline {
public:
    void gotoFrameAndPause(int frame) override { frames.push_back(frame); }
    std::vector<int> frames;
};

TEST(MenuItemMyTest, ConstructorsReadTheUsageCountAndSetTheBadgeFlag) {
    coretest::ScratchData data;
    engine::PreferenceStore::getInstance().setInt("up_khatamSceneCount", 4);

    const MenuItemMy plain("Khatam", "icon_khatam.png", 2, "up_khatamSceneCount");
    EXPECT_EQ(plain.count, 4);
    EXPECT_FALSE(plain.hasBadge);
    EXPECT_EQ(plain.seenKey, "");
    EXPECT_EQ(plain.order, 99);
    EXPECT_EQ(plain.gridBadge, nullptr);

    const MenuItemMy badged("Dasbor", "icon_profile.png", 12, "up_dashboardSceneCount", "pengumuman_index_old",
                            "pengumuman_index");
    EXPECT_EQ(badged.count, 0);  // nothing stored under its counter
    EXPECT_TRUE(badged.hasBadge);
    EXPECT_EQ(badged.seenKey, "pengumuman_index_old");
    EXPECT_EQ(badged.notifyKey, "pengumuman_index");
    EXPECT_EQ(badged.type, 12);
}

TEST(MenuItemMyTest, ResetCountStopsBadgesAndRestartsTheSeenCount) {
    struct Case {
        const char* name;
        bool withGrid;
        bool withMenu;
        int type;
        std::string seenKey;
        std::vector<int> expectedFrames;  // on each present timeline
        int seenAfter;                    // value under "seen_count" afterwards (stored: 5)
        bool flushed;
    };
    const Case cases[] = {
        {"no grid badge, menu badge set", false, true, 16, "seen_count", {}, 5, false},
        {"grid badge only", true, false, 16, "seen_count", {0}, 0, true},
        {"grid and menu badges", true, true, 17, "seen_count", {0}, 0, true},
        {"dashboard keeps its count", true, true, 12, "seen_count", {0}, 5, false},
        {"no seen key", true, false, 2, "", {0}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        coretest::ScratchData data;
        auto& store = engine::PreferenceStore::getInstance();
        store.setInt("seen_count", 5);
        store.flush();
        const std::string storedBefore = data.folder.read(engine::PreferenceStore::kFileName);

        RecordingTimeline grid;
        RecordingTimeline menu;
        auto* item = c.seenKey.empty() ? new MenuItemMy("t", "i.png", c.type, "up_x")
                                       : new MenuItemMy("t", "i.png", c.type, "up_x", c.seenKey, "notify");
        item->gridBadge = c.withGrid ? &grid : nullptr;
        item->menuBadge = c.withMenu ? &menu : nullptr;
        item->resetCount();

        EXPECT_EQ(grid.frames, c.withGrid ? c.expectedFrames : std::vector<int>{});
        EXPECT_EQ(menu.frames, c.withMenu ? c.expectedFrames : std::vector<int>{});
        EXPECT_EQ(store.getInt("seen_count", -1), c.seenAfter);
        EXPECT_FALSE(store.hasKey(""));
        // Flushed means the file on disk already holds the 0.
        EXPECT_EQ(data.folder.read(engine::PreferenceStore::kFileName) != storedBefore, c.flushed);
        item->release();
    }
}

}  // namespace
