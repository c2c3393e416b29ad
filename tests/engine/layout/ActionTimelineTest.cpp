/*
 * Plays a small timeline on a tree of two nodes and checks what the nodes show after a given time,
 * in two of the tests at both 30 and 60 ticks a second. start() builds the tree, runs the timeline
 * as an action of the root and counts its last-frame calls. The director's ticks drive the
 * timeline, so a test picks an animation or a frame first and then calls run() to let time pass.
 */
#include "engine/layout/ActionTimeline.h"

#include "engine/layout/LayoutNames.h"
#include "engine/ui/WidgetFixture.h"

#include <cmath>
#include <memory>

namespace {

using engine::ActionTimeline;
using engine::Node;
using engine::TimelineEase;
using engine::TimelineProperty;

// A root with a child "Panel"; timeline at 60 frames a second:
//   "In" 0..15 moves Panel from (600, 0) to (0, 0) with the given easing and fades it in,
//   "Out" 20..30 moves it back out; "Still" 40..50 animates only the root's rotation.
std::shared_ptr<engine::TimelineDesc> sampleDesc(TimelineEase ease) {
    auto desc = std::make_shared<engine::TimelineDesc>();
    desc->frameRate = 60;
    desc->animations = {{"In", 0, 15}, {"Out", 20, 30}, {"Still", 40, 50}};
    engine::TimelineTrack position{"Panel", TimelineProperty::Position, {}};
    // The easing of a key shapes the stretch after it, so the ease on key 0 governs frames 0 to
    // 15. Keys 15 and 20 hold the same value, which keeps the panel at 0 between the two
    // animations.
    position.keys = {{0, {600, 0, 0}, ease},
                     {15, {0, 0, 0}, TimelineEase::Linear},
                     {20, {0, 0, 0}, TimelineEase::Linear},
                     {30, {600, 0, 0}, TimelineEase::Linear}};
    engine::TimelineTrack opacity{"Panel", TimelineProperty::Opacity, {}};
    opacity.keys = {{0, {0, 0, 0}, TimelineEase::Linear}, {15, {255, 0, 0}, TimelineEase::Linear}};
    engine::TimelineTrack visible{"Panel", TimelineProperty::Visible, {}};
    visible.keys = {{0, {1, 0, 0}, TimelineEase::Linear}, {30, {0, 0, 0}, TimelineEase::Linear}};
    // An empty path means the node that runs the timeline, here the root.
    engine::TimelineTrack spin{"", TimelineProperty::Rotation, {}};
    spin.keys = {{40, {0, 0, 0}, TimelineEase::Linear}, {50, {90, 0, 0}, TimelineEase::Linear}};
    desc->tracks = {position, opacity, visible, spin};
    return desc;
}

class ActionTimelineTest : public WidgetFixture {
protected:
    ActionTimeline* start(TimelineEase ease = TimelineEase::Linear) {
        root = Node::create();
        root->setName("Root");
        panel = Node::create();
        panel->setName("Panel");
        root->addChild(panel);
        scene->addChild(root);
        timeline = ActionTimeline::create(sampleDesc(ease));
        // This reference keeps the pointer usable after the root drops the action. A test that
        // calls start() again has to release the old timeline first, since the pointer is
        // overwritten above.
        timeline->retain();
        root->runAction(timeline);
        timeline->setLastFrameCallFunc([this] { ++lastFrameCalls; });
        return timeline;
    }
    void TearDown() override {
        engine::safeRelease(timeline);
        WidgetFixture::TearDown();
    }
    void run(float seconds, float frameRate) {
        // Rounding keeps a product just under a whole number from losing a tick. Halves go up:
        // 0.05 s at 30 frames a second is 1.5 and gives 2 ticks.
        const int frames = static_cast<int>(std::lround(seconds * frameRate));
        for (int frame = 0; frame < frames; ++frame) {
            director()->tick(1.0f / frameRate);
        }
    }

