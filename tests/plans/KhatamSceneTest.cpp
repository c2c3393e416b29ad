/*
 * Runs the plan screen as a user would: adding plans through the form, opening the day list,
 * marking and re-planning days, deleting, and returning from the reader. open() pushes the screen
 * through the registry, and the helpers then call the scene's own handlers and dialog callbacks
 * directly, with a short run of the scene after most of them. Results are read from three places
 * that must agree: the visible rows, the scene's store of task groups and the saved stores.khatam.
 * Rows are fetched again after each change, since a list may rebuild them.
 */
#include "plans/KhatamScene.h"

#include "plans/KhatamItems.h"
#include "plans/PlanScreenFixture.h"
#include "qurandata/TextModel.h"
#include "reading/DialogQuran.h"
#include "ui/dialogs/Toast.h"
#include "ui/widgets/ProgressRing.h"

#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

class KhatamSceneTest : public PlanScreenTest {
protected:
    // DialogQuran keeps a static instance, so it is cleared through the fixture's hook and not
    // left for another test to find.
    void purgeExtraDialogs() override { DialogQuran::purgeInstances(); }

    void open() {
        // Set before the screen is pushed, so the scene finds the flag however early it looks.
        engine::PreferenceStore::getInstance().setBool("finishing_migrate", true);
        ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::Khatam));
        // The pushed scene has to become the running one before its first child can be fetched as
        // the screen.
        seconds(0.1f);
        screen = dynamic_cast<KhatamScene*>(director()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(screen, nullptr);
        seconds(0.5f);
    }
    void press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        screen->buttonCallback(button, TouchType::ENDED);
        seconds(0.5f);
    }
    // Collects the rows of one type from a list, skipping hidden children and nodes of other
    // kinds. They are sorted by falling y, because y grows upward, so index 0 is the top row
    // whatever the child order. The pointers are borrowed: call this again after anything that
    // refreshes the list.
    template <typename Row>
    std::vector<Row*> rowsOf(ZRK_ListView* list) {
        std::vector<Row*> shown;
        for (engine::Node* child : list->getChildren()) {
            auto* row = dynamic_cast<Row*>(child);
            if (row != nullptr && row->isVisible()) shown.push_back(row);
        }
        std::sort(shown.begin(), shown.end(), [](Row* a, Row* b) { return a->getPositionY() > b->getPositionY(); });
        return shown;
    }
    std::vector<KhatamGroupItem*> plans() { return rowsOf<KhatamGroupItem>(screen->planList); }
    std::vector<KhatamListItem*> days() { return rowsOf<KhatamListItem>(screen->dayList); }
    // Adds a plan through the form: the name typed, the surah chosen, the ayah and days pads.
    void addPlan(const std::string& name, int surah, int ayah, int numberOfDays) {
        press(screen->addButton);
        screen->nameField->setString(name);
        press(screen->startSurahButton);
        // The picker is the shared list dialog that the press has just opened, so the pointer is
        // valid only after that press.
        DialogListView* picker = DialogUtils::getInstance()->dialogListView;
        ASSERT_NE(picker, nullptr);
        // The list counts from 0, so surah 112 is item 111.
        screen->dialogListViewItemChoosed(picker, surah - 1);
        // The choice was reported straight to the screen, so the picker is still up and has to be
        // sent away before the form is used further.
        picker->playAnimation(DialogListView::kStateLeaving);
        seconds(0.5f);
        screen->showChooseAyyahDialog(KhatamScene::kPadStartAyah);
        // Answers in place of the number pad. The mode says which kind of number it is and the pad
        // id which field it fills.
        screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, KhatamScene::kPadStartAyah, ayah);
        screen->showChooseAyyahDialog(KhatamScene::kPadDays);
        screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeDays, KhatamScene::kPadDays, numberOfDays);
        // The pad never saw a key press that would close it, so it is hidden by hand before
        // saving.
        screen->numberPad->setVisible(false);
        press(screen->saveButton);
    }
    using Handler = void (KhatamScene::*)(engine::Ref*, TouchType);
    // Unlike press(), which goes through the scene's common button callback, this calls the one
    // handler given, as the row buttons need.
    void tap(Handler handler, engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        (screen->*handler)(button, TouchType::ENDED);
        seconds(0.5f);
    }

    // The text of the newest toast over the screen, or "".
    std::string toastText() {
        // There is no early exit: a later child overwrites an earlier one, so the toast added last
        // wins.
        std::string text;
        for (engine::Node* child : screen->getChildren()) {
            if (auto* toast = dynamic_cast<Toast*>(child)) text = toast->label->getString();
        }
        return text;
    }
    static std::string text(const char* key) { return i18n::getInstance()->getString(key); }

    KhatamScene* screen = nullptr;
};

