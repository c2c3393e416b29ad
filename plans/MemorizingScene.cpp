/*
 * Runs the screen on which memorising tasks are listed, added, reordered, ticked off, deleted and
 * opened for reading. Touches arrive in buttonCallback for the fixed buttons and in
 * buttonDeleteCallback for the buttons on the rows; changes go to the task store, and the list
 * then redraws from the store's current group. Opening the add panel, closing it and leaving the
 * screen go through playAnimation, which records the wanted state, and animationFinish, which
 * completes it when the clip ends. mode decides what the back and sort buttons and a tap on a row
 * do, while dialogOpen keeps a second dialog from opening on top of the first.
 */
#include "plans/MemorizingScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/QuranMetadata.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "plans/SurahPickerRows.h"
#include "plans/TaskListItem.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kLayout = "5Hafalan.csb";

std::string text(const char* key) { return i18n::getInstance()->getString(key); }

}  // namespace

engine::Scene* MemorizingScene::createScene() { return sceneWithScreen<MemorizingScene>(); }

MemorizingScene* MemorizingScene::create() { return createScreen<MemorizingScene>(); }

void MemorizingScene::registerScreen(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Memorizing, [] { return createScene(); });
}

bool MemorizingScene::init() {
    // Has to come first: the steps below use the layout root, the tables and the store. A false
    // from here or from bindLayout makes the whole set-up fail.
    if (!initPlanScreen(TaskStore::Kind::Memorizing, kLayout, "MemorizingScene", [this] { animationFinish(); })) {
        return false;
    }
    if (!bindLayout()) {
        return false;
    }

    surahRows = surahPickerRows(*tables_);
    // Writes to the labels, so it can run only after bindLayout has found them.
    resetAddPanel();

    taskList = ZRK_ListView::create();
    // The list shows a 614 by 930 window; placeForTallScreen enlarges it later, which is why the
    // list must exist before that call.
    taskList->setClippingRegion(engine::Rect(0, 0, 614, 930));
    taskList->setDataSource(this);
    taskList->setDelegate(this);
    taskList->updateContent();
    // The panel is known to exist here because bindLayout fails without it.
    engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_3")->addChild(taskList);

    numberPad = DialogJumpAyatJuz::create(false);
    // The screen still works without the number pad: showChooseAyyahDialog then does nothing and
    // the range stays at 1 to 1.
    if (numberPad != nullptr) {
        numberPad->onNumberWithCurrent = [this](int kind, int tag, int value) {
            callbackJumpAyatJuz(kind, tag, value);
        };
        addChild(numberPad, 99);
        numberPad->setVisible(false);
    }
    dialogOpen = false;
    mode = kModeList;
    placeForTallScreen();

    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "hafalan_menu", "FinishingScene");
    FirebaseUserProperties::getInstance()->updateMemorizingSceneCount();
    return true;
}

// Finds the widgets by their path in the layout, so renaming a node there makes this return false.
// All eight buttons share buttonCallback, which tells them apart by pointer; a new button must be
// added both to the loop and to that chain.
bool MemorizingScene::bindLayout() {
    const auto button = [this](const char* path) { return engine::seekWidgetByPath<engine::ui::Button>(root, path); };
    const auto label = [this](const char* path) {
        return engine::seekWidgetByPath<engine::ui::TextBMFont>(root, path);
    };
    backButton = button("Panel_50/Panel_2/Panel_5/Button_4");
    addButton = button("Panel_50/Panel_2/Panel_5/Button_1");
    sortButton = button("Panel_50/Panel_2/Panel_5/Button_sort");
    cancelButton = button("Panel_edit/Panel_setting/Button_Close_Setting");
    surahButton = button("Panel_edit/Panel_setting/ListView_1/Panel_surat/Button_31");
    surahLabel = label("Panel_edit/Panel_setting/ListView_1/Panel_surat/BitmapFontLabel_45");
    fromButton = button("Panel_edit/Panel_setting/ListView_1/Panel_ayat/Button_31");
    fromLabel = label("Panel_edit/Panel_setting/ListView_1/Panel_ayat/BitmapFontLabel_45");
    toButton = button("Panel_edit/Panel_setting/ListView_1/Panel_ayat_0/Button_31");
    toLabel = label("Panel_edit/Panel_setting/ListView_1/Panel_ayat_0/BitmapFontLabel_45");
    saveButton = button("Panel_edit/Panel_setting/ListView_1/Panel_button_baca/Button_2_0");
    for (engine::ui::Button* each :
         {backButton, addButton, sortButton, cancelButton, surahButton, fromButton, toButton, saveButton}) {
        if (each == nullptr) {
            return false;
        }
        each->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
    // The list panel is not kept in a field; it is checked here so that init can add the list to
    // it without a test of its own.
    return surahLabel != nullptr && fromLabel != nullptr && toLabel != nullptr &&
           engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_3") != nullptr;
}

void MemorizingScene::placeForTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    auto& preferences = engine::PreferenceStore::getInstance();
    const float height = state->adjustedSize.height;
    // Pins the root by its top left corner to the top of the taller screen, which leaves the extra
    // height below the layout.
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(engine::Vec2(0, height));
    float banner = 0;
    if (state->isBannerShow(EnumSceneName::Memorizing)) {
        Functions::showBanner(true);
        banner = static_cast<float>(preferences.getInt("BANER_HEIGHT", 0));
    } else {
        Functions::showBanner(false);
    }
    const float notch = static_cast<float>(preferences.getInt("IOS_NOTCH_BOTTOM", 0));
    // The list reaches down to the bottom and keeps its top under the header, as on a plain screen.
    const float d = height - 1024 - banner - notch;
    taskList->setClippingRegion(engine::Rect(0, -d, 614, 930 + d));
}

