/*
 * Runs decideLaunchRoute over a table: stored launch values go in, one route comes out, and the
 * fields that matter for its kind are compared. The helpers push, widget and with start from
 * default preferences, so a row shows just the values that make it special. The plans are passed
 * as JSON text, which lets the same table cover open, finished, broken and out-of-range plans. No
 * scene is created; the decision gets the preferences and the Quran tables.
 */
#include "navigation/LaunchRoute.h"

#include "core/TaskEntity.h"
#include "qurandata/QuranTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = LaunchRoute::Kind;

// Two khatam plans: the first has its first task done, the second is finished.
const char* kKhatamPlans =
    R"({"taskGroupAll":[{"taskGroupId":1,"taskGroupType":"khatam","taskGroupName":"A","entityList":[)"
    R"({"taskType":"khatam","fromSurah":1,"fromAyah":1,"toSurah":2,"toAyah":141,"finish":1,"dayNumber":1},)"
    R"({"taskType":"khatam","fromSurah":2,"fromAyah":142,"toSurah":2,"toAyah":252,"finish":0,"dayNumber":2}]},)"
    R"({"taskGroupId":2,"taskGroupType":"khatam","taskGroupName":"B","entityList":[)"
    R"({"taskType":"khatam","fromSurah":1,"fromAyah":1,"toSurah":114,"toAyah":6,"finish":1,"dayNumber":1}]}]})";
// One plan with two open tasks. The widget position picks a task inside this plan, whereas for the
// khatam plans above it picks the plan.
const char* kMemorizingPlans =
    R"({"taskGroupAll":[{"taskGroupId":5,"taskGroupType":"hafalan","taskGroupName":"M","entityList":[)"
    R"({"taskType":"hafalan","fromSurah":78,"fromAyah":1,"toSurah":78,"toAyah":10,"finish":0,"dayNumber":1},)"
    R"({"taskType":"hafalan","fromSurah":78,"fromAyah":11,"toSurah":78,"toAyah":20,"finish":0,"dayNumber":2}]}]})";

// One row: the preferences and the route expected from them. The defaults describe a plain start
// on the menu, so a row can stop at its last unusual value. Rows are filled by position, so a new
// field belongs at the end, where it leaves the existing rows as they are.
struct Case {
    const char* name;
    LaunchPreferences preferences;
    Kind kind;
    // Compared for Kind::Screen only; rows of other kinds name Menu just to reach the fields
    // behind it.
    ScreenId screen = ScreenId::Menu;
    // surah and ayah are compared for Kind::Reading only.
    int surah = 1;
    int ayah = 1;
    // Compared for the two kinds that open the reader, Reading and TaskReading.
    std::string caller;
    bool openedFromOutside = false;
    bool fromWidget = false;
    bool fromSiblingApp = false;
    // One less than the stored widget id when a widget leads to the reader: widget 2 gives 1,
    // widget 4 gives 3. It stays -1 when a widget ends on a list screen or on the menu.
    int selectedWidget = -1;
    // True in the rows for widgets 1 and 2, whether they end in the reader, on a list or on the
    // menu; false for widgets 0, 4 and 7.
    bool clearsWidgetKey = false;
    // First ayah of the expected task, which tells the tasks apart: 142 is the second khatam task,
    // 11 the second memorising task.
    int taskFromAyah = 0;
};

// The other values keep their defaults, so no widget or sibling app competes with the push id.
LaunchPreferences push(int id) {
    LaunchPreferences p;
    p.pushMenuId = id;
    return p;
}

// Both plan texts are set whatever the id, so a route that read the wrong one would find other
// tasks rather than none.
LaunchPreferences widget(int id) {
    LaunchPreferences p;
    p.selectedWidget = id;
    p.khatamPlans = kKhatamPlans;
    p.memorizingPlans = kMemorizingPlans;
    return p;
}

// Works on a copy and returns it, so a changed set of preferences fits inside a braced row. The
// first parameter has a fixed type, which is why a row may pass {} for the defaults.
template <typename Change>
LaunchPreferences with(LaunchPreferences p, Change change) {
    change(p);
    return p;
}

