/*
 * Runs the screen for khatam plans: a plan list, the day list of one plan, an add form and an edit
 * form, all panels of one layout moved by timeline animations. A button callback checks the touch,
 * changes the records or starts an animation, and animationFinish applies what the end of that
 * animation means, such as dayListOpen and editMode. Plan changes go into the store and out
 * through savePlans, and both lists draw their rows from the store and currentPlan. Dialogs answer
 * later through callbacks, so currentPlan, editedTask and pendingPlan carry the choice from one
 * callback to the next. Reading takes place in another screen: openDay fills GlobalVariables for
 * it, and onEnter picks up the result.
 */
#include "plans/KhatamScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/QuranMetadata.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "plans/KhatamConversion.h"
#include "plans/KhatamItems.h"
#include "plans/KhatamRules.h"
#include "plans/SurahPickerRows.h"
#include "qurandata/QuranEntities.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/DialogQuran.h"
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
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "5khatam.csb";
// Both forms contain panels with the same inner names, such as Panel_button_baca, so a path is
// only unambiguous with the prefix of its form.
constexpr const char* kAddForm = "Panel_tambah_katam/Panel_setting/ListView_1/";
constexpr const char* kEditForm = "Panel_edit/Panel_setting/ListView_1/";
constexpr int kSurahCount = 114;
// Indexed by the State values, so the order must match the enum: kAddIn (2) plays
// tambah_khatam_in, kDaysIn (8) plays animation0 and kEditOut (11) plays animation3. Entries 4 to
// 7 have no State name.
constexpr std::array<const char*, 12> kAnimations = {
    "khatam_in",     "khatam_out",     "tambah_khatam_in", "tambah_khatam_out", "popup_surat_in", "popup_surat_out",
    "popup_ayat_in", "popup_ayat_out", "animation0",       "animation1",        "animation2",     "animation3"};

std::string text(const char* key) { return i18n::getInstance()->getString(key); }

std::string format(const char* key, std::vector<std::string> arguments) {
    return i18n::formatText(text(key), arguments);
}

// A touch reports several phases to its listener; acting on the end phase alone gives one action a
// tap.
bool ended(engine::ui::Widget::TouchEventType type) { return type == engine::ui::Widget::TouchEventType::ENDED; }

// Reads the record that a row's button carries as user data. Only the sender's type is checked:
// the cast of the user data is unchecked, so T must be the type that was stored on that button.
// The result is null for a sender that is no widget or that carries nothing.
template <typename T>
T* carried(engine::Ref* sender) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    return widget != nullptr ? static_cast<T*>(widget->getUserData()) : nullptr;
}

}  // namespace

engine::Scene* KhatamScene::createScene() { return sceneWithScreen<KhatamScene>(); }

KhatamScene* KhatamScene::create() { return createScreen<KhatamScene>(); }

void KhatamScene::registerScreen(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Khatam, [] { return createScene(); });
}

bool KhatamScene::init() {
    if (!initPlanScreen(TaskStore::Kind::Khatam, kLayout, "KhatamScene", [this] { animationFinish(); })) {
        return false;
    }
    // Surahs count from 1 and the array from 0, so surah 114 goes into slot 113. The counts must
    // be complete before the schedule is built from them.
    for (int surah = 1; surah <= kSurahCount; ++surah) {
        ayahCounts_[static_cast<size_t>(surah - 1)] = tables_->ayahCount(surah);
    }
    schedule_ = std::make_unique<KhatamSchedule>(QuranTables::shared().rukuEnds, ayahCounts_);
    // This must come before the labels and list holders are used below, because bindLayout tests
    // them for null and the rest of init does not.
    if (!bindLayout()) {
        return false;
    }

    surahRows = surahPickerRows(*tables_);
    startSurahLabel->setString(surahName(startSurah));
    showStartAyahLabel();
    showDaysLabel();

    // The scene is data source and delegate of both lists, so the list callbacks compare the list
    // pointer to know which one is asking.
    const auto makeList = [this](const char* holder) {
        ZRK_ListView* list = ZRK_ListView::create();
        list->setClippingRegion(engine::Rect(0, 0, 614, 930));
        list->setDataSource(this);
        list->setDelegate(this);
        engine::seekNodeByPath(root, holder)->addChild(list);
        return list;
    };
    planList = makeList("Panel_50/Panel_2/Panel_3");
    dayList = makeList("Panel_50/Panel_2/Panel_6");

    numberPad = DialogJumpAyatJuz::create(false);
    // The pad is optional. Without it the screen still opens, and showChooseAyyahDialog returns at
    // once.
    if (numberPad != nullptr) {
        numberPad->onNumberWithCurrent = [this](int mode, int kind, int value) {
            callbackJumpAyatJuz(mode, kind, value);
        };
        addChild(numberPad, 99);
        numberPad->setVisible(false);
    }
    // Needs both lists to exist already, as it changes their clipping regions.
    placeForTallScreen();

    loadPlans();
    emptyLabel->setVisible(false);
    dialogOpen = dayListOpen = editMode = changed = false;
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "khatam_menu", "Finishing Scene");
    FirebaseUserProperties::getInstance()->updateKhatamSceneCount();
    return true;
}

