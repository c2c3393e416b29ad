#include "qurandata/QuranGenerator.h"

#include "qurandata/support/QuranFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using qurantest::FixtureAssetFolder;
using qurantest::GlyphStreamWriter;

// Points the singleton at a fixture folder for one test and restores the defaults after it.
class QuranGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuranGenerator::getInstance()->setAssetReader([this](const std::string& assetPath) {
            readPaths.push_back(assetPath);
            const std::string full = assets.pathOf(assetPath);
            std::ifstream file(full, std::ios::binary);
            return file ? std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())
                        : std::vector<uint8_t>();
        });
        QuranGenerator::getInstance()->setAssetFolderCheck(
            [this](const std::string& folder) { return std::filesystem::is_directory(assets.pathOf(folder)); });
        QuranGenerator::getInstance()->setGlyphFolderSource([this] { return glyphFolder; });
    }
    void TearDown() override {
        QuranGenerator::getInstance()->setAssetReader(nullptr);
        QuranGenerator::getInstance()->setAssetFolderCheck(nullptr);
        QuranGenerator::getInstance()->setGlyphFolderSource(nullptr);
    }

    FixtureAssetFolder assets;
    std::string glyphFolder = "chapsInaNew/";
    std::vector<std::string> readPaths;
};

std::vector<uint8_t> threeLines() {
    return GlyphStreamWriter()
        .letter(42)
        .ayahEnd()
        .letter(43)
        .wordEnd()
        .letter(44)
        .ayahEnd()
        .letter(45)
        .ayahEnd()
        .bytes();
}

TEST_F(QuranGeneratorTest, DoaLinesAreNumberedFromZero) {
    glyphFolder = "chapsEnNew/";
    assets.write("chapsEnNew/doa_sujud.res", threeLines());
    const AyatList lines = QuranGenerator::getInstance()->generateDoa("doa_sujud.res");
    EXPECT_EQ(readPaths, std::vector<std::string>{"chapsEnNew/doa_sujud.res"});
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->surah, 0);
        EXPECT_EQ(lines[i]->ayah, static_cast<int32_t>(i));
        EXPECT_EQ(lines[i]->page, 1);
        EXPECT_EQ(lines[i]->juz, 1);
        EXPECT_EQ(lines[i]->pageStart, i == 0);
        EXPECT_EQ(lines[i]->translation, ".");
    }
    EXPECT_EQ(lines[1]->words.size(), 2u);
    EXPECT_EQ(lines[2]->words[0]->letters[0]->code, 45);
}

TEST_F(QuranGeneratorTest, DzikirStreamIsReadAtItsOwnPath) {
    assets.write("al-matsurat/20_doa_1.res2", threeLines());
    const AyatList lines = QuranGenerator::getInstance()->generateQuran("al-matsurat/20_doa_1.res2");
    EXPECT_EQ(readPaths, std::vector<std::string>{"al-matsurat/20_doa_1.res2"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]->pageStart);
    EXPECT_EQ(lines[2]->ayah, 2);
}

TEST_F(QuranGeneratorTest, MissingOrEmptyStreamGivesNothing) {
    assets.write("chapsInaNew/empty.res", std::string());
    assets.write("chapsInaNew/unended.res", GlyphStreamWriter().letter(42).wordEnd().bytes());
    for (const char* name : {"absent.res", "empty.res", "unended.res"}) {
        EXPECT_TRUE(QuranGenerator::getInstance()->generateDoa(name).empty()) << name;
    }
    EXPECT_TRUE(QuranGenerator::getInstance()->generateQuran("al-matsurat/none.res2").empty());
}

TEST(QuranGeneratorDefaultsTest, PlainFileReaderByDefault) {
    FixtureAssetFolder assets;
    assets.write("dzikir.res2", threeLines());
    EXPECT_EQ(QuranGenerator::getInstance()->generateQuran(assets.pathOf("dzikir.res2")).size(), 3u);
    EXPECT_TRUE(QuranGenerator::getInstance()->generateQuran(assets.pathOf("missing.res2")).empty());
}

// What one caller puts into the generator serves every later caller: one instance for the process.
TEST(QuranGeneratorDefaultsTest, AReaderSetThroughOneCallServesTheNext) {
    std::vector<std::string> asked;
    QuranGenerator::getInstance()->setAssetReader([&asked](const std::string& assetPath) {
        asked.push_back(assetPath);
        return std::vector<uint8_t>();
    });
    EXPECT_TRUE(QuranGenerator::getInstance()->generateQuran("al-matsurat/1_doa.res2").empty());
    QuranGenerator::getInstance()->setAssetReader(nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"al-matsurat/1_doa.res2"});
}

TEST(QuranGeneratorDefaultsTest, GlyphFolders) {
    struct Case {
        int32_t mushafType;
        bool isNewGlyph;
        const char* folder;
    };
    const Case cases[] = {{1, false, "chapsInaNew/"},
                          {1, true, "chapsInaKemenag/"},
                          {2, false, "chapsEnNew/"},
                          {2, true, "chapsEnNew/"},
                          {0, true, "chapsEnNew/"}};
    for (const Case& c : cases) {
        EXPECT_EQ(QuranGenerator::getChapsFolder(c.mushafType, c.isNewGlyph), c.folder);
    }
}

TEST(QuranGeneratorDefaultsTest, KashidaCodes) {
    const std::vector<int32_t> expected{89,  90,  104, 105, 128, 129, 130, 131, 133, 138, 139, 141, 142, 143, 145, 147,
                                        149, 151, 153, 155, 157, 159, 172, 177, 180, 182, 184, 186, 188, 194, 196, 198,
                                        200, 204, 206, 208, 210, 213, 215, 217, 219, 221, 223, 225, 227, 231};
    std::vector<int32_t> found;
    for (int32_t code = -300; code <= 600; ++code) {
        if (QuranGenerator::isLetterCanAddLine(code)) {
            found.push_back(code);
        }
    }
    EXPECT_EQ(found, expected);
    for (int32_t code : {88, 91, 232, 0, 255, 256, -1}) {
        EXPECT_FALSE(QuranGenerator::isLetterCanAddLine(code)) << code;
    }
}

}  // namespace
