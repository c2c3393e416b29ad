// Reads arbitrary bytes as the stored reading plans. Every task kept lies within the surahs, and
// writing the plans out and reading them again gives the same plans (names and types with quotes,
// control characters or any other bytes included).
#include "core/Functions.h"
#include "core/TaskEntity.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool sameTask(const TaskEntity& a, const TaskEntity& b) {
    // Keys are handed out again on every read, so they are not compared.
    return a.taskType == b.taskType && a.fromSurah == b.fromSurah && a.fromAyah == b.fromAyah &&
           a.toSurah == b.toSurah && a.toAyah == b.toAyah && a.lastSurah == b.lastSurah && a.lastAyah == b.lastAyah &&
           a.finish == b.finish && a.dayNumber == b.dayNumber;
}

bool sameGroup(const TaskGroupEntity& a, const TaskGroupEntity& b) {
    if (a.groupId != b.groupId || a.taskGroupType != b.taskGroupType || a.taskGroupName != b.taskGroupName ||
        a.entityList.size() != b.entityList.size()) {
        return false;
    }
    for (size_t i = 0; i < a.entityList.size(); ++i) {
        if (!sameTask(*a.entityList[i], *b.entityList[i])) {
            return false;
        }
    }
    return true;
}

void release(std::vector<TaskGroupEntity*>& groups) {
    for (TaskGroupEntity* group : groups) {
        group->release();
    }
    groups.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TaskGroupEntity*> groups = Functions::stringToTaskGroup(text);
    for (const TaskGroupEntity* group : groups) {
        for (const TaskEntity* task : group->entityList) {
            check(task->fromSurah >= 1 && task->fromSurah <= 114 && task->toSurah >= 1 && task->toSurah <= 114);
        }
    }

    const std::string written = Functions::taskGroupToJsonString(groups);
    std::vector<TaskGroupEntity*> again = Functions::stringToTaskGroup(written);
    check(again.size() == groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        check(sameGroup(*groups[i], *again[i]));
    }
    release(groups);
    release(again);
    return 0;
}