// Finds the widgets by path and keeps plain pointers to them, which hold no reference of their
// own. A single missing widget gives false and makes init fail, so a renamed node in the layout
// stops the screen from being created.
bool KhatamScene::bindLayout() {
    const auto button = [this](const std::string& path) {
        return engine::seekWidgetByPath<engine::ui::Button>(root, path);
    };
    const auto label = [this](const std::string& path) {
        return engine::seekWidgetByPath<engine::ui::TextBMFont>(root, path);
    };
    const std::string add = kAddForm;
    const std::string edit = kEditForm;
    titleLabel = label("Panel_50/Panel_2/Panel_5/BitmapFontLabel_9");
    backButton = button("Panel_50/Panel_2/Panel_5/Button_4");
    addButton = button("Panel_50/Panel_2/Panel_5/Button_1");
    doaButton = button("Panel_50/Panel_2/Panel_5/Button_Doa");
    emptyLabel = engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_3/LabelKhatamKosong");
    nameField = engine::seekWidgetByPath<engine::ui::TextField>(root, add + "Panel_mad2/TextField_2");
    startSurahButton = button(add + "Panel_mad2_0/Button_31");
    startSurahLabel = label(add + "Panel_mad2_0/BitmapFontLabel_45");
    startAyahButton = button(add + "Panel_mad2_0_0/Button_31");
    startAyahLabel = label(add + "Panel_mad2_0_0/BitmapFontLabel_45");
    daysButton = button(add + "Panel_mad2_0_1/Button_31");
    daysLabel = label(add + "Panel_mad2_0_1/BitmapFontLabel_45_0");
    saveButton = button(add + "Panel_button_baca/Button_2");
    closeAddButton = button("Panel_tambah_katam/Panel_setting/Button_Close_Setting");
    closeEditButton = button("Panel_edit/Panel_setting/Button_Close_Setting");
    editFromSurahLabel = label(edit + "Panel_surat/BitmapFontLabel_45");
    editFromAyahLabel = label(edit + "Panel_ayat/BitmapFontLabel_45");
    editSurahButton = button(edit + "Panel_surat_0/Button_31");
    editSurahLabel = label(edit + "Panel_surat_0/BitmapFontLabel_45");
    editAyahButton = button(edit + "Panel_ayat_0/Button_31");
    editAyahLabel = label(edit + "Panel_ayat_0/BitmapFontLabel_45");
    saveEditButton = button(edit + "Panel_button_baca/Button_2_0");
    // One handler serves all these buttons and tells them apart by the sender's address. A button
    // added to the layout needs an entry here as well as a branch in buttonCallback.
    for (engine::ui::Button* each :
         {backButton, addButton, doaButton, startSurahButton, startAyahButton, daysButton, saveButton, closeAddButton,
          closeEditButton, editSurahButton, editAyahButton, saveEditButton}) {
        if (each == nullptr) {
            return false;
        }
        each->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
    for (engine::ui::TextBMFont* each : {titleLabel, startSurahLabel, startAyahLabel, daysLabel, editFromSurahLabel,
                                         editFromAyahLabel, editSurahLabel, editAyahLabel}) {
        if (each == nullptr) {
            return false;
        }
    }
    if (nameField == nullptr || emptyLabel == nullptr ||
        engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_3") == nullptr ||
        engine::seekNodeByPath(root, "Panel_50/Panel_2/Panel_6") == nullptr) {
        return false;
    }
    nameField->addEventListener([this](engine::Ref* /*sender*/, engine::ui::TextField::EventType type) {
        if (type != engine::ui::TextField::EventType::DETACH_WITH_IME) {
            return;
        }
        // An empty name is replaced by a numbered one. With the counter at 4 it becomes 5, the
        // settings are saved, and the field shows Khatam-5; the next empty name then gets 6.
        if (nameField->getString().empty()) {
            GlobalVariables* state = GlobalVariables::getInstance();
            ++state->groupKhatamCounter;
            state->saveSetting(false);
            nameField->setString(i18n::formatText("Khatam-%d", {std::to_string(state->groupKhatamCounter)}));
        }
        planName = nameField->getString();
    });
    return true;
}

// Pins the layout to the top of a tall screen, so the extra height appears at the bottom, and lets
// both lists grow down into it.
void KhatamScene::placeForTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    const float height = state->adjustedSize.height;
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(engine::Vec2(0, height));
    float banner = 0;
    if (state->isBannerShow(EnumSceneName::Khatam)) {
        banner = static_cast<float>(engine::PreferenceStore::getInstance().getInt("BANER_HEIGHT", 0));
    }
    // The height gained over the 1024 of the layout, less the banner. For a height of 1384 and a
    // banner of 100, d is 260: the region starts at y -260 and is 1190 high, so its top edge stays
    // at 930 and only the bottom moves.
    const float d = height - 1024 - banner;
    for (ZRK_ListView* list : {planList, dayList}) {
        list->setClippingRegion(engine::Rect(0, -d, 614, 930 + d));
    }
}

