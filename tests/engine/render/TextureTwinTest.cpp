/*
 * Checks that a texture twin, a second file made from a PNG, gives back exactly the pixels the PNG
 * decodes to, and that a twin which no longer fits its PNG is passed over. Each round trip draws a
 * picture, calls writeTextureTwin, reads it with readTextureTwin and compares the result with
 * cairo's own decoding. The PNG has to exist before the twin is written, and it remains the source
 * to fall back on.
 */
#include "engine/render/TextureTwin.h"

#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// Soft-edged ink in two colours, so premultiplied edge pixels are in the picture.
void writePicture(const std::string& path, double red) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 61, 37);
    cairo_t* cr = cairo_create(surface);
    // Only the red differs between calls, so a redrawn picture keeps its size and shapes and just
    // the content tells it apart.
    cairo_set_source_rgba(cr, red, 0.4, 0.2, 0.7);
    cairo_arc(cr, 20, 18, 13.3, 0, 6.3);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.1, 0.6, 0.9, 0.35);
    // The fractional left and top edges cover pixels partly, and the rectangle overlaps the
    // circle, which reaches x 33.3.
    cairo_rectangle(cr, 30.5, 4.25, 25, 20);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

// Byte-exact, with no tolerance. Rows are compared one at a time over width * 4 bytes, so the
// strides may differ and padding is ignored; both surfaces must use four bytes per pixel.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int width = cairo_image_surface_get_width(a);
    const int height = cairo_image_surface_get_height(a);
    if (width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b)) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        const unsigned char* rowA = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
        const unsigned char* rowB = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
        if (std::memcmp(rowA, rowB, static_cast<size_t>(width) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// Owns one surface reference and drops it when the scope ends, also when an ASSERT leaves the test
// early. A null surface is fine, as cairo_surface_destroy ignores it.
struct Surface {
    explicit Surface(cairo_surface_t* s) : surface(s) {}
    ~Surface() { cairo_surface_destroy(surface); }
    cairo_surface_t* surface;
};

TEST(TextureTwinTest, TheTwinHoldsExactlyWhatThePngDecodesTo) {
    TempFolder folder;
    const std::string png = folder / "sheet.png";
    writePicture(png, 0.9);
    std::string error;
    ASSERT_TRUE(writeTextureTwin(png, error)) << error;
    Surface fromTwin(readTextureTwin(png));
    ASSERT_NE(fromTwin.surface, nullptr);
    Surface fromPng(cairo_image_surface_create_from_png(png.c_str()));
    EXPECT_TRUE(samePixels(fromTwin.surface, fromPng.surface));
}

TEST(TextureTwinTest, ATwinThatDoesNotMatchItsPngIsNotUsed) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get both paths as
        // arguments.
        void (*spoil)(const std::string& png, const std::string& twin);
    };
    const Case cases[] = {
        {"PNG redrawn after the twin", [](const std::string& png, const std::string&) { writePicture(png, 0.3); }},
        {"twin cut short",
         [](const std::string&, const std::string& twin) {
             std::filesystem::resize_file(twin, std::filesystem::file_size(twin) - 9);
         }},
        {"twin's packed pixels damaged",
         [](const std::string&, const std::string& twin) {
             // Opening for both reading and writing keeps the existing content, so six bytes
             // change while the file's length stays the same.
             std::fstream file(twin, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(40);
             file.write("\xff\xff\xff\xff\xff\xff", 6);
         }},
        {"not a twin", [](const std::string&, const std::string& twin) { std::ofstream(twin) << "PNG? no"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so damage done by one cannot reach the next.
        TempFolder folder;
        const std::string png = folder / "sheet.png";
        writePicture(png, 0.9);
        std::string error;
        ASSERT_TRUE(writeTextureTwin(png, error)) << error;
        c.spoil(png, textureTwinPath(png));
        LogCapture log;
        EXPECT_EQ(readTextureTwin(png), nullptr);
        // Counted before the texture is loaded below, since that load may meet the same twin and
        // log again.
        EXPECT_EQ(log.count("is not used"), 1);
        // The picture still loads, from the PNG.
        Texture2D* texture = Texture2D::createWithPngFile(png);
        ASSERT_NE(texture, nullptr);
        Surface fromPng(cairo_image_surface_create_from_png(png.c_str()));
        // Compared with the PNG as it is now, after the spoiling, so in the redrawn case the new
        // picture is expected. The surface belongs to the texture and is not wrapped for
        // destruction.
        EXPECT_TRUE(samePixels(texture->surface(), fromPng.surface));
        // There is no fixture here to drain the pool, so each case does it for its own texture.
        AutoreleasePool::instance().drain();
    }
}

TEST(TextureTwinTest, TheBuiltGlyphSheetLoadsFromItsTwinWithThePngsPixels) {
    const std::string png = std::string(SARVONI_RES_DIR) + "/Sarvoni5Image.png";
    ASSERT_TRUE(std::filesystem::exists(textureTwinPath(png)));
    LogCapture log;
    Surface fromTwin(readTextureTwin(png));
    ASSERT_NE(fromTwin.surface, nullptr);
    // Together with the non-null result this shows that the twin was accepted.
    EXPECT_EQ(log.count("is not used"), 0);
    Surface fromPng(cairo_image_surface_create_from_png(png.c_str()));
    EXPECT_TRUE(samePixels(fromTwin.surface, fromPng.surface));
}

}  // namespace
