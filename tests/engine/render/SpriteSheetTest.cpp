/*
 * Writes tiny sprite sheets to a temporary folder, loads them through the frame and texture
 * caches, draws the resulting sprites on a Canvas and probes single pixels. Sheet text comes from
 * frameEntry wrapped by sheetText, and writeSheet puts it beside a matching picture. Both caches
 * are singletons shared by the tests, so the fixture empties them before and after each one. Sheet
 * coordinates run y down while canvas pixels run y up, which matters when working out a probe.
 */
#include "RenderFixtures.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace renderfixtures;

namespace {

// Makes one key and dict pair for the frames dictionary; several can be joined with +. The text
// goes in unescaped, so names must hold no XML markup. The rect is "{{x,y},{w,h}}", and for a
// rotated frame w and h are still the upright size, not the stored one.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated, const std::string& offset,
                       const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

// The picture is given by bare name because it lies in the same folder as the plist.
std::string sheetText(const std::string& frames, const std::string& picture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           picture + "</string></dict></dict></plist>";
}

// A 16 x 8 sheet: "plain.png" is 4 x 2 at (0, 0), red left half and blue right half. "turned.png" is the
// same picture stored a quarter turn clockwise at (8, 0): 2 wide and 4 high, red on top.
void writeSheet(const TempFolder& folder, const std::string& plistName, const std::string& frames) {
    writePng(folder / "sheet.png", makeSurface(16, 8, [](int x, int y) {
                 if (x < 4 && y < 2) return x < 2 ? kRed : kBlue;
                 if (x >= 8 && x < 10 && y < 4) return y < 2 ? kRed : kBlue;
                 // A green 4 x 2 strip at (12, 0) for the trimmed frame and the second sheet. The
                 // rest stays clear, so a frame cut from the wrong place shows up as missing
                 // colour.
                 if (x >= 12 && y < 2) return kGreen;
                 return kClear;
             }));
    folder.write(plistName, sheetText(frames, "sheet.png"));
}

// Adds empty caches and a folder to the base fixture. GoogleTest makes a new fixture object for
// each test, so frames loaded by one test cannot satisfy a lookup in another.
class SpriteSheets : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        // The caches let go first, so that whatever they release is gone or in the pool by the
        // time the base class drains it.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        RenderTest::TearDown();
    }
    TempFolder folder_;
};

TEST_F(SpriteSheets, ARotatedFrameDrawsUprightLikeItsPlainTwin) {
    // Both entries say {4,2}, yet the turned one covers 2 x 4 pixels of the sheet: x 8..9 and y
    // 0..3.
    writeSheet(folder_, "a.plist",
               frameEntry("plain.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}") +
                   frameEntry("turned.png", "{{8,0},{4,2}}", true, "{0,0}", "{4,2}"));
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder_ / "a.plist"));
    for (const char* name : {"plain.png", "turned.png"}) {
        SCOPED_TRACE(name);
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        // The size is the upright one for both frames; a loader that swapped the sides of the
        // turned frame would give 2 x 4 here.
        EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
        sprite->setScale(2);
        sprite->setPosition(10, 10);
        Canvas canvas(20, 20);
        canvas.drawTree(sprite);
        // 8 x 4 centred on (10, 10): red on the left, blue on the right (blended where they meet).
        for (int y = 8; y < 12; ++y) {
            // Scaled by 2, red covers x 6..9 and blue x 10..13. Columns 9 and 10 are left out
            // because filtering mixes the colours there.
            EXPECT_TRUE(near(canvas.pixel(6, y), kRed)) << y;
            EXPECT_TRUE(near(canvas.pixel(8, y), kRed)) << y;
            EXPECT_TRUE(near(canvas.pixel(11, y), kBlue)) << y;
            EXPECT_TRUE(near(canvas.pixel(13, y), kBlue)) << y;
        }
        // The first pixels outside the sprite, just above its top row and just left of its first
        // column, must stay clear.
        EXPECT_EQ(canvas.pixel(10, 12).a, 0);
        EXPECT_EQ(canvas.pixel(5, 10).a, 0);
    }
}

