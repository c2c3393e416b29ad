/*
 * Tests the grid of feature tiles that opens over the menu: where the tiles sit, when their badges
 * show and what a tap does. Tests reach the grid in three ways: openGrid() taps through the real
 * menu, pushGrid() puts a new grid over whatever is running, and a bare create() builds one that
 * is never run. Tiles are found by their code through featureTileDescs(), whose order is also the
 * order of tileNodes. Results are read from the scene stack, the stored counts, `opened` and the
 * host's recorded calls.
 */
#include "navigation/SceneMenuAja.h"

#include "NavigationFixture.h"
#include "core/MenuItemMy.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "navigation/MenuRules.h"
#include "navigation/NavigationLinks.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <variant>

namespace {

class SceneMenuAjaTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // Host methods that only the grid's tiles call for, added to those the base class already
        // answers.
        for (const char* method : {"openMakkahLive", "openAsbab", "openReportAds", "openZakat"}) {
            host.answer(host_classes::kHostActivity, method, host_classes::kNoArguments, std::monostate{});
        }
        host.answer(host_classes::kHostActivity, "showToast", host_classes::kTakesString, std::monostate{});
        host.answer(host_classes::kEngineHelper, "openUrl", host_classes::kTakesString, std::monostate{});
    }

    // The menu with the grid pushed over it by a tap on "Button_More", its entry finished.
    SceneMenuAja* openGrid() {
        MenuScene* menu = runMenu();
        if (menu == nullptr) {
            return nullptr;
        }
        tap(menu, "Panel_3/Panel_Current/Button_More");
        frames(30);
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr || running->getChildren().empty()) {
            return nullptr;
        }
        // Gives null if another scene is running, for instance when the push failed and the menu
        // is still on top.
        return dynamic_cast<SceneMenuAja*>(running->getChildren().at(0));
    }

    // A new grid pushed over the running scene, a few frames on.
    SceneMenuAja* pushGrid() {
        // The grid's constructor work, including the counting of badges, is done by the time
        // createScene() returns or the frames below have run, so each call counts as one more
        // build.
        engine::Scene* scene = SceneMenuAja::createScene();
        if (scene == nullptr) {
            return nullptr;
        }
        director()->pushScene(scene);
        frames(5);
        return dynamic_cast<SceneMenuAja*>(scene->getChildren().at(0));
    }

    static void tapTile(SceneMenuAja* grid, size_t index) {
        auto* button = engine::seekWidgetByPath<engine::ui::Button>(grid->tileNodes.at(index), "Button");
        ASSERT_NE(button, nullptr);
        // A tap is a BEGAN followed by an ENDED, as a finger would send them, handed directly to
        // the handler.
        grid->buttonClicked(button, engine::ui::Widget::TouchEventType::BEGAN);
        grid->buttonClicked(button, engine::ui::Widget::TouchEventType::ENDED);
    }

    static size_t tileOfCode(int code) {
        const auto& descs = featureTileDescs();
        for (size_t i = 0; i < descs.size(); ++i) {
            if (descs[i].type == code) {
                return i;
            }
        }
        // An unknown code gives an index one past the end, so at() in the callers throws instead
        // of picking a wrong tile.
        return descs.size();
    }

    // A tile without a badge image counts as not showing one.
    static bool badgeShows(SceneMenuAja* grid, size_t index) {
        auto* dot = engine::seekWidgetByPath<engine::ui::ImageView>(grid->tileNodes.at(index), "Image_Badge");
        return dot != nullptr && dot->isVisible();
    }

    static std::string firstArgument(const host::FakeHost::Call& call) {
        return call.arguments.empty() ? "" : std::get<std::string>(call.arguments.front());
    }
};

TEST_F(SceneMenuAjaTest, TwentyThreeTilesInFourColumnsFromTheTopOfTheScrollArea) {
    SceneMenuAja* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->tileNodes.size(), 23u);
    // The height fits six rows: the first starts 180 below the top and each later one 150 further
    // down, which puts the last row at 937 - 180 - 5 * 150 = 7.
    EXPECT_EQ(grid->scrollView->getContentSize().height, 937.0f);
    struct Case {
        size_t index;
        float x;
        float y;
    };
    // Rows 150 apart from 180 below the top; the last row holds three tiles.
    for (const Case& c : {Case{0, 40, 757}, Case{3, 460, 757}, Case{4, 40, 607}, Case{19, 460, 157}, Case{20, 40, 7},
                          Case{21, 180, 7}, Case{22, 320, 7}}) {
        // Columns are 140 apart from x = 40. Tile 19 is column 3 of row 4: x = 40 + 3 * 140 = 460
        // and y = 937 - 180 - 4 * 150 = 157.
        const engine::Vec2 origin = SceneMenuAja::tileOrigin(static_cast<int>(c.index), grid->scrollHeight);
        EXPECT_FLOAT_EQ(origin.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(origin.y, c.y) << c.index;
        // The tile node sits by its centre: half its 110 x 120 at scale 0.75 past that corner.
        EXPECT_NEAR(grid->tileNodes[c.index]->getPositionX() - 41.25f, c.x, 0.01f) << c.index;
        EXPECT_NEAR(grid->tileNodes[c.index]->getPositionY() - 45.0f, c.y, 0.01f) << c.index;
    }
    // The titles are translated and the records are the buttons' user objects.
    auto* button = engine::seekWidgetByPath<engine::ui::Button>(grid->tileNodes[12], "Button");
    ASSERT_NE(button, nullptr);
    // The button carries its record as its user object, so the tap handler can learn the tile's
    // code from the widget alone.
    auto* record = dynamic_cast<MenuItemMy*>(button->getUserObject());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, 8);
    EXPECT_EQ(record->title, i18n::getInstance()->getString("search"));
    // A button that swallowed touches would stop a drag that begins on a tile from scrolling the
    // grid.
    EXPECT_FALSE(button->isSwallowTouches());
}

