/*
 * Turns stored positions, plans, bookmarks and usage counters into the texts of the dashboard.
 * inQuran and ayahsUpTo carry the position arithmetic for the last-read text and the khatam card,
 * while valueTexts gathers the row values from the preferences, the counters and the two counting
 * helpers. Nothing is cached, so each call reads the stored values again.
 */
#include "online/DashboardFigures.h"

#include "core/BookmarkEntity.h"
#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/QuranMetadata.h"
#include "core/TaskEntity.h"

#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cstdio>

namespace dashboard_figures {

namespace {

constexpr int kSurahCount = 114;
constexpr int kAyahTotal = 6236;

bool inQuran(int surah, int ayah, const QuranMetadata& quran) {
    // The surah is tested first, so ayahCount is asked about numbers from 1 to 114 only.
    return surah >= 1 && surah <= kSurahCount && ayah >= 1 && ayah <= quran.ayahCount(surah);
}

// Ayat before `surah` plus `ayah`.
int ayahsUpTo(int surah, int ayah, const QuranMetadata& quran) {
    // For 2:5 the sum starts at 5 and adds the 7 ayat of surah 1, which gives 12.
    int count = ayah;
    for (int before = 1; before < surah; ++before) {
        count += quran.ayahCount(before);
    }
    return count;
}

int memorisingTaskCount() {
    const std::vector<TaskGroupEntity*> groups =
        Functions::stringToTaskGroup(engine::PreferenceStore::getInstance().getString("MEMORIZING_KEY", ""));
    // The figure is the number of tasks in the first group; further groups do not count, but they
    // are released below all the same.
    const int count = groups.empty() ? 0 : static_cast<int>(groups.front()->entityList.size());
    for (TaskGroupEntity* group : groups) {
        group->release();
    }
    return count;
}

int bookmarkCount() {
    std::vector<BookmarkEntity*> bookmarks = GlobalVariables::getInstance()->loadBookmark();
    // The size is taken before the loop gives back the references this function holds on the
    // loaded bookmarks.
    const int count = static_cast<int>(bookmarks.size());
    for (BookmarkEntity* bookmark : bookmarks) {
        bookmark->release();
    }
    return count;
}

}  // namespace

std::string lastReadText(int surah, int ayah, const QuranMetadata& quran) {
    if (!inQuran(surah, ayah, quran)) {
        return "-";
    }
    return quran.surahName(surah) + ":" + std::to_string(ayah);
}

std::string countText(int count) { return std::to_string(std::max(count, 0)); }

std::optional<KhatamCard> khatamCard(const TaskGroupEntity& plan, const QuranMetadata& quran) {
    const auto& days = plan.entityList;
    if (days.empty()) {
        return std::nullopt;
    }
    size_t current = 0;
    // Stops at the first unfinished day or at the last one, so the index stays valid: done, done,
    // open gives 2, and three finished days give 2 as well.
    while (current + 1 < days.size() && days.at(current)->finish) {
        ++current;
    }
    const TaskEntity& day = *days.at(current);
    int surah = 1;
    int ayah = 1;
    float percent = 0;
    if (current > 0 || day.finish) {
        // A finished day can only be the last one here, so its end is the plan's position; an
        // unfinished day gives its last-read ayah.
        surah = day.finish ? day.toSurah : day.lastSurah;
        ayah = day.finish ? day.toAyah : day.lastAyah;
        if (inQuran(surah, ayah, quran)) {
            // 2:142 is ayah 7 + 142 = 149, and 149 * 100 / 6236 is about 2.39, shown as "2%". The
            // cap keeps the share from passing 100.
            percent = static_cast<float>(std::min(ayahsUpTo(surah, ayah, quran), kAyahTotal)) * 100.0f / kAyahTotal;
        }
    }
    KhatamCard card;
    card.name = plan.taskGroupName;
    card.percent = percent;
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(percent));
    card.percentText = text;
    // Tests the unrounded share: 6235 ayat give about 99.98, which prints as "100%" but does not
    // count as finished.
    card.finished = percent >= 100.0f;
    card.positionText =
        inQuran(surah, ayah, quran) ? "QS. " + quran.surahName(surah) + " : " + std::to_string(ayah) : std::string("-");
    return card;
}

std::array<std::string, kValueRows.size()> valueTexts(const QuranMetadata& quran) {
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    const FirebaseUserProperties& counters = *FirebaseUserProperties::getInstance();
    // The order must match kValueRows entry by entry. A forgotten value would still compile, shift
    // the later ones up and leave the last text empty.
    return {store.getString("user_name", ""),
            store.getString("user", ""),
            store.getString("last_time_date", "28-03-2018 14:57"),
            lastReadText(store.getInt("lastsurah", 1), store.getInt("lastayyah", 1), quran),
            countText(counters.openAppCount),
            countText(counters.shareAyyahCount),
            std::to_string(memorisingTaskCount()),
            std::to_string(bookmarkCount()),
            countText(counters.changeThemeCount),
            countText(counters.doaSceneCount),
            countText(counters.makhrojSceneCount),
            countText(counters.sajdahSceneCount),
            countText(counters.quickSearchCount),
            countText(counters.fullPageCount),
            store.getString("app_version", kDefaultAppVersion)};
}

}  // namespace dashboard_figures