void KhatamScene::showStartAyahLabel() { startAyahLabel->setString(text("ayyah") + " " + std::to_string(startAyah)); }

void KhatamScene::showDaysLabel() { daysLabel->setString(text("days") + " " + std::to_string(numberOfDays)); }

void KhatamScene::toast(const std::string& message) {
    DialogUtils::getInstance()->showToast(this, 2.0f, GlobalVariables::getInstance()->toastFont, message, 1.0f);
}

// currentPlan holds its own reference to the old record, so its groupId can still be read after
// the store has loaded new ones.
void KhatamScene::loadPlans() {
    store_->load();
    if (currentPlan != nullptr) {
        // The reloaded records replace the held one: keep the plan of the same id current.
        TaskGroupEntity* same = nullptr;
        for (TaskGroupEntity* plan : store_->groupList()) {
            if (plan->groupId == currentPlan->groupId) same = plan;
        }
        // Becomes null when no loaded plan has the id, and dayRowCount then gives an empty day
        // list.
        currentPlan = same;
    }
}

// Reports a failed write itself with a toast, which is why the callers in this class do not test
// the result.
bool KhatamScene::savePlans() {
    if (!store_->save()) {
        toast(text("error"));
        return false;
    }
    return true;
}

void KhatamScene::setPlans(std::vector<TaskGroupEntity*> plans) {
    // The list usually contains plans the store already holds, so each gets a reference before the
    // old list is replaced; otherwise a plan could be freed in the middle of the exchange. None of
    // these references is given back here.
    for (TaskGroupEntity* plan : plans) {
        plan->retain();
    }
    store_->replaceGroups(std::move(plans));
}

// New plans are appended to the store, so rows count from its end. With three plans, row 0 is
// index 2 and row 2 is index 0. The range test comes first because the unsigned subtraction would
// wrap for row 3.
TaskGroupEntity* KhatamScene::planAtRow(unsigned row) const {
    const auto& plans = store_->groups();
    return row < plans.size() ? plans[plans.size() - 1 - row] : nullptr;
}

int KhatamScene::dayRowCount() const {
    if (store_->groups().size() == 0 || currentPlan == nullptr) {
        return 0;
    }
    // The extra row is the supplication after the last day: 30 days give 31 rows, and row 30 is
    // the supplication.
    return static_cast<int>(currentPlan->entityList.size()) + 1;
}

// Compares addresses, not contents, so a day object from before a replan is not found. Not found
// is reported as the number of days, one past the last index. currentPlan must be set before the
// call.
size_t KhatamScene::dayIndexOf(const TaskEntity* day) const {
    const auto& days = currentPlan->entityList;
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i] == day) return i;
    }
    return days.size();
}

