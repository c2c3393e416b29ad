/*
 * Loads plans from the host store, or from the older preferences until migration has succeeded,
 * edits them in memory and writes them back. Tasks that are read pass the range check before they
 * enter groups_. groups_ owns the groups by reference count while current_ is a bare pointer into
 * it, so clearing groups_ must also reset current_. The edit methods work on the current group
 * alone and save nothing; the caller runs save afterwards. An accepted cloud value replaces the
 * groups and is saved at once.
 */
#include "plans/TaskStore.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/JsonText.h"
#include "core/QuranMetadata.h"
#include "plans/TaskChecks.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"

#include <cstdio>

using namespace host_classes;

// The first three are preference names: the mirror list, the flag that migration is done, and the
// old list. The last two label the group made when there is none to load.
struct TaskStore::Keys {
    std::string mirror;
    std::string migrated;
    std::string oldList;
    std::string groupType;
    std::string groupName;
};

namespace {

const TaskStore::Keys& keysOf(TaskStore::Kind kind) {
    // Static storage keeps the returned reference valid for the whole run, which mirrorKey relies
    // on when it hands out a reference to a member.
    static const TaskStore::Keys memorizing{"MEMORIZING_KEY", "memorizing_migrate", "memorizing", "Memorizing",
                                            "Memorizing"};
    static const TaskStore::Keys khatam{"KHATAM_KEY", "finishing_migrate", "finishing", "Finishing", "Khatam"};
    return kind == TaskStore::Kind::Memorizing ? memorizing : khatam;
}

bool hostHas(const char* className, const char* method, const char* signature) {
    return engine::HostBridge::getInstance().hasStaticMethod(className, method, signature);
}

// For groups still held by raw pointer, one reference each; groups already given to replaceGroups
// must not be passed here.
void releaseAll(std::vector<TaskGroupEntity*>& groups) {
    for (TaskGroupEntity* group : groups) {
        group->release();
    }
    groups.clear();
}

std::vector<std::string> taskTexts(const TaskGroupEntity& group) {
    std::vector<std::string> texts;
    texts.reserve(group.entityList.size());
    for (const TaskEntity* task : group.entityList) {
        texts.push_back(task->toString());
    }
    return texts;
}

// A host text within the name bound; longer ones read as empty.
std::string boundedName(std::string text) { return text.size() <= task_limits::kMaxName ? text : std::string(); }

}  // namespace

TaskStore::TaskStore(Kind kind, const QuranMetadata& tables) : kind_(kind), tables_(tables) {}

const TaskStore::Keys& TaskStore::keys() const { return keysOf(kind_); }

const std::string& TaskStore::mirrorKey() const { return keys().mirror; }

// pushBack takes a reference of its own, so the caller's is released right after and the list
// becomes the owner. An empty input leaves no groups and a null current group.
void TaskStore::replaceGroups(std::vector<TaskGroupEntity*> owned) {
    groups_.clear();
    current_ = nullptr;
    for (TaskGroupEntity* group : owned) {
        groups_.pushBack(group);
        group->release();
    }
    if (!groups_.empty()) {
        current_ = groups_.front();
    }
}

// The returned pointer is borrowed: groups_ holds the reference, so the pointer is good only while
// the group stays in that list.
TaskGroupEntity* TaskStore::addFallbackGroup(const std::string& name) {
    auto* group = new TaskGroupEntity(0, keys().groupType, name);
    groups_.pushBack(group);
    group->release();
    current_ = group;
    return group;
}

// Anything held before is dropped first, including a reorder in progress, whose snapshot would
// belong to the old group. After a khatam load from the host the current group is still null, and
// a caller that needs one sets it.
void TaskStore::load() {
    groups_.clear();
    current_ = nullptr;
    reorderSnapshot_.clear();
    if (engine::PreferenceStore::getInstance().getBool(keys().migrated, false)) {
        loadFromHost();
    } else {
        migrate();
    }
}

