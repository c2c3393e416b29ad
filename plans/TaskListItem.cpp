/*
 * Builds one list row from a layout file and fills it with a task. create gives back a row only
 * when build found the buttons, the label and the sort panel, so setEntity uses them without null
 * checks. A touch on a button goes to the screen, which tells the buttons apart by tag and finds
 * the task in the button's user data. setEntity has to run before a touch can name a task.
 */
#include "plans/TaskListItem.h"

#include "core/TaskEntity.h"
#include "core/i18n.h"
#include "plans/MemorizingScene.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

TaskListItem* TaskListItem::create(MemorizingScene* screen) {
    auto* row = new TaskListItem();
    // A row that failed to build has not entered the autorelease pool yet, so it is deleted
    // directly and the caller gets null.
    if (!row->build(screen)) {
        delete row;
        return nullptr;
    }
    return engine::autoreleased(row);
}

bool TaskListItem::build(MemorizingScene* screen) {
    screen_ = screen;
    height = kHeight;
    root = engine::LayoutLoader::getInstance().createNode("list_item_hafalan.csb");
    if (root == nullptr) {
        return false;
    }
    root->setPosition(engine::Vec2(11.5f, -96.0f));
    addChild(root);
    SarvoniColors::getInstance()->setStringAndColor(engine::seekNodeByPath(root, "Image_1"));
    textLabel = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Image_1/BitmapFontLabel_1_0");
    deleteButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Image_1/Button_1");
    sortPanel = engine::seekNodeByPath(root, "Image_1/Panel_sort");
    upButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Image_1/Panel_sort/Button_up");
    downButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Image_1/Panel_sort/Button_down");
    finishButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Image_1/Button_2");
    const std::pair<engine::ui::Button*, int> buttons[] = {
        {deleteButton, kTagDelete}, {upButton, kTagUp}, {downButton, kTagDown}, {finishButton, kTagFinish}};
    // The four buttons share one listener. The tag is what separates them, so each tag must stay
    // distinct and match the screen's handling.
    for (const auto& [button, tag] : buttons) {
        if (button == nullptr) {
            return false;
        }
        button->setTag(tag);
        button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            screen_->buttonDeleteCallback(sender, type);
        });
    }
    return textLabel != nullptr && sortPanel != nullptr;
}

void TaskListItem::setEntity(TaskEntity* task, bool reordering) {
    engine::log("== TaskListItem::setEntity");
    // The buttons carry the task as a bare pointer. task_ holds the reference that keeps it alive,
    // so both must be changed together when the row is given another task.
    task_ = task;
    for (engine::ui::Button* button : {deleteButton, upButton, downButton, finishButton}) {
        button->setUserData(task);
    }
    const std::string text = screen_->surahName(task->fromSurah) + " " + std::to_string(task->fromAyah) + " " +
                             i18n::getInstance()->getString("to") + " " + screen_->surahName(task->toSurah) + " " +
                             std::to_string(task->toAyah);
    textLabel->setString(text);
    engine::log("== TaskListItem::setEntity setString %s", text.c_str());
    // The sort panel and the delete button exclude each other: while reordering, the row offers up
    // and down but no delete.
    sortPanel->setVisible(reordering);
    deleteButton->setVisible(!reordering);
    finishButton->setColor(SarvoniColors::getInstance()->getColor(task->finish ? ColorTextLabelListItemHeader
                                                                               : ColorBackgroundListItemHeader));
}

void TaskListItem::invalidate() { height = kHeight; }
