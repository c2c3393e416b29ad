/*
 * Checks how loading a TaskStore moves plans from older preference texts to the host store. While
 * the migrate flag is unset, loading takes the plans from those texts, saves them to the host and
 * sets the flag; for memorising tasks a failed save leaves it unset, so the next load tries again.
 * Once the flag is set, loading reads the host store. Several tests therefore load twice, the
 * second time to see what really reached the host.
 */
#include "core/Functions.h"
#include "plans/TaskStoreFixture.h"

#include "engine/base/Log.h"

namespace {

using Kind = TaskStore::Kind;

// Only the first task survives the migration: surahs 0 and 115 lie outside 1 to 114, so the
// expected result is 2:1-2:5*, with the star from finish 1.
constexpr const char* kOldList =
    R"({"memorizing": [{"taskType": "Memorizing","fromSurah": 2,"fromAyah": 1,"toSurah": 2,"toAyah": 5,"finish": 1},)"
    R"({"taskType": "Memorizing","fromSurah": 0,"fromAyah": 1,"toSurah": 0,"toAyah": 2},)"
    R"({"taskType": "Memorizing","fromSurah": 115,"fromAyah": 1,"toSurah": 115,"toAyah": 2}]})";

// Writes the mirror with the app's own serializer. The tasks are all in surah 3, so {4, 9} becomes
// 3:4-3:9.
std::string mirrorOf(const std::vector<std::pair<int, int>>& ayahRanges) {
    auto* group = new TaskGroupEntity(0, "Memorizing", "Memorizing");
    for (const auto& [from, to] : ayahRanges) {
        auto* task = new TaskEntity("Memorizing", 3, from, 3, to, false, "", 0);
        group->entityList.pushBack(task);
        // The list holds its own reference after pushBack, so giving up the creator's leaves the
        // group as sole owner, and releasing the group frees the tasks.
        task->release();
    }
    std::string text = Functions::taskGroupToJsonString({group});
    group->release();
    return text;
}

TEST_F(TaskStoreTest, MemorisingMigrationTakesTheOldListThenTheMirrorOnce) {
    struct Case {
        const char* what;
        const char* oldList;
        std::string mirror;
        bool hostWorks;
        std::vector<std::string> tasks;
        bool migrated;
    };
    const Case cases[] = {
        {"old list", kOldList, "", true, {"2:1-2:5*"}, true},
        {"only a mirror", "", mirrorOf({{1, 3}, {4, 9}}), true, {"3:1-3:3", "3:4-3:9"}, true},
        {"both: the old list wins", kOldList, mirrorOf({{1, 3}}), true, {"2:1-2:5*"}, true},
        {"neither", "", "", true, {}, true},
        {"host store fails", kOldList, mirrorOf({{1, 3}}), false, {"2:1-2:5*"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one preference store, so without the purge the flag set by the first
        // case would stop the later ones from migrating.
        preferences().purge();
        // A marker that differs from each expected result: it is gone after a working save, even
        // one of an empty list as in the "neither" case, and still there when saving fails.
        memorizing = {"left from before"};
        preferences().setString("memorizing", c.oldList);
        preferences().setString("MEMORIZING_KEY", c.mirror);
        if (!c.hostWorks) {
            host.markAbsent(host_classes::kHostActivity, "saveMemorizing", host_classes::kTakesTextArray);
        }

        auto store = loaded(Kind::Memorizing);
        EXPECT_EQ(rangesOf(store->currentGroup()), c.tasks);
        EXPECT_EQ(preferences().getBool("memorizing_migrate", false), c.migrated);
        // The old stores are never written.
        EXPECT_EQ(preferences().getString("memorizing"), c.oldList);
        EXPECT_EQ(preferences().getString("MEMORIZING_KEY"), c.mirror);
        if (c.hostWorks) {
            // What the host got is what the next start shows, keyed by place.
            ASSERT_EQ(memorizing.size(), c.tasks.size());
            // The flag is set now, so this load gets its tasks from the host, not from the old
            // texts.
            auto next = loaded(Kind::Memorizing);
            EXPECT_EQ(rangesOf(next->currentGroup()), c.tasks);
            for (size_t i = 0; i < c.tasks.size(); ++i) {
                EXPECT_EQ(next->currentGroup()->entityList[i]->taskKey, "Memorizing-" + std::to_string(i));
            }
        } else {
            EXPECT_EQ(memorizing, std::vector<std::string>{"left from before"});
            // The host is back: the next start migrates again, with nothing lost.
            stores.installMemorizingSave(host);
            EXPECT_EQ(rangesOf(loaded(Kind::Memorizing)->currentGroup()), c.tasks);
            EXPECT_TRUE(preferences().getBool("memorizing_migrate", false));
        }
    }
}

TEST_F(TaskStoreTest, ASecondStartDoesNotMigrateAgain) {
    preferences().setString("memorizing", kOldList);
    loaded(Kind::Memorizing);
    // Forgets the save made by the first load, so the last check sees only the second one.
    host.clearCalls();
    memorizing.clear();  // the host store emptied since (all tasks deleted)
    // The old list is still in the preferences, so a second migration would bring 2:1-2:5* back.
    auto store = loaded(Kind::Memorizing);
    EXPECT_TRUE(store->currentGroup()->entityList.empty());
    EXPECT_TRUE(host.callsTo("saveMemorizing").empty());
}

TEST_F(TaskStoreTest, KhatamMigrationMovesTheOldPlanOnceAndKeepsItsKeys) {
    preferences().setString(
        "finishing",
        R"({"finishing": [{"taskType": "Finishing","fromSurah": 1,"fromAyah": 1,"toSurah": 2,"toAyah": 20,"dayNumber": 1},)"
        R"({"taskType": "Finishing","fromSurah": 2,"fromAyah": 21,"toSurah": 2,"toAyah": 40,"dayNumber": 2}]})");
    engine::LogCapture capture;
    auto store = loaded(Kind::Khatam);
    ASSERT_EQ(store->groups().size(), 1u);
    EXPECT_EQ(store->currentGroup(), store->groups()[0]);
    EXPECT_TRUE(preferences().getBool("finishing_migrate", false));
    EXPECT_TRUE(capture.contains("=== saveAllKhatam size = 1"));
    EXPECT_TRUE(capture.contains("=== saveAllKhatam FINISHED"));

    const auto records = khatamRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].groupId, 0);
    EXPECT_EQ(records[0].groupType, "Finishing");
    EXPECT_EQ(records[0].groupName, "Khatam");
    ASSERT_EQ(records[0].entities.size(), 2u);

    // This load reads from the host. The old tasks had no keys; these get "finishing-" and their
    // place in the list, counted from 0.
    auto next = loaded(Kind::Khatam);
    ASSERT_EQ(next->groups().size(), 1u);
    const auto& days = next->groups()[0]->entityList;
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0]->taskKey, "finishing-0");
    EXPECT_EQ(days[1]->taskKey, "finishing-1");
    EXPECT_EQ(days[1]->dayNumber, 2);
    EXPECT_EQ(rangesOf(next->groups()[0]), (std::vector<std::string>{"1:1-2:20", "2:21-2:40"}));
}

