#pragma once

#include "core/SharedEntities.h"
#include "devotional/TimelineRow.h"
#include "devotional/TitledListScreen.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewItem.h"

#include <vector>

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class ImageView;
class TextWidget;
}  // namespace ui
}  // namespace engine

class AsmaulHusnaScene;

// One row of the Names: closed, the number and the Latin name; open, also the picture and the meaning.
class AsmaList : public TimelineRow {
public:
    static constexpr float kClosedHeight = 65;
    static constexpr float kOpenHeight = 349;
    // The meaning wraps at this width on screen.
    static constexpr float kMeaningWidth = 570;

    AsmaList(AchievementEntity* record, AsmaulHusnaScene* scene);

    bool build();
    void setEntity(AchievementEntity* record);

    engine::ui::TextWidget* nameLabel = nullptr;
    engine::ui::TextWidget* numberLabel = nullptr;
    engine::ui::TextWidget* meaningLabel = nullptr;
    engine::ui::ImageView* pictureView = nullptr;
    AchievementEntity* entity = nullptr;
};

// The 99 Names: a list of 100 rows, the head row "Allah" and the Names numbered 1 to 99; a tap opens
// or closes a row in place.
class AsmaulHusnaScene : public TitledListScreen {
public:
    static constexpr const char* kSheet = "TextureAsma.plist";
    static constexpr const char* kSheetTexture = "TextureAsma.png";

    static engine::Scene* createScene();
    static AsmaulHusnaScene* create();
    ~AsmaulHusnaScene() override;

    bool init() override;
    void generateDoa();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    std::vector<AchievementEntity> records;

private:
    AsmaulHusnaScene() = default;
};