void KhatamScene::onEnter() {
    ZRK_ParentLayer::onEnter();
    GlobalVariables* state = GlobalVariables::getInstance();
    Functions::showBanner(state->isBannerShow(EnumSceneName::Khatam));
    askCloudOnce();
    // Runs on the way back from a day opened by openDay, which set mode 3. The flag is cleared so
    // that the next entry counts as a normal one. No opening animation is played on this path
    // unless the widget was involved, so the panel that was on view stays.
    if (state->returnedFromReading && state->readingMode == 3) {
        state->returnedFromReading = false;
        // Remembered here, while the shared flag itself stays set until takeReadingProgress has
        // read it.
        const bool widget = state->fromWidget;
        takeReadingProgress();
        planList->resetListView();
        dayList->resetListView();
        if (widget) {
            state->fromWidget = false;
            playAnimation(kIn);
        }
        return;
    }
    planList->resetListView();
    playAnimation(kIn);
}

void KhatamScene::takeReadingProgress() {
    GlobalVariables* state = GlobalVariables::getInstance();
    // The reading screen moved the held day itself; a screen opened from the widget takes the
    // position into the plan the widget names.
    if (state->fromWidget && state->visitLastReadAyah != nullptr) {
        const int stored = engine::PreferenceStore::getInstance().getInt("KHATAM_KEY_WIDGET", -1);
        const std::vector<TaskGroupEntity*> plans = store_->groupList();
        // The result is an optional, so plan 0 is a valid answer and differs from no plan. When
        // the preference was never written, stored is -1.
        if (const auto index = khatam::widgetPlanIndex(stored, plans.size())) {
            const NewAyat& read = *state->visitLastReadAyah;
            khatam::takeReadPosition(plans[*index]->entityList.items(), {read.surah, read.ayah});
        }
    }
    // Saves in both cases, because the day moved by the reading screen has to be written too.
    savePlans();
}

void KhatamScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || timeline->isPlaying() || dialogOpen || doaOpen_) {
        return;
    }
    // The tests go from the innermost panel outwards. The add form has no flag of its own, so the
    // last animation identifies it. The edit form lies over the day list, where dayListOpen is
    // still true, so editMode has to be tested first; otherwise the back key would close the day
    // list under the form.
    if (animationState == kAddIn) {
        playAnimation(kAddOut);
    } else if (editMode) {
        playAnimation(kEditOut);
    } else {
        playAnimation(dayListOpen ? kDaysOut : kOut);
    }
}

void KhatamScene::playAnimation(int state) {
    // animationFinish receives no argument and reads this value to know which animation has ended.
    // It also tells dialogListViewItemChoosed which form is open.
    animationState = state;
    if (timeline->isPlaying() || state < 0 || state >= static_cast<int>(kAnimations.size())) {
        return;
    }
    timeline->play(kAnimations[static_cast<size_t>(state)], false);
    if (state == kAddIn) {
        nameField->attachWithIME();
    }
}

// The effects wait for the end of the animation, and the button handlers ignore touches while it
// plays, so none of them sees a panel halfway. States without a case, such as kIn and kAddIn, need
// nothing further.
void KhatamScene::animationFinish() {
    GlobalVariables* state = GlobalVariables::getInstance();
    switch (animationState) {
        case kOut:
            // After an entry from the widget or from outside, the menu replaces this screen
            // instead of popping to whatever lies below. Both flags are cleared so that they do
            // not affect the next visit.
            if (state->fromWidget || state->openedFromOutside) {
                state->fromWidget = false;
                state->openedFromOutside = false;
                GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu);
            } else {
                engine::Director::getInstance()->popScene();
            }
            break;
        case kAddOut:
            planList->resetListView();
            break;
        case kDaysIn:
            addButton->setVisible(false);
            dayListOpen = true;
            if (currentPlan != nullptr) titleLabel->setString(currentPlan->taskGroupName);
            break;
        case kDaysOut:
            addButton->setVisible(true);
            dayListOpen = false;
            titleLabel->setString(text("task_finishing"));
            break;
        case kEditIn:
            editMode = true;
            break;
        case kEditOut:
            editMode = false;
            // Shows the new ends and the redistributed days once the form has gone.
            dayList->resetListView();
            break;
        default:
            break;
    }
}

void KhatamScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (!ended(type) || timeline->isPlaying()) {
        return;
    }
    if (sender == backButton) {
        playAnimation(dayListOpen ? kDaysOut : kOut);
    } else if (sender == addButton) {
        playAnimation(kAddIn);
    } else if (sender == closeAddButton) {
        playAnimation(kAddOut);
    } else if (sender == startSurahButton) {
        if (!dialogOpen) {
            DialogUtils::getInstance()->showDialogListView(this, kSurahPickerId, surahRows.items(), startSurah - 1,
                                                           this, text("task_choosurah"), false);
        }
    } else if (sender == startAyahButton) {
        showChooseAyyahDialog(kPadStartAyah);
    } else if (sender == daysButton) {
        showChooseAyyahDialog(kPadDays);
    } else if (sender == saveButton) {
        // The form closes only after valid input; otherwise it stays open with the entries so the
        // user can correct them.
        if (validateAddKhatam()) {
            saveKhatamGroup(kSaveNew);
            playAnimation(kAddOut);
        }
    } else if (sender == closeEditButton) {
        if (!dialogOpen) playAnimation(kEditOut);
    } else if (sender == editSurahButton) {
        if (!dialogOpen && editedTask != nullptr) {
            // The rows begin at the day's first surah, since a day cannot end before it starts.
            // For a day from surah 2 with surah 5 chosen, the rows are 2 to 114 and the chosen one
            // is row 5 - 2 = 3.
            editSurahRows.clear();
            for (int surah = editedTask->fromSurah; surah <= kSurahCount; ++surah) {
                editSurahRows.pushBack(DialogListViewEntity::create(surah, surahName(surah)));
            }
            DialogUtils::getInstance()->showDialogListView(this, kSurahPickerId, editSurahRows.items(),
                                                           chosenSurah - editedTask->fromSurah, this,
                                                           text("task_choosurah"), false);
        }
    } else if (sender == editAyahButton) {
        if (!dialogOpen) showChooseAyyahDialog(kPadEditAyah);
    } else if (sender == saveEditButton) {
        if (!dialogOpen) {
            saveKhatamGroup(kSaveEdit);
            playAnimation(kEditOut);
        }
    } else if (sender == doaButton) {
        showDoa();
    }
}

// The kind travels through the pad and comes back in callbackJumpAyatJuz, where it selects the
// field to fill. The limits are taken from the surah chosen at this moment.
void KhatamScene::showChooseAyyahDialog(int kind) {
    if (numberPad == nullptr) {
        return;
    }
    if (kind == kPadDays) {
        numberPad->show(DialogJumpAyatJuz::kModeDays, kind, khatam::kMinDays, khatam::kMaxDays);
    } else if (kind == kPadStartAyah) {
        numberPad->show(DialogJumpAyatJuz::kModeAyahRange, kind, 1, tables_->ayahCount(startSurah));
    } else if (kind == kPadEditAyah && editedTask != nullptr) {
        // In the day's first surah the end may not precede the start. For a day starting at 2:142,
        // surah 2 offers 142 to 286, while surah 3 offers 1 to 200.
        const int from = chosenSurah == editedTask->fromSurah ? editedTask->fromAyah : 1;
        numberPad->show(DialogJumpAyatJuz::kModeAyahRange, kind, from, tables_->ayahCount(chosenSurah));
    }
}

void KhatamScene::callbackJumpAyatJuz(int mode, int kind, int value) {
    // Zero and negative values change nothing and give no message.
    if (value <= 0) {
        return;
    }
    if (mode == DialogJumpAyatJuz::kModeAyahRange && kind == kPadStartAyah) {
        if (value > tables_->ayahCount(startSurah)) return;
        startAyah = value;
        showStartAyahLabel();
    } else if (mode == DialogJumpAyatJuz::kModeAyahRange && kind == kPadEditAyah) {
        if (value > tables_->ayahCount(chosenSurah)) return;
        chosenAyah = value;
        editAyahLabel->setString(std::to_string(value));
    } else if (mode == DialogJumpAyatJuz::kModeDays && kind == kPadDays) {
        // A number outside the limits leaves numberOfDays as it was and tells the user both
        // limits.
        if (value < khatam::kMinDays || value > khatam::kMaxDays) {
            toast(format("numberofday_msg", {std::to_string(khatam::kMinDays), std::to_string(khatam::kMaxDays)}));
            return;
        }
        numberOfDays = value;
        showDaysLabel();
    }
}