TEST_F(KhatamSceneTest, AddFormRefusesShortNamesAndKeepsItsValues) {
    open();
    picture("khatam_empty");
    EXPECT_TRUE(plans().empty());
    EXPECT_FALSE(screen->emptyLabel->isVisible());

    press(screen->addButton);
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeDays, KhatamScene::kPadDays, 10);
    screen->nameField->setString("abc");
    press(screen->saveButton);
    picture("khatam_short_name");
    EXPECT_EQ(toastText(), text("khatam_name_msg"));
    EXPECT_TRUE(stores.khatam.empty());
    // A refused save must leave the form as it was, so the 10 days chosen before it are still
    // there.
    EXPECT_EQ(screen->numberOfDays, 10);
    EXPECT_EQ(screen->daysLabel->getString(), "Days 10");

    // Days outside 3..544 keep the value; the bounds pass.
    for (int refused : {2, 545}) {
        screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeDays, KhatamScene::kPadDays, refused);
        EXPECT_EQ(screen->numberOfDays, 10);
        EXPECT_EQ(toastText(), "Number of days between 3 and 544");
    }
    for (int bound : {3, 544}) {
        screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeDays, KhatamScene::kPadDays, bound);
        EXPECT_EQ(screen->numberOfDays, bound);
    }
    // An ayah past the surah's end is refused (Al-Fatihah has 7).
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, KhatamScene::kPadStartAyah, 8);
    // Still the 1 that the form starts with, since the refused value was not taken.
    EXPECT_EQ(screen->startAyah, 1);
    // A surah chosen after the ayah keeps it: 2:200, then Al-Ikhlas (4 ayahs), cannot be saved.
    press(screen->startSurahButton);
    // Item 1 is surah 2, which has 286 ayahs, so the 200 that follows is accepted. Item 111 is
    // surah 112.
    screen->dialogListViewItemChoosed(DialogUtils::getInstance()->dialogListView, 1);
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, KhatamScene::kPadStartAyah, 200);
    screen->dialogListViewItemChoosed(DialogUtils::getInstance()->dialogListView, 111);
    EXPECT_EQ(screen->startSurah, 112);
    EXPECT_EQ(screen->startAyah, 200);
    screen->nameField->setString("abcd");
    // The ayah is checked against the surah again on saving, which is what catches a pair that
    // became invalid through a later surah choice.
    EXPECT_FALSE(screen->validateAddKhatam());
    EXPECT_EQ(toastText(), "Ayah between 1 and 4");
    // 544 is the last bound accepted in the loop above. The failed check keeps it, and it has also
    // taken over the name from the field.
    EXPECT_EQ(screen->numberOfDays, 544);
    EXPECT_EQ(screen->planName, "abcd");
    DialogUtils::getInstance()->dialogListView->playAnimation(DialogListView::kStateLeaving);
    seconds(0.5f);
    screen->callbackJumpAyatJuz(DialogJumpAyatJuz::kModeAyahRange, KhatamScene::kPadStartAyah, 1);

    // An empty name becomes "Khatam-N" when the keyboard closes.
    screen->nameField->setString("");
    // Attaching and detaching at once produces the keyboard-closing event without any typing.
    screen->nameField->attachWithIME();
    screen->nameField->detachWithIME();
    EXPECT_EQ(screen->nameField->getString(),
              "Khatam-" + std::to_string(GlobalVariables::getInstance()->groupKhatamCounter));
    EXPECT_TRUE(screen->validateAddKhatam());
}

TEST_F(KhatamSceneTest, TwoPlansShowTheirFiguresNewestFirst) {
    open();
    addPlan("Ramadan", 1, 1, 30);
    addPlan("Short", 112, 1, 3);
    ASSERT_EQ(stores.khatam.size(), 2u);
    const auto rows = plans();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->titleLabel->getString(), "Short");
    EXPECT_EQ(rows[1]->titleLabel->getString(), "Ramadan");
    EXPECT_EQ(rows[1]->wholePercent->getString(), "0%");
    EXPECT_EQ(rows[1]->dayLabel->getString(), "Day 1");
    // The 30-day plan from 1:1 starts with 1:1 to 2:141, which is 7 + 141 = 148 ayahs.
    EXPECT_EQ(rows[1]->todayLabel->getString(), "0 of 148 ayahs read");
    // Nothing has been read, so the position shown is the start of the first day.
    EXPECT_EQ(rows[1]->lastReadLabel->getString(), "Last read: QS. 1." + screen->surahName(1) + " : 1");
    picture("khatam_two_plans");

    // A 300-day plan has the 299 days the schedule made, and says so.
    addPlan("Long", 1, 1, 300);
    // The new plan is at row 0 again, having pushed the other two down.
    EXPECT_EQ(plans()[0]->titleLabel->getString(), "Long");
    EXPECT_NE(plans()[0]->daysLabel->getString().find("Days left: 299"), std::string::npos);
}