TEST_F(SpriteSheets, ATrimmedFrameKeepsItsUntrimmedSizeAndSitsAtItsOffset) {
    // The green 4 x 2 strip is what is left of a 10 x 10 picture, 2 right of and 3 above its centre.
    writeSheet(folder_, "b.plist", frameEntry("trimmed.png", "{{12,0},{4,2}}", false, "{2,3}", "{10,10}"));
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder_ / "b.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    // The size comes from sourceSize, not from the 4 x 2 strip, so layout is the same as for the
    // untrimmed picture.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    // Puts the corner of the untrimmed 10 x 10 box on the canvas origin, so canvas pixels equal
    // picture positions: the strip starts at x (10 - 4) / 2 + 2 = 5 and y (10 - 2) / 2 + 3 = 7.
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Canvas canvas(10, 10);
    canvas.drawTree(sprite);
    // Centred the strip would cover x 3..6 and y 4..5; the offset moves it to x 5..8 and y 7..8.
    EXPECT_TRUE(near(canvas.pixel(5, 7), kGreen));
    EXPECT_TRUE(near(canvas.pixel(8, 8), kGreen));
    // Neighbours to the left, below and above: being one pixel off in any of these directions
    // would colour one of them.
    EXPECT_EQ(canvas.pixel(4, 7).a, 0);
    EXPECT_EQ(canvas.pixel(5, 6).a, 0);
    EXPECT_EQ(canvas.pixel(5, 9).a, 0);
}

// A missing frame yields a usable sprite with no texture and zero size, not null. Three sprites
// for two names must log two lines, so the second request for glyph/300.png stays quiet.
TEST_F(SpriteSheets, AnUnknownFrameGivesAnEmptySpriteAndOneLogLinePerName) {
    LogCapture capture;
    Sprite* first = Sprite::createWithSpriteFrameName("glyph/300.png");
    Sprite* again = Sprite::createWithSpriteFrameName("glyph/300.png");
    Sprite* other = Sprite::createWithSpriteFrameName("glyph/301.png");
    for (Sprite* sprite : {first, again, other}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    }
    EXPECT_EQ(capture.count("glyph/300.png"), 1);
    EXPECT_EQ(capture.count("glyph/301.png"), 1);
}

TEST_F(SpriteSheets, MalformedFramesAreSkippedAndTheRestLoads) {
    // One good entry among four bad ones. words.png has a coordinate that is no number and
    // short.png lacks a height. outside.png would reach x 18 on a sheet 16 wide.
    // turned-outside.png fits if read unrotated (y 6..7), but turned it is 4 high and would reach
    // y 10 on a sheet 8 high, so the bounds check has to swap the sides first.
    writeSheet(folder_, "c.plist",
               frameEntry("good.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}") +
                   frameEntry("words.png", "{{zero,0},{4,2}}", false, "{0,0}", "{4,2}") +
                   frameEntry("outside.png", "{{14,0},{4,2}}", false, "{0,0}", "{4,2}") +
                   frameEntry("turned-outside.png", "{{8,6},{4,2}}", true, "{0,0}", "{4,2}") +
                   frameEntry("short.png", "{{0,0},{4}}", false, "{0,0}", "{4,2}"));
    LogCapture capture;
    // Bad entries do not fail the load as a whole; each is dropped with a log line that names it.
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder_ / "c.plist"));
    EXPECT_NE(SpriteFrameCache::getInstance().findSpriteFrame("good.png"), nullptr);
    for (const char* name : {"words.png", "outside.png", "turned-outside.png", "short.png"}) {
        EXPECT_EQ(SpriteFrameCache::getInstance().findSpriteFrame(name), nullptr) << name;
        EXPECT_TRUE(capture.contains(name)) << name;
    }
}

