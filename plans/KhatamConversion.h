#pragma once

#include "plans/KhatamSchedule.h"

class TaskGroupEntity;

// The one conversion between the schedule's plain plans and the shared task records.
// A new group holding new tasks; the caller owns it.
TaskGroupEntity* toTaskGroup(const KhatamPlan& plan);
KhatamPlan toKhatamPlan(const TaskGroupEntity& group);
