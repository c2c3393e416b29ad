#pragma once
// A small world for the builder: a stand-in icon package, two glyph pictures of known widths
// and a manifest with one icon, one nine-slice shape and one Arabic text.

#include "tools/sheetbuild/Build.h"
#include "tools/sheetbuild/Png.h"
#include "tools/sheetbuild/TestFiles.h"

namespace testfiles {

inline sheetbuild::Image solidPicture(int w, int h, std::uint8_t alpha) {
    sheetbuild::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // A gradient, so a picture shifted by a pixel no longer matches.
            p[0] = 255;
            p[1] = static_cast<std::uint8_t>(x * 4);
            p[2] = static_cast<std::uint8_t>(y * 2);
            p[3] = alpha;
        }
    }
    return image;
}

inline constexpr const char* kSmallManifest = R"(sheet Test  max 1024x1024  padding 2  extrude 1  trim on
font amiri fonts-hosny-amiri Amiri-Regular.ttf OFL-1.1
"icon.png"      icon    tabler:outline/frame  48x48  #FFFFFF
"box.png"       shape   box radius=8 shadow=3   40x40  #FFFFFF  slice=12,12,12,12
"word.png"      text    "بسم الله"  font=amiri  120x60  #FFFFFF
"glyph/%d.png"  pictures  ${glyphs}
)";

struct SheetWorld {
    TempDir dir;
    sheetbuild::BuildOptions options;

    explicit SheetWorld(const std::string& manifest = kSmallManifest) {
        write(dir / "icons/@tabler/icons/package.json",
              R"({"name": "@tabler/icons", "version": "9.9.9", "license": "MIT"})");
        write(dir / "icons/@tabler/icons/icons/outline/frame.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" )"
              R"(stroke="currentColor" stroke-width="2"><path d="M4 3h10v12H4z"/></svg>)");
        std::string error;
        std::filesystem::create_directories(dir / "glyphs");
        sheetbuild::writePng((dir / "glyphs/40.png").string(), solidPicture(40, 130, 255), error);
        sheetbuild::writePng((dir / "glyphs/41.png").string(), solidPicture(30, 20, 200), error);
        // The icon sits off centre, so a wrong offset sign shows. The second picture is a mark whose ink reaches above
        // its 60-wide source box.
        write(dir / "glyphs/frames.txt",
              "source test-glyphs 1.0 OFL-1.1 made-in-test\n40 40.png 40x130 0,0\n41 41.png 60x130 15,-6\n");
        setManifest(manifest);
        options.root = dir.path().string();
        options.iconRoot = (dir / "icons").string();
        options.outDir = (dir / "out").string();
        options.vars["glyphs"] = (dir / "glyphs").string();
    }

    void setManifest(const std::string& text) {
        write(dir / "Test.sheet", text);
        options.manifestPath = (dir / "Test.sheet").string();
    }
};

}  // namespace testfiles