TEST(LaunchRouteTest, EachSourceRoutesOnceAndBadValuesEndOnTheMenu) {
    // Positions are judged by the real surah lengths: 2:255 is accepted, while 1:8 ends on the
    // menu because surah 1 has seven ayahs.
    const QuranTables& tables = QuranTables::shared();
    // Khatam widget at position 0: the first task of plan 1 is finished, so the route takes the
    // second, from 2:142. Position 1 is a finished plan and position 2 is past the plans, and both
    // end on the menu; with no position set the khatam screen opens. The memorising widget
    // differs: a position past its tasks or below zero opens the memorising screen, not the menu.
    const Case cases[] = {
        {"nothing stored", {}, Kind::Menu},
        // Push ids: screens, pages and host calls, the last-read ayah.
        {"push 0 dashboard", push(0), Kind::Screen, ScreenId::Dashboard, 1, 1, "", true},
        {"push 1 khatam", push(1), Kind::Screen, ScreenId::Khatam, 1, 1, "", true},
        {"push 4 education feed", push(4), Kind::Screen, ScreenId::ContentFeedEducation, 1, 1, "", true},
        {"push 5 charity feed", push(5), Kind::Screen, ScreenId::ContentFeedCharity, 1, 1, "", true},
        {"push 14 sajdah", push(14), Kind::Screen, ScreenId::Sajdah, 1, 1, "", true},
        {"push 19 prayer wall panel", push(19), Kind::Screen, ScreenId::PrayerWall, 1, 1, "", true},
        {"push 3 website", push(3), Kind::LinkThenMenu, ScreenId::Menu, 1, 1, "", true},
        {"push 21 tv", push(21), Kind::HostCallThenMenu, ScreenId::Menu, 1, 1, "", true},
        {"push 17 without last read", push(17), Kind::Reading, ScreenId::Menu, 1, 1, "read_buttonlast", true},
        {"push 17 at 36:5", with(push(17), [](auto& p) { p.lastSurah = 36, p.lastAyah = 5; }), Kind::Reading,
         ScreenId::Menu, 36, 5, "read_buttonlast", true},
        {"push 17 with a last read past the surah", with(push(17), [](auto& p) { p.lastSurah = 300; }), Kind::Menu,
         ScreenId::Menu, 1, 1, "", true},
        {"unknown push id 99", push(99), Kind::Menu, ScreenId::Menu, 1, 1, "", true},
        {"push id 18 is no route", push(18), Kind::Menu, ScreenId::Menu, 1, 1, "", true},
        // A push message wins over a widget and the sibling app.
        {"push with widget", with(push(8), [](auto& p) { p.selectedWidget = 4, p.siblingAppHandoff = true; }),
         Kind::Screen, ScreenId::PrayerTimes, 1, 1, "", true},
        // Widgets.
        {"khatam widget, first open task", with(widget(2), [](auto& p) { p.khatamWidgetPosition = 0; }),
         Kind::TaskReading, ScreenId::Menu, 1, 1, "screen_task_khatam", false, true, false, 1, true, 142},
        {"khatam widget, plan finished", with(widget(2), [](auto& p) { p.khatamWidgetPosition = 1; }), Kind::Menu,
         ScreenId::Menu, 1, 1, "", false, false, false, -1, true},
        {"khatam widget past the plans", with(widget(2), [](auto& p) { p.khatamWidgetPosition = 2; }), Kind::Menu,
         ScreenId::Menu, 1, 1, "", false, false, false, -1, true},
        {"khatam widget, broken plans",
         with(widget(2), [](auto& p) { p.khatamWidgetPosition = 0, p.khatamPlans = "{["; }), Kind::Menu, ScreenId::Menu,
         1, 1, "", false, false, false, -1, true},
        {"khatam widget without position", widget(2), Kind::Screen, ScreenId::Khatam, 1, 1, "", true, true, false, -1,
         true},
        {"memorising widget, second task", with(widget(1), [](auto& p) { p.memorizingWidgetPosition = 1; }),
         Kind::TaskReading, ScreenId::Menu, 1, 1, "screen_task_memorizing", false, true, false, 0, true, 11},
        {"memorising widget past the tasks", with(widget(1), [](auto& p) { p.memorizingWidgetPosition = 2; }),
         Kind::Screen, ScreenId::Memorizing, 1, 1, "", true, true, false, -1, true},
        {"memorising widget, negative position", with(widget(1), [](auto& p) { p.memorizingWidgetPosition = -4; }),
         Kind::Screen, ScreenId::Memorizing, 1, 1, "", true, true, false, -1, true},
        {"random ayah widget", with(widget(4), [](auto& p) { p.handedSurah = 2, p.handedAyah = 255; }), Kind::Reading,
         ScreenId::Menu, 2, 255, "read_button", false, true, false, 3},
        {"random ayah widget, ayah past the surah",
         with(widget(4), [](auto& p) { p.handedSurah = 1, p.handedAyah = 8; }), Kind::Menu},
        {"menu widget keeps the widget flag", widget(0), Kind::Menu, ScreenId::Menu, 1, 1, "", false, true},
        {"unknown widget", widget(7), Kind::Menu},
        // The sibling app.
        {"sibling app at 18:10",
         with({}, [](auto& p) { p.siblingAppHandoff = true, p.handedSurah = 18, p.handedAyah = 10; }), Kind::Reading,
         ScreenId::Menu, 18, 10, "read_lumbrina", false, false, true},
        {"sibling app surah 200",
         with({}, [](auto& p) { p.siblingAppHandoff = true, p.handedSurah = 200, p.handedAyah = 1; }), Kind::Menu},
        {"sibling app with the -1 defaults", with({}, [](auto& p) { p.siblingAppHandoff = true; }), Kind::Menu},
        {"sibling values without the handoff flag", with({}, [](auto& p) { p.handedSurah = 18, p.handedAyah = 10; }),
         Kind::Menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LaunchRoute route = decideLaunchRoute(c.preferences, tables);
        EXPECT_EQ(route.kind, c.kind);
        if (c.kind == Kind::Screen) {
            EXPECT_EQ(route.screen, c.screen);
        }
        if (c.kind == Kind::Reading) {
            EXPECT_EQ(route.readingMode, 0);
            EXPECT_EQ(route.surah, c.surah);
            EXPECT_EQ(route.ayah, c.ayah);
        }
        if (c.kind == Kind::Reading || c.kind == Kind::TaskReading) {
            EXPECT_EQ(route.callerScreen, c.caller);
        }
        EXPECT_EQ(route.openedFromOutside, c.openedFromOutside);
        EXPECT_EQ(route.fromWidget, c.fromWidget);
        EXPECT_EQ(route.fromSiblingApp, c.fromSiblingApp);
        EXPECT_EQ(route.selectedWidget, c.selectedWidget);
        EXPECT_EQ(route.clearsWidgetKey, c.clearsWidgetKey);
        // Derived rather than listed in the row: the sibling key is cleared when the handoff opens
        // the reader. With bad values, such as surah 200, the route is the menu and the flag is
        // expected to be false.
        EXPECT_EQ(route.clearsSiblingKey, c.kind == Kind::Reading && c.fromSiblingApp);
        if (c.kind == Kind::TaskReading) {
            // Both pointers are followed below, so a null has to end the test here.
            ASSERT_NE(route.task, nullptr);
            ASSERT_NE(route.taskGroup, nullptr);
            EXPECT_EQ(route.task->fromAyah, c.taskFromAyah);
            // Selected widget 1 is the khatam row and reads in mode 3; the memorising row has 0
            // and reads in mode 2.
            EXPECT_EQ(route.readingMode, c.selectedWidget == 1 ? 3 : 2);
            // The records outlive the parsed plans: the group still holds the task.
            EXPECT_TRUE(route.taskGroup->entityList.contains(route.task.get()));
        } else {
            // This includes the rows whose plans were given but had no open task at the asked
            // position.
            EXPECT_EQ(route.task, nullptr);
            EXPECT_EQ(route.taskGroup, nullptr);
        }
    }
}

}  // namespace
