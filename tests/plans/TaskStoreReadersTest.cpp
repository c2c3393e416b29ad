/*
 * Sends small stored task texts through the paths that turn them into tasks: the old preference
 * list, the host's texts, the mirror under MEMORIZING_KEY, the khatam host records and a value
 * from the cloud. The first four drop a bad task and keep the rest, while the cloud path refuses
 * the whole value. The migrate flags in the preferences decide which source load() reads, so a
 * test sets the flag and the source before it loads. Tasks and groups that a reader hands out
 * directly are released by the test; those inside a store are left to the store.
 */
#include "core/Functions.h"
#include "core/JsonText.h"
#include "plans/TaskStoreFixture.h"

#include "engine/base/Log.h"

namespace {

using Kind = TaskStore::Kind;

// One stored task object and whether every reader keeps it. Surah 2 has 286 ayat, surah 114 has 6.
struct TaskCase {
    // Printed by SCOPED_TRACE, so a failed expectation names its row.
    const char* what;
    // Raw JSON, pasted unescaped into larger texts, so it must be one complete object.
    const char* object;
    bool kept;
};
// Later tests pick rows 0, 1, 2, 3 and 5 by index, so new rows belong at the end.
const TaskCase kTaskCases[] = {
    {"plain range", R"({"taskType": "Memorizing","fromSurah": 2,"fromAyah": 1,"toSurah": 2,"toAyah": 5,"finish": 1})",
     true},
    {"no finish", R"({"taskType": "Memorizing","fromSurah": 2,"fromAyah": 1,"toSurah": 2,"toAyah": 5})", true},
    {"no last-read position",
     R"({"taskType": "Memorizing","fromSurah": 114,"fromAyah": 1,"toSurah": 114,"toAyah": 6,"finish": 0})", true},
    {"last-read inside",
     R"({"taskType": "Memorizing","fromSurah": 2,"fromAyah": 1,"toSurah": 2,"toAyah": 5,"lastSurah": 2,"lastAyah": 5})",
     true},
    {"surah 0", R"({"taskType": "Memorizing","fromSurah": 0,"fromAyah": 1,"toSurah": 0,"toAyah": 5})", false},
    {"surah 115", R"({"taskType": "Memorizing","fromSurah": 115,"fromAyah": 1,"toSurah": 115,"toAyah": 2})", false},
    {"last surah 115", R"({"taskType": "Memorizing","fromSurah": 114,"fromAyah": 1,"toSurah": 115,"toAyah": 1})",
     false},
    {"ayah past the surah", R"({"taskType": "Memorizing","fromSurah": 1,"fromAyah": 1,"toSurah": 1,"toAyah": 8})",
     false},
    {"ayah 0", R"({"taskType": "Memorizing","fromSurah": 1,"fromAyah": 0,"toSurah": 1,"toAyah": 3})", false},
    {"from after to", R"({"taskType": "Memorizing","fromSurah": 2,"fromAyah": 9,"toSurah": 2,"toAyah": 3})", false},
    {"last-read outside",
     R"({"taskType": "Memorizing","fromSurah": 2,"fromAyah": 1,"toSurah": 2,"toAyah": 5,"lastSurah": 2,"lastAyah": 6})",
     false},
    {"no numbers", R"({"taskType": "Memorizing"})", false},
};

// Builds a document with one group around one task object. The object goes in as it stands, while
// the name is escaped.
std::string wrapperOf(const std::string& taskObject, const std::string& name = "Memorizing") {
    std::string text = R"({"taskGroupAll":[{"groupId": 0,"taskGroupType": "Memorizing","taskGroupName": )";
    // The text before ends right after the colon and the text after starts with a comma, so the
    // quotes around the name have to come from appendJsonString.
    appendJsonString(text, name);
    return text + R"(,"entityList": [)" + taskObject + "]} ]}";
}

// The blocks share one store and one set of preferences, so their order matters: each sets up the
// source it wants read and leaves its state to the next.
TEST_F(TaskStoreTest, EveryReaderKeepsOnlyTasksOfARealRange) {
    for (const TaskCase& c : kTaskCases) {
        SCOPED_TRACE(c.what);
        const size_t expected = c.kept ? 1 : 0;

        // The old list of an earlier version, read during the migration.
        preferences().setString("memorizing", std::string(R"({"memorizing": [)") + c.object + "]}");
        auto store = makeStore(Kind::Memorizing);
        const std::vector<TaskEntity*> old = store->loadOldMemorizing("memorizing");
        EXPECT_EQ(old.size(), expected);
        // Runs at most once. For a dropped object the list is empty and the key goes unchecked.
        for (TaskEntity* task : old) {
            EXPECT_EQ(task->taskKey, "memorizing-0");
            task->release();
        }

        // The host's texts.
        preferences().setBool("memorizing_migrate", true);
        // With the migrate flag set, load() takes its tasks from this list of host texts.
        memorizing = {c.object};
        store->load();
        // The group exists even when its one task was dropped. ASSERT stops here on null, since
        // the next line dereferences it.
        ASSERT_NE(store->currentGroup(), nullptr);
        EXPECT_EQ(store->currentGroup()->entityList.size(), expected);

        // The mirror, read by a migration that finds no old list.
        preferences().setBool("memorizing_migrate", false);
        // The first block left the same object in the old list. Unless it is blanked, the count
        // could come out right from the wrong source.
        preferences().setString("memorizing", "");
        preferences().setString("MEMORIZING_KEY", wrapperOf(c.object));
        store->load();
        ASSERT_NE(store->currentGroup(), nullptr);
        EXPECT_EQ(store->currentGroup()->entityList.size(), expected);

        // The khatam host records.
        storeKhatamRecords({{3, "Finishing", "Khatam", {c.object}}});
        preferences().setBool("finishing_migrate", true);
        auto plans = loaded(Kind::Khatam);
        // A record whose task is dropped still gives its group, with an empty list.
        ASSERT_EQ(plans->groups().size(), 1u);
        EXPECT_EQ(plans->groups()[0]->entityList.size(), expected);

        // A cloud value is taken only when all of it passes.
        const std::string before = preferences().getString("MEMORIZING_KEY");
        EXPECT_EQ(store->acceptCloudValue("MEMORIZING_KEY", wrapperOf(c.object, "cloud")), c.kept);
        // The name tells the two values apart: "cloud" is only in the offered text, "Memorizing"
        // is what the mirror load left.
        EXPECT_EQ(store->currentGroup()->taskGroupName, c.kept ? "cloud" : "Memorizing");
        if (!c.kept) {
            EXPECT_EQ(preferences().getString("MEMORIZING_KEY"), before);
        }
    }
}

// The old list is built from rows 1, 5 and 3. The middle one, surah 115, is dropped.
TEST_F(TaskStoreTest, ReadersFillDefaultsAndKeysAsStored) {
    preferences().setString("memorizing", std::string(R"({"memorizing": [)") + kTaskCases[1].object + "," +
                                              kTaskCases[5].object + "," + kTaskCases[3].object + "]}");
    auto store = makeStore(Kind::Memorizing);
    std::vector<TaskEntity*> old = store->loadOldMemorizing("memorizing");
    ASSERT_EQ(old.size(), 2u);
    // Keys keep the place in the old array, so the dropped element shows as a gap.
    EXPECT_EQ(old[0]->taskKey, "memorizing-0");
    EXPECT_EQ(old[1]->taskKey, "memorizing-2");
    EXPECT_FALSE(old[0]->finish);
    // Row 1 stores no last-read position, so it falls back to the start of the range, 2:1.
    EXPECT_EQ(old[0]->lastSurah, 2);
    EXPECT_EQ(old[0]->lastAyah, 1);
    EXPECT_EQ(old[1]->lastAyah, 5);
    for (TaskEntity* task : old) {
        task->release();
    }

    preferences().setBool("memorizing_migrate", true);
    // Four texts, of which places 0 (not JSON) and 2 (one character over the length bound) are
    // dropped. The keys below therefore end in 1 and 3.
    memorizing = {"not json", kTaskCases[0].object, std::string(task_limits::kMaxTaskText + 1, ' '),
                  kTaskCases[2].object};
    store->load();
    const auto& tasks = store->currentGroup()->entityList;
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->taskKey, "Memorizing-1");
    // The stored finish is the number 1, not a JSON true.
    EXPECT_TRUE(tasks[0]->finish);
    EXPECT_EQ(tasks[1]->taskKey, "Memorizing-3");
    EXPECT_EQ(store->currentGroup()->taskGroupName, "Memorizing");
}

