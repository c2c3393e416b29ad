#pragma once

#include "plans/KhatamSchedule.h"
#include "plans/TaskPlanScreen.h"

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>

class DialogJumpAyatJuz;
class DialogListViewEntity;
class QuranMetadata;
class ScreenRegistry;

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class TextBMFont;
class TextField;
}  // namespace ui
}  // namespace engine

// The khatam plans: the plan list with two progress rings a plan, the day list of one plan with
// the closing supplication, the add form (name, start surah and ayah, number of days) and the
// edit form that moves the end of a finished day and spreads the rest over the remaining days.
// A day opens in the reading screen (reading mode 3); coming back takes the reading progress.
class KhatamScene : public TaskPlanScreen {
public:
    static constexpr int kSurahPickerId = 0;
    static constexpr int kDeleteDialogId = 3;
    static constexpr int kPadStartAyah = 1;
    static constexpr int kPadEditAyah = 2;
    static constexpr int kPadDays = 4;
    static constexpr const char* kCallerScreen = "screen_task_khatam";
    static constexpr const char* kDoaTitle = "Doa Khatam Al-Qur'an";
    // The states of playAnimation, by number.
    enum State {
        kIn = 0,
        kOut = 1,
        kAddIn = 2,
        kAddOut = 3,
        kDaysIn = 8,
        kDaysOut = 9,
        kEditIn = 10,
        kEditOut = 11,
    };
    // saveKhatamGroup's modes.
    static constexpr int kSaveNew = 0;
    static constexpr int kSaveEdit = 2;

    static engine::Scene* createScene();
    static KhatamScene* create();
    static void registerScreen(ScreenRegistry& registry);

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonDeleteCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonDetailCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonLanjutCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonChecklistCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonEditCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playAnimation(int state);
    void animationFinish();
    void callbackJumpAyatJuz(int mode, int kind, int value);
    void showChooseAyyahDialog(int kind);
    bool validateAddKhatam();
    bool saveKhatamGroup(int mode);
    void showDoa();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;
    void dialogListViewShowed(DialogListView* picker) override;
    void dialogListViewClosed(DialogListView* picker) override;
    void dialogListViewItemChoosed(DialogListView* picker, int index) override;
    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;
    void getDataRequestSuccess(std::string key, std::string value) override;

    // The plans, newest first, as the plan list shows them.
    TaskGroupEntity* planAtRow(unsigned row) const;
    // The day list's rows: one a day of the current plan, then the supplication row.
    int dayRowCount() const;

    // The add form's inputs.
    std::string planName;
    int startSurah = 1;
    int startAyah = 1;
    int numberOfDays = 30;
    // The edit form's new end of the edited day.
    int chosenSurah = 1;
    int chosenAyah = 1;
    engine::RetainedPtr<TaskGroupEntity> currentPlan;
    engine::RetainedPtr<TaskEntity> editedTask;
    bool dialogOpen = false;
    bool dayListOpen = false;
    bool editMode = false;
    bool changed = false;
    int animationState = kIn;

    ZRK_ListView* planList = nullptr;
    ZRK_ListView* dayList = nullptr;
    engine::ui::TextBMFont* titleLabel = nullptr;
    engine::Node* emptyLabel = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* addButton = nullptr;
    engine::ui::Button* doaButton = nullptr;
    engine::ui::TextField* nameField = nullptr;
    engine::ui::Button* startSurahButton = nullptr;
    engine::ui::TextBMFont* startSurahLabel = nullptr;
    engine::ui::Button* startAyahButton = nullptr;
    engine::ui::TextBMFont* startAyahLabel = nullptr;
    engine::ui::Button* daysButton = nullptr;
    engine::ui::TextBMFont* daysLabel = nullptr;
    engine::ui::Button* saveButton = nullptr;
    engine::ui::Button* closeAddButton = nullptr;
    engine::ui::Button* closeEditButton = nullptr;
    engine::ui::TextBMFont* editFromSurahLabel = nullptr;
    engine::ui::TextBMFont* editFromAyahLabel = nullptr;
    engine::ui::Button* editSurahButton = nullptr;
    engine::ui::TextBMFont* editSurahLabel = nullptr;
    engine::ui::Button* editAyahButton = nullptr;
    engine::ui::TextBMFont* editAyahLabel = nullptr;
    engine::ui::Button* saveEditButton = nullptr;
    DialogJumpAyatJuz* numberPad = nullptr;
    engine::RefVector<DialogListViewEntity> surahRows;
    engine::RefVector<DialogListViewEntity> editSurahRows;
    engine::RetainedPtr<TaskGroupEntity> pendingPlan;

    KhatamScene() = default;
    bool init() override;

private:
    bool bindLayout();
    void placeForTallScreen();
    void loadPlans();
    bool savePlans();
    void setPlans(std::vector<TaskGroupEntity*> plans);
    void takeReadingProgress();
    void openDay(TaskEntity* day);
    void openDetail(TaskGroupEntity* plan);
    void showDaysLabel();
    void showStartAyahLabel();
    void toast(const std::string& text);
    size_t dayIndexOf(const TaskEntity* day) const;

    std::array<int, 114> ayahCounts_{};
    std::unique_ptr<KhatamSchedule> schedule_;
    bool doaOpen_ = false;
};