TEST_F(KhatamSceneTest, DayListMarksGoByPlaceAndEditReplans) {
    open();
    addPlan("Short", 1, 1, 3);
    tap(&KhatamScene::buttonDetailCallback, plans()[0]->detailButton);
    EXPECT_TRUE(screen->dayListOpen);
    EXPECT_EQ(screen->titleLabel->getString(), "Short");
    auto rows = days();
    ASSERT_EQ(rows.size(), 4u);  // three days and the supplication row
    EXPECT_EQ(rows[3]->dayLabel->getString(), KhatamScene::kDoaTitle);
    // Only the first unfinished day shows its last-read position.
    EXPECT_TRUE(rows[0]->lastReadLabel->isVisible());
    EXPECT_FALSE(rows[1]->lastReadLabel->isVisible());
    picture("khatam_days");

    // Day 2 cannot be marked before day 1; day 1 can.
    tap(&KhatamScene::buttonChecklistCallback, days()[1]->checkButton);
    EXPECT_FALSE(screen->currentPlan->entityList[1]->finish);
    tap(&KhatamScene::buttonChecklistCallback, days()[0]->checkButton);
    EXPECT_TRUE(screen->currentPlan->entityList[0]->finish);
    tap(&KhatamScene::buttonChecklistCallback, days()[1]->checkButton);
    EXPECT_TRUE(screen->currentPlan->entityList[1]->finish);
    // Day 1 stays finished while day 2 is.
    tap(&KhatamScene::buttonChecklistCallback, days()[0]->checkButton);
    EXPECT_TRUE(screen->currentPlan->entityList[0]->finish);

    // Only day 2 (finished, next not) can be edited; moving its end re-plans day 3.
    tap(&KhatamScene::buttonEditCallback, days()[0]->editButton);
    EXPECT_FALSE(screen->editMode);
    tap(&KhatamScene::buttonEditCallback, days()[1]->editButton);
    ASSERT_TRUE(screen->editMode);
    picture("khatam_edit");
    const TaskEntity& second = *screen->currentPlan->entityList[1];
    // Stands in for picking a new end. The end is set to the day's own first ayah, the earliest
    // allowed, so day 2 shrinks to one ayah and day 3 has to take all the rest.
    screen->chosenSurah = second.fromSurah;
    screen->chosenAyah = second.fromAyah;
    press(screen->saveEditButton);
    EXPECT_TRUE(screen->changed);
    EXPECT_FALSE(screen->editMode);
    // Saving re-plans the list, so the days are looked up again here, and second is not used any
    // more.
    const auto& replanned = screen->currentPlan->entityList;
    ASSERT_EQ(replanned.size(), 3u);
    EXPECT_EQ(replanned[1]->toAyah, replanned[1]->fromAyah);
    EXPECT_EQ(replanned[2]->toSurah, 114);
    EXPECT_EQ(replanned[2]->toAyah, 6);

    // Opening day 3 sets reading mode 3 on that day.
    screen->listItemClicked(screen->dayList, days()[2]);
    seconds(0.2f);
    EXPECT_EQ(readingOpened, 1);
    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(state->readingMode, 3);
    EXPECT_EQ(state->callerScreen, "screen_task_khatam");
    // Compares pointers: the reader must be given the plan's own task and not a copy, or progress
    // written to it would miss the plan.
    EXPECT_EQ(state->currentTask.get(), replanned[2]);
}

TEST_F(KhatamSceneTest, JumpRowOfAShortPlanStaysAtTheTop) {
    open();
    // From 112:1 the schedule makes two days (112:1 to 113:5, then to 114:6).
    addPlan("Short", 112, 1, 3);
    ASSERT_EQ(screen->store().groups()[0]->entityList.size(), 2u);
    EXPECT_NE(plans()[0]->daysLabel->getString().find("Days left: 2"), std::string::npos);
    // Finishes both days and then reopens the second, which leaves one of two finished: 50 percent
    // of the whole plan.
    for (TaskEntity* day : screen->store().groups()[0]->entityList)
        day->finish = true;
    TaskEntity& second = *screen->store().groups()[0]->entityList[1];
    second.finish = false;
    // The last position is the next ayah to read, so 4 means three ayahs read out of six, which is
    // today's 50 percent.
    second.lastAyah = 4;  // An-Nas 1 to 3 read of 1 to 6
    // The tasks were changed directly, so the list has to be told to draw its rows again.
    screen->planList->invalidate();
    seconds(0.1f);
    EXPECT_EQ(plans()[0]->wholePercent->getString(), "50%");
    EXPECT_EQ(plans()[0]->todayPercent->getString(), "50%");
    EXPECT_FLOAT_EQ(plans()[0]->todayRing->getPercentage(), 50);
    picture("khatam_progress");
    tap(&KhatamScene::buttonDetailCallback, plans()[0]->detailButton);
    picture("khatam_short_days");
    // With two days the jump target would be below 0 and is held at row 0, so the first day must
    // still be on top.
    EXPECT_EQ(days().front()->getEntity(), screen->currentPlan->entityList[0]);
}

