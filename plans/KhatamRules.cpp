/*
 * Works out progress, permissions and reading positions from a plan's list of days, without any
 * screen state. Most of it rests on the finish flags: the first unfinished day is the one in
 * progress, and a day's neighbours decide whether it can be opened, unmarked or edited. Ayah
 * counts come from the Quran metadata. Only takeReadPosition changes the days it is given.
 */
#include "plans/KhatamRules.h"

#include "core/QuranMetadata.h"
#include "core/TaskEntity.h"

#include "engine/base/Utf8.h"

#include <algorithm>

namespace khatam {

namespace {

AyahPosition endOf(const TaskEntity& day) { return {day.toSurah, day.toAyah}; }

// Ayahs of the Quran before `position` (0 for 1:1).
long ayahsBefore(AyahPosition position, const QuranMetadata& quran) {
    long count = 0;
    for (int surah = 1; surah < position.surah; ++surah) {
        count += quran.ayahCount(surah);
    }
    // For 2:5 this is the 7 ayahs of surah 1 plus 4, so 11.
    return count + position.ayah - 1;
}

}  // namespace

int ayahsBetween(AyahPosition from, AyahPosition to, const QuranMetadata& quran) {
    if (!from.isValid(quran) || !to.isValid(quran) || to < from) {
        return 0;
    }
    // The 1 counts the first ayah as well: 1:1 to 2:5 gives 11 - 0 + 1 = 12.
    return static_cast<int>(ayahsBefore(to, quran) - ayahsBefore(from, quran) + 1);
}

PlanProgress planProgress(const std::vector<TaskEntity*>& days, const QuranMetadata& quran) {
    PlanProgress progress;
    progress.dayCount = static_cast<int>(days.size());
    const auto open = std::find_if(days.begin(), days.end(), [](const TaskEntity* day) { return !day->finish; });
    // The defaults already describe a finished plan, and an empty list gets them too.
    if (open == days.end()) {
        return progress;
    }
    const TaskEntity& day = **open;
    const int n = progress.dayCount;
    const int position = static_cast<int>(open - days.begin());
    const int dayNumber = position + 1;
    progress.dayIndex = position;
    // Counts only the days before the open one: with day 3 of 4 open, this is (300 - 100) / 4 =
    // 50, and 2 days remain.
    progress.wholePercent = dayNumber == 1 ? 0 : (100 * dayNumber - 100) / n;
    progress.daysRemaining = n - dayNumber + 1;
    const AyahPosition from{day.fromSurah, day.fromAyah};
    progress.todayTotal = ayahsBetween(from, endOf(day), quran);
    const AyahPosition read{day.lastSurah, day.lastAyah};
    // The last-read ayah itself is not counted: for a day from 2:1 to 2:10 last read at 2:4, this
    // gives 4 - 1 = 3, so 30%.
    progress.todayRead = read <= from ? 0 : std::min(progress.todayTotal, ayahsBetween(from, read, quran) - 1);
    // An unknown last-read position makes ayahsBetween return 0, and the subtraction would leave
    // -1.
    progress.todayRead = std::max(0, progress.todayRead);
    progress.todayPercent = progress.todayTotal == 0 ? 0 : progress.todayRead * 100 / progress.todayTotal;
    return progress;
}

bool canOpenDay(const std::vector<TaskEntity*>& days, size_t index) {
    return index < days.size() && (index == 0 || days[index - 1]->finish);
}

// The index must be in range. With days 1 and 2 finished, a tap on day 1 changes nothing, while a
// tap on day 2 unmarks it.
bool toggledFinish(const std::vector<TaskEntity*>& days, size_t index) {
    const bool nextFinished = index + 1 < days.size() && days[index + 1]->finish;
    return days[index]->finish && nextFinished ? true : !days[index]->finish;
}

bool canEditDay(const std::vector<TaskEntity*>& days, size_t index) {
    return index < days.size() && days[index]->finish && (index + 1 == days.size() || !days[index + 1]->finish);
}

bool showsLastRead(const std::vector<TaskEntity*>& days, size_t index) {
    return canOpenDay(days, index) && !days[index]->finish;
}

// With 30 days, 3 gives row 0, 10 gives row 5 and 26 gives row 23. In short plans dayCount - 7 is
// negative, so the result is raised to 0.
int jumpRow(int firstUnfinished, int dayCount) {
    int row = 0;
    if (firstUnfinished > dayCount - 5) {
        row = dayCount - 7;
    } else if (firstUnfinished >= 6) {
        row = firstUnfinished - 5;
    }
    return std::max(0, row);
}

bool isValidPlanName(const std::string& name) {
    const std::optional<size_t> length = engine::utf8Length(name);
    // When utf8Length gives no length, the bytes are counted instead.
    return length.value_or(name.size()) > 3;
}

std::optional<size_t> widgetPlanIndex(int storedIndex, size_t planCount) {
    if (storedIndex < 0 || static_cast<size_t>(storedIndex) >= planCount) {
        return std::nullopt;
    }
    return static_cast<size_t>(storedIndex);
}

// Expects the days in reading order. With days ending at 2:100 and 2:200, reading 2:150 updates
// the second and returns 1; 2:200 would also finish it. Earlier days are not marked, and a
// position past the last end changes nothing.
int takeReadPosition(const std::vector<TaskEntity*>& days, AyahPosition read) {
    for (size_t i = 0; i < days.size(); ++i) {
        TaskEntity& day = *days[i];
        if (endOf(day) >= read) {
            day.lastSurah = read.surah;
            day.lastAyah = read.ayah;
            if (endOf(day) == read) {
                day.finish = true;
            }
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace khatam
