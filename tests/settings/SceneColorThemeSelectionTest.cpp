/*
 * Checks the two theme chooser screens against one catalogue, built from a small shipped list and
 * a downloaded list that each test supplies. The fixture answers the host calls, starts a director
 * with a base scene and records theme list requests instead of sending them. open() and
 * openOlder() store the downloaded list, rebuild the colour singleton from it and push the screen.
 * The tests then call the screen's handlers directly and look at the store, the current theme and
 * the recorded host calls. Several singletons are shared by the tests, so TearDown has to reset
 * what SetUp and the tests built.
 */
#include "settings/SceneColorThemeSelection.h"

#include "core/CoreTestEnvironment.h"
#include "core/i18n.h"
#include "settings/ColorScene.h"
#include "support/ScenePicture.h"
#include "support/TempFolder.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/ColorTheme.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The handlers take the touch type as a plain int, and this is the value of a finished touch.
constexpr int kEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);

// Builds one catalogue entry as JSON. The image and url go in unescaped, so they must not contain
// quotes or backslashes.
std::string theme(int index, const std::string& image, const std::string& url) {
    return R"({"index":)" + std::to_string(index) + R"(,"image":")" + image + R"(","url":")" + url +
           R"(","name":"t","ColorBackground":"F4F1E8","ColorButton1":"1F6F54"})";
}

// Shipped themes 0, 2 and 7 (a gap in the indexes) and, per test, the downloaded list the store
// holds (numbered from 10, past the shipped count, as the server numbers them).
class SceneColorThemeSelectionTest : public testing::Test {
protected:
    void SetUp() override {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(shipped.path() / "default_theme.json")
            << "[" << theme(0, "themes/theme_0.png", "") << "," << theme(2, "themes/theme_1.png", "") << ","
            << theme(7, "themes/theme_2.png", "https://example.test/seven") << "]";
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // The tests rely on this folder's default_theme.json being the one that is read, so it is
        // registered ahead of the resource folders.
        files.addSearchPath(shipped.path().string(), true);
        files.addSearchPath(SARVONI_RES_DIR);
        files.addSearchPath(SARVONI_PROJECT_RES);
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist");
        environment.host.answer(host_classes::kEngineHelper, "openUrl", host_classes::kTakesString, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "setStringFbs", host_classes::kTakesTwoStrings,
                                std::monostate{});
        // The pointer has to be cleared after the delete, otherwise getInstance() could hand out
        // the object that was just destroyed.
        delete i18n::instance;
        i18n::instance = nullptr;
        i18n::getInstance()->applyLanguageSetting(1);
        director()->reset();
        view = engine::GLView::create("test", engine::Size(614, 1024));
        // The design size equals the view size, so the content is shown at scale 1 and positions
        // can be compared directly.
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        // This base scene is the first on the stack. Every chooser is pushed on top of it, which
        // makes the stack size 2 while a chooser is open.
        director()->runWithScene(engine::Scene::create());
        director()->tick(0);
        SceneColorThemeSelection::setThemeListFetcher([this](const std::string& url) { fetched.push_back(url); });
    }
    void TearDown() override {
        // The fetcher captured this fixture, so it must be removed before the fixture is
        // destroyed.
        SceneColorThemeSelection::setThemeListFetcher(nullptr);
        director()->reset();
        engine::AutoreleasePool::instance().drain();
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("Sarvoni5Image.plist");
        SarvoniColors::destroyInstance();
        delete i18n::instance;
        i18n::instance = nullptr;
    }

