/*
 * Builds the calendar screen from a layout and redraws its fixed set of cells for whichever month
 * is shown. init loads the layout, binds its nodes, prepares the Hijri model from stored settings
 * and draws the current month. From then on the arrows, and the apply button, end in
 * generateDates, which takes the shown month and year, asks the model for the Hijri side and
 * rewrites cells, tap texts and the holiday list together. Touches pass through one callback that
 * is deaf while an animation plays, and leaving the screen waits for the closing animation to
 * finish.
 */
#include "prayer/KalenderScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <charconv>

namespace {

constexpr const char* kLayout = "18SceneKalender.csb";
// Indexed by the State values, so the order must match the enum: kIn plays "animation0" and
// kSettingOut plays "setting_out".
constexpr std::array<const char*, 4> kAnimations = {"animation0", "animation1", "setting_in", "setting_out"};
constexpr float kRowWidth = 600;

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

// The returned function captures nothing, so it may outlive the call that made it.
TextLookup lookup() {
    return [](const std::string& key) { return text(key); };
}

// The stored calendar keys; an absent key stays empty so the model takes its default.
HijriCalendarSettings storedSettings(int correction) {
    auto& preferences = engine::PreferenceStore::getInstance();
    HijriCalendarSettings settings;
    // Asking hasKey first keeps an absent key apart from one stored as an empty string.
    const auto read = [&preferences](const std::string& key) -> std::optional<std::string> {
        if (!preferences.hasKey(key)) return std::nullopt;
        return preferences.getString(key);
    };
    for (size_t i = 0; i < 3; ++i) {
        settings.startDate[i] = read("startDate_" + std::to_string(i));
        settings.monthSize[i] = read("monthSize_" + std::to_string(i));
    }
    settings.kalendarYear = read("kalendar_year");
    settings.hijriCorrection = correction;
    return settings;
}

// Accepts a value only if the whole string is one integer that fits an int. "-1" gives -1, while
// "12a", "+1", an empty string and an overflowing number all give 0, because from_chars either
// reports an error or stops before the end.
int decimalOrZero(const std::string& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

}  // namespace

engine::Scene* KalenderScene::scene() { return sceneWithScreen<KalenderScene>(); }

KalenderScene* KalenderScene::create() { return createScreen<KalenderScene>(); }

void KalenderScene::registerScreen(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::Calendar, [] { return scene(); });
}

// The screen holds its own reference to the timeline, apart from the node tree, and gives it up
// here.
KalenderScene::~KalenderScene() { engine::safeRelease(timeline); }

bool KalenderScene::init() {
    if (!ZRK_ParentLayer::init()) {
        return false;
    }
    correction = engine::PreferenceStore::getInstance().getInt("hijri_correction", 0);
    setKeyboardEnabled(true);
    // This fills root and timeline, which the rest of the set-up and the animation code use
    // without a null check, so a failure has to end init here.
    if (!addTimedLayout(kLayout, root, timeline, [this] { animationFinish(); })) {
        return false;
    }
    placeForTallScreen();
    SarvoniColors::getInstance()->setStringAndColor(root);
    if (!bindLayout()) {
        return false;
    }

    // The date is taken once and kept: generateDates compares cells with this copy to mark the
    // current day, and it also feeds the weekday calculation. It must be set before the first
    // month is drawn.
    today = KalenderMasehi::today();
    shownMonth = today.month;
    shownYear = today.year;
    tableIndex = 1;
    gregorianCaption->setString(KalenderMasehi::TodayString(lookup()));

    model = std::make_unique<HijriCalendarModel>(lookup());
    SarvoniColors::getInstance()->setStringAndColor(root);
    // The model has to be initialised before viewCalendarMonthly, which reads captions, days and
    // holidays from it straight away.
    model->initMonthGreg(storedSettings(correction));

    viewCalendarMonthly(shownYear, shownMonth);
    FirebaseUserProperties::getInstance()->updateKalenderSceneCount();
    return true;
}

