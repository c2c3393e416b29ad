#pragma once

#include "core/DisplayOverride.h"
#include "devotional/DzikirEntity.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewItem.h"

#include "engine/base/RefContainers.h"
#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class TextWidget;
}  // namespace ui
}  // namespace engine

class AlMatsuratScene;

// One reading of the dzikir list: number badge and title, the Arabic text as one mushaf page node,
// and the translation under it. The height follows the content.
class DzikirList : public ZRK_ListViewItem {
public:
    // The translation label is drawn at this scale; its content height converts with it.
    static constexpr float kTranslationScale = 0.4f;
    static constexpr float kTranslationWidth = 1400;
    // The row's height is the translation, the Arabic and this much more: the header (64), the
    // space under the translation (24) and the spaces around the Arabic (4 above, 8 below).
    static constexpr float kRowFrame = 100;
    static constexpr float kSpaceUnderArabic = 8;

    explicit DzikirList(AlMatsuratScene* owner);

    bool build();
    void setEntity(DzikirEntity* item, int number);

    DzikirEntity* entity = nullptr;
    AlMatsuratScene* owner = nullptr;
    engine::ui::TextWidget* titleLabel = nullptr;
    engine::ui::TextWidget* translationLabel = nullptr;
    engine::Node* arabicPanel = nullptr;
    engine::Node* header = nullptr;
    engine::Node* rowLayout = nullptr;
};

// The morning and evening dzikir: a menu of the full set and the short set, then the chosen set
// as a list. The readings are drawn from mushaf type 1 while the screen lives; the user's own
// mushaf type is what every save writes meanwhile, and it is back when the screen goes.
class AlMatsuratScene : public engine::Layer, public ZRK_ListViewDataSource, public ZRK_ListViewDelegate {
public:
    enum State : int { kShowMenu = 0, kLeave = 1, kShowList = 2, kBackToMenu = 3 };

    static engine::Scene* createScene();
    static AlMatsuratScene* create();
    ~AlMatsuratScene() override;

    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, int touchEventType);
    void playAnimation(int state);
    void animationFinish();
    void generateDzikir();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* fullSetButton = nullptr;
    engine::ui::Button* shortSetButton = nullptr;
    int requestedState = 0;
    int visualState = 0;
    bool fullSet = true;
    engine::RefVector<DzikirEntity> items;
    ZRK_ListView* listView = nullptr;

private:
    AlMatsuratScene() = default;
    void back();

    std::unique_ptr<DisplayOverride> mushafType_;
};
