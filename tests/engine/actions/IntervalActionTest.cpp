#include "ActionFixture.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class IntervalActionTest : public ActionFixture {};

}  // namespace

TEST_F(IntervalActionTest, ActionsReachTheirValuesAtChosenTimes) {
    struct Case {
        const char* what;
        std::function<void(Node*)> prepare;
        std::function<Action*()> make;
        float at;
        std::function<std::vector<float>(Node*)> read;
        std::vector<float> expected;
    };
    auto position = [](Node* node) { return std::vector<float>{node->getPositionX(), node->getPositionY()}; };
    auto scale = [](Node* node) { return std::vector<float>{node->getScaleX(), node->getScaleY()}; };
    auto rotation = [](Node* node) { return std::vector<float>{node->getRotation()}; };
    auto opacity = [](Node* node) { return std::vector<float>{static_cast<float>(node->getOpacity())}; };
    auto color = [](Node* node) {
        const Color3B c = node->getColor();
        return std::vector<float>{float(c.r), float(c.g), float(c.b)};
    };
    auto none = [](Node*) {};
    const Case cases[] = {
        {"move to, a quarter", none, [] { return MoveTo::create(2, Vec2(100, 50)); }, 0.5f, position, {25, 12.5f}},
        {"move to, the end", none, [] { return MoveTo::create(2, Vec2(100, 50)); }, 2, position, {100, 50}},
        {"move to, past the end", none, [] { return MoveTo::create(2, Vec2(100, 50)); }, 5, position, {100, 50}},
        {"move by from where it is",
         [](Node* n) { n->setPosition(5, 5); },
         [] { return MoveBy::create(1, Vec2(10, -10)); },
         0.25f,
         position,
         {7.5f, 2.5f}},
        {"scale to", none, [] { return ScaleTo::create(1, 3); }, 0.5f, scale, {2, 2}},
        {"scale to, two axes", none, [] { return ScaleTo::create(1, 2, 0.5f); }, 0.5f, scale, {1.5f, 0.75f}},
        {"rotate to", none, [] { return RotateTo::create(1, 90); }, 0.5f, rotation, {45}},
        {"rotate to, the short way over 360",
         [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); },
         0.5f,
         rotation,
         {360}},
        {"rotate to, the short way back",
         [](Node* n) { n->setRotation(90); },
         [] { return RotateTo::create(1, -60); },
         0.5f,
         rotation,
         {15}},
        {"rotate by two turns", none, [] { return RotateBy::create(1, 720); }, 0.5f, rotation, {360}},
        {"fade out, rounded", none, [] { return FadeOut::create(1); }, 0.5f, opacity, {128}},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, 0.25f, opacity, {64}},
        {"fade to from the current value",
         [](Node* n) { n->setOpacity(200); },
         [] { return FadeTo::create(2, 100); },
         1,
         opacity,
         {150}},
        {"tint to", none, [] { return TintTo::create(1, 0, 100, 255); }, 0.5f, color, {128, 178, 255}},
        {"delay changes nothing", none, [] { return DelayTime::create(1); }, 0.5f, position, {0, 0}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        Node* node = addNode();
        item.prepare(node);
        node->runAction(item.make());
        director()->tick(item.at);
        const std::vector<float> actual = item.read(node);
        ASSERT_EQ(actual.size(), item.expected.size());
        for (size_t index = 0; index < actual.size(); ++index) {
            EXPECT_NEAR(actual[index], item.expected[index], 1e-3f) << "value " << index;
        }
        node->removeFromParent();
    }
}

TEST_F(IntervalActionTest, ManySmallFramesAddUpToTheDuration) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    for (int frame = 0; frame < 59; ++frame) {
        director()->tick(1.0f / 60);
    }
    EXPECT_NEAR(node->getPositionX(), 59, 1e-2f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    director()->tick(1.0f / 60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, SequenceRunsStepsInTurnWithInstantOnesInPlace) {
    Node* node = addNode();
    std::vector<std::string> calls;
    node->runAction(Sequence::create(MoveTo::create(1, Vec2(100, 0)), CallFunc::create([&] {
                                         calls.push_back("at " + std::to_string(int(node->getPositionX())));
                                     }),
                                     DelayTime::create(0.5f), Hide::create(), nullptr));
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_TRUE(calls.empty());
    director()->tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 100"}));
    director()->tick(0.25f);
    EXPECT_TRUE(node->isVisible());
    director()->tick(0.25f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(IntervalActionTest, OneLongFrameFinishesEveryStepInOrder) {
    Node* node = addNode();
    std::vector<std::string> calls;
    node->runAction(
        Sequence::create(CallFunc::create([&] { calls.push_back("first"); }), MoveBy::create(0.5f, Vec2(10, 0)),
                         Place::create(Vec2(0, 7)),
                         CallFunc::create([&] { calls.push_back("y " + std::to_string(int(node->getPositionY()))); }),
                         MoveBy::create(0.5f, Vec2(3, 0))));
    director()->tick(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "y 7"}));
    EXPECT_EQ(node->getPosition(), Vec2(3, 7));
}

TEST_F(IntervalActionTest, SpawnRunsSideBySideForTheLongestDuration) {
    Node* node = addNode();
    auto* spawn = Spawn::create(MoveTo::create(1, Vec2(100, 0)), FadeOut::create(0.5f));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getOpacity(), 128);
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
    EXPECT_EQ(node->getOpacity(), 0);
    director()->tick(0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++calls; })), 3));
    director()->tick(0.75f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    EXPECT_EQ(calls, 1);
    director()->tick(0.75f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // An instant action repeated runs every time in its one frame.
    int instantCalls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++instantCalls; }), 4));
    director()->tick(0.1f);
    EXPECT_EQ(instantCalls, 4);
}

TEST_F(IntervalActionTest, RepeatForeverCarriesTimeIntoTheNextRun) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    director()->tick(1.25f);
    EXPECT_FLOAT_EQ(node->getRotation(), 112.5f);
    for (int frame = 0; frame < 5; ++frame) {
        director()->tick(0.25f);
    }
    EXPECT_FLOAT_EQ(node->getRotation(), 225);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(IntervalActionTest, ShowHideAndPlaceApplyAtOnce) {
    Node* node = addNode();
    node->setVisible(false);
    node->runAction(Sequence::create(Place::create(Vec2(4, 5)), Show::create()));
    director()->tick(0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(4, 5));
}
