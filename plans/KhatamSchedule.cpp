/*
 * Splits the Quran, from a given start ayah to its end, into consecutive daily reading ranges.
 * newPlan wraps the result of calculateKhatamSchedule in a plan; replan moves one day's end, drops
 * the days after it and has calculateKhatamSchedule spread what is left. Outside the fixed 30-day
 * table, the days it computes end at ruku ends, picked by stepping through 0-based indices of the
 * ruku table from the one startRukuIndex gives. The object's only state is the two borrowed
 * tables, and every method is const: replan alters the caller's plan, not the schedule.
 */
#include "plans/KhatamSchedule.h"

#include <algorithm>

namespace {

constexpr int kLastSurah = 114;

// Quran order of two positions.
bool before(int surahA, int ayahA, int surahB, int ayahB) {
    return AyahPosition{surahA, ayahA} < AyahPosition{surahB, ayahB};
}

}  // namespace

// Day boundaries of the fixed plan; some differ from the juz boundaries on purpose.
const std::array<KhatamSchedule::DayRange, 30> KhatamSchedule::kThirtyDayPlan = {{
    {1, 1, 2, 141},   {2, 142, 2, 252}, {2, 253, 3, 91},  {3, 92, 4, 23},    {4, 24, 4, 147},  {4, 148, 5, 82},
    {5, 83, 6, 110},  {6, 111, 7, 87},  {7, 88, 8, 40},   {8, 41, 9, 93},    {9, 94, 11, 5},   {11, 6, 12, 52},
    {12, 53, 15, 1},  {15, 2, 16, 128}, {17, 1, 18, 74},  {18, 75, 20, 135}, {21, 1, 22, 78},  {23, 1, 25, 20},
    {25, 21, 27, 59}, {27, 60, 29, 44}, {29, 45, 33, 30}, {33, 31, 36, 21},  {36, 22, 39, 31}, {39, 32, 41, 46},
    {41, 47, 45, 37}, {46, 1, 51, 30},  {51, 31, 57, 29}, {58, 1, 66, 12},   {67, 1, 77, 50},  {78, 1, 114, 6},
}};

KhatamSchedule::KhatamSchedule(std::span<const AyahPosition> rukuEnds, std::span<const int> surahAyahCounts)
    : rukuEnds_(rukuEnds), ayahCounts_(surahAyahCounts) {}

// The 0 for a surah outside the table makes isValidAyah reject it, since no ayah is both at least
// 1 and at most 0.
int KhatamSchedule::ayahCount(int surah) const {
    if (surah < 1 || static_cast<size_t>(surah) > ayahCounts_.size()) {
        return 0;
    }
    return ayahCounts_[static_cast<size_t>(surah) - 1];
}

bool KhatamSchedule::isValidAyah(int surah, int ayah) const { return ayah >= 1 && ayah <= ayahCount(surah); }

// Takes the entry at or before the ayah when the next entry has a larger ayah number, or else the
// entry following one of this surah once its ayah number reaches the given one. The first entry of
// a surah has no predecessor in it, so a start ahead of that entry gets the one after: 1:1 gives
// 1, not 0.
int KhatamSchedule::getRukuIndex(int surah, int ayah) const {
    bool previousInSurah = false;
    for (size_t i = 0; i < rukuEnds_.size(); ++i) {
        const AyahPosition& entry = rukuEnds_[i];
        if (previousInSurah && entry.ayah >= ayah) {
            return static_cast<int>(i);
        }
        // The last entry has no successor; it must not be read past.
        if (entry.surah == surah && entry.ayah <= ayah && i + 1 < rukuEnds_.size() && rukuEnds_[i + 1].ayah > ayah) {
            return static_cast<int>(i);
        }
        previousInSurah = entry.surah == surah;
    }
    return 0;
}

int KhatamSchedule::startRukuIndex(int surah, int ayah) const {
    if (rukuEnds_.empty()) {
        return 0;
    }
    const int found = getRukuIndex(surah, ayah);
    // The look-up answers 0 only when no test passed (its real answers for surah 1 are 1), which
    // happens past a surah's last ruku end and in surah 114.
    if (found != 0) {
        return found;
    }
    int lastAtOrBefore = -1;
    int firstAtOrAfter = -1;
    for (size_t i = 0; i < rukuEnds_.size(); ++i) {
        const AyahPosition& entry = rukuEnds_[i];
        if (entry.surah == surah && entry.ayah <= ayah) {
            lastAtOrBefore = static_cast<int>(i);
        }
        if (firstAtOrAfter < 0 && !before(entry.surah, entry.ayah, surah, ayah)) {
            firstAtOrAfter = static_cast<int>(i);
        }
    }
    if (lastAtOrBefore >= 0) {
        return lastAtOrBefore;
    }
    if (firstAtOrAfter < 0) {
        return lastRukuIndex();
    }
    // Adds one for the same reason that the look-up gives 1 for 1:1; the cap matters for 114:1,
    // where the entry found is already the last.
    return std::min(firstAtOrAfter + 1, lastRukuIndex());
}

AyahPosition KhatamSchedule::getNextSurah(int surah, int ayah) const {
    if (surah >= kLastSurah && ayah >= ayahCount(kLastSurah)) {
        return {kLastSurah, ayahCount(kLastSurah)};
    }
    if (ayah < ayahCount(surah)) {
        return {surah, ayah + 1};
    }
    return {surah + 1, 1};
}

