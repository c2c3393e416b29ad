/*
 * Runs the memorising screen against in-memory host stores and checks it through its row labels,
 * its mode and the texts the host received. A test calls open() first, which sets the screen
 * pointer the other helpers use, then acts by calling the screen's callbacks; dialog answers are
 * handed over the same way. Rows are fetched anew after a change to the list, since a reload makes
 * new task records. Time runs between steps so that animations can finish before the next check.
 */
#include "plans/MemorizingScene.h"

#include "plans/PlanScreenFixture.h"
#include "plans/TaskListItem.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The ASSERT_* macros need a function that returns void, so open() hands the screen over through a
// member instead of returning it.
class MemorizingSceneTest : public PlanScreenTest {
protected:
    // Pushes the registered screen and plays its entry.
    void open() {
        // With this flag set the store takes the host's list as it is; otherwise loading would
        // first migrate the older lists kept in the preferences.
        engine::PreferenceStore::getInstance().setBool("memorizing_migrate", true);
        ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::Memorizing));
        seconds(0.1f);
        // The screen is the first child of a scene of its own, so tests that compare scenes use
        // screen->getParent(). The cast gives null for another kind of screen, which the next line
        // catches.
        screen = dynamic_cast<MemorizingScene*>(director()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(screen, nullptr);
        seconds(0.5f);
    }
    void press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        // The callback runs without a touch or hit test, so a press gets through even to a hidden
        // button; visibility has to be checked separately.
        screen->buttonCallback(button, TouchType::ENDED);
        seconds(0.5f);
    }
    // The rows the list shows, top first.
    std::vector<TaskListItem*> rows() {
        std::vector<TaskListItem*> shown;
        for (engine::Node* child : screen->taskList->getChildren()) {
            auto* row = dynamic_cast<TaskListItem*>(child);
            // Children that are not task rows, hidden rows and rows without a task are left out,
            // so an empty result means that no task is on show.
            if (row != nullptr && row->isVisible() && row->getEntity() != nullptr) shown.push_back(row);
        }
        // Child order need not match the order on screen, so rows are sorted by height: y grows
        // upwards and the largest y comes first.
        std::sort(shown.begin(), shown.end(),
                  [](TaskListItem* a, TaskListItem* b) { return a->getPositionY() > b->getPositionY(); });
        return shown;
    }
    std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (TaskListItem* row : rows())
            texts.push_back(row->textLabel->getString());
        return texts;
    }
    // The pointer to member picks the button of the chosen row. Despite its name,
    // buttonDeleteCallback takes the finish, up and down buttons too. Rows count from 0, and at()
    // throws when the row is not there.
    void rowButton(size_t row, engine::ui::Button* TaskListItem::*button) {
        screen->buttonDeleteCallback(rows().at(row)->*button, TouchType::ENDED);
        seconds(0.5f);
    }
    // Adds surah:from-to through the add panel, the picker and the two pads.
    void addTask(int surah, int from, int to) {
        press(screen->addButton);
        press(screen->surahButton);
        DialogListView* picker = DialogUtils::getInstance()->dialogListView;
        ASSERT_NE(picker, nullptr);
        // List rows count from 0 and surahs from 1, so surah 67 is row 66.
        screen->dialogListViewItemChoosed(picker, surah - 1);
        picker->playAnimation(DialogListView::kStateLeaving);
        seconds(0.5f);
        // 1 stands for the from-ayah and 2 for the to-ayah. The from-ayah goes first because
        // setting it also moves the to-ayah, which would overwrite one chosen earlier.
        screen->showChooseAyyahDialog(1);
        screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, 1, from);
        screen->showChooseAyyahDialog(2);
        screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, 2, to);
        // The results were passed in without the pad's own buttons, so the pad is hidden by hand
        // before saving.
        screen->numberPad->setVisible(false);
        press(screen->saveButton);
    }
    MemorizingScene* screen = nullptr;
};

