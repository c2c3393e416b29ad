#include "navigation/LaunchRoute.h"

#include "core/Functions.h"
#include "core/QuranMetadata.h"
#include "core/TaskEntity.h"

#include "engine/platform/PreferenceStore.h"

#include <vector>

namespace {

constexpr int kNoValue = -1;
constexpr int kKhatamWidget = 2;
constexpr int kMemorizingWidget = 1;
constexpr int kRandomAyahWidget = 4;
constexpr int kMenuWidget = 0;
constexpr int kPushContentWebsite = 3;
constexpr int kPushLastRead = 17;
constexpr int kPushPartnerPage = 20;
constexpr int kPushTv = 21;
// The reading screen's way back: 0 to the memorising screen, 1 to the khatam screen, 3 random ayah.
constexpr int kReturnToMemorizing = 0;
constexpr int kReturnToKhatam = 1;
constexpr int kReturnRandomAyah = 3;

bool isAyah(const QuranMetadata& tables, int surah, int ayah) {
    // The tables count no ayah for a surah outside 1..114.
    return ayah >= 1 && ayah <= tables.ayahCount(surah);
}

// Parsed plans that release themselves.
class ParsedPlans {
public:
    explicit ParsedPlans(const std::string& text) : groups_(Functions::stringToTaskGroup(text)) {}
    ~ParsedPlans() {
        for (TaskGroupEntity* group : groups_) {
            group->release();
        }
    }
    ParsedPlans(const ParsedPlans&) = delete;
    ParsedPlans& operator=(const ParsedPlans&) = delete;

    const std::vector<TaskGroupEntity*>& groups() const { return groups_; }

private:
    std::vector<TaskGroupEntity*> groups_;
};

template <typename T>
OwnedRef<T> keep(T* object) {
    object->retain();
    return OwnedRef<T>(object);
}

void readAt(LaunchRoute& route, int surah, int ayah, const char* caller) {
    route.kind = LaunchRoute::Kind::Reading;
    route.readingMode = 0;
    route.surah = surah;
    route.ayah = ayah;
    route.callerScreen = caller;
}

void toMenu(LaunchRoute& route) {
    route.kind = LaunchRoute::Kind::Menu;
    route.fromWidget = false;
    route.selectedWidget = kNoValue;
}

void routePush(const LaunchPreferences& preferences, const QuranMetadata& tables, LaunchRoute& route) {
    route.fromSiblingApp = false;
    route.openedFromOutside = true;
    const int id = preferences.pushMenuId;
    if (const auto screen = screenForPushId(id)) {
        route.kind = LaunchRoute::Kind::Screen;
        route.screen = *screen;
        return;
    }
    switch (id) {
        case kPushContentWebsite:
            route.kind = LaunchRoute::Kind::LinkThenMenu;
            route.link = LaunchRoute::Link::ContentWebsite;
            return;
        case kPushPartnerPage:
            route.kind = LaunchRoute::Kind::LinkThenMenu;
            route.link = LaunchRoute::Link::PartnerPage;
            return;
        case kPushTv:
            route.kind = LaunchRoute::Kind::HostCallThenMenu;
            route.hostMethod = "openTV";
            return;
        case kPushLastRead:
            if (isAyah(tables, preferences.lastSurah, preferences.lastAyah)) {
                readAt(route, preferences.lastSurah, preferences.lastAyah, "read_buttonlast");
                return;
            }
            break;
        default:
            break;
    }
    route.kind = LaunchRoute::Kind::Menu;
}

void routeKhatamWidget(const LaunchPreferences& preferences, LaunchRoute& route) {
    route.clearsWidgetKey = true;
    const int position = preferences.khatamWidgetPosition;
    if (position == kNoValue) {
        route.selectedWidget = kNoValue;
        route.kind = LaunchRoute::Kind::Screen;
        route.screen = ScreenId::Khatam;
        route.openedFromOutside = true;
        return;
    }
    const ParsedPlans plans(preferences.khatamPlans);
    const auto& groups = plans.groups();
    if (position < 0 || static_cast<size_t>(position) >= groups.size()) {
        toMenu(route);
        return;
    }
    TaskGroupEntity* group = groups[static_cast<size_t>(position)];
    TaskEntity* task = group->getLastEntity();
    if (task == nullptr) {
        toMenu(route);
        return;
    }
    route.kind = LaunchRoute::Kind::TaskReading;
    route.selectedWidget = kReturnToKhatam;
    route.readingMode = 3;
    route.callerScreen = "screen_task_khatam";
    route.taskGroup = keep(group);
    route.task = keep(task);
}

void routeMemorizingWidget(const LaunchPreferences& preferences, LaunchRoute& route) {
    route.clearsWidgetKey = true;
    const int position = preferences.memorizingWidgetPosition;
    route.selectedWidget = kNoValue;
    route.kind = LaunchRoute::Kind::Screen;
    route.screen = ScreenId::Memorizing;
    route.openedFromOutside = true;
    if (position == kNoValue) {
        return;
    }
    const ParsedPlans plans(preferences.memorizingPlans);
    const auto& groups = plans.groups();
    if (groups.empty() || position < 0 || static_cast<size_t>(position) >= groups.front()->entityList.size()) {
        return;
    }
    route.kind = LaunchRoute::Kind::TaskReading;
    route.openedFromOutside = false;
    route.selectedWidget = kReturnToMemorizing;
    route.readingMode = 2;
    route.callerScreen = "screen_task_memorizing";
    route.taskGroup = keep(groups.front());
    route.task = keep(groups.front()->entityList.at(static_cast<size_t>(position)));
}

void routeWidget(const LaunchPreferences& preferences, const QuranMetadata& tables, LaunchRoute& route) {
    route.fromSiblingApp = false;
    route.fromWidget = true;
    switch (preferences.selectedWidget) {
        case kKhatamWidget:
            routeKhatamWidget(preferences, route);
            return;
        case kMemorizingWidget:
            routeMemorizingWidget(preferences, route);
            return;
        case kRandomAyahWidget:
            if (!isAyah(tables, preferences.handedSurah, preferences.handedAyah)) {
                toMenu(route);
                return;
            }
            readAt(route, preferences.handedSurah, preferences.handedAyah, "read_button");
            route.selectedWidget = kReturnRandomAyah;
            route.nextSceneName = "screen_read";
            return;
        case kMenuWidget:
            route.kind = LaunchRoute::Kind::Menu;
            return;
        default:
            toMenu(route);
            return;
    }
}

}  // namespace

