#pragma once

class QuranMetadata;
class TaskEntity;
class TaskGroupEntity;

// Whether a stored or received task names a real range: both surahs in 1..114, both ayahs inside
// their surah, the first position not after the last, and the last-read position inside the range.
bool isTaskInQuran(const TaskEntity& task, const QuranMetadata& tables);

// Drops (and releases) the group's tasks that fail isTaskInQuran; gives how many it dropped.
int dropTasksOutsideQuran(TaskGroupEntity& group, const QuranMetadata& tables);
