/*
 * Checks how picture files become textures. The tests write PNG and JPEG bytes into a temporary
 * folder, load them through Texture2D or TextureCache, and compare pixels, problem texts or log
 * lines. The broken inputs are cut from good pictures or built by hand as a bare header, so each
 * one fails for a known reason.
 */
#include "RenderFixtures.h"
#include "support/TempFolder.h"
#include "support/TestPictures.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// Red, green and blue from the high byte down, without alpha, which expectColor checks on its own.
constexpr uint32_t kColor = 0x1F5F8B;

// Reads the stored 32-bit value with alpha in the top byte; (0, 0) is the top-left pixel. The
// stride is in bytes, so it is applied before the cast.
uint32_t pixelAt(const Texture2D& texture, int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(texture.surface()) +
                                                        y * cairo_image_surface_get_stride(texture.surface()));
    return row[x];
}

// Each channel within `tolerance` of the colour (JPEG is lossy).
void expectColor(uint32_t argb, uint32_t rgb, int tolerance, const std::string& where) {
    EXPECT_EQ(argb >> 24, 0xFFu) << where;
    for (int shift : {16, 8, 0}) {
        const int got = static_cast<int>((argb >> shift) & 0xFF);
        const int want = static_cast<int>((rgb >> shift) & 0xFF);
        EXPECT_LE(std::abs(got - want), tolerance) << where << " channel " << shift;
    }
}

// A PNG header announcing a picture of that size and nothing after it.
std::string pngHeaderOnly(uint32_t width, uint32_t height) {
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end. Eight bytes of signature, four of chunk length and four of chunk name make 16.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        // PNG stores numbers with the high byte first, so 5000 (0x1388) becomes 00 00 13 88.
        for (int shift : {24, 16, 8, 0})
            bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    // Five more bytes after the two sizes complete the 13 that the chunk length 0x0d announces. No
    // checksum or picture data follows.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class PictureFileTest : public renderfixtures::RenderTest {
protected:
    TempFolder folder;
};

TEST_F(PictureFileTest, PngAndJpegDecodeToTheirPixels) {
    struct Case {
        const char* name;
        std::string bytes;
        int tolerance;
    };
    const Case cases[] = {
        {"a.png", testsupport::drawPng(60, 30, kColor), 0},
        {"a.jpg", testsupport::drawJpeg(60, 30, kColor), 6},
        // The kind is read from the bytes, not the name.
        {"jpeg-named.png", testsupport::drawJpeg(60, 30, kColor), 6},
    };
    // Halves each channel and adds 128, the colour mixed evenly with white. The mask drops the bit
    // that the shift carries over from the neighbouring channel: 0x1F5F8B shifts to 0x0FAFC5, is
    // masked to 0x0F2F45 and ends as 0x8FAFC5.
    const uint32_t stripe = 0x808080 + ((kColor >> 1) & 0x7F7F7F);
    for (const Case& c : cases) {
        folder.write(c.name, c.bytes);
        // Starts with text in it, so the check below proves that a successful load empties it.
        std::string problem = "unset";
        Texture2D* texture = Texture2D::createWithImageFile(folder / c.name, &problem);
        ASSERT_NE(texture, nullptr) << c.name << ": " << problem;
        EXPECT_EQ(problem, "") << c.name;
        EXPECT_EQ(texture->getPixelsWide(), 60) << c.name;
        EXPECT_EQ(texture->getPixelsHigh(), 30) << c.name;
        expectColor(pixelAt(*texture, 5, 2), kColor, c.tolerance, std::string(c.name) + " top band");
        // One more step of tolerance, since the halving above rounds down and drawing may round
        // up.
        expectColor(pixelAt(*texture, 30, 15), stripe, c.tolerance + 1, std::string(c.name) + " stripe");
    }
}

TEST_F(PictureFileTest, BrokenOrOversizedFilesGiveNoTexture) {
    const std::string jpeg = testsupport::drawJpeg(120, 80, kColor);
    const std::string png = testsupport::drawPng(120, 80, kColor);
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The wide JPEG is only 8 pixels high, so the limit applies to a single side, not to the area.
    // The two hand-made PNGs have nothing after their header, so their sizes must be judged before
    // any pixel data is read; otherwise they would be reported as damaged.
    const Case cases[] = {
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), "damaged JPEG"},
        {"head.jpg", jpeg.substr(0, 40), "damaged JPEG"},
        {"cut.png", png.substr(0, png.size() - 20), "damaged PNG"},
        {"wide.jpg", testsupport::drawJpeg(Texture2D::kMaxPictureSide + 8, 8, kColor), "too large"},
        {"huge.png", pngHeaderOnly(5000, 5000), "too large"},
        {"empty.png", pngHeaderOnly(0, 10), "no pixels"},
        {"text.jpg", "<html>not found</html>", "neither PNG nor JPEG"},
        {"nothing.png", "", "neither PNG nor JPEG"},
    };
    for (const Case& c : cases) {
        folder.write(c.name, c.bytes);
        std::string problem;
        EXPECT_EQ(Texture2D::createWithImageFile(folder / c.name, &problem), nullptr) << c.name;
        // Only a part of the message is compared, which leaves its other wording free.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
    std::string problem;
    EXPECT_EQ(Texture2D::createWithImageFile(folder / "absent.png", &problem), nullptr);
    EXPECT_NE(problem, "");
}

TEST_F(PictureFileTest, TheCacheLoadsJpegAndLogsOneLineForABrokenFile) {
    folder.write("card.jpg", testsupport::drawJpeg(40, 20, kColor));
    const std::string jpeg = testsupport::drawJpeg(40, 20, kColor);
    folder.write("cut.jpg", jpeg.substr(0, jpeg.size() - 30));
    // Capturing starts before both loads, so the single line counted below also means that the
    // good picture logged none.
    LogCapture log;
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* card = cache.addImage(folder / "card.jpg");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPixelsWide(), 40);
    EXPECT_EQ(cache.addImage(folder / "cut.jpg"), nullptr);
    EXPECT_EQ(log.count("cannot load picture"), 1);
    EXPECT_TRUE(log.contains("damaged JPEG"));
    // The cache is shared by the whole process, so the entry is taken out again under the path it
    // was loaded with.
    cache.removeTextureForKey(folder / "card.jpg");
}

}  // namespace