bool KhatamScene::validateAddKhatam() {
    // Read from the field again, because saving may follow typing without the keyboard's detach
    // event having updated planName.
    planName = nameField->getString();
    if (!khatam::isValidPlanName(planName)) {
        toast(text("khatam_name_msg"));
        return false;
    }
    // A surah chosen after the ayah keeps the ayah, which may lie past the new surah's end.
    if (startAyah > tables_->ayahCount(startSurah)) {
        // For example, ayah 200 kept from surah 2 fails after surah 1 is chosen, and the message
        // names 1 and 7 as the limits.
        toast(format("khatam_ayah_msg", {"1", std::to_string(tables_->ayahCount(startSurah))}));
        return false;
    }
    return true;
}

bool KhatamScene::saveKhatamGroup(int mode) {
    if (mode == kSaveNew) {
        planName = nameField->getString();
        const int id = GlobalVariables::getInstance()->getNewId(0);
        // The converted plan comes with a reference that belongs to this function.
        TaskGroupEntity* plan = toTaskGroup(schedule_->newPlan(id, planName, numberOfDays, startSurah, startAyah));
        std::vector<TaskGroupEntity*> plans = store_->groupList();
        plans.push_back(plan);
        setPlans(plans);
        // Gives back this function's reference. The one taken in setPlans remains, so the plan can
        // still be used below.
        plan->release();
        currentPlan = plan;
        emptyLabel->setVisible(false);
        engine::log("=== new khatam of %d days", static_cast<int>(plan->entityList.size()));
    } else if (mode == kSaveEdit && currentPlan != nullptr && editedTask != nullptr) {
        // The position is what survives the replan, since the day objects are replaced; an edited
        // day that is not in the current plan ends the save without changes.
        const size_t index = dayIndexOf(editedTask.get());
        if (index >= currentPlan->entityList.size()) {
            return true;
        }
        KhatamPlan plan = toKhatamPlan(*currentPlan);
        changed = schedule_->replan(plan, index, chosenSurah, chosenAyah);
        if (changed) {
            TaskGroupEntity* replanned = toTaskGroup(plan);
            // Only the days are taken over. The plan record stays the same object, so the store's
            // list and currentPlan both see the new days without an exchange of plans.
            currentPlan->entityList = replanned->entityList;
            replanned->release();
            // The old day object has left the plan, so editedTask moves to the new one at the same
            // index; dayIndexOf would not find the old one.
            editedTask = currentPlan->entityList[index];
        }
    }
    savePlans();
    planList->resetListView();
    dayList->resetListView();
    return true;
}

void KhatamScene::buttonDeleteCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* plan = carried<TaskGroupEntity>(sender);
    if (!ended(type) || plan == nullptr || timeline->isPlaying()) {
        return;
    }
    currentPlan = plan;
    // The answer arrives later in dialogClosed, which deletes this plan, not whichever one is
    // current by then.
    pendingPlan = plan;
    if (!dialogOpen) {
        DialogUtils::getInstance()->showDialog(this, kDeleteDialogId, text("confirm"),
                                               format("khatam_del_msg", {plan->taskGroupName}), true, true, false,
                                               this);
    }
}

void KhatamScene::buttonDetailCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* plan = carried<TaskGroupEntity>(sender);
    if (ended(type) && plan != nullptr && !timeline->isPlaying()) {
        openDetail(plan);
    }
}

void KhatamScene::openDetail(TaskGroupEntity* plan) {
    currentPlan = plan;
    // The list must take up the rows of the new currentPlan before it can jump to one of them.
    dayList->resetListView();
    const auto& days = plan->entityList;
    // Stays -1 when every day is finished, and jumpRow receives that as it is. With the first two
    // days finished and the third open, it is 2.
    int firstOpen = -1;
    for (size_t i = 0; i < days.size(); ++i) {
        if (!days[i]->finish) {
            firstOpen = static_cast<int>(i);
            break;
        }
    }
    dayList->jumpToIndex(khatam::jumpRow(firstOpen, static_cast<int>(days.size())));
    playAnimation(kDaysIn);
}

void KhatamScene::buttonLanjutCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* plan = carried<TaskGroupEntity>(sender);
    if (!ended(type) || plan == nullptr || timeline->isPlaying()) {
        return;
    }
    currentPlan = plan;
    TaskEntity* day = plan->getLastEntity();
    // No day left to continue means the plan is complete, so a message takes the place of the
    // reading screen.
    if (day == nullptr) {
        toast(text("finish"));
        return;
    }
    openDay(day);
}