// Finds every node the screen works with and attaches the listeners. A missing node or one of the
// wrong type makes it return false, which fails init; that is why later code can use these
// pointers unchecked.
bool KalenderScene::bindLayout() {
    const auto button = [this](const std::string& path) {
        return engine::seekWidgetByPath<engine::ui::Button>(root, path);
    };
    backButton = button("Panel_50/Panel_2/Panel_5/Button_4");
    settingButton = button("Panel_50/Panel_2/Panel_5/Button_Setting");
    leftButton = button("Panel_50/Panel_2/Button_Left");
    rightButton = button("Panel_50/Panel_2/Button_Right");
    closeSettingButton = button("Panel_tambah_katam/Panel_setting/Button_Close_Setting");
    applyButton = button("Panel_tambah_katam/Panel_setting/Panel_button_baca/Button_2");
    hijriCaption = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Panel_50/Panel_2/LabelHijriDate");
    gregorianCaption = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Panel_50/Panel_2/LabelGregDate");
    eventList = engine::seekWidgetByPath<engine::ui::ListView>(root, "Panel_50/Panel_2/ListEvent");
    correctionField = engine::seekWidgetByPath<engine::ui::TextField>(
        root, "Panel_tambah_katam/Panel_setting/Panel_mad2/Button_31/TextField_2");
    for (engine::ui::Button* each :
         {backButton, settingButton, leftButton, rightButton, closeSettingButton, applyButton}) {
        if (each == nullptr) {
            return false;
        }
        each->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
    if (hijriCaption == nullptr || gregorianCaption == nullptr || eventList == nullptr || correctionField == nullptr) {
        return false;
    }
    settingButton->setVisible(false);
    // The text is checked when the keyboard is dismissed, not on each keystroke, so a half-typed
    // value is left alone.
    correctionField->addEventListener([this](engine::Ref*, engine::ui::TextField::EventType type) {
        if (type == engine::ui::TextField::EventType::DETACH_WITH_IME) correctionFieldDismissed();
    });
    correctionField->setString(std::to_string(correction));

    for (int row = 1; row <= calendar_grid::kRows; ++row) {
        for (int column = 1; column <= calendar_grid::kColumns; ++column) {
            const std::string path =
                "Panel_50/Panel_2/Panel_Content/Node" + std::to_string(row) + std::to_string(column);
            // Layout names count rows and columns from 1 while the array counts from 0, row by
            // row: "Node11" is index 0, and "Node23" is index kColumns + 2.
            const size_t index = static_cast<size_t>((row - 1) * calendar_grid::kColumns + column - 1);
            cells[index] = engine::seekNodeByPath(root, path);
            if (cells[index] == nullptr) {
                return false;
            }
            for (int tag : {kTagHijri, kTagGregorian}) {
                if (cellText(static_cast<int>(index), tag) == nullptr) return false;
            }
            auto* touch = dynamic_cast<engine::ui::Widget*>(cellPart(static_cast<int>(index), kTagTouch));
            if (touch == nullptr || cellPart(static_cast<int>(index), kTagToday) == nullptr) {
                return false;
            }
            // The widget keeps a bare pointer to this cell's string. That works because tapTexts_
            // is a fixed array inside the screen: generateDates changes the strings in place and
            // their addresses stay the same.
            touch->setUserData(&tapTexts_[index]);
            touch->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
        }
    }
    return true;
}

void KalenderScene::placeForTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    const float height = state->adjustedSize.height;
    // Anchoring the root's top-left corner at the adjusted height keeps the layout against the
    // top, so the spare height falls below it.
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(engine::Vec2(0, height));
    if (state->isBannerShow(EnumSceneName::Kalender)) {
        const int banner = engine::PreferenceStore::getInstance().getInt("BANER_HEIGHT", 0);
        // The banner is shown only if it fits in the height beyond 1024: with a height of 1136
        // there are 112 units left, so a banner of 100 is shown and one of 120 is not.
        Functions::showBanner(static_cast<float>(banner) <= height - 1024);
    } else {
        Functions::showBanner(false);
    }
}

// The cell index is not range-checked and must lie in 0..kCells-1, with cells already bound.
engine::Node* KalenderScene::cellPart(int cell, int tag) const {
    return cells[static_cast<size_t>(cell)]->getChildByTag(tag);
}

