#pragma once

#include "core/TaskEntity.h"

#include "engine/base/RefContainers.h"

#include <string>
#include <vector>

class QuranMetadata;

// The reading plans of one screen as it holds them while shown, and their stores: the host's store
// (memorising tasks as texts; khatam plans as "KhatamEntity" records), the mirror preference that
// the dashboard and the cloud read ("MEMORIZING_KEY" / "KHATAM_KEY"), and the old list of an earlier
// version, migrated once. Every reader keeps only tasks that name a real range (isTaskInQuran) and
// takes at most task_limits' counts. Main thread only.
class TaskStore {
public:
    enum class Kind { Memorizing, Khatam };

    // The tables give the ayah counts; they are borrowed and must outlive the store.
    TaskStore(Kind kind, const QuranMetadata& tables);

    Kind kind() const { return kind_; }
    const std::string& mirrorKey() const;

    // Fills the groups from the host store, or runs the one-time migration from the old list (then
    // from the mirror). The migration's flag is set only once the host store took the result.
    void load();

    // The one save: the host store, then the mirror (which goes to the cloud when signed in).
    // False when the host store or the preference file could not be written.
    bool save();

    // The old list of an earlier version under the preference `key` (member of the same name),
    // as new tasks the caller owns. Elements naming no real range are left out.
    std::vector<TaskEntity*> loadOldMemorizing(const std::string& key) const;

    // A cloud value for the mirror's key. Taken only when it parses into at least one group and
    // every task passes the checks; it then replaces the groups and is saved once. Anything else
    // changes nothing. True when taken.
    bool acceptCloudValue(const std::string& key, const std::string& value);

    // A new memorising task of one surah at the end of the current group, keyed by the next task
    // id; not saved.
    TaskEntity* addMemorizingTask(int surah, int fromAyah, int toAyah);
    // Removes the task from the current group; false when it is not there.
    bool removeTask(TaskEntity* task);
    // Moves the task one place up or down in the current group; false at either end.
    bool moveTask(TaskEntity* task, bool up);
    // Position in the current group, or -1.
    int indexOf(const TaskEntity* task) const;

    // Reordering: the order when it began comes back on cancel.
    void beginReorder();
    void cancelReorder();

    const engine::RefVector<TaskGroupEntity>& groups() const { return groups_; }
    std::vector<TaskGroupEntity*> groupList() const { return groups_.items(); }
    TaskGroupEntity* currentGroup() const { return current_; }
    void setCurrentGroup(TaskGroupEntity* group) { current_ = group; }
    // Takes over the groups (one reference each); the first becomes current.
    void replaceGroups(std::vector<TaskGroupEntity*> owned);

    // The preference keys and names of one kind.
    struct Keys;

private:
    const Keys& keys() const;

    void loadFromHost();
    void migrate();
    // Writes the host store only; false when the host lacks its methods.
    bool writeHost() const;
    bool writeMemorizingHost() const;
    bool writeKhatamHost() const;
    TaskEntity* readTaskText(const std::string& text, const std::string& key, bool readKey) const;
    TaskGroupEntity* addFallbackGroup(const std::string& name);

    Kind kind_;
    const QuranMetadata& tables_;
    engine::RefVector<TaskGroupEntity> groups_;
    TaskGroupEntity* current_ = nullptr;  // one of groups_, or null
    engine::RefVector<TaskEntity> reorderSnapshot_;
};
