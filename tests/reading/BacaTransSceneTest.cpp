/*
 * Checks the tips screen that shows one picture on each entry and then opens the reading screen by
 * itself. The test registers a factory that records the scene it makes, so a non-null pointer
 * tells when the reader was requested.
 */
#include "reading/BacaTransScene.h"

#include "ReadingFixture.h"
#include "core/ScreenRegistry.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

class BacaTransSceneTest : public ReadingFixture {
protected:
    void SetUp() override {
        ReadingFixture::SetUp();
        addFrames({{"tips_1.png", 10, 10}, {"tips_2.png", 20, 20}, {"tips_3.png", 30, 30}});
        GlobalVariables::screenRegistry().clear();
        GlobalVariables::screenRegistry().setFactory(ScreenId::Reading, [this] {
            reading = engine::Scene::create();
            return reading;
        });
    }
    void TearDown() override {
        // The factory captures this test object, so it is removed before the object goes.
        GlobalVariables::screenRegistry().clear();
        ReadingFixture::TearDown();
        BacaTransScene::destroyScene();
    }
    engine::Scene* reading = nullptr;
};

TEST_F(BacaTransSceneTest, EachEntryShowsTheNextTipThenOpensTheReader) {
    engine::Scene* tipsScene = BacaTransScene::createScene();
    EXPECT_EQ(BacaTransScene::createScene(), tipsScene);
    const char* expected[] = {"tips_1.png", "tips_2.png", "tips_3.png", "tips_1.png"};
    for (const char* tip : expected) {
        SCOPED_TRACE(tip);
        engine::LogCapture log;
        // Cleared each round, so that a scene from the previous entry can't satisfy the checks
        // below.
        reading = nullptr;
        director()->replaceScene(tipsScene);
        frames(1);
        ASSERT_EQ(director()->getRunningScene(), tipsScene);
        EXPECT_TRUE(log.contains(std::string("ON ENTER SPALSH SCENE ") + tip));
        frames(20);  // 0.33 s: still showing
        EXPECT_EQ(reading, nullptr);
        // 32 frames have now run, a little over half a second, so the switch must fall between the
        // two checks.
        frames(12);
        ASSERT_NE(reading, nullptr);
        frames(1);
        EXPECT_EQ(director()->getRunningScene(), reading);
    }
    EXPECT_TRUE(misses.empty()) << misses.front();
}

TEST_F(BacaTransSceneTest, WithoutAReaderTheTipsStayUp) {
    GlobalVariables::screenRegistry().setFactory(ScreenId::Reading, nullptr);
    engine::Scene* tipsScene = BacaTransScene::createScene();
    director()->replaceScene(tipsScene);
    engine::LogCapture log;
    frames(60);
    EXPECT_EQ(director()->getRunningScene(), tipsScene);
    // One message in a second of frames: the opening is tried once, not repeated.
    EXPECT_EQ(log.count("== SCREEN NOT AVAILABLE : ReadScene"), 1);
}

}  // namespace
