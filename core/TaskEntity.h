#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <rapidjson/fwd.h>

#include <cstddef>
#include <string>

// Bounds on what a reader of stored or received plans takes, checked before it allocates: whole
// documents, group and task counts, and texts (a longer text reads as absent).
namespace task_limits {
inline constexpr size_t kMaxGroups = 1000;
inline constexpr size_t kMaxTasksPerGroup = 1000;
inline constexpr size_t kMaxTaskText = 4096;
inline constexpr size_t kMaxName = 256;
inline constexpr size_t kMaxDocument = 16u << 20;
}  // namespace task_limits

// One task of a reading plan: the ayat from (fromSurah, fromAyah) to (toSurah, toAyah), both
// included, with the reading position inside the range.
class TaskEntity : public engine::Ref {
public:
    TaskEntity(const std::string& taskType, int fromSurah, int fromAyah, int toSurah, int toAyah, bool finish,
               const std::string& taskKey, int dayNumber, int groupId = 0);

    std::string toString() const;
    // A task from one stored task object: missing or mistyped numbers read as 0, a missing type as
    // empty, finished only for "finish" 1, and the last-read position (and the day number) only
    // where present. The caller owns the new task.
    static TaskEntity* fromJson(const rapidjson::Value& object, const std::string& taskKey);

    std::string taskType;
    int fromSurah = 0;
    int fromAyah = 0;
    int toSurah = 0;
    int toAyah = 0;
    int lastSurah = 0;
    int lastAyah = 0;
    bool finish = false;
    int dayNumber = 0;
    std::string taskKey;
    int groupId = 0;
};

// A named plan; it holds one reference to each of its tasks.
class TaskGroupEntity : public engine::Ref {
public:
    TaskGroupEntity(int groupId, const std::string& taskGroupType, const std::string& taskGroupName);

    std::string toString() const;
    // The first unfinished task, or null; the group keeps owning it.
    TaskEntity* getLastEntity() const;

    int groupId = 0;
    std::string taskGroupType;
    std::string taskGroupName;
    engine::RefVector<TaskEntity> entityList;
};
