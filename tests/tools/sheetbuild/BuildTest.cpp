/*
 * Builds small sheets on disk from the manifest and pictures that SheetWorld sets up, then reads
 * the PNG and property list back and compares them with each other and with the source pictures.
 * Most checks need a finished build, so they assert that buildSheet succeeded before they open
 * anything in the output folder. The later tests change one input at a time to see when the cache
 * is used and how bad input is refused.
 */
#include "tools/sheetbuild/Build.h"

#include "tools/sheetbuild/PlistReader.h"
#include "tools/sheetbuild/Png.h"
#include "tools/sheetbuild/SheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace testfiles;
using sheetbuild::Image;

namespace {

// EXPECT is used because gtest's ASSERT macros need a function that returns void. After a failed
// read the test goes on with whatever the image then holds.
Image readImage(const std::filesystem::path& path) {
    Image image;
    std::string error;
    EXPECT_TRUE(sheetbuild::readPng(path.string(), image, error)) << error;
    return image;
}

// Compares all four channels, so two fully clear pixels with different colour bytes count as
// different.
bool samePixel(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
    return std::equal(a.pixel(ax, ay), a.pixel(ax, ay) + 4, b.pixel(bx, by));
}

// Where the engine puts the trimmed box inside the source box, from the centre offset (y up).
void placeFromOffset(const PlistFrame& f, double& left, double& top) {
    // Both centres are lined up first, then half the box is taken off to reach its corner. A box
    // 20 wide in a source 60 wide with offsetX -5 gives 30 - 5 - 10 = 15. For the top the offset
    // is subtracted, because it counts upwards while rows count downwards.
    left = f.sourceW / 2.0 + f.offsetX - f.w / 2.0;
    top = f.sourceH / 2.0 - f.offsetY - f.h / 2.0;
}

TEST(SheetBuild, SameInputGivesTheSameBytes) {
    SheetWorld world;
    sheetbuild::BuildResult first, second;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, first, error)) << error;
    // The output folder is the only option that differs between the two builds, so its path must
    // not leak into any of the files.
    world.options.outDir = (world.dir / "out2").string();
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, second, error)) << error;
    for (const char* file : {"Test.png", "Test.plist", "Test.sources.tsv"}) {
        const std::string a = read(world.dir / "out" / file), b = read(world.dir / "out2" / file);
        // Without this, two files that both read as empty would pass as equal.
        EXPECT_FALSE(a.empty()) << file;
        EXPECT_EQ(a, b) << file;
    }
    // No time chunk: the bytes after the header hold no tIME tag.
    EXPECT_EQ(read(world.dir / "out/Test.png").find("tIME"), std::string::npos);
    EXPECT_EQ(first.frameCount, 5u);
}

TEST(SheetBuild, RectanglesLieInsideThePageAndKeepApart) {
    SheetWorld world;
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    const PlistSheet sheet = readPlist((world.dir / "out/Test.plist").string());
    ASSERT_TRUE(sheet.ok);
    const Image page = readImage(world.dir / "out/Test.png");
    EXPECT_EQ(sheet.format, 2);
    EXPECT_EQ(sheet.texture, "Test.png");
    EXPECT_EQ(sheet.width, page.width);
    EXPECT_EQ(sheet.height, page.height);
    EXPECT_EQ(page.width, 512);  // the smallest allowed page holds these few frames
    const std::vector<std::string> expected = {"box.png", "glyph/40.png", "glyph/41.png", "icon.png", "word.png"};
    EXPECT_EQ(sheet.order, expected);
    // Copied into a vector so that the loop below can index the frames and visit each pair once.
    std::vector<std::pair<std::string, PlistFrame>> frames(sheet.frames.begin(), sheet.frames.end());
    for (const auto& [name, f] : frames) {
        // The bounds and distances below use w and h as the size on the page, which holds only for
        // frames that are not turned.
        EXPECT_FALSE(f.rotated) << name;
        EXPECT_GE(f.x - 1, 0) << name;  // room for the extruded edge
        EXPECT_GE(f.y - 1, 0) << name;
        EXPECT_LE(f.x + f.w + 1, page.width) << name;
        EXPECT_LE(f.y + f.h + 1, page.height) << name;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            // With a at x 1 and 40 wide, its pixels fill columns 1 to 40 and its extruded edge
            // column 41. The test then asks for b.x - 1 >= 42, so b starts at 43 at the earliest
            // and its own edge takes column 42. Being apart in one direction is enough.
            const PlistFrame& a = frames[i].second;
            const PlistFrame& b = frames[j].second;
            // Grown by the extrusion, two frames still do not touch.
            const bool apart = a.x + a.w + 1 <= b.x - 1 || b.x + b.w + 1 <= a.x - 1 || a.y + a.h + 1 <= b.y - 1 ||
                               b.y + b.h + 1 <= a.y - 1;
            EXPECT_TRUE(apart) << frames[i].first << " and " << frames[j].first;
        }
    }
}

