#include "DirectorFixture.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes its enter, exit, clean-up and destruction into the journal.
class JournalScene : public Scene {
public:
    static JournalScene* create(const std::string& name) {
        auto* scene = new JournalScene();
        scene->init();
        scene->setName(name);
        return autoreleased(scene);
    }
    ~JournalScene() override { journal.push_back("gone " + getName()); }
    void onEnter() override {
        Scene::onEnter();
        journal.push_back("enter " + getName());
    }
    void onExit() override {
        journal.push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        journal.push_back("cleanup " + getName());
        Scene::cleanup();
    }
};

class SceneStackTest : public DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        journal.clear();
    }
    // The journal written by one frame.
    std::vector<std::string> frame() {
        journal.clear();
        director()->tick(1.0f / 60);
        return journal;
    }
    std::string running() const {
        Scene* scene = director()->getRunningScene();
        return scene ? scene->getName() : "none";
    }
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(SceneStackTest, PushPopReplaceAndPopToRootApplyAtTheNextFrameInOrder) {
    director()->runWithScene(JournalScene::create("A"));
    EXPECT_EQ(running(), "none");  // nothing changes until the frame runs
    EXPECT_EQ(frame(), (Journal{"enter A"}));

    director()->pushScene(JournalScene::create("B"));
    EXPECT_EQ(running(), "A");
    EXPECT_EQ(frame(), (Journal{"exit A", "enter B"}));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    // The covered scene stays alive and enters again; the popped one is cleaned up after its exit.
    director()->popScene();
    EXPECT_EQ(frame(), (Journal{"exit B", "cleanup B", "enter A", "gone B"}));

    director()->replaceScene(JournalScene::create("C"));
    EXPECT_EQ(frame(), (Journal{"exit A", "cleanup A", "enter C", "gone A"}));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);

    director()->pushScene(JournalScene::create("D"));
    frame();
    director()->pushScene(JournalScene::create("E"));
    frame();
    journal.clear();
    // A covered scene dropped from the stack is cleaned up at once; the running one in the frame.
    director()->popToRootScene();
    EXPECT_EQ(journal, (Journal{"cleanup D", "gone D"}));
    EXPECT_EQ(frame(), (Journal{"exit E", "cleanup E", "enter C", "gone E"}));
    EXPECT_EQ(running(), "C");

    director()->popScene();
    EXPECT_FALSE(director()->isEnded());
    EXPECT_EQ(frame(), (Journal{"exit C", "cleanup C", "gone C"}));
    EXPECT_EQ(running(), "none");
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(SceneStackTest, ChangesWithinOneFrameCollapseToTheLastTop) {
    director()->runWithScene(JournalScene::create("A"));
    frame();
    journal.clear();
    // Pushed and replaced before any frame: B never runs, so it never enters or exits; the pool
    // still holds its creator's reference until the end of the frame.
    director()->pushScene(JournalScene::create("B"));
    director()->replaceScene(JournalScene::create("C"));
    EXPECT_EQ(journal, (Journal{"cleanup B"}));
    // C replaced B on top of A, so A is covered, not dropped.
    EXPECT_EQ(frame(), (Journal{"exit A", "enter C", "gone B"}));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    // Push and pop in the same gap: the running scene is untouched.
    director()->pushScene(JournalScene::create("D"));
    director()->popScene();
    EXPECT_EQ(frame(), (Journal{"gone D"}));
    EXPECT_EQ(running(), "C");
}

TEST_F(SceneStackTest, RunWithSceneIsRefusedWhileAStackExists) {
    LogCapture capture;
    director()->runWithScene(JournalScene::create("A"));
    director()->runWithScene(JournalScene::create("B"));
    EXPECT_TRUE(capture.contains("runWithScene"));
    frame();
    EXPECT_EQ(running(), "A");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(SceneStackTest, ResetLeavesEveryScene) {
    director()->runWithScene(JournalScene::create("A"));
    frame();
    director()->pushScene(JournalScene::create("B"));
    frame();
    journal.clear();
    director()->reset();
    // The covered scene leaves the stack first, then the running one leaves as in a frame.
    EXPECT_EQ(journal, (Journal{"cleanup A", "gone A", "exit B", "cleanup B", "gone B"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
}

TEST_F(SceneStackTest, CoveredSceneSchedulesPauseUntilItIsUncovered) {
    Scene* below = JournalScene::create("A");
    int runs = 0;
    below->schedule([&](float) { ++runs; }, "count");
    director()->runWithScene(below);
    frame();  // A enters after this frame's schedules ran
    EXPECT_EQ(runs, 0);
    frame();
    EXPECT_EQ(runs, 1);
    director()->pushScene(JournalScene::create("B"));
    frame();  // the schedule still runs in the frame that switches
    frame();
    frame();
    EXPECT_EQ(runs, 2);
    director()->popScene();
    frame();
    frame();
    EXPECT_EQ(runs, 3);
}

TEST_F(SceneStackTest, StoppedDirectorTickDoesNothing) {
    director()->runWithScene(JournalScene::create("A"));
    director()->stopAnimation();
    bool posted = false;
    Director::runOnMainThread([&] { posted = true; });
    EXPECT_EQ(frame(), (Journal{}));
    EXPECT_FALSE(posted);
    EXPECT_EQ(director()->getTotalFrames(), 0u);

    director()->startAnimation();
    EXPECT_EQ(frame(), (Journal{"enter A"}));
    EXPECT_TRUE(posted);
    EXPECT_EQ(director()->getTotalFrames(), 1u);
}

TEST_F(SceneStackTest, FrameDrainsPostedWorkFirstAndTheAutoreleasePoolLast) {
    Scene* scene = JournalScene::create("A");
    director()->runWithScene(scene);
    frame();
    bool postedRan = false;
    bool postedSeenBySchedule = false;
    Node* madeDuringFrame = nullptr;
    scene->scheduleOnce(
        [&](float) {
            postedSeenBySchedule = postedRan;
            madeDuringFrame = Node::create();
            madeDuringFrame->retain();
            EXPECT_TRUE(AutoreleasePool::instance().contains(madeDuringFrame));
        },
        0.0f, "step");
    Director::runOnMainThread([&] { postedRan = true; });
    frame();
    EXPECT_TRUE(postedSeenBySchedule);
    ASSERT_NE(madeDuringFrame, nullptr);
    EXPECT_FALSE(AutoreleasePool::instance().contains(madeDuringFrame));
    EXPECT_EQ(madeDuringFrame->getReferenceCount(), 1u);
    madeDuringFrame->release();
}
