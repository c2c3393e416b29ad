#include "engine/input/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetFixture.h"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::CheckBox;
using engine::ui::Slider;
using engine::ui::Widget;

namespace {

const char* eventName(Widget::TouchEventType type) {
    switch (type) {
        case Widget::TouchEventType::BEGAN:
            return "began";
        case Widget::TouchEventType::MOVED:
            return "moved";
        case Widget::TouchEventType::ENDED:
            return "ended";
        case Widget::TouchEventType::CANCELED:
            return "cancelled";
    }
    return "?";
}

class ButtonTouchTest : public WidgetFixture {
protected:
    // A 100 x 50 button centred at (200, 300).
    Button* addButton() {
        addPicture("normal.png", 100, 50, engine::Color4B(0, 0, 255, 255));
        Button* button = Button::create("normal.png");
        button->setPosition(200, 300);
        button->addTouchEventListener(
            [this](engine::Ref*, Widget::TouchEventType type) { journal.push_back(eventName(type)); });
        scene->addChild(button);
        return button;
    }
    std::vector<std::string> journal;
};

TEST_F(ButtonTouchTest, TouchesReachTheListenerInOrderAndLeavingCancels) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        Vec2 end;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"tap inside", {}, {200, 300}, {"began", "ended"}},
        {"drag within", {{230, 310}}, {240, 310}, {"began", "moved", "ended"}},
        {"leaves and is let go outside", {{400, 300}}, {400, 300}, {"began", "moved", "cancelled"}},
        {"leaves and comes back", {{400, 300}, {210, 300}}, {210, 300}, {"began", "moved", "moved", "ended"}},
    };
    Button* button = addButton();
    for (const Case& c : cases) {
        journal.clear();
        press({200, 300});
        EXPECT_TRUE(button->isHighlighted()) << c.what;
        for (const Vec2& point : c.moves) {
            drag(point);
        }
        release(c.end);
        EXPECT_EQ(journal, c.expected) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
    }
}

TEST_F(ButtonTouchTest, DispatcherCancelGivesCancelled) {
    addButton();
    press({200, 300});
    view->touchInput().cancelAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(ButtonTouchTest, TouchesOutsideDisabledOrHiddenAreNotClaimed) {
    Button* button = addButton();
    tap({260, 300});  // just right of the 150..250 span
    button->setEnabled(false);
    tap({200, 300});
    button->setEnabled(true);
    button->setVisible(false);
    tap({200, 300});
    EXPECT_TRUE(journal.empty());
    button->setVisible(true);
    tap({151, 276});
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ButtonTouchTest, SwallowingDecidesWhetherTheNodeBelowHearsTheTouch) {
    int heardBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&heardBelow](engine::Touch*, engine::Event*) {
        ++heardBelow;
        return false;
    };
    engine::Node* under = engine::Node::create();
    scene->addChild(under, -1);
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, under);
    Button* button = addButton();
    tap({200, 300});
    EXPECT_EQ(heardBelow, 0);
    button->setSwallowTouches(false);
    tap({200, 300});
    EXPECT_EQ(heardBelow, 1);
}

TEST_F(ButtonTouchTest, PicturesFollowThePressState) {
    addPicture("pressed.png", 100, 50, engine::Color4B(255, 0, 0, 255));
    Button* button = addButton();
    button->loadTexturePressed("pressed.png");
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(button->getShownPicture().name, "normal.png");
    press({200, 300});
    EXPECT_EQ(button->getShownPicture().name, "pressed.png");
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    release({200, 300});
    // A disabled button without a disabled picture keeps showing the normal one.
    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture().name, "normal.png");
    // Loading the normal picture alone clears nothing else; an empty name removes a picture.
    button->loadTextureNormal("pressed.png");
    EXPECT_EQ(button->getPressedPicture().name, "pressed.png");
    button->loadTextures("normal.png", "", "");
    EXPECT_EQ(button->getRendererClicked(), nullptr);
}

TEST_F(ButtonTouchTest, ACallbackMayRemoveTheButton) {
    Button* button = addButton();
    button->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) {
        journal.push_back(eventName(type));
        if (type == Widget::TouchEventType::ENDED) {
            static_cast<engine::Node*>(sender)->removeFromParent();
        }
    });
    tap({200, 300});
    director()->tick(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(scene->getChildren().empty());
}

class CheckBoxAndSliderTest : public WidgetFixture {};

TEST_F(CheckBoxAndSliderTest, TapsToggleTheCheckBoxAndSendTheNewState) {
    addPicture("box.png", 40, 40, engine::Color4B::WHITE);
    addPicture("tick.png", 40, 40, engine::Color4B::BLACK);
    CheckBox* box = CheckBox::create("box.png", "tick.png", engine::ui::TextureResType::PLIST);
    box->setPosition(100, 100);
    scene->addChild(box);
    std::vector<CheckBox::EventType> events;
    box->addEventListener([&events](engine::Ref*, CheckBox::EventType type) { events.push_back(type); });

    tap({100, 100});
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->getRendererFrontCross()->isVisible());
    tap({100, 100});
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(box->getRendererFrontCross()->isVisible());
    // Let go outside: no toggle. Set from code: no event.
    press({100, 100});
    release({300, 300});
    box->setSelected(true);
    EXPECT_EQ(events,
              (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED, CheckBox::EventType::UNSELECTED}));
    EXPECT_TRUE(box->isSelected());
}

TEST_F(CheckBoxAndSliderTest, SliderFollowsTheFingerAndReportsChangeAndRelease) {
    addPicture("bar.png", 200, 20, engine::Color4B::WHITE);
    addPicture("ball.png", 20, 20, engine::Color4B::BLACK);
    Slider* slider = Slider::create();
    slider->loadBarTexture("bar.png");
    slider->loadSlidBallTextures("ball.png");
    slider->setMaxPercent(40);
    slider->setPosition(300, 500);  // spans x 200..400
    scene->addChild(slider);
    std::vector<std::pair<Slider::EventType, int>> events;
    slider->addEventListener(
        [&events, slider](engine::Ref*, Slider::EventType type) { events.emplace_back(type, slider->getPercent()); });

    press({250, 500});  // a quarter: 10 of 40
    drag({300, 505});   // half: 20
    drag({300, 505});   // no change, no event
    drag({900, 500});   // past the end: clamped to 40
    release({900, 500});
    using E = Slider::EventType;
    const std::vector<std::pair<Slider::EventType, int>> expected = {{E::ON_SLIDEBALL_DOWN, 0},
                                                                     {E::ON_PERCENTAGE_CHANGED, 10},
                                                                     {E::ON_PERCENTAGE_CHANGED, 20},
                                                                     {E::ON_PERCENTAGE_CHANGED, 40},
                                                                     {E::ON_SLIDEBALL_UP, 40}};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(slider->getBallPosition().x, 200.0f);

    slider->setPercent(55);
    EXPECT_EQ(slider->getPercent(), 40);
    slider->setMaxPercent(17);
    EXPECT_EQ(slider->getPercent(), 17);
}

}  // namespace