TEST_F(SceneMenuAjaTest, ATallScreenGrowsTheScrollAreaDownToTheBottom) {
    struct Case {
        float screenHeight;
        int notch;
        float height;
        float y;
    };
    for (const Case& c :
         {Case{1200, 0, 1113, -176}, Case{1200, 30, 1083, -146}, Case{2219.26f, 0, 2132.26f, -1195.26f}}) {
        // The screen metrics and the notch must be set before create(), since the layout is worked
        // out while the grid is built.
        GlobalVariables* state = GlobalVariables::getInstance();
        state->isTallScreen = true;
        state->adjustedSize = engine::Size(614, c.screenHeight);
        store().setInt("IOS_NOTCH_BOTTOM", c.notch);
        SceneMenuAja* grid = SceneMenuAja::create();
        ASSERT_NE(grid, nullptr);
        // The area grows by the height beyond 1024, less the notch, and moves down by the same
        // amount. For 1200 with a notch of 30 that is 1200 - 1024 - 30 = 146, so the height is 937
        // + 146 = 1083 and y is -146.
        EXPECT_NEAR(grid->scrollView->getContentSize().height, c.height, 0.01f) << c.screenHeight;
        EXPECT_NEAR(grid->scrollView->getPositionY(), c.y, 0.01f) << c.screenHeight;
        EXPECT_NEAR(grid->root->getPositionY(), c.screenHeight, 0.01f);
        // The top row keeps its distance from the top of the scroll area.
        EXPECT_NEAR(SceneMenuAja::tileOrigin(0, grid->scrollHeight).y, c.height - 180, 0.01f);
        EXPECT_NEAR(grid->tileNodes[0]->getPositionY() - 45.0f, c.height - 180, 0.01f);
    }
    EXPECT_FALSE(host.callsTo("showBanner").empty());
}

TEST_F(SceneMenuAjaTest, BadgesCountBuildsUntilTheirThresholdAndATapStartsAgain) {
    store().setInt("pelora_count", 5);
    store().setInt("pengumuman_index_old", 9);
    store().setBool("pengumuman_show", true);
    const size_t prayerWall = tileOfCode(16);
    const size_t dashboard = tileOfCode(12);
    const size_t content = tileOfCode(17);
    const size_t education = tileOfCode(15);
    // An empty scene at the bottom gives the grids something to be pushed over, without a menu.
    director()->runWithScene(engine::Scene::create());

    // Seen 5 times, threshold absent (6): not yet, and the count becomes 6.
    SceneMenuAja* grid = pushGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(badgeShows(grid, prayerWall));
    EXPECT_EQ(store().getInt("pelora_count", 0), 6);
    EXPECT_TRUE(badgeShows(grid, dashboard));
    EXPECT_TRUE(badgeShows(grid, content));
    EXPECT_FALSE(badgeShows(grid, education));
    // The key did not exist before, so one build takes this count from 0 to 1.
    EXPECT_EQ(store().getInt("tarvenu_count", 0), 1);
    // The dashboard's and the content website's counts are not the grid's to keep.
    EXPECT_EQ(store().getInt("pengumuman_index_old", 0), 9);
    EXPECT_EQ(store().getInt("konten_count", -1), -1);
    director()->popScene();
    frames(2);

    grid = pushGrid();
    ASSERT_NE(grid, nullptr);
    // The badge is decided by the count as stored before this build: 6 has reached the threshold
    // of 6, where 5 had not. The build then stores 7.
    EXPECT_TRUE(badgeShows(grid, prayerWall));
    EXPECT_EQ(store().getInt("pelora_count", 0), 7);

    // A tap stops the badge and starts the count again, except the dashboard's announcements.
    fillScreen(ScreenId::PrayerWall);
    fillScreen(ScreenId::Dashboard);
    tapTile(grid, prayerWall);
    // The default of -1 shows that the tap stored 0 and did not just remove the key.
    EXPECT_EQ(store().getInt("pelora_count", -1), 0);
    frames(2);
    // The old pointer is not used again after a tap has opened another screen; a new grid is
    // built, and with the count back at 0 its badge stays hidden.
    grid = pushGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(badgeShows(grid, prayerWall));
    tapTile(grid, dashboard);
    // The dashboard keeps its own count of announcements seen, so the tap leaves 9 as it was.
    EXPECT_EQ(store().getInt("pengumuman_index_old", 0), 9);
    EXPECT_EQ(opened, (std::vector<ScreenId>{ScreenId::PrayerWall, ScreenId::Dashboard}));
    // A tile without a badge still opens its screen.
    fillScreen(ScreenId::Khatam);
    frames(2);
    grid = pushGrid();
    ASSERT_NE(grid, nullptr);
    tapTile(grid, tileOfCode(2));
    EXPECT_EQ(opened.back(), ScreenId::Khatam);
}