TEST(SheetBuild, TrimmedFramesLandWhereTheWholePictureWould) {
    SheetWorld trimmedWorld;
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(trimmedWorld.options, result, error)) << error;
    // The same frames untrimmed are the pictures as drawn alone.
    std::string whole = kSmallManifest;
    // Replaces the first "trim on" only. The text must be in the manifest, since replace throws
    // std::out_of_range when find returns npos.
    whole.replace(whole.find("trim on"), 7, "trim off");
    SheetWorld wholeWorld(whole);
    ASSERT_TRUE(sheetbuild::buildSheet(wholeWorld.options, result, error)) << error;

    const PlistSheet trimmed = readPlist((trimmedWorld.dir / "out/Test.plist").string());
    const PlistSheet untrimmed = readPlist((wholeWorld.dir / "out/Test.plist").string());
    const Image trimmedPage = readImage(trimmedWorld.dir / "out/Test.png");
    const Image wholePage = readImage(wholeWorld.dir / "out/Test.png");

    for (const char* name : {"icon.png", "word.png", "box.png"}) {
        SCOPED_TRACE(name);
        // t is the frame as cut, w the same frame left whole. The whole frame serves as the
        // reference for both size and pixels.
        const PlistFrame& t = trimmed.frames.at(name);
        const PlistFrame& w = untrimmed.frames.at(name);
        // Content size is the source size, whatever was cut away.
        EXPECT_EQ(t.sourceW, w.w);
        EXPECT_EQ(t.sourceH, w.h);
        double left = 0, top = 0;
        placeFromOffset(t, left, top);
        // The corner must be a whole pixel before it is cast to int below, or the cast would hide
        // half a pixel. When source and box differ by an odd number, the offset has to carry the
        // half: 48 and 31 give 24 - 15.5 = 8.5 before it is added.
        ASSERT_EQ(left, std::floor(left));
        ASSERT_EQ(top, std::floor(top));
        // The property list gives the place of the box twice, as a centre offset and as a corner,
        // and the two must agree.
        EXPECT_EQ(static_cast<int>(left), t.colorX);
        EXPECT_EQ(static_cast<int>(top), t.colorY);
        int mismatches = 0, clearOutside = 0, outside = 0;
        for (int y = 0; y < w.h; ++y) {
            for (int x = 0; x < w.w; ++x) {
                // Turns a position in the whole picture into one in the trimmed box. With left at
                // 8, column 10 of the picture is column 2 of the box, and column 7 becomes -1,
                // which lies outside.
                const int tx = x - static_cast<int>(left), ty = y - static_cast<int>(top);
                const bool inside = tx >= 0 && ty >= 0 && tx < t.w && ty < t.h;
                if (inside) {
                    mismatches += !samePixel(trimmedPage, t.x + tx, t.y + ty, wholePage, w.x + x, w.y + y);
                } else {
                    ++outside;
                    // Only alpha is looked at here. Equal counts at the end mean that no pixel
                    // with any ink was lost, and counting keeps a bad frame to one message instead
                    // of one for each pixel.
                    clearOutside += wholePage.pixel(w.x + x, w.y + y)[3] == 0;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(clearOutside, outside);  // only clear pixels were cut
    }
    // If nothing were trimmed, both counts above would be 0 and the loop would still pass, so this
    // shows that a cut took place.
    EXPECT_LT(trimmed.frames.at("icon.png").w, 48);  // the icon's clear border really went
    const PlistFrame& box = trimmed.frames.at("box.png");
    EXPECT_EQ(box.w, 40);  // nine-slice frames keep their size so the insets stay right
    EXPECT_EQ(box.h, 40);
    EXPECT_EQ(box.offsetX, 0);
    EXPECT_EQ(box.offsetY, 0);
}

TEST(SheetBuild, ReadyPicturesArePackedAsGivenWithTheirFrameData) {
    SheetWorld world;
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    const PlistSheet sheet = readPlist((world.dir / "out/Test.plist").string());
    const Image page = readImage(world.dir / "out/Test.png");
    // The numbers are the source size and the corner that the frame data asks for, in the order of
    // a row such as "40 40.png 40x130 0,0". The y of -6 covers a picture that begins six rows
    // above its source box.
    struct Case {
        const char* frame;
        const char* file;
        int sourceW, sourceH, x, y;
    } cases[] = {{"glyph/40.png", "40.png", 40, 130, 0, 0}, {"glyph/41.png", "41.png", 60, 130, 15, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const PlistFrame& f = sheet.frames.at(c.frame);
        // The page is compared with the file as it lies on disk, so trimming or redrawing a ready
        // picture would show up as a wrong size or as mismatches.
        const Image original = readImage(world.dir / "glyphs" / c.file);
        EXPECT_EQ(f.w, original.width);
        EXPECT_EQ(f.h, original.height);
        EXPECT_EQ(f.sourceW, c.sourceW);
        EXPECT_EQ(f.sourceH, c.sourceH);
        double left = 0, top = 0;
        placeFromOffset(f, left, top);
        EXPECT_EQ(left, c.x);
        EXPECT_EQ(top, c.y);
        int mismatches = 0;
        for (int y = 0; y < f.h; ++y) {
            for (int x = 0; x < f.w; ++x)
                mismatches += !samePixel(page, f.x + x, f.y + y, original, x, y);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(SheetBuild, EdgesAreExtrudedByOnePixel) {
    SheetWorld world;
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    const PlistSheet sheet = readPlist((world.dir / "out/Test.plist").string());
    const Image page = readImage(world.dir / "out/Test.png");
    const PlistFrame& f = sheet.frames.at("glyph/40.png");
    int mismatches = 0;
    for (int y = 0; y < f.h; ++y) {
        // The page is compared with itself: the column just left of the frame must repeat the
        // frame's first column, and the one just right of it the last. The next loop does the same
        // for rows.
        mismatches += !samePixel(page, f.x - 1, f.y + y, page, f.x, f.y + y);
        mismatches += !samePixel(page, f.x + f.w, f.y + y, page, f.x + f.w - 1, f.y + y);
    }
    for (int x = 0; x < f.w; ++x) {
        mismatches += !samePixel(page, f.x + x, f.y - 1, page, f.x + x, f.y);
        mismatches += !samePixel(page, f.x + x, f.y + f.h, page, f.x + x, f.y + f.h - 1);
    }
    // The side loops never reach the corners, so the top left one is checked on its own.
    EXPECT_TRUE(samePixel(page, f.x - 1, f.y - 1, page, f.x, f.y));
    // The assertion that follows keeps the pixel read after it inside the page. For a frame at x 1
    // and 40 wide, column 41 is the copied edge and column 42 must be clear.
    EXPECT_EQ(mismatches, 0);
    // Beyond the extrusion the padding stays clear.
    ASSERT_LT(f.x + f.w + 1, page.width);
    EXPECT_EQ(page.pixel(f.x + f.w + 1, f.y)[3], 0);
}

TEST(SheetBuild, CacheServesEqualInputsAndRebuildsChangedOnes) {
    SheetWorld world;
    world.options.cacheDir = (world.dir / "cache").string();
    // The tool hash is set by hand so that the test can act as if the tool had changed.
    world.options.toolHash = "tool-1";
    sheetbuild::BuildResult result;
    std::string error;
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    EXPECT_FALSE(result.fromCache);
    const std::string built = read(world.dir / "out/Test.png");

    // The output folder is not part of what the cache compares: a new folder is still served from
    // it, and the files must arrive there complete.
    world.options.outDir = (world.dir / "other").string();
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    EXPECT_TRUE(result.fromCache);
    EXPECT_EQ(read(world.dir / "other/Test.png"), built);
    EXPECT_EQ(read(world.dir / "other/Test.plist"), read(world.dir / "out/Test.plist"));

    // A changed picture, a changed tool and a changed manifest each miss the cache.
    std::string pngError;
    // The file keeps its name and only its content is new, so a cache that compared names alone
    // would wrongly hit.
    sheetbuild::writePng((world.dir / "glyphs/40.png").string(), solidPicture(40, 130, 128), pngError);
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    EXPECT_FALSE(result.fromCache);
    EXPECT_NE(read(world.dir / "other/Test.png"), built);
    // Earlier changes stay in place, so each build differs from the one before it in a single
    // input.
    world.options.toolHash = "tool-2";
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    EXPECT_FALSE(result.fromCache);
    world.setManifest(std::string(kSmallManifest) + "\"dot.png\" shape dot 8x8 #FFFFFF\n");
    ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
    EXPECT_FALSE(result.fromCache);
}

TEST(SheetBuild, BadManifestsFailClearlyAndKeepTheLastSheet) {
    struct Case {
        // The line is added to the end of a working manifest, and the message need only be part of
        // the error. The first entry holds two manifest lines, because the missing font is noticed
        // through a text that uses it. In the slice entry, 10 and 10 taken from a side of 20 leave
        // 0 for the middle.
        const char* line;
        const char* message;
    } cases[] = {
        {"font gone fonts-nothing-here NoSuchFace.ttf OFL-1.1\n\"x.png\" text abc font=gone 40x40 #FFFFFF",
         "install the Debian package fonts-nothing-here"},
        {"\"huge.png\" shape box 1500x600 #FFFFFF", "do not fit in a page of 1024 x 1024"},
        {"\"icon.png\" shape dot 8x8 #FFFFFF", "two frames are named icon.png"},
        {"\"x.png\" sprite dot 8x8", "unknown kind sprite"},
        {"\"x.png\" shape blob 8x8", "unknown shape blob"},
        {"\"x.png\" icon tabler:outline/no-such-icon 8x8", "not found"},
        {"\"x.png\" icon tabler:../../etc 8x8", "bad icon name"},
        {"\"x.png\" shape dot", "needs a size"},
        {"\"x.png\" shape box 20x20 slice=10,10,10,10", "no centre"},
        {"\"x.png\" pictures ${nowhere}", "unknown variable ${nowhere}"},
        {"\"x.png\" text \"unclosed 8x8", "unclosed quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Every case gets a new world and one good build first, so that there is a sheet on disk
        // for the failed build to leave alone.
        SheetWorld world;
        sheetbuild::BuildResult result;
        std::string error;
        ASSERT_TRUE(sheetbuild::buildSheet(world.options, result, error)) << error;
        const std::string before = read(world.dir / "out/Test.png");
        world.setManifest(std::string(kSmallManifest) + c.line + "\n");
        // Cleared so that the text searched below can only come from the failing build.
        error.clear();
        EXPECT_FALSE(sheetbuild::buildSheet(world.options, result, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(read(world.dir / "out/Test.png"), before);
    }
}

TEST(SheetBuild, UnsafePictureNamesAreRefused) {
    // Each row breaks one rule: a path that climbs out of the folder, an absolute path, a width of
    // zero, and an offset that is not a pair of numbers.
    const char* rows[] = {"40 ../40.png 40x130 0,0", "40 /abs/40.png 40x130 0,0", "40 40.png 0x130 0,0",
                          "40 40.png 40x130 zero"};
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        SheetWorld world;
        write(world.dir / "glyphs/frames.txt", std::string(row) + "\n");
        sheetbuild::BuildResult result;
        std::string error;
        EXPECT_FALSE(sheetbuild::buildSheet(world.options, result, error));
        EXPECT_NE(error.find("frame data line 1"), std::string::npos) << error;
        // Nothing was built in this world before, so a refused build must not leave a page behind
        // at all.
        EXPECT_FALSE(std::filesystem::exists(world.dir / "out/Test.png"));
    }
}

}  // namespace
