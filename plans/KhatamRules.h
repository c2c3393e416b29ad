#pragma once

#include "core/AyahPosition.h"

#include <optional>
#include <string>
#include <vector>

class QuranMetadata;
class TaskEntity;
class TaskGroupEntity;

// The khatam screen's rules as plain functions over a plan's days. A day is found by its place in
// the plan (index 0 is day 1), never by its stored day number: migrated plans carry any number.
namespace khatam {

inline constexpr int kMinDays = 3;
inline constexpr int kMaxDays = 544;

// Ayahs from `from` to `to`, both included; 0 for a reversed or unknown range.
int ayahsBetween(AyahPosition from, AyahPosition to, const QuranMetadata& quran);

// The figures of a plan row. Without an unfinished day the plan is done.
struct PlanProgress {
    int dayIndex = -1;  // the first unfinished day, -1 when every day is finished
    int dayCount = 0;
    int wholePercent = 100;
    int daysRemaining = 0;
    int todayRead = 0;   // ayahs of that day before its last-read ayah
    int todayTotal = 0;  // ayahs of that day
    int todayPercent = 100;
    bool done() const { return dayIndex < 0; }
};
PlanProgress planProgress(const std::vector<TaskEntity*>& days, const QuranMetadata& quran);

// Whether day `index` may be opened or marked: day 1 always, any other once the day before is done.
bool canOpenDay(const std::vector<TaskEntity*>& days, size_t index);
// The done mark after a tap on an allowed day: a finished day stays finished while the next one is.
bool toggledFinish(const std::vector<TaskEntity*>& days, size_t index);
// Whether the end of day `index` may be moved: it is finished and no later day is.
bool canEditDay(const std::vector<TaskEntity*>& days, size_t index);
// Whether the day row shows its last-read line: an open day that is not finished.
bool showsLastRead(const std::vector<TaskEntity*>& days, size_t index);

// The day row the day list jumps to for a plan of `dayCount` days whose first unfinished day is
// `firstUnfinished` (-1 for none); never below 0.
int jumpRow(int firstUnfinished, int dayCount);

// A plan name passes with more than 3 characters (code points).
bool isValidPlanName(const std::string& name);

// The plan the widget's stored index names, or nullopt when it names none of `planCount` plans.
std::optional<size_t> widgetPlanIndex(int storedIndex, size_t planCount);

// Takes the reading position `read` into the first day whose end is at or after it: its last-read
// position becomes `read`, finished when `read` is its end. The index of that day, or -1.
int takeReadPosition(const std::vector<TaskEntity*>& days, AyahPosition read);

}  // namespace khatam