TEST_F(TaskStoreTest, OldListsThatHoldNoArrayGiveNoTask) {
    // In order: empty text, broken JSON, the key missing, an object where the array belongs, an
    // empty array, and an array at the top level.
    const char* texts[] = {"",         "not json", R"({"other": []})", R"({"memorizing": {}})", R"({"memorizing": []})",
                           R"([1, 2])"};
    auto store = makeStore(Kind::Memorizing);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        preferences().setString("memorizing", text);
        EXPECT_TRUE(store->loadOldMemorizing("memorizing").empty());
    }
}

TEST_F(TaskStoreTest, ReadersStopAtTheCountBounds) {
    std::string wrapper = R"({"taskGroupAll":[)";
    // Two groups more than the bound, so the cut shows as exactly kMaxGroups results and a count
    // of refusals above zero.
    for (size_t g = 0; g < task_limits::kMaxGroups + 2; ++g) {
        wrapper += std::string(g > 0 ? "," : "") + R"({"groupId": 1,"entityList": []})";
    }
    wrapper += "]}";
    int refused = 0;
    std::vector<TaskGroupEntity*> groups = Functions::stringToTaskGroup(wrapper, &refused);
    EXPECT_EQ(groups.size(), task_limits::kMaxGroups);
    EXPECT_GT(refused, 0);
    for (TaskGroupEntity* group : groups) {
        group->release();
    }
    EXPECT_TRUE(Functions::stringToTaskGroup(std::string(task_limits::kMaxDocument + 1, ' '), &refused).empty());
    // The variable already held a positive count, so exactly 1 shows that the call starts its
    // count anew instead of adding to it.
    EXPECT_EQ(refused, 1);

    preferences().setBool("memorizing_migrate", true);
    memorizing.assign(task_limits::kMaxTasksPerGroup + 5, kTaskCases[0].object);
    EXPECT_EQ(loaded(Kind::Memorizing)->currentGroup()->entityList.size(), task_limits::kMaxTasksPerGroup);

    // A name longer than the bound reads as empty rather than growing without end.
    storeKhatamRecords({{1, "Finishing", std::string(task_limits::kMaxName + 1, 'x'), {}}});
    preferences().setBool("finishing_migrate", true);
    auto plans = loaded(Kind::Khatam);
    ASSERT_EQ(plans->groups().size(), 1u);
    EXPECT_EQ(plans->groups()[0]->taskGroupName, "");
}

// Whole task texts and cloud values stay out of the release log.
TEST_F(TaskStoreTest, CloudValuesAndOldListsAreNotLoggedWhole) {
    // Stands before the calls so that their log lines are caught.
    engine::LogCapture capture;
    auto store = makeStore(Kind::Memorizing);
    preferences().setString("memorizing", R"({"memorizing": [{"fromSurah": 2, "note": "private-old"}]})");
    for (TaskEntity* task : store->loadOldMemorizing("memorizing")) {
        task->release();
    }
    store->acceptCloudValue("MEMORIZING_KEY", wrapperOf(kTaskCases[0].object, "private-cloud"));
#ifdef NDEBUG
    EXPECT_FALSE(capture.contains("private-old"));
    // Both the old list and the cloud value contain this field name, so finding it would betray
    // either text.
    EXPECT_FALSE(capture.contains("\"fromSurah\""));
#endif
    // The key's name is logged in every build; the checks above hold for release builds alone.
    EXPECT_TRUE(capture.contains("=== getDataRequestSuccess key:MEMORIZING_KEY"));
}

}  // namespace
