/*
 * Decides whether a task's positions exist and stand in order, and filters a group's task list by
 * that test.
 */
#include "plans/TaskChecks.h"

#include "core/QuranMetadata.h"
#include "core/TaskEntity.h"

#include <utility>

namespace {

bool isAyah(const QuranMetadata& tables, int surah, int ayah) {
    // The surah range is tested first, so ayahCount is not asked about a number outside 1..114.
    return surah >= 1 && surah <= 114 && ayah >= 1 && ayah <= tables.ayahCount(surah);
}

}  // namespace

bool isTaskInQuran(const TaskEntity& task, const QuranMetadata& tables) {
    if (!isAyah(tables, task.fromSurah, task.fromAyah) || !isAyah(tables, task.toSurah, task.toAyah) ||
        !isAyah(tables, task.lastSurah, task.lastAyah)) {
        return false;
    }
    // Pairs compare by surah first and by ayah only when the surahs are equal, so (2, 286) comes
    // before (3, 1).
    const std::pair from{task.fromSurah, task.fromAyah};
    const std::pair to{task.toSurah, task.toAyah};
    const std::pair last{task.lastSurah, task.lastAyah};
    return from <= to && from <= last && last <= to;
}

int dropTasksOutsideQuran(TaskGroupEntity& group, const QuranMetadata& tables) {
    engine::RefVector<TaskEntity> kept;
    for (TaskEntity* task : group.entityList) {
        if (isTaskInQuran(*task, tables)) {
            kept.pushBack(task);
        }
    }
    const int dropped = static_cast<int>(group.entityList.size() - kept.size());
    group.entityList = kept;
    return dropped;
}
