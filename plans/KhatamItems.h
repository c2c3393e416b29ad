#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
class Node;
namespace ui {
class Button;
class ImageView;
class TextBMFont;
}  // namespace ui
}  // namespace engine

class KhatamScene;
class ProgressRing;
class TaskEntity;
class TaskGroupEntity;

// One plan in the plan list: its name, the last-read line and two rings (the whole plan and the
// day in progress); its buttons carry the plan to the screen's delete, detail and continue handlers.
class KhatamGroupItem : public ZRK_ListViewItem {
public:
    static constexpr float kHeight = 250;

    static KhatamGroupItem* create(KhatamScene* screen);
    void setEntity(TaskGroupEntity* plan);
    TaskGroupEntity* getEntity() const { return plan_.get(); }
    void invalidate() override;

    engine::Node* root = nullptr;
    engine::ui::TextBMFont* titleLabel = nullptr;
    engine::ui::TextBMFont* lastReadLabel = nullptr;
    engine::ui::TextBMFont* wholePercent = nullptr;
    engine::ui::TextBMFont* daysLabel = nullptr;
    engine::ui::TextBMFont* todayPercent = nullptr;
    engine::ui::TextBMFont* todayLabel = nullptr;  // ayahs read of the day
    engine::ui::TextBMFont* dayLabel = nullptr;
    ProgressRing* wholeRing = nullptr;
    ProgressRing* todayRing = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    engine::ui::Button* detailButton = nullptr;
    engine::ui::Button* readButton = nullptr;

private:
    KhatamGroupItem() = default;
    bool build(KhatamScene* screen);

    KhatamScene* screen_ = nullptr;
    engine::RetainedPtr<TaskGroupEntity> plan_;
};

// One day of the current plan (or the closing supplication row at the list's end): the day, its
// range, the last-read line and the done mark; its buttons carry the day.
class KhatamListItem : public ZRK_ListViewItem {
public:
    static constexpr float kHeight = 120;

    static KhatamListItem* create(KhatamScene* screen);
    ~KhatamListItem() override;
    // Day `index` of the plan's days.
    void setEntity(const std::vector<TaskEntity*>& days, size_t index);
    void setSupplication(const std::string& title);
    // Null on the supplication row.
    TaskEntity* getEntity() const { return day_.get(); }
    void invalidate() override;

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::TextBMFont* dayLabel = nullptr;
    engine::ui::TextBMFont* rangeLabel = nullptr;
    engine::ui::TextBMFont* lastReadLabel = nullptr;
    engine::Node* doneMark = nullptr;
    engine::Node* markRing = nullptr;
    engine::ui::Button* checkButton = nullptr;
    engine::ui::Button* editButton = nullptr;

private:
    KhatamListItem() = default;
    bool build(KhatamScene* screen);

    KhatamScene* screen_ = nullptr;
    engine::RetainedPtr<TaskEntity> day_;
};
