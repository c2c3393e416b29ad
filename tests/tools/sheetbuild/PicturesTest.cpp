// The single-picture kinds: atlas strips and theme previews.

#include "tools/sheetbuild/Build.h"
#include "tools/sheetbuild/Png.h"
#include "tools/sheetbuild/TestFiles.h"

#include <gtest/gtest.h>

using namespace testfiles;

namespace {

// Sets up a build in a temporary folder: the manifest is written at once, and the options point
// the root and the output into that folder. Data files a manifest names, such as themes.json, must
// be written by the test before it calls buildSheet.
struct PictureWorld {
    TempDir dir;
    sheetbuild::BuildOptions options;
    explicit PictureWorld(const std::string& manifest) {
        write(dir / "Files.sheet", manifest);
        options.manifestPath = (dir / "Files.sheet").string();
        options.root = dir.path().string();
        options.outDir = (dir / "out").string();
    }
    // Reads a built picture back from the output folder. A function that returns a value cannot
    // use ASSERT, so a failed read is recorded and the image is still returned; callers assert its
    // size before they touch pixels.
    sheetbuild::Image picture(const std::string& name) {
        sheetbuild::Image image;
        std::string error;
        EXPECT_TRUE(sheetbuild::readPng((dir / "out" / name).string(), image, error)) << error;
        return image;
    }
};

// Ten characters in cells of 30 x 44 make a strip of 300 x 44, with character n starting at column
// n * 30.
TEST(Atlas, EachCharacterStaysInsideItsOwnCell) {
    PictureWorld world(
        "sheet Files\nfont q fonts-quicksand Quicksand-Bold.ttf OFL-1.1\n"
        "\"atlas/d.png\" atlas 0123456789 font=q cell=30x44 #FFFFFF\n");
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    const sheetbuild::Image strip = world.picture("atlas/d.png");
    ASSERT_EQ(strip.width, 300);
    ASSERT_EQ(strip.height, 44);
    EXPECT_FALSE(std::filesystem::exists(world.dir / "out/Files.png"));  // single pictures, no sheet
    for (int cell = 0; cell < 10; ++cell) {
        SCOPED_TRACE(cell);
        // Counts pixels that are not fully transparent; each comparison adds 0 or 1. More than 30
        // of the cell's 1320 pixels must be inked, so an empty cell fails.
        int ink = 0;
        for (int y = 0; y < 44; ++y) {
            for (int x = 0; x < 30; ++x)
                ink += strip.pixel(cell * 30 + x, y)[3] > 0;
            // The columns at the cell's sides stay clear, so no digit reaches its neighbour.
            EXPECT_EQ(strip.pixel(cell * 30, y)[3], 0);
            // Column 29 is the last of the cell: for cell 3 the two checked columns are 90 and
            // 119.
            EXPECT_EQ(strip.pixel(cell * 30 + 29, y)[3], 0);
        }
        EXPECT_GT(ink, 30);
    }
}

// The first theme names its own picture. The second has no image, so its name comes from the
// manifest's pattern and its index: themes/fallback_1.png. The array's last element is a plain
// string, which must not fail the build.
TEST(ThemePreview, OnePicturePerThemeInItsOwnColors) {
    PictureWorld world(
        "sheet Files\nfont a fonts-hosny-amiri AmiriQuran.ttf OFL-1.1\n"
        "\"themes/fallback_%d.png\" themepreview themes.json font=a 150x250\n");
    write(world.dir / "themes.json",
          R"([{"index": 0, "image": "themes/green.png", "ColorBackground": "F0F0F0", "ColorBackgroundHeader": "1F6F54"},
            {"index": 1, "ColorBackground": "000000", "ColorBackgroundHeader": "a0B1c2"},
            "not a theme"])");
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    // Hex digits may be of either case: a0B1c2 is 160, 177, 194.
    struct Case {
        const char* file;
        std::uint8_t header[3];
        std::uint8_t background[3];
    } cases[] = {{"themes/green.png", {0x1F, 0x6F, 0x54}, {0xF0, 0xF0, 0xF0}},
                 {"themes/fallback_1.png", {160, 177, 194}, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const sheetbuild::Image image = world.picture(c.file);
        ASSERT_EQ(image.width, 150);
        ASSERT_EQ(image.height, 250);
        // The header is sampled near the top left corner and the background three rows from the
        // bottom, at y 247 of 250.
        const std::uint8_t* header = image.pixel(2, 5);
        const std::uint8_t* background = image.pixel(2, image.height - 3);
        // Vectors compare the three channels by value, where the bare pointers would compare
        // addresses, and int elements print as numbers when they differ.
        EXPECT_EQ(std::vector<int>(header, header + 3), std::vector<int>(c.header, c.header + 3));
        EXPECT_EQ(std::vector<int>(background, background + 3), std::vector<int>(c.background, c.background + 3));
        EXPECT_EQ(header[3], 255);
    }
}

// Covers a file whose top level is an object, a picture name that climbs out of the output folder,
// and two themes that claim the same file. Each case gets a new folder, so no earlier output can
// affect it.
TEST(ThemePreview, BadThemeFileOrNameFails) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {{"{\"index\": 0}", "not a JSON array"},
                 {"[{\"index\": 0, \"image\": \"../escape.png\"}]", "bad picture file name"},
                 {"[{\"index\": 0, \"image\": \"a.png\"}, {\"index\": 1, \"image\": \"a.png\"}]", "two pictures"}};
    for (const Case& c : cases) {
        PictureWorld world(
            "sheet Files\nfont a fonts-hosny-amiri AmiriQuran.ttf OFL-1.1\n"
            "\"t_%d.png\" themepreview themes.json font=a 30x50\n");
        write(world.dir / "themes.json", c.json);
        sheetbuild::BuildResult result;
        std::string error;
        EXPECT_FALSE(sheetbuild::buildSheet(world.options, result, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