LaunchPreferences LaunchPreferences::read(engine::PreferenceStore& store) {
    LaunchPreferences preferences;
    preferences.selectedWidget = store.getInt("selectedWidget", kNoValue);
    preferences.pushMenuId = store.getInt("FCM_MENU", kNoValue);
    preferences.siblingAppHandoff = store.getBool("LUMBRINA_KEY", false);
    preferences.handedSurah = store.getInt("LUMBRINA_SURAH", kNoValue);
    preferences.handedAyah = store.getInt("LUMBRINA_AYYAH", kNoValue);
    preferences.khatamWidgetPosition = store.getInt("KHATAM_KEY_WIDGET", kNoValue);
    preferences.khatamPlans = store.getString("KHATAM_KEY", "");
    preferences.memorizingWidgetPosition = store.getInt("HAFALAN_KEY", kNoValue);
    preferences.memorizingPlans = store.getString("MEMORIZING_KEY", "");
    preferences.lastSurah = store.getInt("lastsurah", 1);
    preferences.lastAyah = store.getInt("lastayyah", 1);
    return preferences;
}

LaunchRoute decideLaunchRoute(const LaunchPreferences& preferences, const QuranMetadata& tables) {
    LaunchRoute route;
    if (preferences.pushMenuId != kNoValue) {
        routePush(preferences, tables, route);
        return route;
    }
    if (preferences.selectedWidget != kNoValue) {
        routeWidget(preferences, tables, route);
        return route;
    }
    route.fromWidget = false;
    route.selectedWidget = kNoValue;
    if (preferences.siblingAppHandoff && isAyah(tables, preferences.handedSurah, preferences.handedAyah)) {
        route.fromSiblingApp = true;
        route.nextSceneName = "screen_read";
        route.clearsSiblingKey = true;
        readAt(route, preferences.handedSurah, preferences.handedAyah, "read_lumbrina");
        return route;
    }
    route.fromSiblingApp = false;
    route.kind = LaunchRoute::Kind::Menu;
    return route;
}