void MemorizingScene::showSurah(int surah) {
    selectedSurah = surah;
    surahLabel->setString(surahName(surah));
    // The range goes back to 1 to 1 because the ayahs chosen for the previous surah may not exist
    // in the new one.
    fromAyah = 1;
    toAyah = 1;
    fromLabel->setString("1");
    toLabel->setString("1");
}

void MemorizingScene::resetAddPanel() { showSurah(1); }

void MemorizingScene::onEnter() {
    engine::log(" == ON ENTER MENU SCENE == ");
    ZRK_ParentLayer::onEnter();
    // Stored tasks are shown first; an answer from the cloud comes later through
    // getDataRequestSuccess.
    loadTaskEntity();
    askCloudOnce();
    playAnimation(0);
}

void MemorizingScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    engine::log("===== ASUP TEU ????");
    // Unlike the back button, the key is not ignored while an animation runs; playAnimation then
    // only records the new state.
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        back();
    }
}

void MemorizingScene::loadTaskEntity() {
    store_->load();
    taskList->resetListView();
}

// The list is refreshed before the save, so it shows the change even if writing fails. A failed
// save shows a toast and returns false, but the change is not undone here and stays in the store's
// memory.
bool MemorizingScene::saveTaskEntity(bool addNew) {
    if (addNew) {
        store_->addMemorizingTask(selectedSurah, fromAyah, toAyah);
    }
    taskList->resetListView();
    if (!store_->save()) {
        DialogUtils::getInstance()->showToast(this, 2.0f, GlobalVariables::getInstance()->toastFont, text("error"),
                                              0.5f);
        return false;
    }
    return true;
}

void MemorizingScene::playAnimation(int state) {
    // Recorded even when a clip is still playing, because animationFinish acts on the latest
    // state: a back press during khatam_in starts no new clip but leaves the screen when khatam_in
    // ends.
    animationState = state;
    if (timeline->isPlaying()) {
        return;
    }
    switch (state) {
        case 0:
            timeline->play("khatam_in", false);
            mode = kModeList;
            break;
        // The scene is left only in animationFinish, so that the closing clip can be seen in full.
        case 1:
            timeline->play("khatam_out", false);
            break;
        case 2:
            timeline->play("animation2", false);
            mode = kModeAdd;
            break;
        case 3:
            timeline->play("animation3", false);
            mode = kModeList;
            break;
        default:
            break;
    }
}

void MemorizingScene::animationFinish() {
    GlobalVariables* state = GlobalVariables::getInstance();
    switch (animationState) {
        case 3:
            mode = kModeList;
            taskList->updateContent();
            break;
        case 2:
            mode = kModeAdd;
            // Each opening of the panel starts again from surah 1, ayah 1, whatever was chosen the
            // last time.
            resetAddPanel();
            break;
        case 1:
            // When the screen was opened from the widget or from outside, leaving replaces it with
            // the menu instead of popping it. Both flags are cleared so that the next exit pops
            // normally.
            if (state->fromWidget || state->openedFromOutside) {
                state->fromWidget = false;
                state->openedFromOutside = false;
                GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu);
            } else {
                engine::Director::getInstance()->popScene();
            }
            break;
        default:
            break;
    }
}

