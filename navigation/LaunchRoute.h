#pragma once

#include "core/ScreenRegistry.h"
#include "qurandata/OwnedRef.h"

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}
class QuranMetadata;
class TaskEntity;
class TaskGroupEntity;

// What the host left in the preference store for the launch to route on.
struct LaunchPreferences {
    int selectedWidget = -1;            // "selectedWidget": the home-screen widget that started the app
    int pushMenuId = -1;                // "FCM_MENU": the menu id of the push message that started it
    bool siblingAppHandoff = false;     // "LUMBRINA_KEY"
    int handedSurah = -1;               // "LUMBRINA_SURAH" (sibling app or random-ayah widget)
    int handedAyah = -1;                // "LUMBRINA_AYYAH"
    int khatamWidgetPosition = -1;      // "KHATAM_KEY_WIDGET": index of the plan
    std::string khatamPlans;            // "KHATAM_KEY"
    int memorizingWidgetPosition = -1;  // "HAFALAN_KEY": index of the task in the first plan
    std::string memorizingPlans;        // "MEMORIZING_KEY"
    int lastSurah = 1;                  // "lastsurah"
    int lastAyah = 1;                   // "lastayyah"

    static LaunchPreferences read(engine::PreferenceStore& store);
};

// The one place the launch goes to, with the state the launch writes on the way. Values from the
// host and its peers are checked here: a surah, ayah or position that names nothing ends on the
// main menu.
struct LaunchRoute {
    enum class Kind {
        Menu,             // the main menu
        Screen,           // `screen` in place of the launch scene
        Reading,          // the reading screen in place of the launch scene
        TaskReading,      // the reading screen over the launch scene, for a plan's task
        LinkThenMenu,     // open `link`, then the main menu
        HostCallThenMenu  // call the host's `hostMethod`, then the main menu
    };
    enum class Link { ContentWebsite, PartnerPage };

    Kind kind = Kind::Menu;
    ScreenId screen = ScreenId::Menu;
    Link link = Link::ContentWebsite;
    std::string hostMethod;

    // The reading state of the reading routes.
    int readingMode = 0;
    int surah = 1;
    int ayah = 1;
    std::string callerScreen;
    std::string nextSceneName;
    // The task routes' records, kept alive past the parsed plans they came from.
    OwnedRef<TaskGroupEntity> taskGroup;
    OwnedRef<TaskEntity> task;

    // The launch-source flags.
    bool openedFromOutside = false;
    bool fromWidget = false;
    bool fromSiblingApp = false;
    int selectedWidget = -1;

    // Keys the route consumes: "selectedWidget" (set to -1 and flushed) and "LUMBRINA_KEY" (false).
    bool clearsWidgetKey = false;
    bool clearsSiblingKey = false;
};

// Decides the launch route from the stored keys, in order: a push message, a widget, the sibling
// app, else the menu. Reads no store and touches no scene.
LaunchRoute decideLaunchRoute(const LaunchPreferences& preferences, const QuranMetadata& tables);
