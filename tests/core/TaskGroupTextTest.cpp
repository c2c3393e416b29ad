#include "core/Functions.h"
#include "core/TaskEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Releases every group of a list read back, as their owner must.
struct GroupList {
    std::vector<TaskGroupEntity*> groups;
    explicit GroupList(std::vector<TaskGroupEntity*> list) : groups(std::move(list)) {}
    ~GroupList() {
        for (TaskGroupEntity* group : groups) {
            group->release();
        }
    }
};

TEST(TaskGroupTextTest, TaskAndGroupTextsKeepTheirLayout) {
    auto* task = new TaskEntity("Memorizing", 2, 1, 2, 5, false, "Memorizing-3", 0);
    EXPECT_EQ(task->toString(),
              "{\"taskType\": \"Memorizing\",\"fromSurah\": 2,\"fromAyah\": 1,\"toSurah\": 2,\"toAyah\": 5,"
              "\"finish\": 0,\"lastSurah\": 2,\"lastAyah\": 1,\"dayNumber\": 0,\"groupId\": 0,"
              "\"taskKey\": \"Memorizing-3\"}");

    auto* group = new TaskGroupEntity(4, "Finishing", "Plan 1");
    EXPECT_EQ(group->toString(),
              "{\"groupId\": 4,\"taskGroupType\": \"Finishing\",\"taskGroupName\": \"Plan 1\",\"entityList\": []}");
    group->entityList.pushBack(task);
    task->release();
    const std::string withTask = group->toString();
    EXPECT_NE(withTask.find("\"entityList\": [{\"taskType\""), std::string::npos);
    EXPECT_EQ(withTask.substr(withTask.size() - 3), "}]}");

    EXPECT_EQ(Functions::taskGroupToJsonString({}), "{\"taskGroupAll\":[ ]}");
    EXPECT_EQ(Functions::taskGroupToJsonString({group, group}),
              "{\"taskGroupAll\":[" + group->toString() + "," + group->toString() + " ]}");
    group->release();
}

TEST(TaskGroupTextTest, HostileNamesRoundTripUnchanged) {
    const std::string name = "Plan \"A\" \\ end\nline\t\x01";
    auto* group = new TaskGroupEntity(9, "Finishing", name);
    auto* task = new TaskEntity("Type \"x\"", 1, 1, 2, 141, true, "finishing-0", 1);
    group->entityList.pushBack(task);
    task->release();
    const std::string document = Functions::taskGroupToJsonString({group});
    group->release();

    GroupList back(Functions::stringToTaskGroup(document));
    ASSERT_EQ(back.groups.size(), 1u);
    EXPECT_EQ(back.groups[0]->taskGroupName, name);
    EXPECT_EQ(back.groups[0]->groupId, 9);
    ASSERT_EQ(back.groups[0]->entityList.size(), 1u);
    EXPECT_EQ(back.groups[0]->entityList[0]->taskType, "Type \"x\"");
    EXPECT_TRUE(back.groups[0]->entityList[0]->finish);
}

TEST(TaskGroupTextTest, ReaderKeepsEveryFieldButKeyAndGroupId) {
    auto* task = new TaskEntity("Finishing", 3, 10, 4, 20, false, "Memorizing-8", 7, 55);
    task->lastSurah = 3;
    task->lastAyah = 15;
    auto* group = new TaskGroupEntity(2, "Finishing", "Khatam");
    group->entityList.pushBack(task);
    task->release();
    GroupList back(Functions::stringToTaskGroup(Functions::taskGroupToJsonString({group})));
    group->release();

    ASSERT_EQ(back.groups.size(), 1u);
    ASSERT_EQ(back.groups[0]->entityList.size(), 1u);
    const TaskEntity* read = back.groups[0]->entityList[0];
    EXPECT_EQ(read->taskType, "Finishing");
    EXPECT_EQ(read->fromSurah, 3);
    EXPECT_EQ(read->fromAyah, 10);
    EXPECT_EQ(read->toSurah, 4);
    EXPECT_EQ(read->toAyah, 20);
    EXPECT_EQ(read->lastSurah, 3);
    EXPECT_EQ(read->lastAyah, 15);
    EXPECT_EQ(read->dayNumber, 7);
    EXPECT_EQ(read->taskKey, "finishing-0");
    EXPECT_EQ(read->groupId, 0);
}

TEST(TaskGroupTextTest, ReaderEdgeCases) {
    const struct {
        const char* document;
        std::vector<std::vector<std::string>> keysPerGroup;
    } cases[] = {
        {"", {}},
        {"not json", {}},
        {"{\"other\":[]}", {}},
        {"{\"taskGroupAll\":5}", {}},
        {"{\"taskGroupAll\":[ ]}", {}},
        {"{\"taskGroupAll\":[{\"groupId\": 1,\"entityList\": []}]}", {{}}},
        // A dropped task still counts in the keys of the ones after it.
        {"{\"taskGroupAll\":[{\"entityList\": [{\"fromSurah\": 0,\"toSurah\": 2},"
         "{\"fromSurah\": 1,\"toSurah\": 2},{\"fromSurah\": 1,\"toSurah\": 115}]}]}",
         {{"finishing-1"}}},
        // Members of the wrong type count as absent instead of breaking the read.
        {"{\"taskGroupAll\":[{\"groupId\": \"x\",\"taskGroupName\": 3,\"entityList\": "
         "[{\"fromSurah\": \"1\",\"toSurah\": 2},{\"fromSurah\": 5,\"toSurah\": 5,\"finish\": true}]}, 7]}",
         {{"finishing-1"}, {}}},
    };
    for (const auto& c : cases) {
        GroupList back(Functions::stringToTaskGroup(c.document));
        ASSERT_EQ(back.groups.size(), c.keysPerGroup.size()) << c.document;
        for (size_t g = 0; g < back.groups.size(); ++g) {
            std::vector<std::string> keys;
            for (const TaskEntity* task : back.groups[g]->entityList) {
                keys.push_back(task->taskKey);
            }
            EXPECT_EQ(keys, c.keysPerGroup[g]) << c.document;
        }
    }
}

TEST(TaskGroupTextTest, FinishedOnlyForTheNumberOne) {
    GroupList back(Functions::stringToTaskGroup(
        "{\"taskGroupAll\":[{\"entityList\": [{\"fromSurah\": 1,\"toSurah\": 1,\"finish\": true},"
        "{\"fromSurah\": 1,\"toSurah\": 1,\"finish\": 1}]}]}"));
    ASSERT_EQ(back.groups.size(), 1u);
    ASSERT_EQ(back.groups[0]->entityList.size(), 2u);
    EXPECT_FALSE(back.groups[0]->entityList[0]->finish);
    EXPECT_TRUE(back.groups[0]->entityList[1]->finish);
    EXPECT_EQ(back.groups[0]->getLastEntity(), back.groups[0]->entityList[0]);
    back.groups[0]->entityList[0]->finish = true;
    EXPECT_EQ(back.groups[0]->getLastEntity(), nullptr);
}

}  // namespace

namespace {

TEST(TaskGroupTextTest, DeeplyNestedTextIsRefusedWithoutExhaustingTheStack) {
    const std::string nested = "{\"taskGroupAll\":" + std::string(400000, '[');
    GroupList back(Functions::stringToTaskGroup(nested));
    EXPECT_TRUE(back.groups.empty());
}

}  // namespace