    // The list has to be in the store before the colour singleton is rebuilt, because an instance
    // made earlier would still hold the previous catalogue. The cast at the end is unchecked and
    // relies on the screen being the first child of its scene.
    SceneColorThemeSelection* open(const std::string& downloaded) {
        environment.store().setString("theme_json", downloaded);
        SarvoniColors::destroyInstance();
        SarvoniColors::getInstance();
        engine::Scene* scene = SceneColorThemeSelection::createScene();
        director()->pushScene(scene);
        director()->tick(1.0f / 60.0f);
        return static_cast<SceneColorThemeSelection*>(scene->getChildren().front());
    }
    // Finds a button by its name inside the row's Panel_1. The row is a zero-based position in the
    // list, not a theme index.
    static engine::ui::Button* rowButton(SceneColorThemeSelection* screen, size_t row, const char* name) {
        return engine::seekWidgetByPath<engine::ui::Button>(screen->listView->getItem(row),
                                                            std::string("Panel_1/") + name);
    }
    // The older chooser over the catalogue with this downloaded list, its header slid in.
    ColorScene* openOlder(const std::string& downloaded) {
        environment.store().setString("theme_json", downloaded);
        SarvoniColors::destroyInstance();
        SarvoniColors::getInstance();
        engine::Scene* scene = ColorScene::scene();
        director()->pushScene(scene);
        // Thirty ticks of a sixtieth of a second make half a second, the time given to the
        // header's slide.
        for (int i = 0; i < 30; ++i) {
            director()->tick(1.0f / 60.0f);
        }
        return static_cast<ColorScene*>(scene->getChildren().front());
    }
    static engine::Director* director() { return engine::Director::getInstance(); }

    CoreTestEnvironment environment;
    TempFolder shipped;
    engine::GLView* view = nullptr;
    // The addresses the screen asked for. The recording fetcher delivers no answer, so the
    // catalogue stays as the test set it up.
    std::vector<std::string> fetched;
};

TEST_F(SceneColorThemeSelectionTest, EveryThemeOfTheCatalogueGetsARowAcrossGaps) {
    // The second entry has an unusable picture path and the third an address that is no web page.
    // Both still count as themes, which gives 3 shipped + 3 downloaded = 6 rows.
    const std::string downloaded = "[" + theme(10, "new_theme.png", "https://example.test/new") + "," +
                                   theme(11, "../../preferences.json", "") + "," +
                                   theme(12, "x.png", "javascript:alert(1)") + "]";
    // The base address has to be set before the screen opens, since the request goes out during
    // open(). It is unset straight afterwards so that later tests do not see it.
    setenv("SARVONI_CONTENT_BASE_URL", "http://127.0.0.1:9/", 1);
    SceneColorThemeSelection* screen = open(downloaded);
    unsetenv("SARVONI_CONTENT_BASE_URL");
    const auto& themes = SarvoniColors::getInstance()->getThemes();
    ASSERT_EQ(themes.size(), 6u);
    ASSERT_NE(screen->listView, nullptr);
    ASSERT_EQ(screen->listView->getItems().size(), themes.size());
    size_t row = 0;
    // Rows follow the catalogue's order, but the tag holds the theme's index: row 1 carries tag 2
    // and row 2 carries tag 7.
    for (const auto& entry : themes) {
        EXPECT_EQ(rowButton(screen, row, "Button_apply")->getTag(), entry.first) << row;
        EXPECT_EQ(rowButton(screen, row, "Button_preview")->getTag(), entry.first) << row;
        ++row;
    }
    ASSERT_EQ(fetched.size(), 1u);
    // The base address already ends in a slash, and the joined address must contain just one
    // there.
    EXPECT_EQ(fetched[0], "http://127.0.0.1:9/api/sarvonitheme");
}

TEST_F(SceneColorThemeSelectionTest, AThemeListThatDoesNotParseAddsNoRows) {
    // The text breaks off in the middle of an entry. The three shipped themes must still get their
    // rows.
    SceneColorThemeSelection* screen = open("[{\"index\": 1, \"image\": ");
    EXPECT_EQ(screen->listView->getItems().size(), 3u);
}

