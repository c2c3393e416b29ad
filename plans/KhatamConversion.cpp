/*
 * Copies a plan field by field between the plain KhatamPlan and the shared TaskGroupEntity,
 * keeping the days in their order, so a later change to one side does not reach the other.
 */
#include "plans/KhatamConversion.h"

#include "core/TaskEntity.h"

TaskGroupEntity* toTaskGroup(const KhatamPlan& plan) {
    auto* group = new TaskGroupEntity(plan.groupId, plan.taskGroupType, plan.taskGroupName);
    for (const KhatamTask& day : plan.entityList) {
        auto* task = new TaskEntity(day.taskType, day.fromSurah, day.fromAyah, day.toSurah, day.toAyah, day.finish,
                                    day.taskKey, day.dayNumber, day.groupId);
        task->lastSurah = day.lastSurah;
        task->lastAyah = day.lastAyah;
        group->entityList.pushBack(task);
        // Drops the reference that new gave, which leaves the task to the group's list.
        task->release();
    }
    return group;
}

KhatamPlan toKhatamPlan(const TaskGroupEntity& group) {
    KhatamPlan plan;
    plan.groupId = group.groupId;
    plan.taskGroupType = group.taskGroupType;
    plan.taskGroupName = group.taskGroupName;
    for (const TaskEntity* task : group.entityList) {
        // These values are matched by place, and the order differs from the TaskEntity constructor
        // above: the last-read pair comes before finish, and dayNumber before taskKey.
        plan.entityList.push_back({task->taskType, task->fromSurah, task->fromAyah, task->toSurah, task->toAyah,
                                   task->lastSurah, task->lastAyah, task->finish, task->dayNumber, task->taskKey,
                                   task->groupId});
    }
    return plan;
}
