#include "engine/platform/FileUtils.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { files.reset(); }
    void TearDown() override { files.reset(); }

    FileUtils& files = FileUtils::getInstance();
    TempFolder root;
};

TEST_F(FileUtilsTest, SearchPathsResolveInOrderUnderTheResourceRoot) {
    root.write("both.txt", "root");
    root.write("res/both.txt", "res");
    root.write("res/only-res.txt", "res only");
    root.write("res/fonts/a.fnt", "font");
    TempFolder elsewhere;
    elsewhere.write("abs.txt", "absolute search path");
    files.setResourceRoot(root.path().string());
    files.addSearchPath("res");
    files.addSearchPath(elsewhere.path().string());

    struct Case {
        const char* name;
        const char* content;  // null: not found
    };
    const Case cases[] = {
        {"both.txt", "root"},          // the root comes before "res"
        {"only-res.txt", "res only"},  // found in the later path
        {"fonts/a.fnt", "font"},       // folders inside a search path
        {"res/fonts/a.fnt", "font"},   // a name that already starts with the search path
        {"abs.txt", "absolute search path"},
        {"missing.txt", nullptr},
        {"fonts", nullptr},  // a folder is not a file
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = files.readString(c.name);
        EXPECT_EQ(files.isFileExist(c.name), c.content != nullptr);
        if (c.content == nullptr) {
            EXPECT_FALSE(text.has_value());
            EXPECT_EQ(files.fullPathForFilename(c.name), "");
        } else {
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, c.content);
        }
    }

    files.addSearchPath("res", true);
    EXPECT_EQ(files.readString("both.txt").value_or(""), "res");
    EXPECT_EQ(files.fullPathForFilename(root / "both.txt"), root / "both.txt");
}

TEST_F(FileUtilsTest, ReadsBytesExactlyIncludingZerosAndEmptyFiles) {
    const std::string binary("a\0b\xff\n", 5);
    root.write("data.bin", binary);
    root.write("empty.txt", "");
    files.setResourceRoot(root.path().string());
    const auto bytes = files.readBytes("data.bin");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
    const auto empty = files.readString("empty.txt");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(FileUtilsTest, FoldersAreCreatedWithParentsAndRemoved) {
    const std::string deep = root / "Sarvoni/trans/27";
    EXPECT_FALSE(files.isDirectoryExist(deep));
    EXPECT_TRUE(files.createDirectory(deep));
    EXPECT_TRUE(files.isDirectoryExist(deep));
    EXPECT_TRUE(files.createDirectory(deep));  // already there

    ASSERT_TRUE(files.writeString(deep + "/001.dat", "line\n"));
    EXPECT_TRUE(files.isFileExist(deep + "/001.dat"));
    EXPECT_FALSE(files.isDirectoryExist(deep + "/001.dat"));
    EXPECT_FALSE(files.removeDirectory(deep + "/001.dat"));  // not a folder
    EXPECT_FALSE(files.removeFile(deep));                    // not a file
    EXPECT_TRUE(files.removeFile(deep + "/001.dat"));
    EXPECT_FALSE(files.isFileExist(deep + "/001.dat"));
    EXPECT_FALSE(files.removeFile(deep + "/001.dat"));

    ASSERT_TRUE(files.writeString(deep + "/002.dat", "x"));
    EXPECT_TRUE(files.removeDirectory(root / "Sarvoni"));
    EXPECT_FALSE(files.isDirectoryExist(root / "Sarvoni"));

    // A file in the way of a folder.
    root.write("blocker", "file");
    EXPECT_FALSE(files.createDirectory(root / "blocker/child"));
}

TEST_F(FileUtilsTest, FolderListingsNameOnlyTheRegularFiles) {
    root.write("list/001.dat", "a");
    root.write("list/.hidden", "b");
    root.write("list/sub/002.dat", "in a sub-folder");
    std::filesystem::create_symlink(root / "list/001.dat", root / "list/link.dat");
    std::filesystem::create_symlink(root / "list/sub", root / "list/folder-link");
    std::vector<std::string> names = FileUtils::getInstance().regularFileNames(root / "list");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "001.dat", "link.dat"}));
    EXPECT_TRUE(FileUtils::getInstance().regularFileNames(root / "missing").empty());
    EXPECT_TRUE(FileUtils::getInstance().regularFileNames(root / "list/001.dat").empty());
    EXPECT_TRUE(FileUtils::getInstance().regularFileNames("").empty());
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreatedOnDemand) {
    const std::string data = root / "data/dir";
    files.setWritablePath(data);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(files.writablePath(), data + "/");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    files.setWritablePath(data + "/");
    EXPECT_EQ(files.writablePath(), data + "/");
}

TEST_F(FileUtilsTest, DefaultWritablePathIsNamedByTheProgram) {
    const char* oldDataHome = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = oldDataHome != nullptr ? oldDataHome : "";
    ::setenv("XDG_DATA_HOME", root.path().c_str(), 1);

    files.setAppName("reader");
    EXPECT_EQ(files.writablePath(), root / "reader/");
    // Unnamed, the executable's name stands in.
    files.setAppName("");
    EXPECT_EQ(files.writablePath(), root / "engine_platform_tests/");
    // A folder the program chose stays when it names itself afterwards.
    files.setWritablePath(root / "chosen");
    files.setAppName("reader");
    EXPECT_EQ(files.writablePath(), root / "chosen/");
    files.reset();
    EXPECT_EQ(files.writablePath(), root / "reader/");

    files.setAppName("");
    if (oldDataHome != nullptr) {
        ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporary) {
    const std::string target = root / "store.json";
    ASSERT_TRUE(files.writeString(target, "first version"));
    ASSERT_TRUE(files.writeString(target, "v2"));
    EXPECT_EQ(root.read("store.json"), "v2");
    EXPECT_EQ(root.entries(), std::vector<std::string>{"store.json"});

    // A name near the file-system limit still gets a temporary beside it.
    const std::string longName(240, 'n');
    ASSERT_TRUE(files.writeString(root / longName, "long"));
    EXPECT_EQ(root.read(longName), "long");
    EXPECT_EQ(root.entries().size(), 2u);

    // A missing folder is not created by the write.
    EXPECT_FALSE(files.writeString(root / "absent/x.txt", "x"));
}

// Each way to make a write fail must leave the old file as it was and no temporary behind.
TEST_F(FileUtilsTest, FailedAtomicWriteKeepsTheOldFile) {
    const std::string target = root / "store.json";
    ASSERT_TRUE(files.writeString(target, "old content"));
    const std::string big(64 * 1024, 'x');

    {
        // The file-size limit makes write() fail part way (privileges do not lift it).
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = files.writeString(target, big);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_FALSE(written);
        EXPECT_EQ(root.read("store.json"), "old content");
        EXPECT_EQ(root.entries(), std::vector<std::string>{"store.json"});
    }

    // A read-only folder: the temporary cannot be created. Privileged users write anyway, so the
    // case only applies where the folder really refuses a new file.
    std::filesystem::permissions(root.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool refuses = ::access(root.path().c_str(), W_OK) != 0;
    if (refuses) {
        EXPECT_FALSE(files.writeString(target, "new content"));
        EXPECT_EQ(root.read("store.json"), "old content");
        EXPECT_EQ(root.entries(), std::vector<std::string>{"store.json"});
    }
    std::filesystem::permissions(root.path(), std::filesystem::perms::owner_all);
}

}  // namespace
