#include "qurandata/FileMemo.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string text(const std::shared_ptr<const std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(FileMemoTest, GivesTheFileAgainUntilItIsReplacedOrGone) {
    TempFolder folder;
    const std::string path = folder / "002.dat";
    folder.write("002.dat", "first\n");
    FileMemo memo(2);
    EXPECT_EQ(text(memo.read(path)), "first\n");
    EXPECT_EQ(text(memo.read(path)), "first\n");

    // A download's way: a new file renamed over the old one, same size.
    folder.write("002.dat.part", "other\n");
    std::filesystem::rename(folder / "002.dat.part", path);
    EXPECT_EQ(text(memo.read(path)), "other\n");

    // Rewritten in place with another size.
    folder.write("002.dat", "longer text\n");
    EXPECT_EQ(text(memo.read(path)), "longer text\n");

    std::filesystem::remove(path);
    EXPECT_EQ(text(memo.read(path)), "<none>");
    folder.write("002.dat", "back\n");
    EXPECT_EQ(text(memo.read(path)), "back\n");
}

TEST(FileMemoTest, KeepsOnlyTheNewestFilesAndNeverAFolder) {
    TempFolder folder;
    FileMemo memo(2);
    for (const char* name : {"a", "b", "c"}) {
        folder.write(name, name);
        EXPECT_EQ(text(memo.read(folder / name)), name);
    }
    // "a" fell out of the two kept and is read again.
    folder.write("a", "A");
    EXPECT_EQ(text(memo.read(folder / "a")), "A");
    EXPECT_EQ(text(memo.read(folder / "c")), "c");
    std::filesystem::create_directory(folder / "dir");
    EXPECT_EQ(text(memo.read(folder / "dir")), "<none>");
}

}  // namespace