TEST_F(SpriteSheets, RemovingASheetDropsOnlyItsFrames) {
    writeSheet(folder_, "one.plist", frameEntry("one.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}"));
    // Written directly because the picture already exists; the two plists share sheet.png, so
    // removing one must not disturb frames cut from the same texture.
    folder_.write("two.plist",
                  sheetText(frameEntry("two.png", "{{12,0},{4,2}}", false, "{0,0}", "{4,2}"), "sheet.png"));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(folder_ / "one.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile(folder_ / "two.plist"));
    // Created before the removal, since afterwards the name can no longer be found.
    Sprite* holder = Sprite::createWithSpriteFrameName("one.png");
    cache.removeSpriteFramesFromFile(folder_ / "one.plist");
    EXPECT_EQ(cache.findSpriteFrame("one.png"), nullptr);
    EXPECT_NE(cache.findSpriteFrame("two.png"), nullptr);
    // The loaded mark has to go along with the frames, or loading the same plist again could be
    // skipped as already done.
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(folder_ / "one.plist"));
    // A sprite made before keeps its frame and still draws.
    Canvas canvas(4, 2);
    holder->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    canvas.drawTree(holder);
    EXPECT_TRUE(near(canvas.pixel(0, 0), kRed));
    // Loading it again brings the frame back.
    ASSERT_TRUE(cache.addSpriteFramesWithFile(folder_ / "one.plist"));
    EXPECT_NE(cache.findSpriteFrame("one.png"), nullptr);
}

// A sheet is refused as a whole when its plist or its picture cannot be had, and a refusal returns
// false instead of failing later at drawing.
TEST_F(SpriteSheets, MissingSheetsAndPicturesAreRefused) {
    LogCapture capture;
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder_ / "absent.plist"));
    folder_.write("nopicture.plist",
                  sheetText(frameEntry("x.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}"), "gone.png"));
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder_ / "nopicture.plist"));
    folder_.write("climb.plist",
                  sheetText(frameEntry("x.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}"), "../sheet.png"));
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder_ / "climb.plist"));
    // The refused plists each list a well-formed frame, so a size of zero shows that no frame is
    // registered without its picture.
    EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u);
    // Creating from a picture file gives null on failure, unlike creation by frame name, which
    // gives an empty sprite.
    EXPECT_EQ(Sprite::create(folder_ / "gone.png"), nullptr);
}