TEST_F(KhatamSceneTest, ClosingSupplicationTakesTheTeamTextForTranslationsWithoutOne) {
    struct Case {
        int translation;
        bool replaced;
    };
    for (const Case& c : {Case{40, true}, Case{102, true}, Case{103, false}}) {
        SCOPED_TRACE(c.translation);
        open();
        // Set before the button is pressed, since the dialog's text is chosen when it opens.
        GlobalVariables::getInstance()->translation = c.translation;
        press(screen->doaButton);
        DialogQuran* dialog = DialogQuran::instance;
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->ayat.empty());
        EXPECT_EQ(dialog->titleLabel->getString(), KhatamScene::kDoaTitle);
        // Comparing the match with the flag checks both ways: for 103 the text must differ from
        // the replacement.
        EXPECT_EQ(dialog->ayat[0]->translation == i18n::getInstance()->getString("doa_khatam"), c.replaced);
        if (c.translation == 40) picture("khatam_doa");
        // The dialog and the scene are both taken down, so the next case opens its own pair and
        // does not find this one's instance.
        dialog->playAnimation(DialogQuran::kOut);
        seconds(0.5f);
        director()->popScene();
        seconds(0.2f);
    }
}

TEST_F(KhatamSceneTest, DeleteAsksFirst) {
    open();
    addPlan("First plan", 1, 1, 30);
    tap(&KhatamScene::buttonDeleteCallback, plans()[0]->deleteButton);
    EXPECT_TRUE(screen->dialogOpen);
    // The answer is given straight to the delegate method, with the id by which the screen knows
    // which question was asked. No must leave the plan in place, and only Yes removes it from the
    // list and the store.
    screen->dialogClosed(KhatamScene::kDeleteDialogId, DialogDelegate::kResultNo);
    EXPECT_EQ(plans().size(), 1u);
    tap(&KhatamScene::buttonDeleteCallback, plans()[0]->deleteButton);
    screen->dialogClosed(KhatamScene::kDeleteDialogId, DialogDelegate::kResultYes);
    seconds(0.2f);
    EXPECT_TRUE(plans().empty());
    EXPECT_TRUE(stores.khatam.empty());
}

TEST_F(KhatamSceneTest, WidgetReturnTakesThePositionOnlyIntoANamedPlan) {
    // One plan exists in each round, so 0 names it, while 1 is one past the list and -1 is below
    // it.
    for (int stored : {0, 1, -1}) {
        SCOPED_TRACE(stored);
        open();
        addPlan("Short", 112, 1, 3);
        engine::RetainedPtr<NewAyat> read;
        // The reference from new goes to the autorelease pool and the RetainedPtr holds its own,
        // so the position lasts to the end of the round.
        read = engine::autoreleased(new NewAyat());
        read->surah = 113;
        read->ayah = 2;
        GlobalVariables* state = GlobalVariables::getInstance();
        engine::PreferenceStore::getInstance().setInt("KHATAM_KEY_WIDGET", stored);
        state->returnedFromReading = true;
        state->readingMode = 3;
        state->fromWidget = true;
        state->visitLastReadAyah = read.get();
        // Called by hand on a screen that is already up, to run the handling of a return from the
        // reader with the state set above.
        screen->onEnter();
        // Cleared while read is still alive, so the shared state does not carry this position into
        // the next round.
        state->visitLastReadAyah = nullptr;
        // The flag is used up even when the stored index names no plan, so a later entry is not
        // taken for a widget return.
        EXPECT_FALSE(state->fromWidget);
        const auto& plan = screen->store().groups()[0]->entityList;
        const bool moved = std::any_of(plan.begin(), plan.end(),
                                       [](TaskEntity* day) { return day->lastSurah == 113 && day->lastAyah == 2; });
        EXPECT_EQ(moved, stored == 0);
        director()->popScene();
        seconds(0.2f);
        // Empties the saved plans, so groups()[0] in the next round is that round's own plan.
        stores.khatam.clear();
    }
}

}  // namespace
