#include "engine/ui/ListView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetFixture.h"

using engine::Size;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::ListView;

namespace {

Layout* row(const std::string& name, float height) {
    Layout* panel = Layout::create();
    panel->setName(name);
    panel->setContentSize(Size(100, height));
    return panel;
}

class ListViewTest : public WidgetFixture {
protected:
    // A 200 x 300 list at (50, 100).
    ListView* addList() {
        ListView* list = ListView::create();
        list->setContentSize(Size(200, 300));
        list->setPosition(50, 100);
        scene->addChild(list);
        return list;
    }
};

TEST_F(ListViewTest, StacksItemsFromTheTopAndFindsThemByName) {
    ListView* list = addList();
    list->setItemsMargin(10);
    list->pushBackCustomItem(row("first", 50));
    list->pushBackCustomItem(row("third", 70));
    list->insertCustomItem(row("second", 60), 1);
    ASSERT_NE(list->getChildByName("second"), nullptr);
    EXPECT_EQ(list->getIndex(list->getChildByName("second")), 1);
    // Panels sit by their lower-left corner; centred across the 200 width.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(50, 250));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 180));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(50, 100));

    // A shrunk hidden item keeps its place; the owner asks for the layout again.
    list->getItem(1)->setVisible(false);
    list->getItem(1)->setContentSize(Size(100, 1));
    list->doLayout();
    EXPECT_EQ(list->getItem(2)->getPosition().y, 159.0f);

    list->setGravity(ListView::Gravity::LEFT);
    EXPECT_EQ(list->getItem(0)->getPosition().x, 0.0f);
    list->removeItem(0);
    EXPECT_EQ(list->getItem(0)->getName(), "second");
    EXPECT_EQ(list->getItem(0)->getPosition().y, 299.0f);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_TRUE(list->getChildren().empty());
}

TEST_F(ListViewTest, ALongListScrollsWithinItsLimits) {
    ListView* list = addList();
    for (int index = 0; index < 10; ++index) {
        list->pushBackCustomItem(row("row" + std::to_string(index), 100));
    }
    EXPECT_EQ(list->getInnerContainerSize().height, 1000.0f);
    EXPECT_EQ(list->getItem(0)->getPosition().y, 200.0f);
    EXPECT_EQ(list->scrollBy(Vec2(0, 250)).y, 250.0f);
    EXPECT_EQ(list->getItem(0)->getPosition().y, 450.0f);
    // At most 700 down in all; up again stops at the top.
    EXPECT_EQ(list->scrollBy(Vec2(0, 1000)).y, 450.0f);
    EXPECT_EQ(list->getItem(9)->getPosition().y, 0.0f);
    list->jumpToTop();
    EXPECT_EQ(list->getItem(0)->getPosition().y, 200.0f);
}

TEST_F(ListViewTest, DraggingFromAButtonScrollsAndCancelsThePress) {
    addPicture("cell.png", 100, 100, engine::Color4B::WHITE);
    ListView* list = addList();
    std::vector<engine::ui::Widget::TouchEventType> events;
    for (int index = 0; index < 10; ++index) {
        auto* button = engine::ui::Button::create("cell.png");
        button->addTouchEventListener(
            [&events](engine::Ref*, engine::ui::Widget::TouchEventType type) { events.push_back(type); });
        list->pushBackCustomItem(button);
    }
    // The first button covers y 300..400 of the screen (the list spans 100..400).
    press({150, 350});
    drag({150, 355});  // under the threshold: still a press
    drag({150, 390});
    release({150, 390});
    using T = engine::ui::Widget::TouchEventType;
    EXPECT_EQ(events, (std::vector<T>{T::BEGAN, T::MOVED, T::CANCELED}));
    EXPECT_GT(list->getInnerContainerPosition().y, -700.0f);

    // A row scrolled out of the clipped area cannot be pressed where it would lie.
    list->jumpToTop();
    events.clear();
    tap({150, 450});  // above the list: the first row is not there
    EXPECT_TRUE(events.empty());
}

}  // namespace
