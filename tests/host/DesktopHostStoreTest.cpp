/*
 * Checks how the store behind the bookmark and cloud files treats damaged content, entries it
 * cannot use, leftover temporaries and saves that fail. The tests write raw file contents into a
 * temporary folder, build a store on it and compare both what the store returns and what is then
 * on disk. Two of them run one scenario over both files through the table kStoreFiles. The rule
 * they share is that a save must not silently lose what a file held before.
 */
#include "host/DesktopHostStore.h"

#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/StoreFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using host::DesktopHostStore;

// A JSON array whose three elements are strings, each holding a JSON text of its own, hence the
// doubled escaping. Cutting it anywhere before the final bracket leaves an unreadable document.
const std::string kThreeBookmarks =
    "[\"{\\\"surah\\\":2,\\\"ayat\\\":255,\\\"note\\\":\\\"Kursi\\\"}\",\"{\\\"surah\\\":18,\\\"ayat\\\":10,"
    "\\\"note\\\":\\\"cave\\\"}\",\"{\\\"surah\\\":36,\\\"ayat\\\":1,\\\"note\\\":\\\"Yasin\\\"}\"]";

// Lets one test body drive both files although their calls differ. `read` drops the value because
// the tests look at its side effects; `write` passes on whether the save succeeded.
struct StoreFileCase {
    const char* name;
    const char* file;
    std::function<void(DesktopHostStore&)> read;
    std::function<bool(DesktopHostStore&)> write;
};

const StoreFileCase kStoreFiles[] = {
    {"bookmarks", DesktopHostStore::kBookmarkFile, [](DesktopHostStore& store) { store.bookmarks(); },
     [](DesktopHostStore& store) { return store.saveBookmarks({"{\"surah\":1,\"ayat\":1}"}); }},
    {"cloud store", DesktopHostStore::kCloudFile, [](DesktopHostStore& store) { store.cloudValue("fbs_setting"); },
     [](DesktopHostStore& store) { return store.setCloudValue("fbs_setting", "{}"); }},
};

// A damaged store file reads as empty, but what it held is kept beside it and survives the next save.
TEST(DesktopHostStoreTest, DamagedFilesAreKeptAsideWithALogLineAndSurviveTheNextSave) {
    // Both nested samples reach two levels past kMaxKeptNesting: one through that many arrays, the
    // other through one array fewer inside an object. In the sample with two documents each half
    // is valid alone, but the file as a whole is not.
    const std::string damage[] = {
        kThreeBookmarks.substr(0, kThreeBookmarks.size() - 9),  // cut short
        "\x89PNG\r\n\x1a\n",                                    // not text
        "{\"a\": 1} {\"b\": 2}",                                // two documents
        // nested deeper than it could be written back
        std::string(engine::kMaxKeptNesting + 2, '[') + std::string(engine::kMaxKeptNesting + 2, ']'),
        "{\"k\": " + std::string(engine::kMaxKeptNesting + 1, '[') + std::string(engine::kMaxKeptNesting + 1, ']') +
            "}",
    };
    for (const StoreFileCase& c : kStoreFiles) {
        for (const std::string& content : damage) {
            SCOPED_TRACE(std::string(c.name) + ": " + content);
            // A new folder for each pass, so exactly one set-aside copy can be expected.
            TempFolder data;
            data.write(c.file, content);
            DesktopHostStore store(data.path().string());
            // Capturing starts after the store is built, so the log line has to come from the read
            // itself.
            engine::LogCapture capture;

            c.read(store);
            EXPECT_TRUE(capture.contains("unreadable")) << "no log line";
            const auto aside = data.entriesStartingWith(std::string(c.file) + ".damaged-");
            // An ASSERT, because the next line indexes the list.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(data.read(aside[0]), content);

            EXPECT_TRUE(c.write(store));
            c.read(store);
            // The same list as before: neither the save nor the second read makes another copy or
            // renames the first.
            EXPECT_EQ(data.entriesStartingWith(std::string(c.file) + ".damaged-"), aside);
            EXPECT_EQ(data.read(aside[0]), content);
        }
    }
}

