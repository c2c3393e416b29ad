/*
 * Gives store tests a host whose plan data lives in plain vectors. The list getters return what
 * the vectors hold at the time of the call and the savers replace them whole, so a test can
 * prepare data, load a TaskStore and then look at what was saved. The fixture points files and
 * preferences at a temporary folder and drops the global state before and after a test, so nothing
 * carries over to the next one.
 */
#pragma once

#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/QuranMetadata.h"
#include "core/TaskEntity.h"
#include "host/FakeHost.h"
#include "host/KhatamRecord.h"
#include "plans/QuranFixture.h"
#include "plans/TaskStore.h"
#include "support/TempFolder.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The ayah counts of the Quran, as the stores check them.
class FixtureQuranTables : public QuranMetadata {
public:
    std::string surahName(int surah) const override {
        return surah >= 1 && surah <= 114 ? "Surah " + std::to_string(surah) : std::string();
    }
    int ayahCount(int surah) const override {
        // The range check comes before the index: surah 1 is entry 0, and surah 0 would otherwise
        // turn into a huge index through the cast. An unknown surah has 0 ayat.
        return surah >= 1 && surah <= 114 ? QuranFixture::kAyahCounts[static_cast<size_t>(surah - 1)] : 0;
    }
    bool hasTranslation(int) const override { return false; }
};

// The host's plan stores kept in memory on a fake host: the memorising texts, the khatam records
// (built through the record class's static methods) and the bookmark texts.
struct ScriptedPlanStores {
    // The scripts capture this, so the object must stay alive and at the same address while the
    // host may call them.
    void install(host::FakeHost& host) {
        using namespace host_classes;
        using engine::HostValue;
        host.answerWith(kHostActivity, "getMemorizing", kReturnsTextArray,
                        [this](const std::vector<HostValue>&) { return HostValue{memorizing}; });
        installMemorizingSave(host);
        host.answerWith(kHostActivity, "getBookmark", kReturnsTextArray,
                        [this](const std::vector<HostValue>&) { return HostValue{bookmarks}; });
        host.answerWith(kHostActivity, "saveBookmark", kTakesTextArray, [this](const std::vector<HostValue>& a) {
            bookmarks = std::get<std::vector<std::string>>(a[0]);
            ++bookmarkSaves;
            return HostValue{};
        });
        host::addKhatamEntityMethods(
            [&host](const char* className, const char* method, const char* signature, engine::HostMethod script) {
                host.answerWith(className, method, signature, std::move(script));
            });
        host.answerWith(kHostActivity, "getKhatamObject", kReturnsKhatam,
                        [](const std::vector<HostValue>&) { return HostValue{host::makeKhatamObject({})}; });
        host.answerWith(kHostActivity, "getKhatam", kReturnsKhatamArray,
                        [this](const std::vector<HostValue>&) { return HostValue{khatam}; });
        host.answerWith(kHostActivity, "saveKhatam", kTakesKhatamArray, [this](const std::vector<HostValue>& a) {
            khatam = std::get<std::vector<engine::HostObject>>(a[0]);
            return HostValue{};
        });
    }
    // Kept apart from install() so that a test which marked the save method absent can bring it
    // back without touching the other methods.
    void installMemorizingSave(host::FakeHost& host) {
        host.answerWith(host_classes::kHostActivity, "saveMemorizing", host_classes::kTakesTextArray,
                        [this](const std::vector<engine::HostValue>& a) {
                            memorizing = std::get<std::vector<std::string>>(a[0]);
                            return engine::HostValue{};
                        });
    }

    std::vector<std::string> memorizing;
    std::vector<engine::HostObject> khatam;
    std::vector<std::string> bookmarks;
    // Tells a save of the same texts apart from no save, which the bookmarks alone cannot show.
    int bookmarkSaves = 0;
};

// A fresh data folder and preference store, and a fake host with the plan stores in memory.
class TaskStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before reload(), so the preferences are read from the test's own
        // folder and not from the one used before.
        engine::FileUtils::getInstance().setWritablePath(data.path().string());
        engine::PreferenceStore::getInstance().reload();
        GlobalVariables::destroyInstance();
        stores.install(host);
    }
    void TearDown() override {
        GlobalVariables::destroyInstance();
        // The path is put back before reload(), which would otherwise read the test's folder
        // again.
        engine::FileUtils::getInstance().reset();
        engine::PreferenceStore::getInstance().reload();
    }

    std::unique_ptr<TaskStore> makeStore(TaskStore::Kind kind) { return std::make_unique<TaskStore>(kind, tables); }
    // A store loaded as the screen loads it on entry.
    std::unique_ptr<TaskStore> loaded(TaskStore::Kind kind) {
        auto store = makeStore(kind);
        store->load();
        return store;
    }

    engine::PreferenceStore& preferences() { return engine::PreferenceStore::getInstance(); }

    // The khatam records the host holds, read back as plain values.
    std::vector<host::KhatamRecord> khatamRecords() const {
        std::vector<host::KhatamRecord> records;
        for (const auto& object : khatam) {
            records.push_back(*host::khatamRecordOf(object));
        }
        return records;
    }
    // Sets the host's records directly, with no call to saveKhatam, so the stored data can change
    // without the store under test.
    void storeKhatamRecords(const std::vector<host::KhatamRecord>& records) {
        khatam.clear();
        for (const auto& record : records) {
            khatam.push_back(host::makeKhatamObject(record));
        }
    }

    TempFolder data;
    FixtureQuranTables tables;
    host::FakeHost host;
    ScriptedPlanStores stores;
    // Second names for the vectors inside stores: assigning to them changes what the host returns
    // next. They must stay declared after stores, as members are initialized in the order of
    // declaration.
    std::vector<std::string>& memorizing = stores.memorizing;
    std::vector<engine::HostObject>& khatam = stores.khatam;
};

// "from:ayah-to:ayah" of each task of a group, with "*" for a finished one.
inline std::vector<std::string> rangesOf(const TaskGroupEntity* group) {
    // An unfinished task from 2:1 to 2:5 gives "2:1-2:5", a finished one "2:1-2:5*". A null group
    // gives the same empty list as a group without tasks, so tests that need the difference check
    // the pointer.
    std::vector<std::string> ranges;
    if (group == nullptr) {
        return ranges;
    }
    for (const TaskEntity* task : group->entityList) {
        ranges.push_back(std::to_string(task->fromSurah) + ":" + std::to_string(task->fromAyah) + "-" +
                         std::to_string(task->toSurah) + ":" + std::to_string(task->toAyah) +
                         (task->finish ? "*" : ""));
    }
    return ranges;
}
