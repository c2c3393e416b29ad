/*
 * Sends touches through a view's input or the fixture's tap() and checks which listeners hear
 * them, in what order and until when. Boxes and several of the listeners made here write lines
 * such as "top began" to a shared journal, which is compared with the exact sequence expected. A
 * begin goes from listener to listener until one both claims and swallows it; moves, ends and
 * cancels go to the claimers. A test clears the journal where an earlier touch has left lines in
 * it.
 */
#include "InputFixture.h"

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"

using namespace engine;

namespace {

class TouchDispatchTest : public InputFixture {};

}  // namespace

TEST_F(TouchDispatchTest, TopMostDrawnNodeHearsFirstWithFixedPrioritiesAround) {
    const Rect everywhere(0, 0, 614, 1024);
    // Nobody claims: every listener that may hear a touch hears its begin, in order.
    auto listening = [&](const std::string& name, Node* parent, int z) {
        // The last argument makes the box decline the touch, so although the one before it asks
        // for swallowing, the begin travels on to the next listener.
        return box(name, parent, everywhere, z, true, false);
    };
    Node* back = listening("back", scene, -1);
    listening("backChild", back, 0);
    Node* panel = listening("panel", scene, 0);
    listening("underPanel", panel, -1);
    listening("first", panel, 0);
    listening("second", panel, 1);
    listening("top", scene, 5);
    Node* hidden = listening("hidden", scene, 9);
    listening("underHidden", hidden, 0);
    // With z 9 this node would come ahead of top. Hiding it must silence underHidden too, which is
    // not hidden itself.
    hidden->setVisible(false);
    Node* offstage = Node::create();  // never added to the running tree
    listening("offstage", offstage, 0);

    auto fixed = [this](const std::string& name, int priority) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            journal.push_back(name + " began");
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    };
    // The order of registration differs from the order of priority, so the result below can come
    // from the priorities alone: -20 and -10 before the scene's nodes, 10 and 20 after them.
    fixed("late", 10);
    fixed("early", -10);
    fixed("earlier", -20);
    fixed("latest", 20);

    tap(Vec2(300, 500));
    EXPECT_EQ(journal,
              (Journal{"earlier began", "early began", "top began", "second began", "first began", "panel began",
                       "underPanel began", "backChild began", "back began", "late began", "latest began"}));
}

TEST_F(TouchDispatchTest, ClaimerAloneHearsTheRestAndSwallowingStopsTheOthers) {
    box("bottom", scene, Rect(0, 0, 400, 400), 0);
    Node* top = box("top", scene, Rect(100, 100, 100, 100), 1);

    view->touchInput().began(0, Vec2(150, 150));
    view->touchInput().moved(0, Vec2(160, 150));
    view->touchInput().ended(0, Vec2(160, 150));
    EXPECT_EQ(journal, (Journal{"top began", "top moved", "top ended"}));

    // Outside the top box: the top listener declines, so the bottom one claims and alone hears the rest.
    journal.clear();
    view->touchInput().began(0, Vec2(300, 300));
    view->touchInput().moved(0, Vec2(150, 150));  // moving into the top box changes nothing
    view->touchInput().ended(0, Vec2(150, 150));
    EXPECT_EQ(journal, (Journal{"top began", "bottom began", "bottom moved", "bottom ended"}));

    // Without swallowing both claim, and both hear the moves in priority order.
    journal.clear();
    // This takes the listener but leaves the node in the scene. Otherwise the top box, which
    // swallows, would claim at z 1 and keep the touch from the bottom one.
    dispatcher()->removeEventListenersForTarget(top);
    box("open", scene, Rect(100, 100, 100, 100), 2, false);
    view->touchInput().began(0, Vec2(150, 150));
    view->touchInput().moved(0, Vec2(151, 150));
    view->touchInput().cancelled(0, Vec2(151, 150));
    EXPECT_EQ(journal, (Journal{"open began", "bottom began", "open moved", "bottom moved", "open cancelled",
                                "bottom cancelled"}));
}