// Gives null both for a missing child and for one that is not a bitmap-font text; bindLayout
// relies on this to reject a bad layout.
engine::ui::TextBMFont* KalenderScene::cellText(int cell, int tag) const {
    return dynamic_cast<engine::ui::TextBMFont*>(cellPart(cell, tag));
}

void KalenderScene::onEnter() {
    ZRK_ParentLayer::onEnter();
    playAnimation(kIn);
}

void KalenderScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        playAnimation(kOut);
    }
}

// The state is recorded even when nothing new starts. A back key pressed during a running
// animation therefore sets kOut, and animationFinish acts on it when that animation ends. A state
// outside the table is recorded but plays nothing.
void KalenderScene::playAnimation(int state) {
    animationState = state;
    if (timeline->isPlaying() || state < 0 || state >= static_cast<int>(kAnimations.size())) {
        return;
    }
    timeline->play(kAnimations[static_cast<size_t>(state)], false);
}

// Runs after every animation, but only kOut leads anywhere; the other states simply come to rest.
void KalenderScene::animationFinish() {
    if (animationState != kOut) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    if (state->openedFromOutside) {
        // Cleared before leaving, so that the next visit to a screen goes back by popping unless
        // the flag is set again.
        state->openedFromOutside = false;
        GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu);
    } else {
        engine::Director::getInstance()->popScene();
    }
}

void KalenderScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Only a completed tap counts, and taps during an animation are dropped, so a second tap
    // cannot start another action while the screen or panel is moving.
    if (type != engine::ui::Widget::TouchEventType::ENDED || timeline->isPlaying()) {
        return;
    }
    if (sender == backButton) {
        playAnimation(kOut);
    } else if (sender == leftButton) {
        showPrevMonth();
    } else if (sender == rightButton) {
        showNextMonth();
    } else if (sender == settingButton) {
        playAnimation(kSettingIn);
    } else if (sender == closeSettingButton) {
        playAnimation(kSettingOut);
    } else if (sender == applyButton) {
        playAnimation(kSettingOut);
        correction = decimalOrZero(correctionField->getString());
        // The day cells' touch widgets end up here. This branch must stay last, because it reads
        // the user data as a string, which is only what bindLayout stored for the cells. An empty
        // string marks a day with nothing to tell, and no toast appears.
        generateDates();
    } else if (auto* touch = dynamic_cast<engine::ui::Widget*>(sender)) {
        const auto* message = static_cast<const std::string*>(touch->getUserData());
        if (message != nullptr && !message->empty()) {
            DialogUtils::getInstance()->showToast(this, kToastSeconds, GlobalVariables::getInstance()->toastFont,
                                                  *message, 1.0f);
        }
    }
}

// Repairs the field's text only: empty becomes "0", and anything that is not a number goes back to
// the last applied correction. The correction itself changes when the apply button is tapped.
void KalenderScene::correctionFieldDismissed() {
    const std::string value = correctionField->getString();
    if (value.empty()) {
        correctionField->setString("0");
    } else if (!Functions::isNumber(value)) {
        correctionField->setString(std::to_string(correction));
    }
}

// Takes the month, year and table from one step of the grid helper, so all three change together.
// Note that viewCalendarMonthly expects the year first.
void KalenderScene::showMonth(calendar_grid::ShownMonth month) {
    tableIndex = month.table;
    viewCalendarMonthly(month.year, month.month);
}

void KalenderScene::showNextMonth() { showMonth(calendar_grid::nextMonth({shownMonth, shownYear, tableIndex})); }

void KalenderScene::showPrevMonth() { showMonth(calendar_grid::previousMonth({shownMonth, shownYear, tableIndex})); }

void KalenderScene::viewCalendarMonthly(int year, int month) {
    shownYear = year;
    shownMonth = month;
    generateDates();
}