TEST_F(SceneColorThemeSelectionTest, ApplyWritesBothIndexesAndSavesTheSettings) {
    SceneColorThemeSelection* screen = open("[" + theme(10, "new_theme.png", "") + "]");
    // The downloaded theme comes after the largest shipped index, 7.
    engine::ui::Button* apply = rowButton(screen, 3, "Button_apply");
    // The index 10 in the downloaded text is not kept: the theme is renumbered to 7 + 1 = 8.
    ASSERT_EQ(apply->getTag(), 8);
    screen->buttonApplyClicked(apply, static_cast<int>(engine::ui::Widget::TouchEventType::BEGAN));
    // The -1 is the default passed to getInt, so getting it back means that the start of a touch
    // stored nothing.
    EXPECT_EQ(environment.store().getInt("currentColorIndex", -1), -1);
    // This value is changed in memory only. Finding it in the store later shows that applying a
    // theme saves the other settings too.
    GlobalVariables::getInstance()->notifDelay = 17;
    screen->buttonApplyClicked(apply, kEnded);
    // The checks follow a reload so that they see saved values and not just ones set in memory.
    environment.store().reload();
    EXPECT_EQ(environment.store().getInt("currentColorIndex", -1), 8);
    EXPECT_EQ(environment.store().getInt("currentColorIndex2", -1), 8);
    EXPECT_EQ(SarvoniColors::getInstance()->currentThemeIndex(), 8);
    EXPECT_EQ(environment.store().getInt("notifDelay", -1), 17) << "the settings are saved with the theme";
}

TEST_F(SceneColorThemeSelectionTest, ARowIndexThatNamesNoThemeDoesNothing) {
    SceneColorThemeSelection* screen = open("[]");
    engine::ui::Button* apply = rowButton(screen, 1, "Button_apply");
    // Sets a known starting theme, so that an unwanted change by either handler would show.
    SarvoniColors::getInstance()->setCurrentTheme(0);
    // Index 5 lies in the gap between the shipped themes 2 and 7. The same button can go to both
    // handlers because the tag is what names the theme.
    apply->setTag(5);
    screen->buttonApplyClicked(apply, kEnded);
    screen->buttonPreviewClicked(apply, kEnded);
    EXPECT_EQ(SarvoniColors::getInstance()->currentThemeIndex(), 0);
    EXPECT_TRUE(environment.host.callsTo("openUrl").empty());
}

