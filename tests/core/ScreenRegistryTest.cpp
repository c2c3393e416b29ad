#include "core/ScreenRegistry.h"

#include "core/GlobalVariables.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class ScreenRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        registry.clear();
    }
    void TearDown() override {
        registry.clear();
        engine::Director::getInstance()->reset();
    }

    // A factory that counts its scenes and remembers the last one.
    ScreenRegistry::SceneFactory countingFactory() {
        return [this] {
            ++made;
            last = engine::Scene::create();
            return last;
        };
    }

    ScreenRegistry& registry = GlobalVariables::screenRegistry();
    int made = 0;
    engine::Scene* last = nullptr;
};

TEST_F(ScreenRegistryTest, AnEmptyEntryLogsItsNameOnceAndTheCallerStays) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* caller = engine::Scene::create();
    director->runWithScene(caller);
    director->tick(1.0f / 60);

    engine::LogCapture log;
    EXPECT_FALSE(registry.pushScreen(ScreenId::Khatam));
    EXPECT_FALSE(registry.replaceScreen(ScreenId::Khatam));
    EXPECT_EQ(registry.createScene(ScreenId::Khatam), nullptr);
    EXPECT_FALSE(registry.pushScreen(ScreenId::Qibla));
    director->tick(1.0f / 60);
    EXPECT_EQ(log.count("KhatamScene"), 1);
    EXPECT_EQ(log.count("KiblatScene"), 1);
    EXPECT_EQ(director->getRunningScene(), caller);
    EXPECT_EQ(director->getSceneStackSize(), 1u);

    // A factory that fails counts as missing too.
    registry.setFactory(ScreenId::Settings, [] { return static_cast<engine::Scene*>(nullptr); });
    EXPECT_TRUE(registry.hasFactory(ScreenId::Settings));
    EXPECT_FALSE(registry.pushScreen(ScreenId::Settings));
    EXPECT_EQ(log.count("SettingScene"), 1);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(ScreenRegistryTest, PushKeepsTheCallerBelowAndReplaceTakesItsPlace) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* caller = engine::Scene::create();
    director->runWithScene(caller);
    director->tick(1.0f / 60);
    registry.setFactory(ScreenId::Bookmarks, countingFactory());

    ASSERT_TRUE(registry.pushScreen(ScreenId::Bookmarks));
    director->tick(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), last);
    EXPECT_EQ(director->getSceneStackSize(), 2u);

    ASSERT_TRUE(registry.replaceScreen(ScreenId::Bookmarks));
    director->tick(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), last);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    EXPECT_EQ(made, 2);

    // Another entry stays empty; clearing forgets the filled one.
    EXPECT_FALSE(registry.hasFactory(ScreenId::Reading));
    registry.clear();
    EXPECT_FALSE(registry.hasFactory(ScreenId::Bookmarks));
}

TEST_F(ScreenRegistryTest, OpenersRunWhenRegisteredAndReportOnceWhenNot) {
    engine::LogCapture log;
    engine::Layer* parent = engine::Layer::create();
    EXPECT_FALSE(registry.openBookmarkLayer(
        parent, [] {}, nullptr));
    EXPECT_FALSE(registry.openBookmarkLayer(
        parent, [] {}, nullptr));
    EXPECT_FALSE(registry.openShareScene(parent, [] {}));
    EXPECT_EQ(log.count("BookmarkSelectLayer"), 1);
    EXPECT_EQ(log.count("SharePreviewScene"), 1);

    engine::Layer* seenParent = nullptr;
    int closed = 0;
    registry.setBookmarkLayerOpener([&](engine::Layer* p, std::function<void()> onClose, NewAyat*) {
        seenParent = p;
        onClose();
    });
    registry.setShareSceneOpener([&](engine::Layer*, std::function<void()> onClose) { onClose(); });
    EXPECT_TRUE(registry.openBookmarkLayer(
        parent, [&] { ++closed; }, nullptr));
    EXPECT_TRUE(registry.openShareScene(parent, [&] { ++closed; }));
    EXPECT_EQ(seenParent, parent);
    EXPECT_EQ(closed, 2);
}

TEST(NavigationCodesTest, MenuCodesAndPushIdsNameTheirScreens) {
    const struct {
        int code;
        std::optional<ScreenId> screen;
    } menuCodes[] = {
        {0, ScreenId::Reading},
        {1, ScreenId::Doa},
        {2, ScreenId::Khatam},
        {6, ScreenId::ColorThemes},
        {8, ScreenId::TranslationSearch},
        {13, ScreenId::ContentFeedCharity},
        {15, ScreenId::ContentFeedEducation},
        {16, ScreenId::PrayerWall},
        {26, ScreenId::Qibla},
        // Web pages, host calls and unknown codes open no screen.
        {17, std::nullopt},
        {20, std::nullopt},
        {21, std::nullopt},
        {27, std::nullopt},
        {-1, std::nullopt},
        {99, std::nullopt},
    };
    for (const auto& c : menuCodes) {
        EXPECT_EQ(screenForMenuCode(c.code), c.screen) << "menu code " << c.code;
    }
    const struct {
        int id;
        std::optional<ScreenId> screen;
    } pushIds[] = {
        {0, ScreenId::Dashboard},
        {2, ScreenId::PrayerWall},
        {19, ScreenId::PrayerWall},
        {4, ScreenId::ContentFeedEducation},
        {5, ScreenId::ContentFeedCharity},
        {10, ScreenId::TranslationSearch},
        {14, ScreenId::Sajdah},
        {16, ScreenId::Settings},
        {3, std::nullopt},
        {17, std::nullopt},
        {18, std::nullopt},
        {20, std::nullopt},
        {21, std::nullopt},
        {22, std::nullopt},
        {99, std::nullopt},
        {-5, std::nullopt},
    };
    for (const auto& c : pushIds) {
        EXPECT_EQ(screenForPushId(c.id), c.screen) << "push id " << c.id;
    }
}

}  // namespace
