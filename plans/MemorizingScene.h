#pragma once

#include "plans/TaskPlanScreen.h"

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

class DialogJumpAyatJuz;
class DialogListViewEntity;
class QuranMetadata;
class ScreenRegistry;
class TaskListItem;

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// The memorising tasks: the list (mode 0), the add panel with the surah picker and the two ayah
// pads (mode 1), and reordering (mode 2). A tapped task opens in the reading screen (reading mode
// 2) through the screen registry. Every change is saved through the task store's one save.
class MemorizingScene : public TaskPlanScreen {
public:
    static constexpr int kModeList = 0;
    static constexpr int kModeAdd = 1;
    static constexpr int kModeReorder = 2;
    static constexpr int kSurahPickerId = 0;
    static constexpr int kDeleteDialogId = 3;
    static constexpr const char* kCallerScreen = "screen_task_memorizing";

    // A new scene with the screen, autoreleased; null when the set-up failed (no layout or tables).
    static engine::Scene* createScene();
    static MemorizingScene* create();
    // Makes the registry's memorising entry this screen's factory.
    static void registerScreen(ScreenRegistry& registry);

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void loadTaskEntity();
    bool saveTaskEntity(bool addNew);
    void playAnimation(int state);
    void animationFinish();
    void back();
    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonDeleteCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void callbackJumpAyatJuz(int kind, int tag, int value);
    void showChooseAyyahDialog(int tag);
    void doSort(TaskEntity* task, bool up);
    void setAddButtonVisibility();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    void dialogListViewShowed(DialogListView* picker) override;
    void dialogListViewClosed(DialogListView* picker) override;
    void dialogListViewItemChoosed(DialogListView* picker, int index) override;
    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;

    void getDataRequestSuccess(std::string key, std::string value) override;

    int mode = kModeList;
    int animationState = 0;
    bool dialogOpen = false;
    int selectedSurah = 1;
    int fromAyah = 1;
    int toAyah = 1;

    ZRK_ListView* taskList = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* addButton = nullptr;
    engine::ui::Button* sortButton = nullptr;
    engine::ui::Button* cancelButton = nullptr;
    engine::ui::Button* surahButton = nullptr;
    engine::ui::Button* fromButton = nullptr;
    engine::ui::Button* toButton = nullptr;
    engine::ui::Button* saveButton = nullptr;
    engine::ui::TextBMFont* surahLabel = nullptr;
    engine::ui::TextBMFont* fromLabel = nullptr;
    engine::ui::TextBMFont* toLabel = nullptr;
    DialogJumpAyatJuz* numberPad = nullptr;
    engine::RefVector<DialogListViewEntity> surahRows;
    // The task a row button or row touched last; held, so a reload cannot free it under a pending
    // confirmation.
    engine::RetainedPtr<TaskEntity> pendingTask;

    MemorizingScene() = default;
    bool init() override;

private:
    bool bindLayout();
    void placeForTallScreen();
    void resetAddPanel();
    void showSurah(int surah);
    void openTask(TaskEntity* task);
};
