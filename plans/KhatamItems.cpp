/*
 * Builds the two kinds of rows of the khatam screen from layout files and fills them with texts,
 * percentages and marks. A row is made in two steps: create builds it and checks the parts it
 * needs, then setEntity, or setSupplication for the closing row, gives it its content. The figures
 * and the last-read line's visibility come from the khatam rules. Taps go to the screen's
 * handlers, and the tapped button carries the plan or day as its user data. invalidate fills a row
 * again from the record it still holds.
 */
#include "plans/KhatamItems.h"

#include "core/TaskEntity.h"
#include "core/i18n.h"
#include "plans/KhatamRules.h"
#include "plans/KhatamScene.h"
#include "ui/theme/SarvoniColors.h"
#include "ui/widgets/ProgressRing.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kRingFrame = "image_bulat_stroke_besar.png";
constexpr float kRingScale = 0.75f;
// The day row's title sits above its range; the supplication row has only its title, centred.
constexpr float kDayLabelY = 84;
constexpr float kSupplicationLabelY = 54;

std::string text(const char* key) { return i18n::getInstance()->getString(key); }

std::string format(const char* key, std::vector<std::string> arguments) {
    return i18n::formatText(text(key), arguments);
}

std::string percent(int value) { return std::to_string(value) + "%"; }

// Returns null when the ring cannot be created; build tests for that at its end. The z-order of -1
// puts the ring beneath panel children that have an order of 0 or more, such as a percentage drawn
// over it.
ProgressRing* addRing(engine::Node* panel) {
    ProgressRing* ring = ProgressRing::create(kRingFrame);
    if (ring != nullptr) {
        ring->setScale(kRingScale);
        ring->setPosition(engine::Vec2(65, 65));
        ring->setColor(SarvoniColors::getInstance()->getColor(ColorBackgroundHeader));
        panel->addChild(ring, -1);
    }
    return ring;
}

}  // namespace

// A row whose build fails is deleted directly, since nothing else refers to it yet, and the caller
// gets null. A finished row is autoreleased, so the caller must add it to a parent or retain it to
// keep it.
KhatamGroupItem* KhatamGroupItem::create(KhatamScene* screen) {
    auto* row = new KhatamGroupItem();
    if (!row->build(screen)) {
        delete row;
        return nullptr;
    }
    return engine::autoreleased(row);
}

// The screen is kept as a plain pointer, not retained, so it has to outlive the row and its button
// listeners.
bool KhatamGroupItem::build(KhatamScene* screen) {
    screen_ = screen;
    height = kHeight;
    root = engine::LayoutLoader::getInstance().createNode("list_item_khatam_new.csb");
    if (root == nullptr) {
        return false;
    }
    root->setPosition(engine::Vec2(11.5f, -246.0f));
    addChild(root);
    SarvoniColors::getInstance()->setStringAndColor(root);
    // A path that finds nothing gives null; the results are tested together further down.
    const auto label = [this](const char* path) {
        return engine::seekWidgetByPath<engine::ui::TextBMFont>(root, std::string("Image_1/") + path);
    };
    const auto button = [this](const char* path) {
        return engine::seekWidgetByPath<engine::ui::Button>(root, std::string("Image_1/") + path);
    };
    titleLabel = label("BitmapFontLabel_Title");
    lastReadLabel = label("BitmapFontLabel_LastRead");
    wholePercent = label("panel_all/Percent");
    daysLabel = label("panel_all/labelHariAll");
    todayPercent = label("panel_hari/Percent");
    todayLabel = label("panel_hari/labelSelesaiToday");
    dayLabel = label("panel_hari/labelHari");
    deleteButton = button("Button_delete");
    detailButton = button("Button_Detail");
    readButton = button("Button_Baca");
    engine::Node* whole = engine::seekNodeByPath(root, "Image_1/panel_all");
    engine::Node* today = engine::seekNodeByPath(root, "Image_1/panel_hari");
    // One missing part fails the whole row, because setEntity later uses the labels and buttons
    // without testing them.
    if (titleLabel == nullptr || lastReadLabel == nullptr || wholePercent == nullptr || daysLabel == nullptr ||
        todayPercent == nullptr || todayLabel == nullptr || dayLabel == nullptr || deleteButton == nullptr ||
        detailButton == nullptr || readButton == nullptr || whole == nullptr || today == nullptr) {
        return false;
    }
    wholeRing = addRing(whole);
    todayRing = addRing(today);
    using Handler = void (KhatamScene::*)(engine::Ref*, engine::ui::Widget::TouchEventType);
    // Pairs each button with the screen method that answers it, so a single loop can attach all
    // three listeners.
    const std::pair<engine::ui::Button*, Handler> handlers[] = {{deleteButton, &KhatamScene::buttonDeleteCallback},
                                                                {detailButton, &KhatamScene::buttonDetailCallback},
                                                                {readButton, &KhatamScene::buttonLanjutCallback}};
    for (const auto& entry : handlers) {
        const Handler handler = entry.second;  // copied: clang 14 cannot capture a structured binding
        entry.first->addTouchEventListener(
            [this, handler](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                (screen_->*handler)(sender, type);
            });
    }
    return wholeRing != nullptr && todayRing != nullptr;
}

