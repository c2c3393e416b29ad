#include "core/TaskEntity.h"

#include "core/Functions.h"
#include "core/JsonText.h"

#include "engine/base/Log.h"

TaskEntity::TaskEntity(const std::string& taskType, int fromSurah, int fromAyah, int toSurah, int toAyah, bool finish,
                       const std::string& taskKey, int dayNumber, int groupId)
    : taskType(taskType),
      fromSurah(fromSurah),
      fromAyah(fromAyah),
      toSurah(toSurah),
      toAyah(toAyah),
      lastSurah(fromSurah),
      lastAyah(fromAyah),
      finish(finish),
      dayNumber(dayNumber),
      taskKey(taskKey),
      groupId(groupId) {}

std::string TaskEntity::toString() const {
    return JsonObjectText()
        .addString("taskType", taskType)
        .addInt("fromSurah", fromSurah)
        .addInt("fromAyah", fromAyah)
        .addInt("toSurah", toSurah)
        .addInt("toAyah", toAyah)
        .addFlag("finish", finish)
        .addInt("lastSurah", lastSurah)
        .addInt("lastAyah", lastAyah)
        .addInt("dayNumber", dayNumber)
        .addInt("groupId", groupId)
        .addString("taskKey", taskKey)
        .str();
}

TaskGroupEntity::TaskGroupEntity(int groupId, const std::string& taskGroupType, const std::string& taskGroupName)
    : groupId(groupId), taskGroupType(taskGroupType), taskGroupName(taskGroupName) {}

std::string TaskGroupEntity::toString() const {
    std::string tasks = "[";
    for (size_t i = 0; i < entityList.size(); ++i) {
        if (i > 0) {
            tasks.push_back(',');
        }
        tasks += entityList[i]->toString();
    }
    tasks.push_back(']');
    return JsonObjectText()
        .addInt("groupId", groupId)
        .addString("taskGroupType", taskGroupType)
        .addString("taskGroupName", taskGroupName)
        .addRaw("entityList", tasks)
        .str();
}

TaskEntity* TaskGroupEntity::getLastEntity() const {
    for (TaskEntity* task : entityList) {
        if (!task->finish) {
            return task;
        }
    }
    return nullptr;
}

std::string Functions::taskGroupToJsonString(const std::vector<TaskGroupEntity*>& groups) {
    std::string text = "{\"taskGroupAll\":[";
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            text.push_back(',');
        }
        text += groups[i]->toString();
    }
    text += " ]}";
    return text;
}

namespace {

bool isSurahNumber(int surah) { return surah >= 1 && surah <= 114; }

// A text member within the name bound; longer ones read as absent.
void boundedString(const rapidjson::Value& object, const char* name, std::string& out) {
    const rapidjson::Value* member = json_read::findMember(object, name);
    if (member != nullptr && member->IsString() && member->GetStringLength() <= task_limits::kMaxName) {
        out.assign(member->GetString(), member->GetStringLength());
    }
}

}  // namespace

TaskEntity* TaskEntity::fromJson(const rapidjson::Value& object, const std::string& taskKey) {
    std::string type;
    int fromSurah = 0;
    int fromAyah = 0;
    int toSurah = 0;
    int toAyah = 0;
    int finishValue = 0;
    boundedString(object, "taskType", type);
    json_read::intMember(object, "fromSurah", fromSurah);
    json_read::intMember(object, "fromAyah", fromAyah);
    json_read::intMember(object, "toSurah", toSurah);
    json_read::intMember(object, "toAyah", toAyah);
    json_read::intMember(object, "finish", finishValue);
    auto* task = new TaskEntity(type, fromSurah, fromAyah, toSurah, toAyah, finishValue == 1, taskKey, 0, 0);
    json_read::intMember(object, "dayNumber", task->dayNumber);
    json_read::intMember(object, "lastSurah", task->lastSurah);
    json_read::intMember(object, "lastAyah", task->lastAyah);
    return task;
}

std::vector<TaskGroupEntity*> Functions::stringToTaskGroup(const std::string& text, int* refused) {
    engine::logDetail("=== Functions::stringToTaskGroup %s", text.c_str());
    std::vector<TaskGroupEntity*> groups;
    int ignored = 0;
    int& refusedCount = refused != nullptr ? *refused : ignored;
    refusedCount = 0;
    if (text.empty()) {
        return groups;
    }
    if (text.size() > task_limits::kMaxDocument) {
        engine::log("=== task groups too large: %zu bytes", text.size());
        refusedCount = 1;
        return groups;
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        engine::log("=== error parse document");
        return groups;
    }
    const rapidjson::Value* all = json_read::findMember(document, "taskGroupAll");
    if (all == nullptr || !all->IsArray()) {
        return groups;
    }
    int groupIndex = 0;
    for (const auto& element : all->GetArray()) {
        if (groups.size() == task_limits::kMaxGroups) {
            ++refusedCount;
            break;
        }
        int groupId = 0;
        std::string type;
        std::string name;
        json_read::intMember(element, "groupId", groupId);
        boundedString(element, "taskGroupType", type);
        boundedString(element, "taskGroupName", name);
        auto* group = new TaskGroupEntity(groupId, type, name);
        engine::log("=== KHATAM %d = %s", groupIndex++, name.c_str());
        const rapidjson::Value* list = json_read::findMember(element, "entityList");
        if (list != nullptr && list->IsArray()) {
            int taskIndex = 0;
            for (const auto& taskElement : list->GetArray()) {
                if (group->entityList.size() == task_limits::kMaxTasksPerGroup) {
                    ++refusedCount;
                    break;
                }
                // Keys are positions, not identities: the plan screens give every task a fresh key on load.
                TaskEntity* task = TaskEntity::fromJson(taskElement, "finishing-" + std::to_string(taskIndex++));
                if (isSurahNumber(task->fromSurah) && isSurahNumber(task->toSurah)) {
                    group->entityList.pushBack(task);
                } else {
                    ++refusedCount;
                }
                task->release();
            }
        }
        groups.push_back(group);
    }
    return groups;
}