TEST_F(SceneColorThemeSelectionTest, PreviewOpensOnlyWebPages) {
    SceneColorThemeSelection* screen = open("[" + theme(10, "x.png", "javascript:alert(1)") + "]");
    screen->buttonPreviewClicked(rowButton(screen, 3, "Button_preview"), kEnded);
    EXPECT_TRUE(environment.host.callsTo("openUrl").empty());
    // Row 2 is shipped theme 7, which has an https address. It shows that the missing call above
    // came from the address and not from a preview that never opens anything.
    screen->buttonPreviewClicked(rowButton(screen, 2, "Button_preview"), kEnded);
    const auto opened = environment.host.callsTo("openUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened[0].arguments.at(0)), "https://example.test/seven");
}

TEST_F(SceneColorThemeSelectionTest, AHostilePictureNameLeavesTheLayoutPicture) {
    SceneColorThemeSelection* screen = open("[" + theme(10, "../../preferences.json", "") + "]");
    const auto preview = [screen](size_t row) {
        return engine::seekWidgetByPath<engine::Sprite>(screen->listView->getItem(row), "Node_image/theme_blue_1");
    };
    ASSERT_NE(preview(3), nullptr);
    // The rejected picture name is dropped when the catalogue is built: theme 8 exists, but its
    // image is empty.
    EXPECT_TRUE(SarvoniColors::getInstance()->getTheme(8)->image.empty());
    // The row layout's own preview (the first built-in one) stays.
    ASSERT_NE(preview(3)->getTexture(), nullptr);
    // The texture pointers are compared, so equality means that both rows show the very same
    // loaded picture.
    EXPECT_EQ(preview(3)->getTexture(), preview(0)->getTexture());
}

TEST_F(SceneColorThemeSelectionTest, OlderChooserRowsFollowTheCatalogueAndAChoiceHoldsForThisRunOnly) {
    ColorScene* screen = openOlder("[" + theme(10, "x.png", "https://example.test/new") + "," +
                                   theme(11, "y.png", "javascript:alert(1)") + "]");
    engine::Canvas canvas(1, 1);
    testsupport::drawPicture(canvas, director()->getRunningScene(), 614, 1024, "older_theme_chooser");
    // Shipped 0, 2 and 7, then the downloaded ones numbered after 7.
    const std::vector<int> expected = {0, 2, 7, 8, 9};
    ASSERT_EQ(screen->numberOfItems(screen->listView), 5);
    for (unsigned row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(ColorScene::themeIndexAtRow(row), expected[row]) << row;
    }
    // There are five rows, 0 to 4. The first position past the end gives -1 as the theme index and
    // a null row.
    EXPECT_EQ(ColorScene::themeIndexAtRow(5), -1);
    EXPECT_EQ(screen->itemForIndex(screen->listView, 5), nullptr);

    auto* seven = static_cast<ColorList*>(screen->itemForIndex(screen->listView, 2));
    ASSERT_NE(seven, nullptr);
    ASSERT_NE(seven->applyButton, nullptr);
    EXPECT_EQ(seven->themeIndex, 7);
    // Unlike in the newer chooser, the tag here tells which of the row's two buttons was pressed,
    // and the theme comes from the row's themeIndex. Both buttons go through the same
    // buttonClicked handler.
    EXPECT_EQ(seven->applyButton->getTag(), ColorList::kApplyTag);
    EXPECT_EQ(seven->previewButton->getTag(), ColorList::kPreviewTag);
    screen->buttonClicked(seven->applyButton, static_cast<int>(engine::ui::Widget::TouchEventType::BEGAN));
    EXPECT_EQ(SarvoniColors::getInstance()->currentThemeIndex(), 0) << "only a finished touch applies";
    screen->buttonClicked(seven->applyButton, kEnded);
    EXPECT_EQ(SarvoniColors::getInstance()->currentThemeIndex(), 7);
    // The open screen has to take on the new theme's background colour at once, without being
    // reopened.
    EXPECT_EQ(screen->background->getColor(),
              SarvoniColors::getInstance()->getTheme(7)->getColor(ColorBackground, false));
    environment.store().reload();
    EXPECT_EQ(environment.store().getInt("currentColorIndex", -1), -1) << "nothing is stored";

    // Previews open web pages only; a row whose theme is gone does nothing.
    screen->buttonClicked(seven->previewButton, kEnded);
    // Row 4 is theme 9, whose address is not a web page, so the one openUrl call expected below
    // can only come from theme 7.
    auto* downloaded = static_cast<ColorList*>(screen->itemForIndex(screen->listView, 4));
    screen->buttonClicked(downloaded->previewButton, kEnded);
    // No theme has index 40, so applying this row must leave theme 7 current.
    downloaded->themeIndex = 40;
    screen->buttonClicked(downloaded->applyButton, kEnded);
    EXPECT_EQ(SarvoniColors::getInstance()->currentThemeIndex(), 7);
    const auto opened = environment.host.callsTo("openUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened[0].arguments.at(0)), "https://example.test/seven");
}

TEST_F(SceneColorThemeSelectionTest, OlderChooserBackSavesAndLeavesOnce) {
    ColorScene* screen = openOlder("[]");
    ASSERT_NE(screen->backSprite, nullptr);
    EXPECT_FLOAT_EQ(screen->header->getPositionY(), 940);
    GlobalVariables::getInstance()->notifDelay = 23;
    // The back sprite and the back key are both used before a single tick runs, so the second
    // request arrives while the first is still being carried out.
    screen->clickSpriteClicked(screen->backSprite);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // The settings are already saved here, while the chooser is still on the stack. Leaving takes
    // effect only in the ticks that follow.
    EXPECT_EQ(environment.store().getInt("notifDelay", -1), 23);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    for (int i = 0; i < 40; ++i) {
        director()->tick(1.0f / 60.0f);
    }
    EXPECT_EQ(director()->getSceneStackSize(), 1u) << "the base scene stays: one pop only";
}

}  // namespace