// Fills the row from the plan's present state. The row retains the plan, while the buttons get
// only a bare pointer to it, so a reused row must have both replaced together, as here.
void KhatamGroupItem::setEntity(TaskGroupEntity* plan) {
    plan_ = plan;
    for (engine::ui::Button* each : {deleteButton, detailButton, readButton}) {
        each->setUserData(plan);
    }
    titleLabel->setString(plan->taskGroupName);
    const std::vector<TaskEntity*> days = plan->entityList.items();
    const khatam::PlanProgress progress = khatam::planProgress(days, screen_->quran());
    wholeRing->setPercentage(static_cast<float>(progress.wholePercent));
    wholePercent->setString(percent(progress.wholePercent));
    // A plan without an unfinished day has a dayIndex of -1, so this branch must return before the
    // days are indexed below. A plan with no days at all also ends up here and reads as finished.
    if (progress.done()) {
        lastReadLabel->setString(text("congratulation_finished_quran"));
        todayRing->setPercentage(100);
        wholePercent->setString("100%");
        todayPercent->setString("100%");
        daysLabel->setString(text("finish"));
        dayLabel->setString(text("finish"));
        todayLabel->setString("");
        return;
    }
    // The first unfinished day supplies the rest of the row. With 30 days and the first three
    // finished, dayIndex is 3, the day label gets 4, the whole ring shows 10% and 27 days remain.
    const TaskEntity& day = *days[static_cast<size_t>(progress.dayIndex)];
    lastReadLabel->setString(text("last_read") + ": QS. " + std::to_string(day.lastSurah) + "." +
                             screen_->surahName(day.lastSurah) + " : " + std::to_string(day.lastAyah));
    daysLabel->setString(format("x_day_remain", {std::to_string(progress.daysRemaining)}));
    todayLabel->setString(
        format("finish_x_ayat", {std::to_string(progress.todayRead), std::to_string(progress.todayTotal)}));
    todayRing->setPercentage(static_cast<float>(progress.todayPercent));
    todayPercent->setString(percent(progress.todayPercent));
    dayLabel->setString(format("progres_day_x", {std::to_string(progress.dayIndex + 1)}));
}

// Works the figures out again from the held plan, so changes made to its days since the last fill
// appear. A row that has not been given a plan only gets its height back.
void KhatamGroupItem::invalidate() {
    height = kHeight;
    if (plan_ != nullptr) setEntity(plan_.get());
}

KhatamListItem* KhatamListItem::create(KhatamScene* screen) {
    auto* row = new KhatamListItem();
    if (!row->build(screen)) {
        delete row;
        return nullptr;
    }
    return engine::autoreleased(row);
}

KhatamListItem::~KhatamListItem() { engine::safeRelease(timeline); }