TEST(DesktopHostStoreTest, SavingOverADamagedBookmarkFileUnreadThisRunKeepsItAside) {
    TempFolder data;
    data.write(DesktopHostStore::kBookmarkFile, kThreeBookmarks.substr(0, 40));
    DesktopHostStore store(data.path().string());
    // No read comes before this save, so saving must itself notice that the existing file is
    // damaged and move it aside before replacing it.
    ASSERT_TRUE(store.saveBookmarks({"{\"surah\":1,\"ayat\":1}"}));
    const auto aside = data.entriesStartingWith(std::string(DesktopHostStore::kBookmarkFile) + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(data.read(aside[0]), kThreeBookmarks.substr(0, 40));
    EXPECT_EQ(store.bookmarks(), std::vector<std::string>{"{\"surah\":1,\"ayat\":1}"});
}

TEST(DesktopHostStoreTest, EntriesThatAreNotTextsAreWrittenBackUnchanged) {
    TempFolder data;
    data.write(DesktopHostStore::kCloudFile, "{\"list\":[1,\"two\"],\"count\":3,\"none\":null,\"k\":\"v\"}");
    data.write(DesktopHostStore::kBookmarkFile, "[\"a\",{\"surah\":2},7,\"b\",null]");
    DesktopHostStore store(data.path().string());
    // A value that is not a string is reported as absent, yet it stays in the file, as the next
    // save shows.
    EXPECT_EQ(store.cloudValue("count"), std::nullopt);
    ASSERT_TRUE(store.setCloudValue("k", "w"));
    // The file is rewritten in compact form with its keys in sorted order; just "k" has a new
    // value.
    EXPECT_EQ(data.read(DesktopHostStore::kCloudFile), "{\"count\":3,\"k\":\"w\",\"list\":[1,\"two\"],\"none\":null}");

    EXPECT_EQ(store.bookmarks(), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(store.saveBookmarks({"b", "c"}));
    // The saved texts come first and the entries that are not texts follow in their old order. "a"
    // is gone because it was a text and is not in the new list.
    EXPECT_EQ(data.read(DesktopHostStore::kBookmarkFile), "[\"b\",\"c\",{\"surah\":2},7,null]");
    EXPECT_EQ(store.bookmarks(), (std::vector<std::string>{"b", "c"}));
}

TEST(DesktopHostStoreTest, TemporariesOfInterruptedWritesAreRemovedAtStart) {
    TempFolder data;
    data.write(DesktopHostStore::kBookmarkFile, kThreeBookmarks);
    // Temporaries carry a leading dot, the name of the store file and a ".tmp-" ending. The
    // clean-up goes by that pattern, so notes.txt stays.
    data.write(".bookmarks.json.tmp-Ab12Cd", "[\"half");
    data.write(".cloud_store.json.tmp-xY34zW", "{\"k\":");
    data.write("notes.txt", "mine");
    DesktopHostStore store(data.path().string());
    // Checked before the first read or save, so the constructor does the removal.
    EXPECT_EQ(data.entries(), (std::vector<std::string>{DesktopHostStore::kBookmarkFile, "notes.txt"}));
    EXPECT_EQ(store.bookmarks().size(), 3u);
}

// The data folder is gone and a file stands in its place: nothing can be written there, whoever runs.
TEST(DesktopHostStoreTest, SavesThatCannotHappenSaySoAndLogALine) {
    TempFolder data;
    const std::string folder = data / "data";
    DesktopHostStore store(folder);
    // remove_all accepts a path that does not exist, so this works whether or not the store
    // created the folder. A file in its place blocks writing even for a user whom permissions
    // would not stop.
    std::filesystem::remove_all(folder);
    data.write("data", "a file, not a folder");
    for (const StoreFileCase& c : kStoreFiles) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        EXPECT_FALSE(c.write(store));
        EXPECT_TRUE(capture.contains("not saved")) << "no log line";
    }
}

}  // namespace