TEST_F(SpriteSheets, TheTextureCacheSharesPicturesUntilTheyAreRemoved) {
    writePng(folder_ / "dot.png", makeSurface(2, 2, [](int, int) { return kRed; }));
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* first = cache.addImage(folder_ / "dot.png");
    ASSERT_NE(first, nullptr);
    // The same pointer, not merely equal pixels: a second request must not decode the file again
    // into another texture.
    EXPECT_EQ(cache.addImage(folder_ / "dot.png"), first);
    EXPECT_EQ(cache.getTextureForKey(folder_ / "dot.png"), first);
    cache.removeTextureForKey(folder_ / "dot.png");
    EXPECT_EQ(cache.getTextureForKey(folder_ / "dot.png"), nullptr);
    // Unused pictures go; one a sprite holds stays.
    Sprite* holder = Sprite::create(folder_ / "dot.png");
    ASSERT_NE(holder, nullptr);
    // The test's own reference keeps the sprite, and through it the texture, alive across the
    // drain below; the release at the end balances it.
    holder->retain();
    writePng(folder_ / "unused.png", makeSurface(2, 2, [](int, int) { return kBlue; }));
    ASSERT_NE(cache.addImage(folder_ / "unused.png"), nullptr);
    // Drained before the sweep, because a reference still waiting in the pool could make
    // unused.png look as if it were in use.
    AutoreleasePool::instance().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(folder_ / "unused.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey(folder_ / "dot.png"), holder->getTexture());
    holder->release();
}

// The nine-slice picture: red corners, green edges, blue centre, each block 3 x 3.
Texture2D* blocks() {
    return makeTexture(9, 9, [](int x, int y) {
        const bool edgeX = x < 3 || x >= 6;
        const bool edgeY = y < 3 || y >= 6;
        // A pixel near both a vertical and a horizontal side is a corner, near just one an edge,
        // near neither the centre.
        return edgeX && edgeY ? kRed : (edgeX || edgeY) ? kGreen : kBlue;
    });
}

TEST_F(SpriteSheets, NineSliceKeepsCornersAndStretchesEdgesAndCenter) {
    // The second rect is the stretchable centre; what lies around it becomes caps 3 pixels wide on
    // each side.
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(blocks(), Rect(0, 0, 9, 9)),
                                                            Rect(3, 3, 3, 3));
    box->setPreferredSize(Size(30, 20));
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Canvas canvas(30, 20);
    canvas.drawTree(box);
    struct Probe {
        int x, y;
        Color4B color;
    };
    // At 30 x 20 the caps stay 3 pixels, so the centre spans x 3..26 and y 3..16. Probes sit on
    // both sides of these borders: (2, 2) is the last corner pixel and (3, 3) the first blue one,
    // with (26, 16) and (27, 17) doing the same at the opposite corner.
    const Probe probes[] = {
        {0, 0, kRed},     {2, 2, kRed},     {27, 17, kRed},  {29, 19, kRed},  {0, 19, kRed},
        {29, 0, kRed},    {3, 1, kGreen},   {26, 1, kGreen}, {1, 3, kGreen},  {1, 16, kGreen},
        {15, 18, kGreen}, {28, 10, kGreen}, {3, 3, kBlue},   {15, 10, kBlue}, {26, 16, kBlue},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(near(canvas.pixel(probe.x, probe.y), probe.color)) << probe.x << "," << probe.y;
    }
    // Smaller than both caps together: the caps shrink in proportion and the centre vanishes.
    box->setPreferredSize(Size(4, 4));
    Canvas small(4, 4);
    small.drawTree(box);
    // The caps need 3 + 3 = 6 pixels but have 4, so each shrinks to 3 * 4 / 6 = 2. The four
    // corners then fill the box, and the whole diagonal is red.
    for (const Probe& probe : {Probe{0, 0, kRed}, Probe{1, 1, kRed}, Probe{2, 2, kRed}, Probe{3, 3, kRed}}) {
        EXPECT_TRUE(near(small.pixel(probe.x, probe.y), probe.color)) << probe.x << "," << probe.y;
    }
}

TEST_F(SpriteSheets, TheBuiltSheetLoadsAndItsNineSliceBoxDraws) {
    // SARVONI_RES_DIR comes from the build, so this test needs the generated sheet in place,
    // unlike the others here, which write their own.
    const std::string sheet = std::string(SARVONI_RES_DIR) + "/Sarvoni5Image.plist";
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
    EXPECT_GT(SpriteFrameCache::getInstance().size(), 30u);
    SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame("whitebox.png");
    ASSERT_NE(frame, nullptr);
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("whitebox.png", Rect(30, 30, 4, 4));
    box->setPreferredSize(Size(200, 90));
    box->setColor(Color3B(198, 196, 253));
    // Centred here, the 200 x 90 box covers x 10..209 and y 10..99, which leaves (5, 5) and (215,
    // 105) outside.
    box->setPosition(110, 55);
    Canvas canvas(220, 110);
    canvas.drawTree(box);
    EXPECT_TRUE(near(canvas.pixel(110, 55), Color4B(198, 196, 253, 255), 2));
    // The left cap is 30 wide and starts at x 10, so x 40 is the first column of the stretched
    // centre, where a seam would show.
    EXPECT_TRUE(near(canvas.pixel(40, 55), Color4B(198, 196, 253, 255), 2));
    EXPECT_EQ(canvas.pixel(5, 5).a, 0);
    EXPECT_EQ(canvas.pixel(215, 105).a, 0);
}

}  // namespace