// The shared state has to be filled before the push, because the reading screen works from it. It
// gets plain pointers, while currentPlan keeps the plan and its days referenced in the meantime.
// Reading starts at the day's last position, so a partly read day continues where it stopped.
void KhatamScene::openDay(TaskEntity* day) {
    GlobalVariables* state = GlobalVariables::getInstance();
    state->readingMode = 3;
    state->currentTask = day;
    state->currentTaskGroup = currentPlan.get();
    state->callerScreen = kCallerScreen;
    state->currentSurah = day->lastSurah;
    state->currentAyah = day->lastAyah;
    GlobalVariables::screenRegistry().pushScreen(ScreenId::Reading);
}

void KhatamScene::buttonChecklistCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* day = carried<TaskEntity>(sender);
    if (!ended(type) || day == nullptr || currentPlan == nullptr || timeline->isPlaying()) {
        return;
    }
    const std::vector<TaskEntity*> days = currentPlan->entityList.items();
    const size_t index = dayIndexOf(day);
    if (!khatam::canOpenDay(days, index)) {
        toast(text("readrestrictionmsg"));
        return;
    }
    // The rule works out the new value from all the days and the index, so ticking and clearing
    // take the same path.
    day->finish = khatam::toggledFinish(days, index);
    savePlans();
    // Both lists are refreshed, because the plan list shows the progress of each plan as well.
    dayList->invalidate();
    planList->invalidate();
}

void KhatamScene::buttonEditCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* day = carried<TaskEntity>(sender);
    if (!ended(type) || day == nullptr || currentPlan == nullptr || timeline->isPlaying()) {
        return;
    }
    if (!khatam::canEditDay(currentPlan->entityList.items(), dayIndexOf(day))) {
        toast(text("finish_the_task_first"));
        return;
    }
    // The form starts with the day's present end, so saving without a choice asks the schedule for
    // the same end again.
    editedTask = day;
    chosenSurah = day->toSurah;
    chosenAyah = day->toAyah;
    editFromSurahLabel->setString(surahName(day->fromSurah));
    editFromAyahLabel->setString(std::to_string(day->fromAyah));
    editSurahLabel->setString(surahName(day->toSurah));
    editAyahLabel->setString(std::to_string(day->toAyah));
    playAnimation(kEditIn);
}

void KhatamScene::showDoa() {
    if (doaOpen_) {
        return;
    }
    // The dialog gets plain pointers to the ayat, so the closing callback shares ownership of the
    // list and keeps it alive until the dialog is done.
    auto ayat = std::make_shared<AyatList>(QuranGenerator::getInstance()->generateDoa("doa_khatam.res"));
    // An empty list must stop here: the lines below read the first entry, and doaOpen_ would be
    // set for nothing.
    if (ayat->empty()) {
        engine::log(" == doa_khatam.res gave no ayat");
        return;
    }
    const int translation = GlobalVariables::getInstance()->translation;
    if (translation == 40 || translation == 41 || translation == 102) {
        ayat->at(0)->translation = text("doa_khatam");
    }
    // Blocks a second dialog and the back key until the closing callback clears it. It is set
    // before the call so that it cannot overwrite that callback's false.
    doaOpen_ = true;
    DialogQuran::showDialogQuran(
        this, kDoaTitle, std::vector<NewAyat*>(ayat->begin(), ayat->end()),
        [this, ayat] {
            doaOpen_ = false;
            ayat->clear();
        },
        false);
}

int KhatamScene::numberOfItems(ZRK_ListView* list) {
    return list == planList ? static_cast<int>(store_->groups().size()) : dayRowCount();
}

ZRK_ListViewItem* KhatamScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (list == planList) {
        TaskGroupEntity* plan = planAtRow(index);
        if (plan == nullptr) return nullptr;
        // The cast gives null both when there is no row to reuse and when the row is of another
        // type; a new row is created in either case. A reused row still shows its former record,
        // so the contents are set every time.
        auto* row = dynamic_cast<KhatamGroupItem*>(list->getReuseNode());
        if (row == nullptr) row = KhatamGroupItem::create(this);
        if (row != nullptr) row->setEntity(plan);
        return row;
    }
    if (static_cast<int>(index) >= dayRowCount()) {
        return nullptr;
    }
    auto* row = dynamic_cast<KhatamListItem*>(list->getReuseNode());
    if (row == nullptr) row = KhatamListItem::create(this);
    if (row != nullptr) {
        // An index equal to the number of days is the supplication row; dayRowCount has already
        // excluded anything higher.
        if (index < currentPlan->entityList.size()) {
            row->setEntity(currentPlan->entityList.items(), index);
        } else {
            row->setSupplication(kDoaTitle);
        }
    }
    return row;
}