// Redraws everything for shownYear and shownMonth. Cells are reused between months, so visibility,
// today's mark and tap text are reset for each one before any is skipped.
void KalenderScene::generateDates() {
    // Rows are appended further down, so without this the previous month's holidays would stay in
    // the list.
    eventList->removeAllItems();
    firstWeekday = calendar_grid::weekdayOfFirst(today, shownMonth, shownYear);
    gregorianCaption->setString(KalenderMasehi::MonthName(shownMonth, lookup()) + " " + std::to_string(shownYear));
    hijriCaption->setString(model->caption(shownYear, shownMonth));
    const std::vector<HijriDay> hijri = model->monthDays(shownYear, shownMonth);
    const auto grid = calendar_grid::monthCells(shownMonth, shownYear, firstWeekday);
    for (int i = 0; i < calendar_grid::kCells; ++i) {
        const calendar_grid::Cell& cell = grid[static_cast<size_t>(i)];
        std::string& tap = tapTexts_[static_cast<size_t>(i)];
        // Cleared before the skip below, or a cell could still answer a tap with a name from the
        // month shown earlier.
        tap.clear();
        cells[static_cast<size_t>(i)]->setVisible(cell.shown());
        // Month and year are compared too; otherwise the same day number would be marked in every
        // month.
        cellPart(i, kTagToday)
            ->setVisible(cell.shown() && cell.day == today.day && shownMonth == today.month && shownYear == today.year);
        // The second test keeps the lookup below within bounds: day 31 against 30 entries would
        // read index 30, one past the end.
        if (!cell.shown() || static_cast<size_t>(cell.day) > hijri.size()) {
            continue;
        }
        const HijriDay& day = hijri[static_cast<size_t>(cell.day - 1)];
        engine::ui::TextBMFont* hijriText = cellText(i, kTagHijri);
        cellText(i, kTagGregorian)->setString(std::to_string(cell.day));
        hijriText->setString(std::to_string(day.day));
        // A holiday takes precedence over the day type. A day that is both gets the holiday colour
        // and name, and its type label is not shown.
        const int type = model->getDayType(day.day, day.month, cell.mondayOrThursday());
        // A negative result means no holiday; otherwise it is an index into the model's holiday
        // list.
        const int holiday = model->isHoliday(day.day, day.month);
        if (holiday >= 0) {
            Holiday* entry = model->holidays()[static_cast<size_t>(holiday)];
            hijriText->setColor(kHoliday);
            addHolidayToList(entry, cell.day, shownMonth, shownYear);
            tap = entry->name;
        } else if (type == 0) {
            hijriText->setColor(kOrdinary);
        } else {
            hijriText->setColor(type == static_cast<int>(DayType::Forbidden) ? kForbidden : kFasting);
            tap = model->typeLabel(type);
        }
    }
}

// Adds one row with the Hijri date and name above and the Gregorian date below. If either label
// cannot be created, no row is added.
void KalenderScene::addHolidayToList(Holiday* holiday, int day, int month, int year) {
    const std::string& font = GlobalVariables::getInstance()->toastFont;
    const engine::Color3B colour = SarvoniColors::getInstance()->getColor(ColorTextTerjemahan);
    auto* first = engine::Label::createWithBMFont(
        font,
        std::to_string(holiday->day) + " " + text("month" + std::to_string(holiday->month)) + " - " + holiday->name);
    auto* second = engine::Label::createWithBMFont(font, KalenderMasehi(day, month, year).toString(lookup()));
    if (first == nullptr || second == nullptr) {
        return;
    }
    // The factors must match the scales set below, as the labels are measured before scaling. Two
    // labels 50 high need 20 + 16 + 3 = 39.
    const float height = 0.4f * first->getContentSize().height + 0.32f * second->getContentSize().height + 3;
    engine::ui::Widget* row = engine::ui::Widget::create();
    row->setContentSize(engine::Size(kRowWidth, height));
    for (engine::Label* label : {first, second}) {
        label->setColor(colour);
        row->addChild(label);
    }
    first->setScale(0.4f);
    // The first label hangs from the row's top edge and the second stands on its bottom edge, so
    // the extra 3 units become the gap between them.
    first->setAnchorPoint(engine::Vec2(0, 1));
    first->setPosition(engine::Vec2(0, height));
    second->setScale(0.32f);
    second->setAnchorPoint(engine::Vec2(0, 0));
    second->setPosition(engine::Vec2(20, 0));
    eventList->pushBackCustomItem(row);
}