// Gives a task with one reference that the caller must release, or null when the text is too long,
// is not a JSON object or names no real range. The length is checked before parsing, so an
// oversized text costs no parse.
TaskEntity* TaskStore::readTaskText(const std::string& text, const std::string& key, bool readKey) const {
    if (text.size() > task_limits::kMaxTaskText) {
        return nullptr;
    }
    rapidjson::Document document;
    if (!json_read::parseObject(text, document)) {
        return nullptr;
    }
    TaskEntity* task = TaskEntity::fromJson(document, key);
    // A stored key replaces the passed one only when it is present and within the name bound;
    // otherwise the task keeps `key`.
    if (readKey) {
        std::string storedKey;
        if (json_read::stringMember(document, "taskKey", storedKey) && storedKey.size() <= task_limits::kMaxName) {
            task->taskKey = storedKey;
        }
    }
    if (!isTaskInQuran(*task, tables_)) {
        task->release();
        return nullptr;
    }
    return task;
}

void TaskStore::loadFromHost() {
    if (kind_ == Kind::Memorizing) {
        // The group is added before the host is asked, so the memorising screen has a current
        // group even when the host has no such method or returns nothing.
        TaskGroupEntity* group = addFallbackGroup(keys().groupName);
        if (!hostHas(kHostActivity, "getMemorizing", kReturnsTextArray)) {
            return;
        }
        const std::vector<std::string> texts =
            engine::callStaticStringArray(kHostActivity, "getMemorizing", kReturnsTextArray);
        // The limit counts kept tasks, while the key uses the text's own index. If the second of
        // three texts is refused, the keys are "Memorizing-0" and "Memorizing-2".
        for (size_t i = 0; i < texts.size() && group->entityList.size() < task_limits::kMaxTasksPerGroup; ++i) {
            if (TaskEntity* task = readTaskText(texts[i], "Memorizing-" + std::to_string(i), false)) {
                group->entityList.pushBack(task);
                task->release();
            }
        }
        return;
    }

    engine::log("=== LOAD Khatam from host");
    if (!hostHas(kHostActivity, "getKhatam", kReturnsKhatamArray)) {
        return;
    }
    engine::log("=== getKhatam found");
    const std::vector<engine::HostObject> records =
        engine::callStaticObjectArray(kHostActivity, "getKhatam", kReturnsKhatamArray);
    engine::log("=== getKhatam length %d", static_cast<int>(records.size()));
    // A plan is added even when none of its tasks passed the check, so its id and name survive
    // with an empty list.
    for (size_t r = 0; r < records.size() && groups_.size() < task_limits::kMaxGroups; ++r) {
        const engine::HostObject& record = records[r];
        engine::log("== LOAD Khatam Loop ==== 1");
        auto* plan = new TaskGroupEntity(
            engine::callStaticInt(kKhatamEntity, "getGroupId", kKhatamToInt, record),
            boundedName(engine::callStaticString(kKhatamEntity, "getGroupType", kKhatamToText, record)),
            boundedName(engine::callStaticString(kKhatamEntity, "getGroupName", kKhatamToText, record)));
        const std::vector<std::string> texts =
            engine::callStaticStringArray(kKhatamEntity, "getEntity", kKhatamToTextArray, record);
        for (size_t i = 0; i < texts.size() && plan->entityList.size() < task_limits::kMaxTasksPerGroup; ++i) {
            if (TaskEntity* task = readTaskText(texts[i], std::string(), true)) {
                plan->entityList.pushBack(task);
                task->release();
            }
        }
        groups_.pushBack(plan);
        plan->release();
    }
}

std::vector<TaskEntity*> TaskStore::loadOldMemorizing(const std::string& key) const {
    std::vector<TaskEntity*> tasks;
    const std::string text = engine::PreferenceStore::getInstance().getString(key, "");
    if (kind_ == Kind::Memorizing) {
        engine::log("=== load old memorizing : %s", key.c_str());
        engine::logDetail("=== load old memorizing : %s %s", key.c_str(), text.c_str());
    }
    if (text.size() > task_limits::kMaxDocument) {
        engine::log("=== old list %s too large", key.c_str());
        return tasks;
    }
    rapidjson::Document document;
    // The iterative parser keeps its state off the call stack, so deeply nested text cannot
    // exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        std::printf("error%d\n", static_cast<int>(document.GetParseError()));
        engine::log("=== ERROR parsing doc");
        engine::logDetail("=== ERROR parsing doc %s", text.c_str());
        return tasks;
    }
    const rapidjson::Value* list = json_read::findMember(document, key.c_str());
    if (list == nullptr || !list->IsArray()) {
        return tasks;
    }
    const std::string prefix = key + "-";
    int position = 0;
    for (const auto& element : list->GetArray()) {
        if (tasks.size() == task_limits::kMaxTasksPerGroup) {
            break;
        }
        // The position advances for refused elements too, so a key shows the place in the old list
        // and not in the result.
        TaskEntity* task = TaskEntity::fromJson(element, prefix + std::to_string(position++));
        if (isTaskInQuran(*task, tables_)) {
            tasks.push_back(task);
        } else {
            task->release();
        }
    }
    return tasks;
}