void KhatamScene::listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) {
    if (list != dayList || timeline->isPlaying() || currentPlan == nullptr) {
        return;
    }
    auto* row = dynamic_cast<KhatamListItem*>(item);
    if (row == nullptr) return;
    // A row without a day is the supplication row, filled through setSupplication.
    if (row->getEntity() == nullptr) {
        engine::log("== SHOULD BE SHOWING DOA SCENE ==== ");
        showDoa();
        return;
    }
    TaskEntity* day = row->getEntity();
    editedTask = day;
    if (!khatam::canOpenDay(currentPlan->entityList.items(), dayIndexOf(day))) {
        toast(text("readrestrictionmsg"));
        return;
    }
    openDay(day);
}

// While a picker is open, the layer takes no touches and dialogOpen holds back the back key and
// further dialogs. dialogListViewClosed must undo both.
void KhatamScene::dialogListViewShowed(DialogListView* /*picker*/) {
    dialogOpen = true;
    setTouchEnabled(false);
}

void KhatamScene::dialogListViewClosed(DialogListView* /*picker*/) {
    dialogOpen = false;
    setTouchEnabled(true);
}

void KhatamScene::dialogListViewItemChoosed(DialogListView* picker, int index) {
    if (picker == nullptr || picker->dialogId != kSurahPickerId) {
        return;
    }
    // Both forms open the picker with the same id, so the last animation decides: it is still
    // kAddIn while the add form is open.
    if (animationState == kAddIn) {
        if (index < 0 || index >= static_cast<int>(surahRows.size())) return;
        startSurah = surahRows[static_cast<size_t>(index)]->id;
        startSurahLabel->setString(surahName(startSurah));
        return;
    }
    if (editedTask == nullptr || index < 0 || index >= static_cast<int>(editSurahRows.size())) {
        return;
    }
    // The row's id is the surah number. The index alone would be wrong here, because these rows
    // start at the day's first surah.
    chosenSurah = editSurahRows[static_cast<size_t>(index)]->id;
    editSurahLabel->setString(surahName(chosenSurah));
    // The earlier ayah may not fit the new surah, so the choice goes back to the first one
    // allowed: 142 for surah 2 if the day starts at 2:142, and 1 for any later surah.
    chosenAyah = chosenSurah == editedTask->fromSurah ? editedTask->fromAyah : 1;
    editAyahLabel->setString(std::to_string(chosenAyah));
}

void KhatamScene::dialogShowed(int /*dialogId*/) {
    dialogOpen = true;
    setTouchEnabled(false);
}

void KhatamScene::dialogClosed(int dialogId, int result) {
    // Touches come back for every dialog and every answer, before the test for a confirmed
    // deletion.
    dialogOpen = false;
    setTouchEnabled(true);
    if (dialogId != kDeleteDialogId || result != kResultYes) {
        return;
    }
    std::vector<TaskGroupEntity*> plans = store_->groupList();
    // The search goes by address, so a plan whose record has been replaced since the question was
    // asked is not found and nothing is deleted.
    const auto found = std::find(plans.begin(), plans.end(), pendingPlan.get());
    if (found == plans.end()) {
        engine::log("=== delete item not found");
        return;
    }
    plans.erase(found);
    setPlans(plans);
    // pendingPlan still holds the removed plan, so the comparison is valid until it is cleared.
    // Dropping currentPlan as well keeps the day list from showing the days of a deleted plan.
    if (currentPlan == pendingPlan) currentPlan = nullptr;
    pendingPlan = nullptr;
    savePlans();
    planList->resetListView();
}

void KhatamScene::getDataRequestSuccess(std::string key, std::string value) {
    // After an accepted value the held plan may no longer belong to the store, so it is dropped
    // before the lists are reset; the day list is then empty until a plan is opened again. A
    // rejected value leaves everything as it was.
    if (store_->acceptCloudValue(key, value)) {
        currentPlan = nullptr;
        planList->resetListView();
        dayList->resetListView();
    }
}