KhatamTask KhatamSchedule::makeTask(int dayNumber, const std::string& key, int groupId, int fromSurah, int fromAyah,
                                    int toSurah, int toAyah) const {
    KhatamTask task;
    task.fromSurah = fromSurah;
    task.fromAyah = fromAyah;
    task.toSurah = toSurah;
    task.toAyah = toAyah;
    task.lastSurah = fromSurah;
    task.lastAyah = fromAyah;
    task.dayNumber = dayNumber;
    task.taskKey = key;
    task.groupId = groupId;
    return task;
}

std::vector<KhatamTask> KhatamSchedule::calculateKhatamSchedule(int days, int dayOffset, int startSurah, int startAyah,
                                                                int currentGroupId) const {
    std::vector<KhatamTask> tasks;
    // Tested before the table checks because the fixed plan needs neither table. Its days join
    // without gaps from 1:1 to 114:6, so any other start or offset has to take the computed path.
    if (days == 30 && dayOffset == 0 && startSurah == 1 && startAyah == 1) {
        for (size_t i = 0; i < kThirtyDayPlan.size(); ++i) {
            const DayRange& range = kThirtyDayPlan[i];
            const int day = static_cast<int>(i) + 1;
            tasks.push_back(makeTask(day, "finishing-" + std::to_string(day), currentGroupId, range.fromSurah,
                                     range.fromAyah, range.toSurah, range.toAyah));
        }
        return tasks;
    }
    if (rukuEnds_.empty() || !isValidAyah(startSurah, startAyah)) {
        return tasks;
    }
    // replan passes 0 days when the end of a plan's last day is pulled back; the remainder then
    // becomes one extra day.
    const int dayCount = std::max(days, 1);
    const int last = lastRukuIndex();
    const int first = startRukuIndex(startSurah, startAyah);
    const int entries = last + 1 - first;

    std::vector<int> ends;
    // The first `remainder` days get one ruku more. From 1:1 over 60 days with 544 ruku ends,
    // first is 1 and entries is 543, so the quotient is 9, the remainder 3 and the ends are 11,
    // 21, 31, 40 and so on.
    if (entries > dayCount) {
        const int quotient = entries / dayCount;
        const int remainder = entries % dayCount;
        int end = first;
        // The steps add up to one past the last index, so min trims the final one. Stopping once
        // end reaches last avoids a further day that would start after 114:6.
        for (int i = 0; i < dayCount && end < last; ++i) {
            end = std::min(last, end + quotient + (i < remainder ? 1 : 0));
            ends.push_back(end);
        }
    } else {
        // With no more entries than days, each ruku end closes one day, so the plan can be shorter
        // than the number of days asked for.
        for (int end = first; end <= last; ++end) {
            // An end that lies before the start would make a reversed day.
            const AyahPosition& entry = rukuEnds_[static_cast<size_t>(end)];
            if (!before(entry.surah, entry.ayah, startSurah, startAyah)) {
                ends.push_back(end);
            }
        }
    }

    int fromSurah = startSurah;
    int fromAyah = startAyah;
    for (size_t i = 0; i < ends.size(); ++i) {
        const AyahPosition& entry = rukuEnds_[static_cast<size_t>(ends[i])];
        const int day = dayOffset + static_cast<int>(i);
        tasks.push_back(
            makeTask(day + 1, "finishing-" + std::to_string(day), 0, fromSurah, fromAyah, entry.surah, entry.ayah));
        // The next day starts right after this end: after 2:286 comes 3:1, after 2:141 comes
        // 2:142. The value computed after the last end is never used.
        if (entry.ayah == ayahCount(entry.surah)) {
            fromSurah = entry.surah + 1;
            fromAyah = 1;
        } else {
            fromSurah = entry.surah;
            fromAyah = entry.ayah + 1;
        }
    }
    return tasks;
}

KhatamPlan KhatamSchedule::newPlan(int groupId, const std::string& name, int days, int startSurah,
                                   int startAyah) const {
    KhatamPlan plan;
    plan.groupId = groupId;
    plan.taskGroupName = name;
    plan.entityList = calculateKhatamSchedule(days, 0, startSurah, startAyah, groupId);
    return plan;
}

bool KhatamSchedule::replan(KhatamPlan& plan, size_t taskIndex, int toSurah, int toAyah) const {
    if (taskIndex >= plan.entityList.size()) {
        return false;
    }
    KhatamTask& task = plan.entityList[taskIndex];
    if (task.toSurah == toSurah && task.toAyah == toAyah) {
        return false;
    }
    // Both refusals come before the first write, so a false result leaves the plan as it was.
    if (!isValidAyah(toSurah, toAyah) || before(toSurah, toAyah, task.fromSurah, task.fromAyah)) {
        return false;
    }
    // The day's place in the list, not its stored day number: migrated plans carry arbitrary numbers.
    const int kept = static_cast<int>(taskIndex) + 1;
    task.toSurah = toSurah;
    task.toAyah = toAyah;
    // Must be counted before resize drops the later days.
    const int remainingDays = static_cast<int>(plan.entityList.size()) - kept;
    plan.entityList.resize(static_cast<size_t>(kept));
    // A day that now ends the Quran leaves nothing to spread.
    if (toSurah == kLastSurah && toAyah == ayahCount(kLastSurah)) {
        return true;
    }
    const auto next = getNextSurah(toSurah, toAyah);
    // kept is at least 1, so this call can't fall into the fixed 30-day plan, and numbering goes
    // on at kept + 1.
    auto rest = calculateKhatamSchedule(remainingDays, kept, next.surah, next.ayah);
    plan.entityList.insert(plan.entityList.end(), rest.begin(), rest.end());
    return true;
}