TEST_F(MemorizingSceneTest, AddingWithThePadsStoresTheChosenRange) {
    open();
    picture("memorizing_empty");
    EXPECT_TRUE(rows().empty());

    press(screen->addButton);
    EXPECT_EQ(screen->mode, MemorizingScene::kModeAdd);
    picture("memorizing_add");
    press(screen->surahButton);
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(screen->dialogOpen);
    picture("memorizing_picker");
    screen->dialogListViewItemChoosed(picker, 17);  // row 18: Al-Kahf, 110 ayat
    picker->playAnimation(DialogListView::kStateLeaving);
    seconds(0.5f);
    EXPECT_FALSE(screen->dialogOpen);
    EXPECT_EQ(screen->selectedSurah, 18);
    EXPECT_EQ(screen->surahLabel->getString(), "Al-Kahf");

    // The from-pad sets both ends; the to-pad then starts at the from-ayah and ends at the surah's end.
    screen->showChooseAyyahDialog(1);
    EXPECT_EQ(screen->numberPad->minValue, 1);
    EXPECT_EQ(screen->numberPad->maxValue, 110);
    seconds(0.5f);
    picture("memorizing_pad");
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, 1, 5);
    EXPECT_EQ(screen->toLabel->getString(), "5");
    screen->showChooseAyyahDialog(2);
    EXPECT_EQ(screen->numberPad->minValue, 5);
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, 2, -1);  // cancelled
    EXPECT_EQ(screen->toAyah, 5);
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, 2, 10);
    screen->numberPad->setVisible(false);
    press(screen->saveButton);

    EXPECT_EQ(screen->mode, MemorizingScene::kModeList);
    EXPECT_EQ(labels(), std::vector<std::string>{"Al-Kahf 5 to Al-Kahf 10"});
    ASSERT_EQ(stores.memorizing.size(), 1u);
    EXPECT_NE(stores.memorizing[0].find("\"fromSurah\": 18,\"fromAyah\": 5"), std::string::npos);

    // Another surah resets both ayahs.
    press(screen->addButton);
    EXPECT_EQ(screen->fromAyah, 1);
    // Moves both ayahs off 1 first; otherwise the checks after the new surah would pass without a
    // reset.
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, 1, 7);
    press(screen->surahButton);
    screen->dialogListViewItemChoosed(DialogUtils::getInstance()->dialogListView, 1);
    EXPECT_EQ(screen->fromAyah, 1);
    EXPECT_EQ(screen->toLabel->getString(), "1");
}

TEST_F(MemorizingSceneTest, DeleteAsksFirstAndActsOnlyOnYes) {
    open();
    addTask(67, 1, 30);
    addTask(18, 1, 10);
    addTask(2, 255, 257);
    picture("memorizing_three");
    ASSERT_EQ(labels().size(), 3u);

    rowButton(1, &TaskListItem::deleteButton);
    Dialog* dialog = DialogUtils::getInstance()->dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(screen->dialogOpen);
    picture("memorizing_delete");
    screen->dialogClosed(MemorizingScene::kDeleteDialogId, DialogDelegate::kResultNo);
    EXPECT_EQ(labels().size(), 3u);

    rowButton(1, &TaskListItem::deleteButton);
    screen->dialogClosed(MemorizingScene::kDeleteDialogId, DialogDelegate::kResultYes);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Al-Mulk 1 to Al-Mulk 30", "Al-Baqarah 255 to Al-Baqarah 257"}));
    EXPECT_EQ(stores.memorizing.size(), 2u);

    // A confirmation whose task left the list (a reload made new records) changes nothing.
    rowButton(0, &TaskListItem::deleteButton);
    // The open dialog belongs to the old record, and the reload puts a new one in its place. The
    // task is looked up by record and not by content, so it is not found although its text is
    // still on show.
    screen->loadTaskEntity();
    engine::LogCapture capture;
    screen->dialogClosed(MemorizingScene::kDeleteDialogId, DialogDelegate::kResultYes);
    EXPECT_TRUE(capture.contains("=== delete item not found"));
    EXPECT_EQ(stores.memorizing.size(), 2u);
}

