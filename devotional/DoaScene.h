#pragma once

#include "core/SharedEntities.h"
#include "core/TaskEntity.h"
#include "devotional/TimelineRow.h"
#include "devotional/TitledListScreen.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewItem.h"

#include "engine/base/RefContainers.h"

#include <string>

namespace engine {
class ActionTimeline;
class Action;
class Scene;
namespace ui {
class Button;
class ImageView;
class TextWidget;
}  // namespace ui
}  // namespace engine

class DoaScene;

// One row of the supplication list: a group heading, or one supplication of an open group.
class DoaList : public TimelineRow {
public:
    static constexpr float kWidth = 591;
    static constexpr float kHeadingHeight = 70;
    static constexpr float kLastEntryHeight = 70;
    static constexpr float kEntryHeight = 64;
    // Titles wrap at this width on screen, short of the heading picture's arrow (from x 530).
    static constexpr float kTitleWidth = 440;

    DoaList(DoaEntity* row, DoaScene* scene);

    bool build();
    void setEntity(DoaEntity* row);
    void runningAction(engine::Action* action);

    // The range label of an entry: the surah's name, " ayyah ", the first ayah and, for a range,
    // "to " and the last ayah, each part followed by one blank.
    static std::string rangeText(const std::string& surahName, int fromAyah, int toAyah);

    DoaScene* scene = nullptr;
    engine::ui::TextWidget* titleLabel = nullptr;
    engine::ui::TextWidget* numberLabel = nullptr;
    engine::ui::TextWidget* rangeLabel = nullptr;
    engine::ui::ImageView* closingImage = nullptr;
    engine::ui::Button* headerButton = nullptr;
    DoaEntity* entity = nullptr;
};

// The supplications of the Quran in 26 groups that open and close in place; a supplication opens
// in the reading screen as a memorising task of its range.
class DoaScene : public TitledListScreen {
public:
    static constexpr float kTintSeconds = 0.2f;

    static engine::Scene* createScene();
    static DoaScene* create();
    ~DoaScene() override;

    bool init() override;
    void generateDoa();
    void selectedAnimFinish();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    engine::RefVector<DoaEntity> allRows;
    engine::RefVector<DoaEntity> shownRows;
    bool isBusy = false;
    DoaEntity* selectedRow = nullptr;
    engine::Size winSize;

private:
    DoaScene() = default;
};