// The second group has no tasks and must still arrive. The first group in the text becomes the
// current one.
TEST_F(TaskStoreTest, KhatamMigrationFromTheMirrorReachesTheHostStore) {
    auto* first = new TaskGroupEntity(5, "Finishing", "Ramadan");
    auto* second = new TaskGroupEntity(6, "Finishing", "Syawal");
    auto* day = new TaskEntity("Finishing", 1, 1, 2, 20, false, "k", 1, 5);
    first->entityList.pushBack(day);
    day->release();
    preferences().setString("KHATAM_KEY", Functions::taskGroupToJsonString({first, second}));
    first->release();
    second->release();

    auto store = loaded(Kind::Khatam);
    ASSERT_EQ(store->groups().size(), 2u);
    EXPECT_EQ(store->currentGroup()->taskGroupName, "Ramadan");
    ASSERT_EQ(khatamRecords().size(), 2u);
    EXPECT_EQ(khatamRecords()[1].groupName, "Syawal");
    EXPECT_TRUE(preferences().getBool("finishing_migrate", false));
    EXPECT_EQ(loaded(Kind::Khatam)->groups().size(), 2u);
}

TEST_F(TaskStoreTest, KhatamStoresThatGiveNothingLeaveNoPlan) {
    preferences().setString("finishing", "{broken");
    // A text that cannot be parsed counts as nothing to migrate: there is no plan, yet the flag is
    // set, so later loads do not try it again.
    auto store = loaded(Kind::Khatam);
    EXPECT_TRUE(store->groups().empty());
    EXPECT_EQ(store->currentGroup(), nullptr);
    EXPECT_TRUE(preferences().getBool("finishing_migrate", false));

    // Without the host's methods loading gives no plan and saving reports it wrote nothing.
    host.markAbsent(host_classes::kHostActivity, "getKhatam", host_classes::kReturnsKhatamArray);
    host.markAbsent(host_classes::kHostActivity, "saveKhatam", host_classes::kTakesKhatamArray);
    // Puts a plan in the host, so that the empty result below comes from the absent method and not
    // from an empty store.
    storeKhatamRecords({{1, "Finishing", "Khatam", {}}});
    store = loaded(Kind::Khatam);
    EXPECT_TRUE(store->groups().empty());
    EXPECT_FALSE(store->save());
}

}  // namespace