// Tries the old list first and the mirror only when that gave no task. It writes the host store
// alone and leaves the mirror as it was; the mirror is written by save.
void TaskStore::migrate() {
    TaskGroupEntity* group = addFallbackGroup(keys().groupName);
    std::vector<TaskEntity*> oldTasks = loadOldMemorizing(keys().oldList);
    for (TaskEntity* task : oldTasks) {
        group->entityList.pushBack(task);
        task->release();
    }
    if (group->entityList.empty()) {
        // Nothing in the old list: the mirror is the earlier version's copy.
        int refused = 0;
        // The refused count is not used here: whatever is still good in the mirror is kept, unlike
        // a cloud value, where one refusal rejects the whole.
        std::vector<TaskGroupEntity*> mirrored =
            Functions::stringToTaskGroup(engine::PreferenceStore::getInstance().getString(keys().mirror, ""), &refused);
        for (TaskGroupEntity* mirroredGroup : mirrored) {
            dropTasksOutsideQuran(*mirroredGroup, tables_);
        }
        if (!mirrored.empty()) {
            // This drops the fallback group added above, so `group` must not be used after this
            // point.
            replaceGroups(std::move(mirrored));
        } else if (kind_ == Kind::Khatam) {
            // The host is then given an empty plan list, and if that write succeeds the migration
            // still counts as done.
            groups_.clear();  // no plan at all rather than an empty one
            current_ = nullptr;
        }
    }
    if (kind_ == Kind::Memorizing) {
        engine::log("===== saveTaskEntity DARI Memorizing Migrate");
    }
    // The flag goes on only once the host holds the result, so a failed write leaves the old
    // stores to be read again next time.
    if (!writeHost()) {
        engine::log("=== migration of %s left for the next start: host store not written", keys().oldList.c_str());
        return;
    }
    auto& preferences = engine::PreferenceStore::getInstance();
    preferences.setBool(keys().migrated, true);
    preferences.flush();
}

// Only the current group is written, since the host keeps memorising tasks as one flat list of
// texts. Without a current group it reports failure and leaves the host store alone.
bool TaskStore::writeMemorizingHost() const {
    engine::log("=== saveTaskEntity ");
    if (current_ == nullptr) {
        return false;
    }
    return engine::callStaticVoid(kHostActivity, "saveMemorizing", kTakesTextArray, taskTexts(*current_));
}

bool TaskStore::writeKhatamHost() const {
    // The record class is reached through an empty record, as the host gives it.
    if (engine::callStaticObject(kHostActivity, "getKhatamObject", kReturnsKhatam).handle == nullptr ||
        !hostHas(kHostActivity, "saveKhatam", kTakesKhatamArray)) {
        return false;
    }
    std::vector<engine::HostObject> records;
    records.reserve(groups_.size());
    for (const TaskGroupEntity* plan : groups_) {
        // Records are collected first and handed over in one call at the end. If one cannot be
        // created the method returns before saveKhatam, so the host's stored plans are not
        // replaced by a partial list.
        engine::HostObject record = engine::callStaticObject(kKhatamEntity, "create", kKhatamConstructor, plan->groupId,
                                                             plan->taskGroupType, plan->taskGroupName);
        if (record.handle == nullptr) {
            return false;
        }
        engine::callStaticVoid(kKhatamEntity, "setEntityList", kKhatamTakesTextArray, record, taskTexts(*plan));
        records.push_back(std::move(record));
        engine::log("=== saveAllKhatam 5");
    }
    engine::log("=== saveAllKhatam size = %d", static_cast<int>(records.size()));
    const bool written = engine::callStaticVoid(kHostActivity, "saveKhatam", kTakesKhatamArray, std::move(records));
    engine::log("=== saveAllKhatam FINISHED");
    return written;
}

