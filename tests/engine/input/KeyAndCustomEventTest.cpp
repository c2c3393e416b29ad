#include "InputFixture.h"

#include "engine/base/Device.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

class KeyAndCustomEventTest : public InputFixture {};

using KeyCode = EventKeyboard::KeyCode;

// A screen-like layer that hears the back key, acceleration and touches through its handlers.
class ScreenLayer : public Layer {
public:
    static ScreenLayer* create(const std::string& name, Journal& journal) {
        auto* layer = new ScreenLayer(journal);
        layer->init();
        layer->setName(name);
        return autoreleased(layer);
    }
    bool stopKeys = false;
    void onKeyReleased(KeyCode key, Event* event) override {
        journal_.push_back(getName() + (key == KeyCode::KEY_BACK ? " back" : " key"));
        if (stopKeys) {
            event->stopPropagation();
        }
    }
    void onAcceleration(Acceleration* acceleration, Event*) override {
        journal_.push_back(getName() + " z " + std::to_string(int(acceleration->z)));
    }
    bool onTouchBegan(Touch*, Event*) override {
        journal_.push_back(getName() + " began");
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { journal_.push_back(getName() + " ended"); }

private:
    explicit ScreenLayer(Journal& journal) : journal_(journal) {}
    Journal& journal_;
};

}  // namespace

TEST_F(KeyAndCustomEventTest, BackKeyReachesLayersTopMostFirstUntilStopped) {
    ScreenLayer* below = ScreenLayer::create("below", journal);
    ScreenLayer* above = ScreenLayer::create("above", journal);
    scene->addChild(below, 0);
    scene->addChild(above, 1);
    below->setKeyboardEnabled(true);
    above->setKeyboardEnabled(true);

    view->handleKey(KeyCode::KEY_ESCAPE, true);   // a press alone calls no release handler
    view->handleKey(KeyCode::KEY_ESCAPE, false);  // Escape is the back key
    EXPECT_EQ(journal, (Journal{"above back", "below back"}));

    journal.clear();
    above->stopKeys = true;
    view->handleKey(KeyCode::KEY_BACK, false);
    EXPECT_EQ(journal, (Journal{"above back"}));

    journal.clear();
    above->setKeyboardEnabled(false);
    view->handleKey(KeyCode::KEY_ENTER, false);
    EXPECT_EQ(journal, (Journal{"below key"}));
}

TEST_F(KeyAndCustomEventTest, LayerHearsAgainAfterCleanupAndReadding) {
    ScreenLayer* layer = ScreenLayer::create("layer", journal);
    layer->retain();
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    layer->setKeyboardEnabled(true);
    tap(Vec2(1, 1));
    EXPECT_EQ(journal, (Journal{"layer began", "layer ended"}));

    layer->removeFromParent();  // clean-up drops its listeners
    journal.clear();
    tap(Vec2(1, 1));
    EXPECT_TRUE(journal.empty());
    scene->addChild(layer);
    tap(Vec2(1, 1));
    view->handleKey(KeyCode::KEY_BACK, false);
    EXPECT_EQ(journal, (Journal{"layer began", "layer ended", "layer back"}));
    layer->release();
}

TEST_F(KeyAndCustomEventTest, AccelerationArrivesOnlyWhileTheAccelerometerIsOn) {
    ScreenLayer* layer = ScreenLayer::create("dial", journal);
    scene->addChild(layer);
    layer->setAccelerometerEnabled(true);
    view->handleAcceleration(Acceleration{0, 0, 42, 1});
    EXPECT_TRUE(journal.empty());
    Device::setAccelerometerEnabled(true);
    view->handleAcceleration(Acceleration{0, 0, 42, 1});
    EXPECT_EQ(journal, (Journal{"dial z 42"}));

    // Tests may also inject straight into the dispatcher.
    journal.clear();
    EventAcceleration event(Acceleration{1, 2, -7, 2});
    dispatcher()->dispatchEvent(&event);
    EXPECT_EQ(journal, (Journal{"dial z -7"}));
    layer->setAccelerometerEnabled(false);
    dispatcher()->dispatchEvent(&event);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(KeyAndCustomEventTest, CustomEventsReachListenersOfTheirNameOnly) {
    int value = 5;
    std::vector<std::string> heard;
    dispatcher()->addCustomEventListener("event_refresh", [&](EventCustom* event) {
        heard.push_back("refresh " + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    dispatcher()->addCustomEventListener("event_other", [&](EventCustom*) { heard.push_back("other"); });
    Node* node = Node::create();
    scene->addChild(node);
    auto* onNode = EventListenerCustom::create("event_refresh", [&](EventCustom* event) {
        heard.push_back(event->getCurrentTarget() == node ? "node" : "no target");
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(onNode, node);

    dispatcher()->dispatchCustomEvent("event_refresh", &value);
    EXPECT_EQ(heard, (std::vector<std::string>{"node", "refresh 5"}));  // node listeners before positive fixed

    heard.clear();
    dispatcher()->removeCustomEventListeners("event_refresh");
    dispatcher()->dispatchCustomEvent("event_refresh", &value);
    dispatcher()->dispatchCustomEvent("event_other");
    EXPECT_EQ(heard, (std::vector<std::string>{"other"}));
    EXPECT_FALSE(dispatcher()->hasEventListener("event_refresh"));
}

TEST_F(KeyAndCustomEventTest, DisabledDispatcherDropsEverything) {
    int heard = 0;
    dispatcher()->addCustomEventListener("ping", [&](EventCustom*) { ++heard; });
    dispatcher()->setEnabled(false);
    dispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 0);
    dispatcher()->setEnabled(true);
    dispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
}
