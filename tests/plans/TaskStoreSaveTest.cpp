/*
 * Follows changes to a TaskStore through save() to the places they must reach: the host store, the
 * mirror text in the preferences and, when signed in, the cloud. Most tests build a store with
 * withTasks, change it, then compare its own order with a freshly loaded store, which reads the
 * host, and with mirrorRanges, which parses the mirror. Ranges are compared as text such as
 * "2:6-2:10*", where the star marks a finished task. The last test needs no store and checks the
 * conversion between plans and task groups.
 */
#include "core/Functions.h"
#include "plans/KhatamConversion.h"
#include "plans/TaskStoreFixture.h"

namespace {

using Kind = TaskStore::Kind;

class TaskStoreSaveTest : public TaskStoreTest {
protected:
    // A migrated store holding the given one-surah ranges of surah 2, saved once.
    std::unique_ptr<TaskStore> withTasks(const std::vector<std::pair<int, int>>& ranges) {
        // Must be set before the store loads, so that it reads the host's tasks instead of
        // migrating.
        preferences().setBool("memorizing_migrate", true);
        auto store = loaded(Kind::Memorizing);
        for (const auto& [from, to] : ranges) {
            store->addMemorizingTask(2, from, to);
        }
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand
        // in a function that returns one.
        EXPECT_TRUE(store->save());
        return store;
    }
    // Parses the mirror without a store, so the result shows what was written there. Gives the
    // ranges of the first group, or an empty list when the text holds no group.
    std::vector<std::string> mirrorRanges() {
        std::vector<TaskGroupEntity*> groups = Functions::stringToTaskGroup(preferences().getString("MEMORIZING_KEY"));
        // The ranges are copied out as text before the groups are released below.
        std::vector<std::string> ranges = groups.empty() ? std::vector<std::string>{} : rangesOf(groups[0]);
        for (TaskGroupEntity* group : groups) {
            group->release();
        }
        return ranges;
    }
};

TEST_F(TaskStoreSaveTest, NewTasksTakeTheNextTaskId) {
    preferences().setInt("TaskIdCounter", 7);
    preferences().setBool("memorizing_migrate", true);
    auto store = loaded(Kind::Memorizing);
    TaskEntity* task = store->addMemorizingTask(2, 3, 9);
    // The stored counter is raised first and then used: 7 becomes 8, and 8 goes both into the key
    // and back into the preferences.
    EXPECT_EQ(task->taskKey, "Memorizing-8");
    EXPECT_EQ(preferences().getInt("TaskIdCounter"), 8);
    // A new task counts as read up to its own start, here 2:3.
    EXPECT_EQ(task->lastSurah, 2);
    EXPECT_EQ(task->lastAyah, 3);
    EXPECT_EQ(task->taskType, "Memorizing");
}

// The finish mark and a new order reach both the host store and the mirror, so the next entry
// (which reads the host store) shows them.
TEST_F(TaskStoreSaveTest, FinishMarkAndNewOrderSurviveTheNextLoad) {
    auto store = withTasks({{1, 5}, {6, 10}, {11, 20}});
    store->currentGroup()->entityList[1]->finish = true;
    ASSERT_TRUE(store->save());
    // True moves a task towards the front: 11-20 changes places with the finished 6-10, which ends
    // up last and keeps its mark.
    ASSERT_TRUE(store->moveTask(store->currentGroup()->entityList[2], true));
    ASSERT_TRUE(store->save());

    const std::vector<std::string> expected = {"2:1-2:5", "2:11-2:20", "2:6-2:10*"};
    EXPECT_EQ(rangesOf(store->currentGroup()), expected);
    // A second store has nothing of the first one's memory, so a match proves that the host holds
    // both changes.
    EXPECT_EQ(rangesOf(loaded(Kind::Memorizing)->currentGroup()), expected);
    EXPECT_EQ(mirrorRanges(), expected);
}

// A move that cannot be made returns false and leaves the order alone.
TEST_F(TaskStoreSaveTest, MovesStopAtTheEnds) {
    auto store = withTasks({{1, 5}, {6, 10}});
    auto& tasks = store->currentGroup()->entityList;
    // The first task cannot go further forward, nor the last one further back.
    EXPECT_FALSE(store->moveTask(tasks[0], true));
    EXPECT_FALSE(store->moveTask(tasks[1], false));
    // Never added to the store, so moving and removing it are both refused. It stays the test's
    // own and is released here.
    auto* stranger = new TaskEntity("Memorizing", 2, 1, 2, 2, false, "", 0);
    EXPECT_FALSE(store->moveTask(stranger, false));
    EXPECT_FALSE(store->removeTask(stranger));
    stranger->release();
    EXPECT_EQ(rangesOf(store->currentGroup()), (std::vector<std::string>{"2:1-2:5", "2:6-2:10"}));
}

// Cancelling restores the order of when reordering began, with the task added before it.
TEST_F(TaskStoreSaveTest, CancelledReorderKeepsTheTaskAddedBefore) {
    auto store = withTasks({{1, 5}, {6, 10}});
    // Added and saved before beginReorder, so it belongs to the order that a cancel brings back.
    store->addMemorizingTask(2, 30, 40);
    ASSERT_TRUE(store->save());
    store->beginReorder();
    // With the tasks called A, B and C, this move gives A, C, B and the next one C, A, B.
    // Cancelling must undo both, not just the last.
    store->moveTask(store->currentGroup()->entityList[2], true);
    store->moveTask(store->currentGroup()->entityList[1], true);
    store->cancelReorder();
    const std::vector<std::string> expected = {"2:1-2:5", "2:6-2:10", "2:30-2:40"};
    EXPECT_EQ(rangesOf(store->currentGroup()), expected);
    EXPECT_EQ(rangesOf(loaded(Kind::Memorizing)->currentGroup()), expected);
}

TEST_F(TaskStoreSaveTest, CloudValuesReplaceOnlyWhenTheyAreWhole) {
    auto store = withTasks({{1, 5}});
    // The mirror as first saved, against which every refused value is compared.
    const std::string local = preferences().getString("MEMORIZING_KEY");
    const std::string valid =
        R"({"taskGroupAll":[{"groupId": 0,"taskGroupType": "Memorizing","taskGroupName": "phone","entityList": [)"
        R"({"taskType": "Memorizing","fromSurah": 3,"fromAyah": 1,"toSurah": 3,"toAyah": 4,"finish": 1}]} ]})";
    struct Case {
        const char* what;
        std::string key;
        std::string value;
        bool taken;
    };
    // The valid value comes last because it replaces the tasks that the refused cases are checked
    // against. One good task beside a bad one is still refused, and the key must match in full,
    // not just at its start.
    const Case cases[] = {
        {"empty", "MEMORIZING_KEY", "", false},
        {"not JSON", "MEMORIZING_KEY", "{\"taskGroupAll\":[", false},
        {"no group", "MEMORIZING_KEY", R"({"taskGroupAll":[ ]})", false},
        {"a group with a bad task", "MEMORIZING_KEY",
         R"({"taskGroupAll":[{"entityList": [{"fromSurah": 3,"fromAyah": 1,"toSurah": 3,"toAyah": 4},)"
         R"({"fromSurah": 3,"fromAyah": 1,"toSurah": 3,"toAyah": 999}]} ]})",
         false},
        {"another key", "KHATAM_KEY", valid, false},
        {"a longer key", "MEMORIZING_KEY_2", valid, false},
        {"valid", "MEMORIZING_KEY", valid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the calls of the setup and of earlier cases. After the loop the record therefore
        // holds only the calls of the valid case, which the count of one below relies on.
        host.clearCalls();
        EXPECT_EQ(store->acceptCloudValue(c.key, c.value), c.taken);
        if (!c.taken) {
            EXPECT_EQ(rangesOf(store->currentGroup()), std::vector<std::string>{"2:1-2:5"});
            EXPECT_EQ(preferences().getString("MEMORIZING_KEY"), local);
            EXPECT_TRUE(host.callsTo("saveMemorizing").empty());
        }
    }
    // The valid value replaced the tasks and was stored once, host and mirror.
    EXPECT_EQ(store->currentGroup()->taskGroupName, "phone");
    EXPECT_EQ(host.callsTo("saveMemorizing").size(), 1u);
    EXPECT_EQ(rangesOf(loaded(Kind::Memorizing)->currentGroup()), std::vector<std::string>{"3:1-3:4*"});
    EXPECT_EQ(mirrorRanges(), std::vector<std::string>{"3:1-3:4*"});
}

// Names typed by the reader (a quote, a backslash, a tab) read back unchanged from every store.
TEST_F(TaskStoreSaveTest, NamesWithQuotesBackslashesAndTabsReadBackFromEveryStore) {
    // The value itself holds plain quotes, one backslash and a real tab, which JSON text must
    // escape.
    const std::string name = "Juz \"30\" \\ pagi\tmalam";
    KhatamPlan plan;
    plan.groupId = 9;
    plan.taskGroupName = name;
    // Surah 78 has 40 ayat, so the range is real and the task is not dropped on reading. Its key
    // carries a quote too.
    plan.entityList.push_back({"Finishing", 78, 1, 78, 40, 78, 1, false, 1, "day\"1", 9});
    preferences().setBool("finishing_migrate", true);
    auto store = loaded(Kind::Khatam);
    store->replaceGroups({toTaskGroup(plan)});
    ASSERT_TRUE(store->save());

    // Looks at the host's record directly, before any store has read it back.
    EXPECT_EQ(khatamRecords().at(0).groupName, name);
    auto fromHost = loaded(Kind::Khatam);
    ASSERT_EQ(fromHost->groups().size(), 1u);
    EXPECT_EQ(fromHost->groups()[0]->taskGroupName, name);
    EXPECT_EQ(fromHost->groups()[0]->entityList.at(0)->taskKey, "day\"1");

    std::vector<TaskGroupEntity*> mirror = Functions::stringToTaskGroup(preferences().getString("KHATAM_KEY"));
    ASSERT_EQ(mirror.size(), 1u);
    EXPECT_EQ(mirror[0]->taskGroupName, name);
    mirror[0]->release();

    auto other = loaded(Kind::Khatam);
    // Emptied first, so that the name found at the end can come only from the accepted cloud
    // value.
    other->replaceGroups({});
    ASSERT_TRUE(other->acceptCloudValue("KHATAM_KEY", preferences().getString("KHATAM_KEY")));
    EXPECT_EQ(other->currentGroup()->taskGroupName, name);
}

TEST_F(TaskStoreSaveTest, SignedInSavesReachTheCloudToo) {
    // Prepares the host's reply to the call that sends a key and a value. The call returns
    // nothing, hence the monostate.
    host.answer(host_classes::kHostActivity, "setStringFbs", host_classes::kTakesTwoStrings, std::monostate{});
    preferences().setBool("firebase_login", true);
    auto store = withTasks({{1, 5}});
    store->currentGroup()->entityList[0]->finish = true;
    ASSERT_TRUE(store->save());
    const auto sent = host.callsTo("setStringFbs");
    ASSERT_FALSE(sent.empty());
    // The setup has saved once already, so the last call is the one that carries the finish mark.
    EXPECT_EQ(std::get<std::string>(sent.back().arguments[0]), "MEMORIZING_KEY");
    // The cloud gets the very text of the mirror.
    EXPECT_EQ(std::get<std::string>(sent.back().arguments[1]), preferences().getString("MEMORIZING_KEY"));
}

TEST(KhatamConversionTest, PlansAndTaskGroupsConvertBothWaysUnchanged) {
    KhatamPlan plan;
    plan.groupId = 4;
    plan.taskGroupName = "Ramadan";
    plan.entityList.push_back({"Finishing", 1, 1, 2, 20, 2, 3, true, 1, "k-1", 4});
    plan.entityList.push_back({"Finishing", 2, 21, 2, 40, 2, 21, false, 2, "k-2", 4});
    TaskGroupEntity* group = toTaskGroup(plan);
    ASSERT_EQ(group->entityList.size(), 2u);
    EXPECT_EQ(group->entityList[0]->lastAyah, 3);
    // A count of one means that the group holds the sole reference, so releasing the group lets go
    // of its tasks as well.
    EXPECT_EQ(group->entityList[0]->getReferenceCount(), 1u);
    // Converted back before the group is released, and compared only afterwards, so the plan must
    // hold its own copies.
    const KhatamPlan back = toKhatamPlan(*group);
    group->release();
    EXPECT_EQ(back.groupId, 4);
    // The test never sets this type itself.
    EXPECT_EQ(back.taskGroupType, "Finishing");
    EXPECT_EQ(back.taskGroupName, "Ramadan");
    ASSERT_EQ(back.entityList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const KhatamTask& a = plan.entityList[i];
        const KhatamTask& b = back.entityList[i];
        // The fields are compared one by one, so a new field of KhatamTask goes unchecked until it
        // is added to both lists.
        EXPECT_EQ(std::tie(a.taskType, a.fromSurah, a.fromAyah, a.toSurah, a.toAyah, a.lastSurah, a.lastAyah, a.finish,
                           a.dayNumber, a.taskKey, a.groupId),
                  std::tie(b.taskType, b.fromSurah, b.fromAyah, b.toSurah, b.toAyah, b.lastSurah, b.lastAyah, b.finish,
                           b.dayNumber, b.taskKey, b.groupId));
    }
}

}  // namespace
