#include "engine/director/Scheduler.h"

#include "DirectorFixture.h"

#include "engine/scene/Scene.h"

#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class SchedulerTest : public DirectorFixture {};

// Frame numbers (from 1) at which a timer ran, over `frames` frames of `dt`.
std::vector<int> runFrames(float interval, unsigned repeat, float delay, const std::vector<float>& frameTimes) {
    Scheduler scheduler;
    int target = 0;
    int frameNumber = 0;
    std::vector<int> ran;
    scheduler.schedule([&](float) { ran.push_back(frameNumber); }, &target, interval, repeat, delay, false, "t");
    for (float dt : frameTimes) {
        ++frameNumber;
        scheduler.update(dt);
    }
    return ran;
}

std::vector<float> frames(int count, float dt) { return std::vector<float>(static_cast<size_t>(count), dt); }

}  // namespace

TEST_F(SchedulerTest, TimersRunAtTheirIntervalRepeatAndDelay) {
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<float> frameTimes;
        std::vector<int> expected;
    };
    std::vector<float> longFrameFirst{1.0f};
    longFrameFirst.insert(longFrameFirst.end(), 12, 0.01f);
    const Case cases[] = {
        {"once after a delay", 0, 0, 0.25f, frames(6, 0.1f), {3}},
        {"once with no delay runs next frame", 0, 0, 0, frames(3, 0.1f), {1}},
        {"every half second", 0.5f, Scheduler::REPEAT_FOREVER, 0, frames(8, 0.25f), {2, 4, 6, 8}},
        {"three runs in all", 0.5f, 2, 0, frames(12, 0.25f), {2, 4, 6}},
        {"delay then interval", 0.5f, Scheduler::REPEAT_FOREVER, 1.0f, frames(10, 0.25f), {4, 6, 8, 10}},
        {"every frame", 0, Scheduler::REPEAT_FOREVER, 0, frames(3, 0.3f), {1, 2, 3}},
        {"ten tenths make a second", 1.0f, Scheduler::REPEAT_FOREVER, 0, frames(20, 0.1f), {10, 20}},
        {"a long frame runs once, no burst", 0.1f, Scheduler::REPEAT_FOREVER, 0, longFrameFirst, {1, 11}},
        {"the remainder carries over", 0.3f, Scheduler::REPEAT_FOREVER, 0, frames(6, 0.2f), {2, 3, 5, 6}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(runFrames(item.interval, item.repeat, item.delay, item.frameTimes), item.expected) << item.what;
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsLastRun) {
    Scheduler scheduler;
    int target = 0;
    std::vector<float> seen;
    scheduler.schedule([&](float dt) { seen.push_back(dt); }, &target, 0.5f, Scheduler::REPEAT_FOREVER, 0, false, "t");
    for (int frame = 0; frame < 4; ++frame) {
        scheduler.update(0.25f);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.5f);
    EXPECT_FLOAT_EQ(seen[1], 0.5f);
}

TEST_F(SchedulerTest, UnscheduleFromInsideCallbacks) {
    Scheduler scheduler;
    int target = 0;
    int selfRuns = 0;
    int otherRuns = 0;
    scheduler.schedule(
        [&](float) {
            if (++selfRuns == 2) {
                scheduler.unschedule("self", &target);
            }
        },
        &target, 0, false, "self");
    // Scheduled after "first", so it comes later in the same frame; "first" drops it before it runs.
    scheduler.schedule([&](float) { scheduler.unschedule("other", &target); }, &target, 0, false, "first");
    scheduler.schedule([&](float) { ++otherRuns; }, &target, 0, false, "other");
    for (int frame = 0; frame < 5; ++frame) {
        scheduler.update(0.1f);
    }
    EXPECT_EQ(selfRuns, 2);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_FALSE(scheduler.isScheduled("self", &target));
    EXPECT_TRUE(scheduler.isScheduled("first", &target));
}

TEST_F(SchedulerTest, OneShotCanScheduleItsSuccessorUnderItsOwnKey) {
    Scheduler scheduler;
    int target = 0;
    int steps = 0;
    std::function<void(float)> step = [&](float) {
        if (++steps < 3) {
            scheduler.scheduleOnce(step, &target, 0.1f, false, "step");
        }
    };
    scheduler.scheduleOnce(step, &target, 0.1f, false, "step");
    for (int frame = 0; frame < 10; ++frame) {
        scheduler.update(0.1f);
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(scheduler.isScheduled("step", &target));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderAndPauseByTarget) {
    Scheduler scheduler;
    int a = 0, b = 0, c = 0, d = 0;
    std::string order;
    scheduler.scheduleUpdate(
        &a, 5, [&](float) { order += "a"; }, false);
    scheduler.scheduleUpdate(
        &b, -1, [&](float) { order += "b"; }, false);
    scheduler.scheduleUpdate(
        &c, 0, [&](float) { order += "c"; }, false);
    scheduler.scheduleUpdate(
        &d, 0, [&](float) { order += "d"; }, false);
    scheduler.update(0.1f);
    EXPECT_EQ(order, "bcda");

    order.clear();
    scheduler.pauseTarget(&c);
    scheduler.update(0.1f);
    EXPECT_EQ(order, "bda");
    order.clear();
    scheduler.resumeTarget(&c);
    scheduler.unscheduleUpdate(&b);
    scheduler.update(0.1f);
    EXPECT_EQ(order, "cda");
}

TEST_F(SchedulerTest, PausedTimeDoesNotCount) {
    Scheduler scheduler;
    int target = 0;
    int runs = 0;
    scheduler.scheduleOnce([&](float) { ++runs; }, &target, 0.3f, true, "t");
    for (int frame = 0; frame < 5; ++frame) {
        scheduler.update(0.1f);
    }
    EXPECT_EQ(runs, 0);
    scheduler.resumeTarget(&target);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 0);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, NodeSchedulesFollowTheRunningStateAndCleanup) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    director()->tick(0);
    Node* node = Node::create();
    node->retain();
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.1f, "count");
    director()->tick(0.1f);
    EXPECT_EQ(runs, 0);  // not in a running tree yet

    scene->addChild(node);
    director()->tick(0.1f);
    EXPECT_EQ(runs, 1);

    node->removeFromParentAndCleanup(false);  // paused, kept
    director()->tick(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(node->isScheduled("count"));
    scene->addChild(node);
    director()->tick(0.1f);
    EXPECT_EQ(runs, 2);

    node->removeFromParent();  // with clean-up: gone
    EXPECT_FALSE(node->isScheduled("count"));
    scene->addChild(node);
    director()->tick(0.1f);
    EXPECT_EQ(runs, 2);
    node->release();
}

