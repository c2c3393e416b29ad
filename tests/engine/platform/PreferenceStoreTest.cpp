/*
 * Drives the shared preference store through its typed getters and setters and checks what reaches
 * the JSON file in a temporary folder and what comes back. Setters change memory, flush writes the
 * file, and reload drops the memory so that the next access reads the file again; most tests
 * follow that cycle. Others place a file by hand, damaged, unreadable, oversized or holding
 * unknown members, and check that it is set aside or preserved. One test calls the helper that
 * rewrites zero numbers directly. Because the store and FileUtils are singletons, the fixture
 * points them at a new folder before each test and detaches them afterwards.
 */
#include "engine/platform/PreferenceStore.h"

#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonZeroNumbers.h"
#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>

namespace {

using engine::PreferenceStore;

// Every test gets its own data folder and an empty store.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { useFolder(data); }
    // Runs while the temporary folder member still exists. The path is dropped first, then the
    // values, so that nothing from this test stays in the shared store.
    void TearDown() override {
        engine::FileUtils::getInstance().reset();
        store.reload();
    }
    // The path must be set before the reload, or the store could read from the previous folder.
    // The file itself is read at the first access after the reload, not during it: tests below
    // write a file or start a log capture after this call and still see the load happen.
    void useFolder(const TempFolder& folder) {
        engine::FileUtils::getInstance().setWritablePath(folder.path().string());
        store.reload();
    }

    // A reference to the one shared instance, not a store of the fixture's own; the folder below
    // is what is new for each test.
    PreferenceStore& store = PreferenceStore::getInstance();
    TempFolder data;
};

TEST_F(PreferenceStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_TRUE(store.getBool("is_navigasi_check_first_time", true));
    // Without an explicit fallback a missing flag reads as false, and a missing int as 0.
    EXPECT_FALSE(store.getBool("TAMPILKAN_NAVIGASI"));
    EXPECT_EQ(store.getInt("NAVIGASI_HEIGHT"), 0);
    EXPECT_EQ(store.getInt("maxBookmark", 5), 5);
    EXPECT_FLOAT_EQ(store.getFloat("arabiczoom", 0.7f), 0.7f);
    EXPECT_DOUBLE_EQ(store.getDouble("latitude", -6.122312), -6.122312);
    EXPECT_EQ(store.getString("banner_scene_show", "1,1,0"), "1,1,0");
    EXPECT_FALSE(store.hasKey("language"));
    // Reading never creates the file.
    EXPECT_FALSE(std::filesystem::exists(data / PreferenceStore::kFileName));
}

