#pragma once

#include "engine/bridge/HostBridge.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

// The host's record of one khatam plan as it crosses the bridge: an opaque "KhatamEntity" object
// whose constructor and accessors are static methods of the record class, the record first.
struct KhatamRecord {
    int32_t groupId = 0;
    std::string groupType;
    std::string groupName;
    std::vector<std::string> entities;  // one task text each, in task order
};

engine::HostObject makeKhatamObject(KhatamRecord record);
// The record an object carries, or null for an empty object or one of another class.
const KhatamRecord* khatamRecordOf(const engine::HostObject& object);

// Registers the record class's static methods through `add` (a host's own registration step):
// "create" (group id, type, name), getGroupId, getGroupType, getGroupName, getEntity, setEntityList.
using MethodAdder =
    std::function<void(const char* className, const char* methodName, const char* signature, engine::HostMethod)>;
void addKhatamEntityMethods(const MethodAdder& add);

}  // namespace host