TEST_F(MemorizingSceneTest, FinishMarkAndNewOrderAreThereAfterTheNextEntry) {
    open();
    addTask(67, 1, 30);
    addTask(18, 1, 10);
    addTask(2, 255, 257);
    // Copied before the first press, so that the last check can show that a second press brings
    // back exactly this colour.
    const engine::Color3B unfinished = rows()[0]->finishButton->getColor();
    rowButton(0, &TaskListItem::finishButton);
    EXPECT_EQ(rows()[0]->finishButton->getColor(),
              SarvoniColors::getInstance()->getColor(ColorTextLabelListItemHeader));
    picture("memorizing_finished");

    press(screen->sortButton);
    EXPECT_EQ(screen->mode, MemorizingScene::kModeReorder);
    EXPECT_FALSE(screen->addButton->isVisible());
    EXPECT_TRUE(rows()[0]->sortPanel->isVisible());
    EXPECT_FALSE(rows()[0]->deleteButton->isVisible());
    rowButton(0, &TaskListItem::upButton);    // the first row cannot go up
    rowButton(2, &TaskListItem::downButton);  // nor the last down
    // From Al-Mulk, Al-Kahf, Al-Baqarah the two presses above change nothing, and this one swaps
    // the last two: Al-Mulk, Al-Baqarah, Al-Kahf.
    rowButton(2, &TaskListItem::upButton);
    picture("memorizing_reorder");
    // Pressing the sort button a second time ends reordering and stores the order, while back()
    // would drop it.
    press(screen->sortButton);
    EXPECT_EQ(screen->mode, MemorizingScene::kModeList);
    EXPECT_TRUE(screen->addButton->isVisible());

    const std::vector<std::string> expected = {"Al-Mulk 1 to Al-Mulk 30", "Al-Baqarah 255 to Al-Baqarah 257",
                                               "Al-Kahf 1 to Al-Kahf 10"};
    EXPECT_EQ(labels(), expected);
    screen->loadTaskEntity();  // what the next entry shows
    EXPECT_EQ(labels(), expected);
    EXPECT_TRUE(rows()[0]->getEntity()->finish);

    rowButton(0, &TaskListItem::finishButton);
    EXPECT_EQ(rows()[0]->finishButton->getColor(), unfinished);
}

TEST_F(MemorizingSceneTest, OpeningATaskHandsACopyToTheReadingScreenAndComesBack) {
    open();
    addTask(67, 1, 30);
    // Kept only to compare addresses: the reading screen must get a record of its own, not the one
    // in the list.
    TaskEntity* stored = rows().at(0)->getEntity();
    screen->listItemClicked(screen->taskList, rows().at(0));
    seconds(0.1f);

    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(readingOpened, 1);
    EXPECT_EQ(state->readingMode, 2);
    EXPECT_EQ(state->currentSurah, 67);
    EXPECT_EQ(state->currentAyah, 1);
    EXPECT_EQ(state->taskEndSurah, 67);
    EXPECT_EQ(state->taskEndAyah, 30);
    EXPECT_EQ(state->callerScreen, "screen_task_memorizing");
    ASSERT_NE(state->currentTask.get(), nullptr);
    EXPECT_NE(state->currentTask.get(), stored);
    EXPECT_EQ(state->currentTask->taskType, "Memorizing");
    EXPECT_EQ(state->currentTask->taskKey, "");
    EXPECT_NE(director()->getRunningScene(), screen->getParent());

    // Back from reading: the screen enters again and reloads.
    stores.memorizing.push_back(stores.memorizing[0]);
    // The host store changed while the screen was covered, so two rows after the pop prove a fresh
    // load; the two equal tasks are both kept.
    director()->popScene();
    seconds(0.6f);
    EXPECT_EQ(director()->getRunningScene(), screen->getParent());
    EXPECT_EQ(labels().size(), 2u);

    // Rows open nothing while the add panel is up or while reordering.
    press(screen->addButton);
    screen->listItemClicked(screen->taskList, rows().at(0));
    press(screen->cancelButton);
    press(screen->sortButton);
    screen->listItemClicked(screen->taskList, rows().at(0));
    // Still 1 from the first click, so neither of the last two clicks opened the reading screen.
    EXPECT_EQ(readingOpened, 1);
}

