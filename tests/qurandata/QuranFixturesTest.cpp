#include "qurandata/support/QuranFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using qurantest::LineFileShape;

// Later suites trust these shapes, so each is pinned down here.
TEST(QuranFixturesTest, LineFileShapes) {
    struct Case {
        LineFileShape shape;
        const char* text;
    };
    const Case cases[] = {
        {LineFileShape::Plain, "tr 2:1\ntr 2:2\ntr 2:3\ntr 2:4\n"},
        {LineFileShape::CrLf, "tr 2:1\r\ntr 2:2\r\ntr 2:3\r\ntr 2:4\r\n"},
        {LineFileShape::BlankLine, "tr 2:1\n\ntr 2:3\ntr 2:4\n"},
        {LineFileShape::Short, "tr 2:1\ntr 2:2\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qurantest::lineFile("tr", 2, 4, c.shape), c.text);
    }
}

TEST(QuranFixturesTest, FolderWritesRemovesAndCleansUp) {
    std::filesystem::path root;
    {
        qurantest::FixtureAssetFolder assets;
        root = assets.root();
        assets.writeSurahStream("chapsInaNew/", 112, 4);
        assets.writeLineFile("translations/103/112.dat", "id", 112, 4, LineFileShape::CrLf);
        std::ifstream stream(assets.pathOf("chapsInaNew/112.res"), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes, qurantest::surahStream(112, 4));
        EXPECT_TRUE(std::filesystem::exists(assets.pathOf("translations/103/112.dat")));
        assets.remove("translations/103/112.dat");
        EXPECT_FALSE(std::filesystem::exists(assets.pathOf("translations/103/112.dat")));
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}

}  // namespace
