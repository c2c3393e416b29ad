// Two runs of the tool in temporary folders give the same bytes, and the committed lock.
#include "ContentFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using namespace contenttest;
namespace fs = std::filesystem;

namespace {

std::string runTool(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command =
        std::string("\"") + SARVONI_CONTENT_TOOL + "\" --tool-dir \"" + SARVONI_CONTENT_TOOL_DIR + "\" --quran \"" +
        SARVONI_CONTENT_QURAN + "\" --classic-font \"" + SARVONI_CONTENT_CLASSIC_FONT +
        "\" --classic-package \"fonts-hosny-amiri 0.113-1\"" + " --new-font \"" + SARVONI_CONTENT_NEW_FONT +
        "\" --new-package \"fonts-sil-scheherazade 2.100-2.1\" --res \"" + (dir / "res").string() + "\" --out \"" +
        (dir / "out").string() + "\" > \"" + (dir / "log.txt").string() + "\"";
    if (std::system(command.c_str()) != 0) return "";
    std::string lock;
    readFile((dir / "out/content.lock").string(), lock);
    return lock;
}

}  // namespace

TEST(Determinism, TwoRunsGiveIdenticalBytes) {
    const fs::path base = fs::temp_directory_path() / ("sarvoni-content-" + std::to_string(::getpid()));
    const std::string first = runTool(base / "a");
    const std::string second = runTool(base / "b");
    ASSERT_FALSE(first.empty()) << "the tool failed; see " << (base / "a/log.txt");
    EXPECT_EQ(first, second);
    // The lock names every output, and the files match it byte for byte.
    EXPECT_NE(first.find("  res/chapsInaKemenag/114.res\n"), std::string::npos);
    EXPECT_NE(first.find("  glyph/212.png\n"), std::string::npos);
    std::string a, b;
    ASSERT_TRUE(readFile((base / "a/res/chapsEnNew/2.res").string(), a));
    ASSERT_TRUE(readFile((base / "b/res/chapsEnNew/2.res").string(), b));
    EXPECT_EQ(a, b);
    std::string built;
    ASSERT_TRUE(readFile(outPath("content.lock"), built));
    EXPECT_EQ(first, built) << "the build's outputs differ from a fresh run";
    fs::remove_all(base);
}

TEST(Determinism, OutputsMatchTheCommittedLock) {
    std::string committed, built;
    ASSERT_TRUE(readFile(std::string(SARVONI_CONTENT_TOOL_DIR) + "/content.lock", committed));
    ASSERT_TRUE(readFile(outPath("content.lock"), built));
    EXPECT_EQ(committed, built) << "generated content changed: review it and copy the build's content/content.lock "
                                   "to tools/content/content.lock";
}