TEST_F(TouchDispatchTest, ClaimFollowsTheBoxThroughRotatedAndScaledParents) {
    // Parent at (300, 500), turned a quarter clockwise and doubled; the box is 50 by 20 at its origin.
    // In world points the box then spans x 300..340 and y 400..500.
    Node* parent = Node::create();
    // A local point is doubled, turned and then moved: the far corner (50, 20) becomes (100, 40),
    // then (40, -100), and lands at (340, 400).
    parent->setPosition(300, 500);
    parent->setRotation(90);
    parent->setScale(2);
    scene->addChild(parent);
    Node* target = box("box", parent, Rect(0, 0, 50, 20));
    // The floor claims what the box declines, so the last line of each tap names its claimer.
    box("floor", scene, Rect(0, 0, 614, 1024), -1);

    struct Case {
        Vec2 point;
        const char* claimer;
    };
    const Case cases[] = {
        {{320, 450}, "box"},   {{301, 401}, "box"}, {{339, 499}, "box"}, {{360, 450}, "floor"},  // beside it
        {{320, 520}, "floor"},  // where the box would be without the turn
        {{320, 390}, "floor"},
    };
    for (const Case& item : cases) {
        journal.clear();
        tap(item.point);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back(), std::string(item.claimer) + " ended") << item.point.x << "," << item.point.y;
    }

    // The touch in the box's own space: back through the turn and the scale.
    auto* probe = EventListenerTouchOneByOne::create();
    Vec2 local;
    // The negative priority lets the probe run before the swallowing box, and declining leaves the
    // claim alone. For (320, 450) the offset from the parent is (20, -50), which turns back to
    // (50, 20) and halves to (25, 10).
    probe->onTouchBegan = [&](Touch* touch, Event*) {
        local = target->convertTouchToNodeSpace(touch);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(probe, -1);
    tap(Vec2(320, 450));
    EXPECT_TRUE(local.fuzzyEquals(Vec2(25, 10), 1e-3f));
}

TEST_F(TouchDispatchTest, ListenersOfNodesThatDoNotRunHearNothing) {
    Node* node = box("node", scene, Rect(0, 0, 614, 1024));
    // The extra reference carries the node through its time without a parent and is given back
    // once the scene holds it again. Removal without cleanup keeps the listener, so it hears
    // touches after the return with no new registration.
    node->retain();
    node->removeFromParentAndCleanup(false);
    tap(Vec2(10, 10));
    EXPECT_TRUE(journal.empty());
    scene->addChild(node);
    node->release();
    tap(Vec2(10, 10));
    EXPECT_EQ(journal, (Journal{"node began", "node ended"}));

    // A covered scene's listeners wait too.
    journal.clear();
    // The tick after each scene change lets the change take effect, and its zero length moves no
    // time on.
    director()->pushScene(Scene::create());
    director()->tick(0);
    tap(Vec2(10, 10));
    EXPECT_TRUE(journal.empty());
    director()->popScene();
    director()->tick(0);
    tap(Vec2(10, 10));
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TouchDispatchTest, HiddenNodesLetTouchesPassBeneath) {
    box("beneath", scene, Rect(0, 0, 614, 1024), 0);
    Node* panel = Node::create();
    scene->addChild(panel, 1);
    box("button", panel, Rect(0, 0, 614, 1024));
    panel->setVisible(false);
    tap(Vec2(5, 5));
    EXPECT_EQ(journal, (Journal{"beneath began", "beneath ended"}));
    journal.clear();
    panel->setVisible(true);
    tap(Vec2(5, 5));
    EXPECT_EQ(journal, (Journal{"button began", "button ended"}));
}

