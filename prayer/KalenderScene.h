#pragma once

#include "core/FreakoutDelegate.h"
#include "prayer/CalendarGrid.h"
#include "prayer/HijriCalendarModel.h"
#include "prayer/KalenderMasehi.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>

class Holiday;
class ScreenRegistry;

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class ListView;
class TextBMFont;
class TextField;
}  // namespace ui
}  // namespace engine

// The calendar: one Gregorian month as six weeks of day cells, each with its Hijri day; the
// month's holidays below with their dates; holidays and fasting days coloured, and a tap on one
// shows its name. The arrows move over the three yearly tables (last year, this year, next year).
// It takes the list and ad interfaces' defaults: it has no toolkit list and asks for no ad.
class KalenderScene : public ZRK_ParentLayer,
                      public ZRK_ListViewDelegate,
                      public ZRK_ListViewDataSource,
                      public FreakoutDelegate {
public:
    enum State { kIn = 0, kOut = 1, kSettingIn = 2, kSettingOut = 3 };
    static constexpr float kToastSeconds = 0.5f;
    static inline const engine::Color3B kOrdinary{10, 10, 10};
    static inline const engine::Color3B kFasting{62, 179, 74};
    static inline const engine::Color3B kHoliday{255, 0, 0};
    static inline const engine::Color3B kForbidden{255, 255, 0};

    // A new scene holding the screen, autoreleased; null when the set-up failed.
    static engine::Scene* scene();
    static KalenderScene* create();
    static void registerScreen(ScreenRegistry& registry);

    ~KalenderScene() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playAnimation(int state);
    void animationFinish();
    void viewCalendarMonthly(int year, int month);
    void generateDates();
    void showNextMonth();
    void showPrevMonth();
    void addHolidayToList(Holiday* holiday, int day, int month, int year);

    // A cell's parts, by the tags of the layout.
    static constexpr int kTagHijri = 0;
    static constexpr int kTagGregorian = 1;
    static constexpr int kTagToday = 2;
    static constexpr int kTagTouch = 3;
    engine::ui::TextBMFont* cellText(int cell, int tag) const;
    engine::Node* cellPart(int cell, int tag) const;
    // The text a tap on the cell shows; empty for none.
    const std::string& tapText(int cell) const { return tapTexts_[static_cast<size_t>(cell)]; }

    KalenderMasehi today;
    int shownMonth = 1;
    int shownYear = 1970;
    int firstWeekday = 0;
    int tableIndex = 1;
    int correction = 0;
    int animationState = kIn;
    std::unique_ptr<HijriCalendarModel> model;

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* leftButton = nullptr;
    engine::ui::Button* rightButton = nullptr;
    engine::ui::Button* settingButton = nullptr;
    engine::ui::Button* closeSettingButton = nullptr;
    engine::ui::Button* applyButton = nullptr;
    engine::ui::TextField* correctionField = nullptr;
    engine::ui::TextBMFont* hijriCaption = nullptr;
    engine::ui::TextBMFont* gregorianCaption = nullptr;
    engine::ui::ListView* eventList = nullptr;
    std::array<engine::Node*, calendar_grid::kCells> cells{};

    KalenderScene() = default;
    bool init() override;

private:
    bool bindLayout();
    void placeForTallScreen();
    void correctionFieldDismissed();
    void showMonth(calendar_grid::ShownMonth month);

    std::array<std::string, calendar_grid::kCells> tapTexts_;
};