TEST_F(PreferenceStoreTest, EveryTypeSurvivesFlushAndReload) {
    // Holds quotes, a backslash, control characters, multi-byte text and a zero byte. The zero
    // byte is added as a one-character string because inside the literal it would end the
    // conversion to std::string, so the text after it checks that the full length is stored.
    const std::string awkward = std::string("Al-F\xC4\x81tihah \"quoted\" back\\slash\nline\ttab ") +
                                std::string(1, '\0') + "after zero \xD8\xA7\xD9\x84\xD9\x84\xD9\x87";
    store.setBool("tajweed", true);
    store.setBool("madd2", false);
    store.setInt("language", 1);
    store.setInt("timeZone", -5);
    store.setInt("minInt", std::numeric_limits<int>::min());
    store.setInt("maxInt", std::numeric_limits<int>::max());
    store.setFloat("arabiczoom", 0.7f);
    store.setFloat("latinzoom", 25.0f);  // integral floats must stay floats
    // Below the smallest normal float (about 1.18e-38), so this is a subnormal that must not be
    // flushed to zero.
    store.setFloat("tiny", 1.0e-38f);
    store.setDouble("latitude", -6.122312);
    store.setDouble("pi", 3.141592653589793);
    store.setString("countryId", "ID");
    store.setString("locationName", awkward);
    store.setString("empty", "");
    ASSERT_TRUE(store.flush());

    // From here on the values come from the file, not from memory.
    store.reload();
    // The fallbacks differ from the stored values where a lost key could otherwise go unnoticed:
    // true is read with false as the fallback, and false with true.
    EXPECT_TRUE(store.getBool("tajweed", false));
    EXPECT_FALSE(store.getBool("madd2", true));
    EXPECT_EQ(store.getInt("language", -1), 1);
    EXPECT_EQ(store.getInt("timeZone"), -5);
    EXPECT_EQ(store.getInt("minInt"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("maxInt"), std::numeric_limits<int>::max());
    // Compared exactly, not within a tolerance: the written digits must lead back to the same
    // float.
    EXPECT_EQ(store.getFloat("arabiczoom"), 0.7f);
    EXPECT_EQ(store.getFloat("latinzoom"), 25.0f);
    // The 25.0f must come back as a real, so an int read gives the fallback -1 and not 25.
    EXPECT_EQ(store.getInt("latinzoom", -1), -1);
    EXPECT_EQ(store.getFloat("tiny"), 1.0e-38f);
    EXPECT_EQ(store.getDouble("latitude"), -6.122312);
    EXPECT_EQ(store.getDouble("pi"), 3.141592653589793);
    EXPECT_EQ(store.getString("countryId"), "ID");
    EXPECT_EQ(store.getString("locationName"), awkward);
    // An empty string is a stored value, so the fallback must not replace it.
    EXPECT_EQ(store.getString("empty", "default"), "");
}

TEST_F(PreferenceStoreTest, ReadsOfAnotherTypeGiveTheDefault) {
    store.setBool("flag", true);
    store.setInt("count", 3);
    store.setString("text", "12");
    store.setDouble("real", 2.5);
    // After the round trip the types are those recovered from the file, not those remembered by
    // the setters.
    ASSERT_TRUE(store.flush());
    store.reload();

    EXPECT_EQ(store.getInt("flag", 7), 7);
    EXPECT_EQ(store.getString("flag", "d"), "d");
    EXPECT_FALSE(store.getBool("count", false));
    // The text "12" is not parsed into a number, and the 2.5 below is not cut down to 2; both give
    // the fallback 7.
    EXPECT_EQ(store.getInt("text", 7), 7);
    EXPECT_EQ(store.getInt("real", 7), 7);
    // A text's length without reading it: 0 for another type or a missing key.
    EXPECT_EQ(store.getStringLength("text"), 2u);
    EXPECT_EQ(store.getStringLength("count"), 0u);
    EXPECT_EQ(store.getStringLength("missing"), 0u);
    // An int widens to a real: the host may write a whole number where the app reads a float.
    EXPECT_EQ(store.getFloat("count"), 3.0f);
    EXPECT_EQ(store.getDouble("count"), 3.0);
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyAtFlush) {
    store.setInt("read_count", 1);
    ASSERT_TRUE(store.flush());
    store.setInt("read_count", 2);
    store.setString("lost", "never flushed");
    store.reload();  // as a crash before the flush would
    EXPECT_EQ(store.getInt("read_count"), 1);
    EXPECT_FALSE(store.hasKey("lost"));

    // The removal and the new value are both pending until the flush, and the reload after it
    // shows that both were written.
    store.removeKey("read_count");
    store.setInt("kept", 9);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_FALSE(store.hasKey("read_count"));
    EXPECT_EQ(store.getInt("kept"), 9);

    store.purge();
    // Clearing the store needs a flush like any other change, or the reload would bring the old
    // keys back from the file.
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_FALSE(store.hasKey("kept"));
}

TEST_F(PreferenceStoreTest, FlushLeavesOnlyTheStoreFile) {
    store.setString("a", "1");
    ASSERT_TRUE(store.flush());
    // The second flush has to replace an existing file, and neither flush may leave a temporary
    // beside it.
    store.setString("a", "2");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(data.entries(), std::vector<std::string>{PreferenceStore::kFileName});
}

TEST_F(PreferenceStoreTest, FailedFlushKeepsTheOldFileAndTheValues) {
    store.setString("note", "old");
    ASSERT_TRUE(store.flush());
    const std::string before = data.read(PreferenceStore::kFileName);

    store.setString("note", std::string(64 * 1024, 'n'));
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that flush can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Just the soft limit is lowered, to 1024 bytes, so the process may raise it again. The 64 KiB
    // note cannot fit, and the write breaks off partway.
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::LogCapture capture;
    // The result is kept and checked later, so that the limit and the signal are restored before
    // any expectation is evaluated or reads a file.
    const bool flushed = store.flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(flushed);
    EXPECT_TRUE(capture.contains("flush"));
    EXPECT_EQ(data.read(PreferenceStore::kFileName), before);
    // The partly written temporary must be gone as well.
    EXPECT_EQ(data.entries(), std::vector<std::string>{PreferenceStore::kFileName});
    EXPECT_EQ(store.getString("note").size(), 64u * 1024u);  // still in memory
    ASSERT_TRUE(store.flush());                              // and written once it can be
    store.reload();
    EXPECT_EQ(store.getString("note").size(), 64u * 1024u);
}

// The common start of the names given to set-aside copies. The rest of the name varies, so the
// tests search by this prefix.
std::string asidePrefix() { return std::string(PreferenceStore::kFileName) + ".damaged-"; }

TEST_F(PreferenceStoreTest, CorruptStoreGivesDefaultsIsKeptAsideAndIsRewritten) {
    // One level more than the store accepts for a value it has to write back.
    const size_t deep = engine::kMaxKeptNesting + 1;
    // The image bytes are passed with their length of 10, because the two zero bytes at the end
    // would be lost from a plain literal.
    const std::string corrupt[] = {
        "{\"language\": 1,",                       // cut short
        "[1, 2, 3]",                               // not an object
        "\"text\"",                                // not an object
        "",                                        // empty file
        "{\"a\": 1} trailing",                     // garbage after the document
        std::string("\x89PNG\r\n\x1a\n\0\0", 10),  // not text at all
        // a value nested deeper than it could be written back
        "{\"language\": 1, \"deep\": " + std::string(deep, '[') + std::string(deep, ']') + "}",
    };
    for (const std::string& content : corrupt) {
        SCOPED_TRACE(content);
        // A folder per case, so that exactly one set-aside copy can be expected in it.
        TempFolder folder;
        folder.write(PreferenceStore::kFileName, content);
        useFolder(folder);
        // Started after the folder switch and still in time, because the load happens at the read
        // below.
        engine::LogCapture capture;

        EXPECT_EQ(store.getInt("language", 7), 7);
        EXPECT_EQ(capture.count("PreferenceStore"), 1);
        const auto aside = folder.entriesStartingWith(asidePrefix());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(folder.read(aside[0]), content);

        // Stores 0 and reads it with the fallback 7, so the result shows that a new file was
        // written. The set-aside copy must still hold the damaged content afterwards.
        store.setInt("language", 0);
        ASSERT_TRUE(store.flush());
        store.reload();
        EXPECT_EQ(store.getInt("language", 7), 0);
        EXPECT_EQ(folder.read(aside[0]), content);
    }
}

// A store file that is there but cannot be opened is not a missing store: the next flush must not
// replace the user's settings with defaults.
TEST_F(PreferenceStoreTest, UnreadableStoreIsKeptAsideNotOverwrittenByTheNextFlush) {
    // The content is valid, so what the store sets aside here is a good file that it merely could
    // not open.
    const std::string saved = "{\"translation\": 18, \"location\": \"Bandung\"}";
    // breakReading makes the file impossible to open, and mend lifts the condition again once the
    // store has tried.
    struct Case {
        const char* name;
        std::function<bool()> breakReading;  // false: cannot be arranged here
        std::function<void()> mend;
    };
    rlimit openFiles{};
    ::getrlimit(RLIMIT_NOFILE, &openFiles);
    const std::string file = data / PreferenceStore::kFileName;
    const Case cases[] = {
        {"no read permission",
         [&] {
             std::filesystem::permissions(file, std::filesystem::perms::none);
             return ::access(file.c_str(), R_OK) != 0;  // root reads it anyway
         },
         [] {}},
        {"no file handle left",
         [&] {
#if defined(__SANITIZE_ADDRESS__)
             // The sanitizer runtimes open files of their own while checking a call.
             return false;
#endif
             // A new descriptor takes the lowest free number, and the limit is one above the
             // highest number allowed. If 0 to 4 are in use, next is 5, and a limit of 5 leaves
             // nothing for the following open.
             const int next = ::open("/dev/null", O_RDONLY);  // the lowest free handle
             ::close(next);
             rlimit none = openFiles;
             none.rlim_cur = static_cast<rlim_t>(next);
             return ::setrlimit(RLIMIT_NOFILE, &none) == 0;
         },
         [&] { ::setrlimit(RLIMIT_NOFILE, &openFiles); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous round, so that the copies counted below come from this case.
        for (const auto& name : data.entries()) {
            std::filesystem::remove(data / name);
        }
        data.write(PreferenceStore::kFileName, saved);
        if (!c.breakReading()) {
            // A skipped case hands the file back with its permissions restored before the next
            // round.
            std::filesystem::permissions(file, std::filesystem::perms::owner_all);
            continue;
        }
        engine::LogCapture capture;
        store.reload();
        // This read triggers the load, so it has to happen before mend; otherwise the file would
        // open normally and give 18.
        EXPECT_EQ(store.getInt("translation", 103), 103);
        c.mend();
        EXPECT_TRUE(capture.contains("unreadable")) << "no log line";

        store.setInt("language", 1);
        ASSERT_TRUE(store.flush());
        const auto aside = data.entriesStartingWith(asidePrefix());
        ASSERT_EQ(aside.size(), 1u);
        // The copy may still carry the permissions taken away above, so they are given back before
        // it is read.
        std::filesystem::permissions(data / aside[0], std::filesystem::perms::owner_all);
        EXPECT_EQ(data.read(aside[0]), saved);
    }
}

TEST_F(PreferenceStoreTest, EachDamagedStoreGetsItsOwnCopyAndOnlyTheNewestFewAreKept) {
    // Two more than are kept, so the copies numbered 0 and 1 must have been dropped.
    const int damaged = engine::kKeptAsideCopies + 2;
    for (int i = 0; i < damaged; ++i) {
        // The closing brace is missing, which makes the file damaged, and the number tells the
        // copies apart.
        data.write(PreferenceStore::kFileName, "{\"damage\": " + std::to_string(i));
        store.reload();
        // Besides checking the key, this access makes the store load the file and set it aside
        // before the next round overwrites it.
        EXPECT_FALSE(store.hasKey("damage"));
    }
    const auto aside = data.entriesStartingWith(asidePrefix());
    ASSERT_EQ(aside.size(), static_cast<size_t>(engine::kKeptAsideCopies));
    std::vector<std::string> contents;
    for (const auto& name : aside) {
        contents.push_back(data.read(name));
    }
    // Sorting by content makes the check independent of how the copies are named. Text order
    // matches number order as long as the numbers have one digit.
    std::sort(contents.begin(), contents.end());
    for (int i = 0; i < engine::kKeptAsideCopies; ++i) {
        // With two copies dropped this is i + 2, so the first one kept must hold the number 2.
        const int newest = damaged - engine::kKeptAsideCopies + i;
        EXPECT_EQ(contents[static_cast<size_t>(i)], "{\"damage\": " + std::to_string(newest));
    }
}

TEST_F(PreferenceStoreTest, MembersOfUnknownKindsReadAsAbsentAndAreWrittenBackUnchanged) {
    data.write(PreferenceStore::kFileName,
               "{\"list\": [1, \"two\", {\"three\": 3}], \"object\": {\"x\": 1}, \"nothing\": null, \"huge\": 1e300,"
               " \"big\": 9999999999, \"ok\": true}");
    store.reload();
    EXPECT_TRUE(store.getBool("ok"));
    EXPECT_FALSE(store.hasKey("list"));
    EXPECT_FALSE(store.hasKey("nothing"));
    EXPECT_EQ(store.getInt("object", 4), 4);
    EXPECT_EQ(store.getDouble("huge"), 1e300);
    // 9999999999 is above the int maximum of 2147483647, so the fallback is returned instead of a
    // truncated number.
    EXPECT_EQ(store.getInt("big", -1), -1);  // out of int range
    // Members the store cannot represent are not damage, so the file must not be set aside for
    // them.
    EXPECT_TRUE(data.entriesStartingWith(asidePrefix()).empty());

    store.setBool("ok", false);
    ASSERT_TRUE(store.flush());
    // Parsed directly, because the store itself reports these members as absent and could not show
    // that they survived.
    rapidjson::Document written;
    written.Parse(data.read(PreferenceStore::kFileName).c_str());
    ASSERT_TRUE(written.IsObject());
    ASSERT_TRUE(written.HasMember("list") && written["list"].IsArray());
    EXPECT_EQ(written["list"].Size(), 3u);
    EXPECT_STREQ(written["list"][1].GetString(), "two");
    EXPECT_EQ(written["list"][2]["three"].GetInt(), 3);
    ASSERT_TRUE(written.HasMember("object") && written["object"].IsObject());
    EXPECT_EQ(written["object"]["x"].GetInt(), 1);
    ASSERT_TRUE(written.HasMember("nothing"));
    EXPECT_TRUE(written["nothing"].IsNull());
    EXPECT_FALSE(written["ok"].GetBool());

    // Setting a kept key replaces it like any other.
    store.setInt("list", 2);
    EXPECT_EQ(store.getInt("list"), 2);
}

TEST_F(PreferenceStoreTest, DoublesReadBackBitForBit) {
    // Includes the smallest subnormal and the largest finite double. The comparison is exact, so
    // the writer must emit enough digits and the parser must round correctly.
    const double values[] = {901071992547254740993.0, 0.1,       1.0 / 3.0,         2.2250738585072014e-308, 4.9e-324,
                             1.7976931348623157e308,  -6.122312, 123456789.12345679};
    for (const double value : values) {
        SCOPED_TRACE(value);
        store.setDouble("d", value);
        ASSERT_TRUE(store.flush());
        store.reload();
        EXPECT_EQ(store.getDouble("d"), value);
    }
    // As a file another writer may leave it, with more digits than a double holds.
    data.write(PreferenceStore::kFileName, "{\"d\": 901071992547254740993}");
    store.reload();
    EXPECT_EQ(store.getDouble("d"), 901071992547254740993.0);
}

TEST(JsonZeroNumbersTest, OnlyValidAllZeroNumbersWithAnExponentAreRewritten) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The replacement keeps the length by padding with spaces: 0e307 becomes 0.0 and two spaces.
    // The shortest match, 0e0, has exactly the three characters needed. Strings stay as they are,
    // even past an escaped quote, and so does 1e-400, whose digits are not all zero although its
    // value underflows.
    const Case cases[] = {
        {R"({"a": 0e307})", R"({"a": 0.0  })"},
        {R"({"a":-0.000E-400,"b":1})", R"({"a":-0.0       ,"b":1})"},
        {R"([0e0,0E+5])", R"([0.0,0.0 ])"},
        {R"({"0e307": "0e307 \" 0e5"})", R"({"0e307": "0e307 \" 0e5"})"},
        {R"([10e5, 0.5e3, 0, 0.0, 1e-400])", R"([10e5, 0.5e3, 0, 0.0, 1e-400])"},
        // Not numbers JSON allows: left for the parser to refuse.
        {R"([00e5, 0.e5, -e5, 0e])", R"([00e5, 0.e5, -e5, 0e])"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        engine::rewriteZeroNumbersWithExponent(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST_F(PreferenceStoreTest, ZeroWithAnExponentReadsAsZeroAndTheFileIsKept) {
    const std::string content = R"({"a": 0e307, "b": -0.0e-999, "c": 2.5e1, "d": "0e307"})";
    data.write(PreferenceStore::kFileName, content);
    store.reload();
    EXPECT_EQ(store.getDouble("a", 7.0), 0.0);
    EXPECT_EQ(store.getDouble("b", 7.0), 0.0);
    // The sign is checked separately because -0.0 compares equal to 0.0.
    EXPECT_TRUE(std::signbit(store.getDouble("b", 7.0)));
    EXPECT_EQ(store.getDouble("c"), 25.0);
    EXPECT_EQ(store.getString("d"), "0e307");
    // The zeros are adapted for parsing in memory; loading must leave the file byte for byte as it
    // was.
    EXPECT_EQ(data.read(PreferenceStore::kFileName), content);
}

TEST_F(PreferenceStoreTest, AStoreOverTheSizeCapIsSetAsideNotRead) {
    {
        // The inner scope closes the stream, so the whole file is on disk before the store looks
        // at it. The padding alone reaches the cap and the text around it goes beyond. The JSON is
        // valid, so its size is the sole reason to refuse it.
        std::ofstream out(data / PreferenceStore::kFileName, std::ios::binary);
        out << "{\"language\": 1, \"pad\": \"";
        out << std::string(engine::FileUtils::kMaxWholeFileBytes, 'p');
        out << "\"}";
    }
    engine::LogCapture capture;
    EXPECT_EQ(store.getInt("language", 7), 7);
    EXPECT_TRUE(capture.contains("cap")) << "no line about the cap";
    EXPECT_EQ(data.entriesStartingWith(asidePrefix()).size(), 1u);
}

TEST_F(PreferenceStoreTest, TemporariesOfInterruptedWritesAreRemovedWhenTheStoreLoads) {
    data.write(PreferenceStore::kFileName, "{\"language\": 1}");
    // The store's temporaries have a leading dot, the store's file name, ".tmp-" and six
    // characters. The two names further down differ in the file name or lack the dot.
    const std::string left[] = {".preferences.json.tmp-a1B2c3", ".preferences.json.tmp-zzzzzz"};
    for (const auto& name : left) {
        data.write(name, "{\"lang");
    }
    // Not the store's temporaries: left alone.
    data.write(".bookmarks.json.tmp-a1B2c3", "[");
    data.write("preferences.json.tmp-a1B2c3", "{");
    store.reload();
    EXPECT_EQ(store.getInt("language"), 1);
    EXPECT_EQ(data.entries(), (std::vector<std::string>{".bookmarks.json.tmp-a1B2c3", PreferenceStore::kFileName,
                                                        "preferences.json.tmp-a1B2c3"}));
}

TEST_F(PreferenceStoreTest, NonFiniteRealsRoundTrip) {
    // JSON has no literal for infinity or NaN, so the store must write them in a form that it can
    // recognise as a real on reading.
    store.setDouble("inf", std::numeric_limits<double>::infinity());
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getDouble("inf"), std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so an equality check could never pass here.
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
}

}  // namespace