bool KhatamListItem::build(KhatamScene* screen) {
    screen_ = screen;
    height = kHeight;
    root = engine::LayoutLoader::getInstance().createNode("list_item_khatam_2.csb");
    timeline = engine::LayoutLoader::getInstance().createTimeline("list_item_khatam_2.csb");
    if (root == nullptr) {
        return false;
    }
    // The timeline is optional: a row whose layout has none is still built.
    if (timeline != nullptr) {
        timeline->retain();
        root->runAction(timeline);
    }
    root->setPosition(engine::Vec2(11.5f, -116.0f));
    addChild(root);
    SarvoniColors::getInstance()->setStringAndColor(root);
    dayLabel = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Image_1/BitmapFontLabel_1");
    rangeLabel = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Image_1/BitmapFontLabel_1_0");
    lastReadLabel = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Image_1/BitmapFontLabel_1_0_0");
    doneMark = engine::seekNodeByPath(root, "Image_1/Image_4");
    markRing = engine::seekNodeByPath(root, "Image_1/Image_3");
    checkButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Image_1/Button_2");
    editButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Image_1/Button_1");
    // As in the plan row, setEntity and setSupplication rely on these parts without testing them.
    if (dayLabel == nullptr || rangeLabel == nullptr || lastReadLabel == nullptr || doneMark == nullptr ||
        markRing == nullptr || checkButton == nullptr || editButton == nullptr) {
        return false;
    }
    checkButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        screen_->buttonChecklistCallback(sender, type);
    });
    editButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        screen_->buttonEditCallback(sender, type);
    });
    return true;
}

// Needs an index below days.size(). The whole list is passed, not just the day, because the
// last-read line depends on whether the day before is finished.
void KhatamListItem::setEntity(const std::vector<TaskEntity*>& days, size_t index) {
    TaskEntity* day = days[index];
    day_ = day;
    checkButton->setUserData(day);
    editButton->setUserData(day);
    // The same row may have shown the supplication before, which hides these parts and moves the
    // title, so both are put back here.
    for (engine::Node* each : {static_cast<engine::Node*>(checkButton), static_cast<engine::Node*>(editButton),
                               markRing, static_cast<engine::Node*>(rangeLabel)}) {
        each->setVisible(true);
    }
    // The number comes from the day's place in the list, so index 0 reads as day 1 whatever day
    // number is stored.
    dayLabel->setString(text("day") + " " + std::to_string(index + 1) + "  ");
    dayLabel->setPositionY(kDayLabelY);
    rangeLabel->setString(screen_->surahName(day->fromSurah) + " " + std::to_string(day->fromAyah) + " " + text("to") +
                          " " + screen_->surahName(day->toSurah) + " " + std::to_string(day->toAyah));
    lastReadLabel->setString("Last: " + screen_->surahName(day->lastSurah) + " " + std::to_string(day->lastAyah));
    // The text is set in any case, but it shows only on an unfinished day that may be opened: with
    // days 1 and 2 finished, only day 3 shows it.
    lastReadLabel->setVisible(khatam::showsLastRead(days, index));
    doneMark->setVisible(day->finish);
}

// Letting go of the day makes getEntity return null and invalidate leave the texts alone. The user
// data is cleared too, so the buttons no longer point to a day this row has stopped retaining.
void KhatamListItem::setSupplication(const std::string& title) {
    day_ = nullptr;
    checkButton->setUserData(nullptr);
    editButton->setUserData(nullptr);
    dayLabel->setString(title);
    dayLabel->setPositionY(kSupplicationLabelY);
    for (engine::Node* each :
         {static_cast<engine::Node*>(checkButton), static_cast<engine::Node*>(editButton), markRing, doneMark,
          static_cast<engine::Node*>(rangeLabel), static_cast<engine::Node*>(lastReadLabel)}) {
        each->setVisible(false);
    }
}

// Finds the day's present index in the screen's current plan and fills the row again from there.
// Without a current plan, or when the day is not in it, the row keeps what it shows.
void KhatamListItem::invalidate() {
    height = kHeight;
    if (day_ == nullptr) return;
    // The row keeps its day; the screen's current plan gives its neighbours.
    const TaskGroupEntity* plan = screen_->currentPlan.get();
    if (plan == nullptr) return;
    const std::vector<TaskEntity*> days = plan->entityList.items();
    for (size_t i = 0; i < days.size(); ++i) {
        // Compares the records themselves, not their numbers or ranges, so two days with equal
        // values are not mixed up.
        if (days[i] == day_.get()) {
            setEntity(days, i);
            return;
        }
    }
}