// Undoes one level at a time: reordering returns to the list without saving, the add panel closes,
// and only from the plain list is the screen left.
void MemorizingScene::back() {
    switch (mode) {
        case kModeReorder:
            sortButton->loadTextureNormal("icon_sort.png", engine::ui::TextureResType::PLIST);
            // mode must change before setAddButtonVisibility, which reads it, and before the list
            // redraws, since itemForIndex passes it to the rows.
            mode = kModeList;
            setAddButtonVisibility();
            // The order of when reordering began, with every task added before it.
            store_->cancelReorder();
            taskList->invalidate();
            break;
        case kModeAdd:
            playAnimation(3);
            break;
        default:
            playAnimation(1);
            break;
    }
}

void MemorizingScene::setAddButtonVisibility() { addButton->setVisible(mode != kModeReorder); }

void MemorizingScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Only a finished touch counts, and none while a clip runs, so a quick double tap can't start
    // two transitions.
    if (type != engine::ui::Widget::TouchEventType::ENDED || timeline->isPlaying()) {
        return;
    }
    if (sender == backButton) {
        back();
    } else if (sender == addButton) {
        playAnimation(2);
    } else if (sender == cancelButton) {
        playAnimation(3);
    } else if (sender == surahButton) {
        if (!dialogOpen) {
            DialogUtils::getInstance()->showDialogListView(this, kSurahPickerId, surahRows.items(), 0, this,
                                                           text("task_choosurah"), false);
        }
    } else if (sender == fromButton) {
        showChooseAyyahDialog(1);
    } else if (sender == toButton) {
        showChooseAyyahDialog(2);
    } else if (sender == saveButton) {
        // The result is not used: the panel closes even when the save fails, and the toast from
        // saveTaskEntity is then the only sign of it.
        saveTaskEntity(true);
        playAnimation(3);
    } else if (sender == sortButton) {
        // The same button starts and ends reordering. Pressing it again keeps the new order and
        // saves it, while back() restores the old one. In add mode it does nothing.
        if (mode == kModeList) {
            sortButton->loadTextureNormal("icon_save.png", engine::ui::TextureResType::PLIST);
            mode = kModeReorder;
            setAddButtonVisibility();
            store_->beginReorder();
            taskList->invalidate();
        } else if (mode == kModeReorder) {
            sortButton->loadTextureNormal("icon_sort.png", engine::ui::TextureResType::PLIST);
            mode = kModeList;
            setAddButtonVisibility();
            taskList->invalidate();
            saveTaskEntity(false);
        }
    }
}

void MemorizingScene::showChooseAyyahDialog(int tag) {
    if (numberPad == nullptr) {
        return;
    }
    // Tag 1 asks for the first ayah and tag 2 for the last. With surah 2 and fromAyah 5, tag 1
    // passes 1 and 286, tag 2 passes 5 and 286.
    numberPad->show(DialogJumpAyatJuz::kModeAyahRange, tag, tag == 1 ? 1 : fromAyah, tables_->ayahCount(selectedSurah));
}

void MemorizingScene::callbackJumpAyatJuz(int kind, int tag, int value) {
    // Only a positive value is required here; the limits of the surah are handed to the pad in
    // showChooseAyyahDialog.
    if (kind != DialogJumpAyatJuz::kModeAyahRange || value <= 0) {
        return;
    }
    if (tag == 1) {
        // Choosing a new start also moves the end to it, because the old end could lie before the
        // new start. Choosing 10 in a range of 3 to 5 gives 10 to 10, not 10 to 5.
        fromAyah = value;
        toAyah = value;
        fromLabel->setString(std::to_string(value));
        toLabel->setString(std::to_string(value));
    } else if (tag == 2) {
        toAyah = value;
        toLabel->setString(std::to_string(value));
    }
}

void MemorizingScene::dialogListViewItemChoosed(DialogListView* picker, int index) {
    if (picker == nullptr || picker->dialogId != kSurahPickerId || index < 0 ||
        index >= static_cast<int>(surahRows.size())) {
        return;
    }
    // The surah number comes from the row's id, not from its position in the list.
    const int surah = surahRows[static_cast<size_t>(index)]->id;
    engine::log("selectedSurah entityId %d %s", surah, surahName(surah).c_str());
    showSurah(surah);
}

void MemorizingScene::dialogListViewShowed(DialogListView* /*picker*/) {
    dialogOpen = true;
    // Touch on this layer stays off while a dialog is up; the matching closed callback must turn
    // it on again, or the screen would stop responding.
    setTouchEnabled(false);
}

void MemorizingScene::dialogListViewClosed(DialogListView* /*picker*/) {
    dialogOpen = false;
    setTouchEnabled(true);
}

void MemorizingScene::dialogShowed(int /*dialogId*/) {
    dialogOpen = true;
    setTouchEnabled(false);
}

