#include "CoreTestEnvironment.h"
#include "core/BookmarkEntity.h"
#include "core/Functions.h"
#include "core/TaskEntity.h"

#include <gtest/gtest.h>

namespace {

using host_classes::kHostActivity;
constexpr const char* kSaveSignature = "([Ljava/lang/String;)V";
constexpr const char* kGetSignature = "()[Ljava/lang/String;";

// A host that keeps the bookmark texts it was given, as the real host does.
struct BookmarkHost {
    explicit BookmarkHost(host::FakeHost& host) {
        host.answerWith(kHostActivity, "saveBookmark", kSaveSignature, [this](const auto& arguments) {
            texts = std::get<std::vector<std::string>>(arguments.at(0));
            return engine::HostValue{};
        });
        host.answerWith(kHostActivity, "getBookmark", kGetSignature,
                        [this](const auto&) { return engine::HostValue{texts}; });
    }
    std::vector<std::string> texts;
};

struct BookmarkList {
    std::vector<BookmarkEntity*> items;
    explicit BookmarkList(std::vector<BookmarkEntity*> list) : items(std::move(list)) {}
    ~BookmarkList() {
        for (auto* item : items) {
            item->release();
        }
    }
};

TEST(GlobalVariablesStoresTest, BookmarkNotesRoundTripThroughTheHost) {
    CoreTestEnvironment environment;
    BookmarkHost store(environment.host);
    GlobalVariables* state = GlobalVariables::getInstance();
    const std::string note = "read on \"Friday\"\nthen \\ again\t\x01";
    auto* bookmark = new BookmarkEntity(18, 10, note, "Daily \"A\"", "05-03-2024 07:08:09");
    state->saveBookmark({bookmark});
    bookmark->release();

    BookmarkList back(state->loadBookmark());
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0]->note, note);
    EXPECT_EQ(back.items[0]->group, "Daily \"A\"");
    EXPECT_EQ(back.items[0]->time, "05-03-2024 07:08:09");
    EXPECT_EQ(back.items[0]->surah, 18);
    EXPECT_EQ(back.items[0]->surahLabel, " ayat 10") << "no tables registered: empty name";
    EXPECT_EQ(state->bookmarkSize, 1);
}

TEST(GlobalVariablesStoresTest, AddDeleteAndLookup) {
    CoreTestEnvironment environment;
    BookmarkHost store(environment.host);
    GlobalVariables* state = GlobalVariables::getInstance();
    state->addBookmark({2, 255});
    state->addBookmark({36, 1});
    state->addBookmark({2, 255});
    EXPECT_EQ(store.texts.size(), 3u) << "adding never checks for an equal bookmark";
    EXPECT_EQ(state->bookmarkSize, 3) << "the size after the change";
    EXPECT_TRUE(state->isInBookmark({36, 1}));
    EXPECT_FALSE(state->isInBookmark({36, 2}));

    state->deleteBookmark({2, 255});
    ASSERT_EQ(store.texts.size(), 1u);
    EXPECT_EQ(store.texts[0], "{\"surah\": 36,\"ayat\": 1,\"note\": \"\",\"time\": \"\",\"group\": \"\"}");
    EXPECT_EQ(state->bookmarkSize, 1);

    const auto savesBefore = environment.host.callsTo("saveBookmark").size();
    state->deleteBookmark({1, 1});
    EXPECT_EQ(environment.host.callsTo("saveBookmark").size(), savesBefore + 1) << "stored even when unchanged";
    EXPECT_EQ(store.texts.size(), 1u);
}

TEST(GlobalVariablesStoresTest, BrokenOrMissingBookmarkTexts) {
    CoreTestEnvironment environment;
    BookmarkHost store(environment.host);
    store.texts = {"not json", "{\"surah\": 1}", "{\"surah\": \"x\",\"ayat\": 3,\"note\": 5}", "[]"};
    GlobalVariables* state = GlobalVariables::getInstance();
    BookmarkList back(state->loadBookmark());
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[0]->surah, 1);
    EXPECT_EQ(back.items[0]->ayat, 0);
    EXPECT_EQ(back.items[1]->surah, 0);
    EXPECT_EQ(back.items[1]->ayat, 3);
    EXPECT_EQ(back.items[1]->note, "");

    environment.host.markAbsent(kHostActivity, "getBookmark", kGetSignature);
    environment.host.markAbsent(kHostActivity, "saveBookmark", kSaveSignature);
    EXPECT_TRUE(state->loadBookmark().empty());
    EXPECT_EQ(state->bookmarkSize, 2) << "a missing host leaves the last size";
    state->addBookmark({1, 1});
}

TEST(GlobalVariablesStoresTest, IdCountersGrowAndPersist) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(state->getNewId(0), 1);
    EXPECT_EQ(state->getNewId(0), 2);
    EXPECT_EQ(state->getNewId(1), 1);
    environment.store().reload();
    EXPECT_EQ(environment.store().getInt("TaskGroupIdCounter", 0), 2) << "flushed at once";
    environment.store().setInt("TaskIdCounter", 7);
    EXPECT_EQ(state->getNewId(1), 8);
}

TEST(GlobalVariablesStoresTest, PlansAreStoredAndMirroredWhenSignedIn) {
    CoreTestEnvironment environment;
    environment.host.answer(kHostActivity, "setStringFbs", host_classes::kTakesTwoStrings, std::monostate{});
    GlobalVariables* state = GlobalVariables::getInstance();
    auto* group = new TaskGroupEntity(1, "Finishing", "Ramadan \"1448\"");
    auto* task = new TaskEntity("Finishing", 1, 1, 2, 141, false, "finishing-1", 1, 1);
    group->entityList.pushBack(task);
    task->release();

    EXPECT_TRUE(state->saveAllTaskGroup("KHATAM_KEY", {group}));
    EXPECT_TRUE(environment.host.callsTo("setStringFbs").empty());
    environment.store().reload();
    const std::string stored = environment.store().getString("KHATAM_KEY");
    EXPECT_EQ(stored, Functions::taskGroupToJsonString({group}));

    environment.store().setBool("firebase_login", true);
    state->saveAllTaskGroup("KHATAM_KEY", {group});
    const auto calls = environment.host.callsTo("setStringFbs");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), "KHATAM_KEY");
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[1]), stored);
    group->release();
}

}  // namespace

// A file stands where the data folder was: no save can happen, and each one says so.
TEST(GlobalVariablesStoresTest, SavesThatCannotBeWrittenSaySo) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    ASSERT_TRUE(state->saveSetting(false));
    const auto folder = environment.data.path() / "gone";
    engine::FileUtils::getInstance().setWritablePath(folder.string());
    environment.store().reload();
    environment.store().getInt("language");  // loaded while the folder is there
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file, not a folder";

    EXPECT_FALSE(state->saveSetting(false));
    EXPECT_FALSE(state->saveLastRead(0, {2, 255}));
    EXPECT_FALSE(state->saveAllTaskGroup("taskGroupAll", {}));
}
