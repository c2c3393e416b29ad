#include "ActionFixture.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

class ActionManagerTest : public ActionFixture {};

// Sets a flag when destroyed, to see who keeps a node alive.
class MortalNode : public Node {
public:
    static MortalNode* create(bool& gone) { return autoreleased(new MortalNode(gone)); }
    ~MortalNode() override { gone_ = true; }

private:
    explicit MortalNode(bool& gone) : gone_(gone) {}
    bool& gone_;
};

}  // namespace

TEST_F(ActionManagerTest, RunningActionKeepsItsTargetAlive) {
    bool gone = false;
    Node* node = MortalNode::create(gone);
    node->retain();
    scene->addChild(node);
    node->release();
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    node->removeFromParentAndCleanup(false);  // the tree lets go; the action does not
    director()->tick(0.5f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // a node outside the running tree is paused
    director()->getActionManager()->resumeTarget(node);
    director()->tick(1);
    EXPECT_TRUE(gone);  // done: the manager released it and nothing else held it
}

TEST_F(ActionManagerTest, RemovingANodeWithCleanupStopsItsActionsAndSchedules) {
    Node* node = addNode();
    node->retain();
    int scheduled = 0;
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    node->schedule([&](float) { ++scheduled; }, "tick");
    director()->tick(0.5f);
    EXPECT_EQ(scheduled, 1);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(node);
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(scheduled, 1);
    node->release();
}

TEST_F(ActionManagerTest, CallFuncThatRemovesItsOwnNodeEndsTheSequenceSafely) {
    bool gone = false;
    Node* node = MortalNode::create(gone);
    scene->addChild(node);
    bool later = false;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { later = true; }), MoveBy::create(1, Vec2(5, 5))));
    director()->tick(0.2f);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(later);
    director()->tick(0.2f);
}

TEST_F(ActionManagerTest, ActionsPauseWithTheRunningStateOfTheirNode) {
    Node* node = Node::create();
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // not running yet
    scene->addChild(node);
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);

    node->retain();
    node->removeFromParentAndCleanup(false);
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    scene->addChild(node);
    node->release();
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    // A covered scene's actions wait too.
    director()->pushScene(Scene::create());
    director()->tick(0.25f);  // runs, then the scene switches
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
    director()->tick(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* move = MoveBy::create(1, Vec2(10, 0));
    move->setTag(3);
    Action* turn = RotateBy::create(1, 90);
    turn->setTag(4);
    node->runAction(move);
    node->runAction(turn);
    EXPECT_EQ(node->getActionByTag(3), move);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    node->stopAction(turn);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionRunsOnOneNodeAtATime) {
    LogCapture capture;
    Node* first = addNode();
    Node* second = addNode();
    Action* move = MoveBy::create(1, Vec2(10, 0));
    EXPECT_EQ(first->runAction(move), move);
    EXPECT_EQ(second->runAction(move), nullptr);
    EXPECT_TRUE(capture.contains("already runs"));
    director()->tick(1);
    EXPECT_FLOAT_EQ(first->getPositionX(), 10);
    EXPECT_FLOAT_EQ(second->getPositionX(), 0);
}

TEST_F(ActionManagerTest, ActionStartedInsideAStepWaitsForTheNextFrame) {
    Node* node = addNode();
    node->runAction(CallFunc::create([node] { node->runAction(MoveBy::create(1, Vec2(100, 0))); }));
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}
