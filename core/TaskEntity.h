#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <string>

// One task of a reading plan: the ayat from (fromSurah, fromAyah) to (toSurah, toAyah), both
// included, with the reading position inside the range.
class TaskEntity : public engine::Ref {
public:
    TaskEntity(const std::string& taskType, int fromSurah, int fromAyah, int toSurah, int toAyah, bool finish,
               const std::string& taskKey, int dayNumber, int groupId = 0);

    std::string toString() const;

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