bool TaskStore::writeHost() const { return kind_ == Kind::Memorizing ? writeMemorizingHost() : writeKhatamHost(); }

bool TaskStore::save() {
    // Both writes run before their results are combined. Joining the calls directly with && would
    // skip the mirror whenever the host write failed.
    const bool hostWritten = writeHost();
    const bool mirrorWritten = GlobalVariables::getInstance()->saveAllTaskGroup(keys().mirror, groups_.items());
    return hostWritten && mirrorWritten;
}

// All checks run on `received`, outside the store, so a refused value leaves groups_ and current_
// untouched.
bool TaskStore::acceptCloudValue(const std::string& key, const std::string& value) {
    engine::log("=== getDataRequestSuccess key:%s", key.c_str());
    engine::logDetail("=== getDataRequestSuccess key:%s value%s", key.c_str(), value.c_str());
    if (key != keys().mirror || value.empty()) {
        return false;
    }
    int refused = 0;
    std::vector<TaskGroupEntity*> received = Functions::stringToTaskGroup(value, &refused);
    for (TaskGroupEntity* group : received) {
        // Tasks outside the Quran add to the parser's own count. With 1 refused by the parser and
        // 2 dropped here, refused is 3 and the whole value is rejected, though its other tasks
        // were good.
        refused += dropTasksOutsideQuran(*group, tables_);
    }
    if (received.empty() || refused > 0) {
        engine::log("=== cloud value for %s refused", key.c_str());
        // The groups are still owned by this method here; on the accepted path replaceGroups takes
        // over those references instead.
        releaseAll(received);
        return false;
    }
    replaceGroups(std::move(received));
    // current_ cannot be null here, because `received` was not empty and replaceGroups made its
    // first group current.
    engine::log("entityGroupList size %d listSize %d", static_cast<int>(groups_.size()),
                static_cast<int>(current_->entityList.size()));
    // The return value tells that the cloud value was taken, not that the save succeeded.
    save();
    return true;
}

// The start and end surah are the same number, so a range across surahs cannot be made here. The
// returned pointer is borrowed from the current group's list. The ayahs are not checked against
// the tables in this method, so the caller must pass a real range.
TaskEntity* TaskStore::addMemorizingTask(int surah, int fromAyah, int toAyah) {
    if (current_ == nullptr) {
        addFallbackGroup(keys().groupName);
    }
    const int id = GlobalVariables::getInstance()->getNewId(1);
    auto* task =
        new TaskEntity("Memorizing", surah, fromAyah, surah, toAyah, false, "Memorizing-" + std::to_string(id), 0, 0);
    current_->entityList.pushBack(task);
    task->release();
    return task;
}

// Tasks are matched by address, not by key or range: an equal copy is not found, and a pointer
// from before a reload gives -1.
int TaskStore::indexOf(const TaskEntity* task) const {
    if (current_ == nullptr) {
        return -1;
    }
    const auto& items = current_->entityList.items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == task) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Erasing drops the list's reference, which may be the last one, so a caller that uses the task
// afterwards needs its own.
bool TaskStore::removeTask(TaskEntity* task) {
    const int index = indexOf(task);
    if (index < 0) {
        return false;
    }
    current_->entityList.erase(static_cast<size_t>(index));
    return true;
}

bool TaskStore::moveTask(TaskEntity* task, bool up) {
    const int index = indexOf(task);
    if (index < 0) {
        return false;
    }
    // In a list of three, moving index 0 up gives -1 and moving index 2 down gives 3; both are
    // refused and the order stays.
    const int other = up ? index - 1 : index + 1;
    if (other < 0 || other >= static_cast<int>(current_->entityList.size())) {
        return false;
    }
    current_->entityList.swapItems(static_cast<size_t>(index), static_cast<size_t>(other));
    return true;
}

// The snapshot copies the list of references, not the tasks. Cancel brings back order and
// membership, but a change made to a task's fields in between remains.
void TaskStore::beginReorder() {
    reorderSnapshot_.clear();
    if (current_ != nullptr) {
        reorderSnapshot_ = current_->entityList;
    }
}

// Needs a beginReorder on the same current group first: without one the snapshot is empty and the
// group's list would be emptied with it.
void TaskStore::cancelReorder() {
    if (current_ != nullptr) {
        current_->entityList = reorderSnapshot_;
    }
    reorderSnapshot_.clear();
}