TEST_F(TouchDispatchTest, NodeRemovedDuringATouchDropsItsClaimSafely) {
    Node* node = box("node", scene, Rect(0, 0, 614, 1024));
    view->touchInput().began(0, Vec2(5, 5));
    node->removeFromParent();  // the node and its listener go while the touch is down
    // The touch goes on after its claimer is gone. Both calls must find no listener, and the end
    // must still take the touch off the active count.
    view->touchInput().moved(0, Vec2(6, 5));
    view->touchInput().ended(0, Vec2(6, 5));
    EXPECT_EQ(journal, (Journal{"node began"}));
    EXPECT_EQ(view->touchInput().activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, ListenerRemovedByAnEarlierCallbackHearsNothingMore) {
    Node* lower = box("lower", scene, Rect(0, 0, 614, 1024), 0, false);
    auto* remover = EventListenerTouchOneByOne::create();
    // At priority -1 this runs in the same dispatch, ahead of the lower box, so the listeners
    // change while the begin is still being handed round. It returns false, so a claim cannot be
    // the reason for the lower box's silence.
    remover->onTouchBegan = [this, lower](Touch*, Event*) {
        journal.push_back("remover began");
        lower->removeFromParent();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(remover, -1);
    tap(Vec2(5, 5));
    EXPECT_EQ(journal, (Journal{"remover began"}));
}

TEST_F(TouchDispatchTest, TouchKeepsStartPreviousAndCurrentLocations) {
    // 1228 by 2048 is exactly twice 614 by 1024, so the fit leaves no borders and a frame pixel is
    // half a design point.
    GLView* doubled = GLView::create("big", Size(1228, 2048));
    doubled->setDesignResolutionSize(614, 1024, ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(doubled);
    Vec2 start, previous, current, delta;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch* touch, Event*) {
        start = touch->getStartLocation();
        previous = touch->getPreviousLocation();
        current = touch->getLocation();
        delta = touch->getDelta();
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    // Frame pixels, y down, at twice the design scale.
    doubled->handleTouchBegan(3, 20, 2048 - 20);
    doubled->handleTouchMoved(3, 30, 2048 - 40);
    doubled->handleTouchMoved(3, 36, 2048 - 50);
    doubled->handleTouchEnded(3, 40, 2048 - 60);
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(previous, Vec2(18, 25));
    EXPECT_EQ(current, Vec2(20, 30));
    EXPECT_EQ(delta, Vec2(2, 5));
}

TEST_F(TouchDispatchTest, InputNoiseIsIgnored) {
    box("node", scene, Rect(0, 0, 614, 1024));
    view->touchInput().moved(7, Vec2(1, 1));  // never began
    view->touchInput().ended(7, Vec2(1, 1));
    EXPECT_TRUE(journal.empty());
    view->touchInput().began(1, Vec2(1, 1));
    // A second begin with the same id is dropped whole, so there is one claim and cancelAll()
    // yields one cancel.
    view->touchInput().began(1, Vec2(2, 2));  // already down
    view->touchInput().cancelAll();
    EXPECT_EQ(journal, (Journal{"node began", "node cancelled"}));
    EXPECT_EQ(view->touchInput().activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, RegistrationMistakesAreRefused) {
    LogCapture capture;
    auto* listener = EventListenerTouchOneByOne::create();
    int heard = 0;
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++heard;
        return false;
    };
    // Fixed priorities are negative or positive, to run before or after the scene's nodes; 0 says
    // neither and is refused. The listener stays unregistered, so the next call can still accept
    // it.
    dispatcher()->addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher()->addEventListenerWithFixedPriority(listener, 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);  // once is enough
    EXPECT_TRUE(capture.contains("registered already"));
    tap(Vec2(1, 1));
    EXPECT_EQ(heard, 1);
    listener->setEnabled(false);
    tap(Vec2(1, 1));
    EXPECT_EQ(heard, 1);
}

TEST_F(TouchDispatchTest, RemovingNodesRemovesExactlyTheirListenersAmongMany) {
    // Many nodes with listeners, removed in waves (the dispatcher's index of listening nodes is
    // remade as they go): each removal takes its node's listeners, and only those.
    struct Listening {
        Node* node;
        EventListenerTouchOneByOne* first;
        EventListenerTouchOneByOne* second;
    };
    std::vector<Listening> nodes;
    for (int i = 0; i < 600; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        Listening entry{node, EventListenerTouchOneByOne::create(), EventListenerTouchOneByOne::create()};
        for (EventListenerTouchOneByOne* listener : {entry.first, entry.second}) {
            // These references keep both listeners alive after their node is gone, so
            // isRegistered() can still be asked; the loop at the end gives them back.
            listener->retain();
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        }
        nodes.push_back(entry);
    }
    Node* quiet = Node::create();  // no listener: removing it takes none
    scene->addChild(quiet);
    quiet->removeFromParent();
    for (const Listening& entry : nodes) {
        ASSERT_TRUE(entry.first->isRegistered() && entry.second->isRegistered());
    }
    // The waves take nodes 0 to 399, then 400 to 589, then 590 to 599. Each wave checks all 600
    // entries, so a remaining node that lost a listener shows up as well as a removed node that
    // kept one.
    for (size_t wave : {400u, 590u, 600u}) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (i < wave && nodes[i].node->getParent() != nullptr) {
                nodes[i].node->removeFromParent();
            }
            const bool removed = i < wave;
            EXPECT_EQ(nodes[i].first->isRegistered(), !removed) << "node " << i << " after the wave to " << wave;
            EXPECT_EQ(nodes[i].second->isRegistered(), !removed) << "node " << i << " after the wave to " << wave;
        }
    }
    for (const Listening& entry : nodes) {
        entry.first->release();
        entry.second->release();
    }
}
