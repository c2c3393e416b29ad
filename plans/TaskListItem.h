#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include "engine/base/Ref.h"

namespace engine {
class Node;
namespace ui {
class Button;
class TextBMFont;
}  // namespace ui
}  // namespace engine

class MemorizingScene;
class TaskEntity;

// One memorising task in the list: its range, and the delete, up, down and finish buttons, which
// report to the screen's buttonDeleteCallback with their tag. The row holds its task, so a button
// touched after the task left the list still names a live record.
class TaskListItem : public ZRK_ListViewItem {
public:
    static constexpr float kHeight = 100;
    static constexpr int kTagDelete = 0;
    static constexpr int kTagUp = 1;
    static constexpr int kTagDown = 2;
    static constexpr int kTagFinish = 3;

    static TaskListItem* create(MemorizingScene* screen);

    void setEntity(TaskEntity* task, bool reordering);
    TaskEntity* getEntity() const { return task_.get(); }
    void invalidate() override;

    engine::Node* root = nullptr;
    engine::ui::TextBMFont* textLabel = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    engine::ui::Button* upButton = nullptr;
    engine::ui::Button* downButton = nullptr;
    engine::ui::Button* finishButton = nullptr;
    engine::Node* sortPanel = nullptr;

private:
    TaskListItem() = default;
    bool build(MemorizingScene* screen);

    MemorizingScene* screen_ = nullptr;  // the screen owns the list that owns the row
    engine::RetainedPtr<TaskEntity> task_;
};
