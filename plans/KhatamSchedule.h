#pragma once

#include "core/AyahPosition.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// One day of a khatam plan, with the fields of the shared task record.
struct KhatamTask {
    std::string taskType = "Finishing";
    int fromSurah = 1;
    int fromAyah = 1;
    int toSurah = 1;
    int toAyah = 1;
    int lastSurah = 1;
    int lastAyah = 1;
    bool finish = false;
    int dayNumber = 0;
    std::string taskKey;
    int groupId = 0;
};

// A khatam plan: the days in order.
struct KhatamPlan {
    int groupId = 0;
    std::string taskGroupType = "Finishing";
    std::string taskGroupName;
    std::vector<KhatamTask> entityList;
};

// The arithmetic of khatam plans over the Quran's ruku ends. The tables are the shared Quran
// metadata (the ruku ends, 544 of them ending at 114:6, and the ayah count of each of the 114 surahs);
// they are borrowed, not copied, and must outlive the schedule.
class KhatamSchedule {
public:
    struct DayRange {
        int fromSurah, fromAyah, toSurah, toAyah;
    };
    static const std::array<DayRange, 30> kThirtyDayPlan;

    KhatamSchedule(std::span<const AyahPosition> rukuEnds, std::span<const int> surahAyahCounts);

    // The ruku look-up of the shared metadata: 0 when no entry qualifies, never a read past the table.
    int getRukuIndex(int surah, int ayah) const;
    // The ruku the schedule counts from: the look-up, mended where it has no answer.
    int startRukuIndex(int surah, int ayah) const;

    // Days in order from the start ayah to the end of the Quran. currentGroupId is the plan's id,
    // used only by the fixed 30-day plan.
    std::vector<KhatamTask> calculateKhatamSchedule(int days, int dayOffset, int startSurah, int startAyah,
                                                    int currentGroupId = 0) const;
    // The ayah after the given one; the last ayah of the Quran is its own successor.
    AyahPosition getNextSurah(int surah, int ayah) const;

    // A new plan (the new-plan mode of saving).
    KhatamPlan newPlan(int groupId, const std::string& name, int days, int startSurah, int startAyah) const;
    // The re-plan after the reader moved the end of the task at taskIndex (day k = taskIndex + 1): keeps
    // days 1..k, moves the end of day k and spreads the rest over the same number of remaining days.
    // Returns the "changed" flag; an end outside the Quran or before the day's start changes nothing.
    bool replan(KhatamPlan& plan, size_t taskIndex, int toSurah, int toAyah) const;

    bool isValidAyah(int surah, int ayah) const;
    int ayahCount(int surah) const;
    int lastRukuIndex() const { return static_cast<int>(rukuEnds_.size()) - 1; }

private:
    KhatamTask makeTask(int dayNumber, const std::string& key, int groupId, int fromSurah, int fromAyah, int toSurah,
                        int toAyah) const;

    std::span<const AyahPosition> rukuEnds_;
    std::span<const int> ayahCounts_;
};