    Node* root = nullptr;
    Node* panel = nullptr;
    ActionTimeline* timeline = nullptr;
    int lastFrameCalls = 0;
};

TEST_F(ActionTimelineTest, MovesBetweenKeyFramesWithTheEasingTheSameAtThirtyAndSixtyFrames) {
    struct Case {
        TimelineEase ease;
        float seconds;
        float expectedX;
    };
    // At 0 s no tick runs, so the first frame has to show at once. 0.1 s is frame 6, or 6/15 = 0.4
    // of the way, and 600 - 600 * 0.4 = 360. QuadOut gives 1 - 0.6 * 0.6 = 0.64, hence 216.
    // BackOut overshoots at 0.8, so its x is below 0.
    const Case cases[] = {
        {TimelineEase::Linear, 0.0f, 600.0f},
        {TimelineEase::Linear, 0.1f, 360.0f},                    // frame 6 of 15
        {TimelineEase::QuadOut, 0.1f, 600.0f - 600.0f * 0.64f},  // 0.4 of the time, eased to 0.64
        {TimelineEase::BackOut, 0.2f, 600.0f - 600.0f * engine::applyTimelineEase(TimelineEase::BackOut, 0.8f)},
        {TimelineEase::Constant, 0.2f, 600.0f},  // holds until the next key
        {TimelineEase::SineIn, 0.25f, 0.0f},     // the end key exactly
        {TimelineEase::SineIn, 1.0f, 0.0f},      // stays on the last frame
    };
    for (const Case& c : cases) {
        for (const float frameRate : {30.0f, 60.0f}) {
            director()->reset();
            WidgetFixture::SetUp();
            engine::safeRelease(timeline);
            start(c.ease);
            timeline->play("In", false);
            run(c.seconds, frameRate);
            EXPECT_NEAR(panel->getPositionX(), c.expectedX, 0.01f)
                << "ease " << static_cast<int>(c.ease) << " at " << c.seconds << " s, " << frameRate << " fps";
        }
    }
}

TEST_F(ActionTimelineTest, StopsAtItsEndAndCallsBackOncePerPlayAtBothFrameRates) {
    for (const float frameRate : {30.0f, 60.0f}) {
        lastFrameCalls = 0;
        director()->reset();
        WidgetFixture::SetUp();
        engine::safeRelease(timeline);
        start();
        timeline->play("In", false);
        EXPECT_TRUE(timeline->isPlaying());
        run(0.2f, frameRate);
        EXPECT_EQ(lastFrameCalls, 0) << frameRate;
        run(0.05f, frameRate);  // 0.25 s: frame 15 exactly
        EXPECT_EQ(lastFrameCalls, 1) << frameRate;
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), 15);
        EXPECT_EQ(panel->getOpacity(), 255);
        run(1.0f, frameRate);
        EXPECT_EQ(lastFrameCalls, 1) << frameRate;
        EXPECT_EQ(panel->getPositionX(), 0.0f);
        // Played again: one more call, and the "Out" animation moves the panel back.
        timeline->play("Out", false);
        EXPECT_EQ(panel->getPositionX(), 0.0f);
        // Out lasts 10 frames, about 0.17 s, so this runs well past its end, where the visible
        // track has turned to 0.
        run(0.5f, frameRate);
        EXPECT_EQ(lastFrameCalls, 2) << frameRate;
        EXPECT_EQ(panel->getPositionX(), 600.0f);
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(ActionTimelineTest, LoopsCallingBackAtEachEndUntilPaused) {
    start();
    timeline->play("In", true);
    // That makes 21 ticks: 15 reach the end and 6 go into the next pass, where x is 360.
    run(0.25f + 0.1f, 60);  // one full pass and 6 frames of the next
    EXPECT_EQ(lastFrameCalls, 1);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_NEAR(panel->getPositionX(), 360.0f, 0.01f);
    run(0.15f, 60);
    EXPECT_EQ(lastFrameCalls, 2);
    // The screens' callbacks pause the timeline, which ends the loop on its last frame.
    timeline->setLastFrameCallFunc([this] {
        ++lastFrameCalls;
        timeline->pause();
    });
    // The pause inside the callback must win over the loop: x stays at the 0 of frame 15 and does
    // not jump back to the 600 of frame 0.
    run(0.25f, 60);
    EXPECT_EQ(lastFrameCalls, 3);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(panel->getPositionX(), 0.0f);
    run(1.0f, 60);
    EXPECT_EQ(lastFrameCalls, 3);
}

TEST_F(ActionTimelineTest, ACallbackMayStartTheNextAnimationOrDropTheTimeline) {
    start();
    std::vector<std::string> ended;
    // The callback changes the timeline while the timeline is still in the step that called it.
    // The first end starts another animation; the second gives up the test's reference and removes
    // the node the action runs on, and the step must get through both.
    timeline->setLastFrameCallFunc([this, &ended] {
        ended.push_back(timeline->getCurrentAnimationName());
        if (ended.size() == 1) {
            timeline->play("Out", false);
        } else {
            // What a leaving screen does: release its timeline and remove its tree.
            engine::safeRelease(timeline);
            root->removeFromParent();
        }
    });
    timeline->play("In", false);
    run(1.0f, 60);
    EXPECT_EQ(ended, (std::vector<std::string>{"In", "Out"}));
    // safeRelease() has set the pointer to null, so TearDown() does not release the timeline a
    // second time.
    EXPECT_EQ(timeline, nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ActionTimelineTest, GotoFrameShowsOneFrameAndPlayingLeavesOtherTracksAlone) {
    start();
    timeline->gotoFrameAndPause(25);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_NEAR(panel->getPositionX(), 300.0f, 0.01f);
    EXPECT_EQ(root->getRotation(), 0.0f);
    run(0.5f, 60);
    EXPECT_NEAR(panel->getPositionX(), 300.0f, 0.01f);

    // "Still" animates only the root; the panel keeps where code moved it.
    panel->setPosition(7, 8);
    timeline->play("Still", false);
    run(1.0f, 60);
    EXPECT_EQ(root->getRotation(), 90.0f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(7, 8));
}

TEST_F(ActionTimelineTest, UnknownAnimationsAndTrackPathsAreReported) {
    std::vector<std::string> misses;
    engine::setLayoutMissHandler([&misses](const std::string& message) { misses.push_back(message); });
    auto desc = sampleDesc(TimelineEase::Linear);
    // The holder has no children, so the tracks for position, opacity and visibility find no node,
    // while the empty path of the rotation track finds the holder itself.
    desc->tracks[0].path = "Panel/Gone";
    Node* holder = Node::create();
    scene->addChild(holder);
    ActionTimeline* orphan = ActionTimeline::create(desc);
    holder->runAction(orphan);
    EXPECT_FALSE(orphan->play("in", false));  // names keep their case
    EXPECT_FALSE(orphan->isPlaying());
    // The handler refers to the local misses, so it is taken off before the ASSERT below can leave
    // the test early.
    engine::setLayoutMissHandler(nullptr);
    ASSERT_EQ(misses.size(), 4u);  // three tracks have no node here, and one name
    EXPECT_NE(misses[0].find("Panel/Gone"), std::string::npos);
    EXPECT_NE(misses[3].find("\"in\""), std::string::npos);
}

}  // namespace