TEST_F(MemorizingSceneTest, BackLeavesEachModeItsOwnWay) {
    open();
    addTask(67, 1, 30);
    addTask(18, 1, 10);

    // Reordering: back drops the unsaved order.
    press(screen->sortButton);
    rowButton(1, &TaskListItem::upButton);
    screen->back();
    EXPECT_EQ(screen->mode, MemorizingScene::kModeList);
    EXPECT_TRUE(screen->addButton->isVisible());
    EXPECT_EQ(labels(), (std::vector<std::string>{"Al-Mulk 1 to Al-Mulk 30", "Al-Kahf 1 to Al-Kahf 10"}));

    // The add panel: back closes it.
    press(screen->addButton);
    screen->back();
    seconds(0.5f);
    EXPECT_EQ(screen->mode, MemorizingScene::kModeList);

    // The list: back leaves the screen.
    engine::Scene* own = dynamic_cast<engine::Scene*>(screen->getParent());
    // The scene pointer is taken before this call, since leaving may free the screen; afterwards
    // only its address is compared.
    screen->back();
    seconds(0.5f);
    EXPECT_NE(director()->getRunningScene(), own);
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_EQ(menuOpened, 0);
}

// With the flag set, back() opens the menu, where the test above returned to the scene below and
// left menuOpened at 0. Leaving also clears the flag, so it does not carry over to later screens.
TEST_F(MemorizingSceneTest, LeavingAScreenOpenedFromOutsideOpensTheMenu) {
    GlobalVariables::getInstance()->openedFromOutside = true;
    open();
    screen->back();
    seconds(0.5f);
    EXPECT_EQ(menuOpened, 1);
    EXPECT_FALSE(GlobalVariables::getInstance()->openedFromOutside);
    EXPECT_FALSE(GlobalVariables::getInstance()->fromWidget);
}

// A signed-in visit asks the cloud once; a broken answer leaves the tasks, a whole one replaces them.
TEST_F(MemorizingSceneTest, SignedInVisitTakesOnlyAWholeCloudValue) {
    // Set before open(), so the screen enters signed in and registers itself as the delegate that
    // receives cloud answers.
    GlobalVariables::getInstance()->firebase_login = true;
    open();
    addTask(67, 1, 30);
    EXPECT_EQ(FirebaseUtils::getInstance()->delegate(), screen);
    // The text breaks off inside the first group, so it cannot be parsed and the task on show
    // stays.
    FirebaseUtils::getInstance()->setDataRequestSuccess("MEMORIZING_KEY", "{\"taskGroupAll\":[{");
    EXPECT_EQ(labels(), std::vector<std::string>{"Al-Mulk 1 to Al-Mulk 30"});
    FirebaseUtils::getInstance()->setDataRequestSuccess(
        "MEMORIZING_KEY",
        R"({"taskGroupAll":[{"groupId": 0,"taskGroupType": "Memorizing","taskGroupName": "Memorizing","entityList": [)"
        R"({"taskType": "Memorizing","fromSurah": 18,"fromAyah": 1,"toSurah": 18,"toAyah": 12,"finish": 0}]} ]})");
    // The cloud list replaces the old one instead of being merged with it: Al-Mulk is gone.
    EXPECT_EQ(labels(), std::vector<std::string>{"Al-Kahf 1 to Al-Kahf 12"});
}

// The tall-screen rule: the layout hangs from the top and the list reaches down to the bottom.
TEST_F(MemorizingSceneTest, TallScreensHangTheLayoutFromTheTop) {
    start(1080, 2340);
    open();
    addTask(67, 1, 30);
    addTask(18, 1, 10);
    addTask(2, 255, 257);
    const float height = GlobalVariables::getInstance()->adjustedSize.height;
    EXPECT_GT(height, 1024);
    EXPECT_EQ(screen->root->getPosition(), engine::Vec2(0, height));
    const float d = height - 1024;
    // The list's top edge stays at 930 while its bottom drops by the extra height. With a height
    // of 1300, d is 276: the region starts at -276 and is 1206 high, and -276 + 1206 = 930.
    EXPECT_EQ(screen->taskList->getClippingRegion().origin.y, -d);
    EXPECT_EQ(screen->taskList->getClippingRegion().size.height, 930 + d);
    picture("memorizing_three");
    press(screen->addButton);
    picture("memorizing_add");
}

}  // namespace