TEST_F(SchedulerTest, NodeUpdateRunsEveryFrameWhileRunning) {
    class Ticker : public Node {
    public:
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    Scene* scene = Scene::create();
    auto* ticker = autoreleased(new Ticker());
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    director()->runWithScene(scene);
    director()->tick(0.5f);  // enters at the end of this frame
    director()->tick(0.25f);
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(ticker->total, 0.5f);
    ticker->unscheduleUpdate();
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(ticker->total, 0.5f);
}

TEST_F(SchedulerTest, DestroyedNodeLeavesNoTimerBehind) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    director()->tick(0);
    Node* node = Node::create();
    int runs = 0;
    node->schedule([node, &runs](float) { runs += node->getTag() == Node::INVALID_TAG ? 1 : 0; }, "touch");
    scene->addChild(node);
    director()->tick(0.1f);
    EXPECT_EQ(runs, 1);
    node->removeFromParentAndCleanup(false);  // no clean-up: only the destructor can drop the timer
    director()->tick(0.1f);                   // the node is freed here by the pool
    director()->tick(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, RunOnMainThreadFromAnotherThreadRunsInOrderOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int index = 0; index < 100; ++index) {
            Director::runOnMainThread([&, index] {
                order.push_back(index);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs before the frame
    director()->tick(1.0f / 60);
    ASSERT_EQ(order.size(), 100u);
    for (int index = 0; index < 100; ++index) {
        EXPECT_EQ(order[static_cast<size_t>(index)], index);
    }
    EXPECT_TRUE(allOnMain);

    // Work posted by posted work waits for the next frame.
    int later = 0;
    Director::runOnMainThread([&] { Director::runOnMainThread([&] { ++later; }); });
    director()->tick(1.0f / 60);
    EXPECT_EQ(later, 0);
    director()->tick(1.0f / 60);
    EXPECT_EQ(later, 1);
}