void MemorizingScene::dialogClosed(int dialogId, int result) {
    dialogOpen = false;
    setTouchEnabled(true);
    // The dialog state is reset above for every dialog and every answer; only a yes to the delete
    // question goes further.
    if (dialogId != kDeleteDialogId || result != kResultYes) {
        return;
    }
    // The task is looked up again because the store may have changed while the question was open;
    // an index below 0 means it is no longer there and nothing is removed.
    const int index = store_->indexOf(pendingTask.get());
    if (index < 0) {
        engine::log("=== delete item not found");
        return;
    }
    engine::log("=== delete index at %d", index);
    store_->removeTask(pendingTask.get());
    // Let go only after removeTask has used the pointer.
    pendingTask = nullptr;
    saveTaskEntity(false);
}

// Serves all the buttons of a row, not just delete; the button's tag selects the action. Its user
// data must be a TaskEntity pointer, as the static_cast cannot check that.
void MemorizingScene::buttonDeleteCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    auto* task = button != nullptr ? static_cast<TaskEntity*>(button->getUserData()) : nullptr;
    if (task == nullptr) {
        return;
    }
    // Kept because the delete answer arrives later, in dialogClosed, which has no other way to
    // know the task.
    pendingTask = task;
    engine::log("== CLIKED BUTTON %d", task->fromSurah);
    switch (button->getTag()) {
        case TaskListItem::kTagDelete:
            if (!dialogOpen) {
                DialogUtils::getInstance()->showDialog(this, kDeleteDialogId, text("confirm"), text("memo_del_msg"),
                                                       true, true, false, this);
            }
            break;
        case TaskListItem::kTagUp:
            doSort(task, true);
            break;
        case TaskListItem::kTagDown:
            doSort(task, false);
            break;
        case TaskListItem::kTagFinish:
            // A toggle, so a second press marks the task as unfinished again; it is saved at once,
            // unlike a move.
            task->finish = !task->finish;
            taskList->invalidate();
            saveTaskEntity(false);
            break;
        default:
            break;
    }
}

void MemorizingScene::doSort(TaskEntity* task, bool up) {
    // The new order is saved when reordering ends with the save button.
    store_->moveTask(task, up);
    taskList->invalidate();
}

int MemorizingScene::numberOfItems(ZRK_ListView* /*list*/) {
    TaskGroupEntity* group = store_->currentGroup();
    if (group == nullptr) {
        return 0;
    }
    engine::log("numberOfItems %d", static_cast<int>(group->entityList.size()));
    return static_cast<int>(group->entityList.size());
}

ZRK_ListViewItem* MemorizingScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    TaskGroupEntity* group = store_->currentGroup();
    if (group == nullptr || index >= group->entityList.size()) {
        return nullptr;
    }
    // The cast gives null both when there is no row to reuse and when the row is of another type;
    // either way a new one is made. A reused row still holds its earlier task, so setEntity runs
    // for every row.
    auto* row = dynamic_cast<TaskListItem*>(list->getReuseNode());
    if (row == nullptr) {
        row = TaskListItem::create(this);
    }
    if (row != nullptr) {
        row->setEntity(group->entityList[index], mode == kModeReorder);
    }
    return row;
}

void MemorizingScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<TaskListItem*>(item);
    // Taps on rows open a task only in list mode, so a touch during reordering does not leave the
    // screen.
    if (mode != kModeList || row == nullptr || row->getEntity() == nullptr) {
        return;
    }
    openTask(row->getEntity());
}

void MemorizingScene::openTask(TaskEntity* task) {
    pendingTask = task;
    engine::log("Starting Read Quran %d : %d", task->fromSurah, task->fromAyah);
    GlobalVariables* state = GlobalVariables::getInstance();
    // The reading screen is opened by id without arguments, so its position, end and mode must be
    // in the global state before pushScreen.
    state->currentSurah = task->fromSurah;
    state->currentAyah = task->fromAyah;
    state->taskEndSurah = task->toSurah;
    state->taskEndAyah = task->toAyah;
    state->readingMode = 2;
    // A copy: the reading screen moves its position, not the stored task's.
    auto* reading =
        new TaskEntity("Memorizing", task->fromSurah, task->fromAyah, task->toSurah, task->toAyah, false, "", 0);
    state->currentTask = reading;
    // Gives up the reference that came with new. It must follow the assignment, or the copy would
    // be gone before currentTask had it.
    reading->release();
    state->callerScreen = kCallerScreen;
    GlobalVariables::screenRegistry().pushScreen(ScreenId::Reading);
}

void MemorizingScene::getDataRequestSuccess(std::string key, std::string value) {
    // The list is rebuilt only when the store takes the value; otherwise the rows and the scroll
    // position are left alone.
    if (store_->acceptCloudValue(key, value)) {
        taskList->resetListView();
    }
}