TEST_F(SceneMenuAjaTest, ATileReplacesTheGridOpensAPageOrCallsTheHost) {
    fillScreen(ScreenId::TranslationSearch);
    SceneMenuAja* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    // The menu and the grid over it. The stack must still hold 2 after the tap below, which tells
    // a replaced grid from a covered one.
    ASSERT_EQ(director()->getSceneStackSize(), 2u);

    // A built screen replaces the grid, so its close lands on the menu.
    tapTile(grid, tileOfCode(8));
    frames(2);
    EXPECT_EQ(opened, std::vector<ScreenId>{ScreenId::TranslationSearch});
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    director()->popScene();
    frames(2);

    // This grid is never run as a scene. The taps below are handled inside buttonClicked(), so no
    // frame has to be stepped before checking them.
    grid = SceneMenuAja::create();
    ASSERT_NE(grid, nullptr);
    {
        // A screen not built yet is logged once and the grid stays.
        engine::LogCapture log;
        tapTile(grid, tileOfCode(26));
        tapTile(grid, tileOfCode(26));
        EXPECT_EQ(log.count(ScreenRegistry::screenName(ScreenId::Qibla)), 1);
    }
    struct HostCase {
        int code;
        const char* method;
    };
    for (const HostCase& c : {HostCase{21, "openMakkahLive"}, HostCase{22, "openAsbab"}, HostCase{24, "openReportAds"},
                              HostCase{25, "openZakat"}, HostCase{27, "openTV"}}) {
        tapTile(grid, tileOfCode(c.code));
        EXPECT_EQ(host.callsTo(c.method).size(), 1u) << c.method;
    }
    // A missing host method does nothing; the map page still opens after the toast.
    host.markAbsent(host_classes::kHostActivity, "showToast", host_classes::kTakesString);
    // The position has to be set before the map tile is tapped, because the address is built from
    // it. Coordinates are written with six significant digits, so 106.816666 becomes 106.817 in
    // the expected address.
    GlobalVariables::getInstance()->latitude = -6.2f;
    GlobalVariables::getInstance()->longitude = 106.816666f;
    tapTile(grid, tileOfCode(23));
    // A stored address that is no web address is passed over: the content tile is expected to open
    // kContentWebsiteAddress.
    store().setString("islamic_content_url", "javascript:alert(1)");
    tapTile(grid, tileOfCode(17));
    tapTile(grid, tileOfCode(20));
    const auto urls = host.callsTo("openUrl");
    // Three addresses in the order of the taps: the map, the content website and the partner page.
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_EQ(firstArgument(urls[0]), "https://www.google.com/maps/search/mosque/@-6.2,106.817,17z");
    EXPECT_EQ(firstArgument(urls[1]), kContentWebsiteAddress);
    EXPECT_EQ(firstArgument(urls[2]), kPartnerPageAddress);
    // Only the first tap in this test opened a screen; the host calls and web pages added none.
    EXPECT_EQ(opened, std::vector<ScreenId>{ScreenId::TranslationSearch});
}

TEST_F(SceneMenuAjaTest, TheBackButtonAndTheBackKeyReturnToTheMenu) {
    SceneMenuAja* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    // The first round leaves by the button and the second by the key. Both have to end in the same
    // state.
    for (const bool useKey : {false, true}) {
        ASSERT_EQ(director()->getSceneStackSize(), 2u);
        if (useKey) {
            grid->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        } else {
            // Only ENDED is sent, so the back button does not depend on a BEGAN before it.
            grid->buttonClicked(grid->backButton, engine::ui::Widget::TouchEventType::ENDED);
        }
        // These frames cover the pop and the menu's return animation; while that plays, the menu
        // would ignore the tap below.
        frames(40);
        ASSERT_EQ(director()->getSceneStackSize(), 1u);
        auto* menu = dynamic_cast<MenuScene*>(director()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(menu, nullptr);
        tap(menu, "Panel_3/Panel_Current/Button_More");
        frames(30);
        // The grid of this round is gone with its scene, so the next round needs the pointer to
        // the new one. After the last round this only confirms that the menu can open the grid
        // again.
        grid = dynamic_cast<SceneMenuAja*>(director()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(grid, nullptr);
    }
}

}  // namespace
