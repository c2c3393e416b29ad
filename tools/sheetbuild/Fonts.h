#pragma once
// Fonts named by Debian package and file, found in the system's font folders, and text shaped
// with HarfBuzz and drawn by Cairo from the same file.

#include "tools/sheetbuild/Manifest.h"

#include <cairo.h>
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

namespace sheetbuild {

struct FontFile {
    std::string path;
    std::string package;
    std::string file;
    std::string licence;
    std::string version;  // the installed package version, "unknown" when dpkg cannot tell
};

// Looks the file name up in fontconfig's font folders (no family substitution). A missing
// file fails with the package to install.
bool locateFont(const FontDecl& decl, FontFile& font, std::string& error);
// The installed Debian version of a package, or "unknown".
std::string debianVersion(const std::string& package);

struct ShapedText {
    std::vector<cairo_glyph_t> glyphs;  // positions in pixels from the pen origin, y down
    double advance = 0;
    bool missingGlyph = false;  // some character has no glyph in the face
};

// One opened font file: a HarfBuzz face for shaping and a Cairo face for drawing.
class FontFace {
public:
    static std::unique_ptr<FontFace> open(const std::string& path, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Shapes UTF-8 text at `sizePx` pixels per em; direction and script come from the text.
    ShapedText shape(const std::string& text, double sizePx) const;
    // Ink box of shaped glyphs (x, y from the pen origin, y down).
    void inkExtents(const ShapedText& shaped, double sizePx, double& x, double& y, double& w, double& h) const;
    // Sets the face, size and the fixed font options (grey antialiasing, no hinting) on `cr`.
    void select(cairo_t* cr, double sizePx) const;

private:
    FontFace() = default;
    hb_face_t* hbFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
    unsigned upem_ = 1000;
};

// Draws text centred in `box`, scaled to fit inside it less `margin`, never larger than
// `maxSizePx`. Returns false when the face lacks a glyph of the text.
bool drawFittedText(cairo_t* cr, const FontFace& face, const std::string& text, double x, double y, double w, double h,
                    double margin, double maxSizePx);

// One type size and one baseline for a set of texts drawn in boxes of one size: the largest at
// which the ink of every text fits the box's height, no larger than `maxSizePx`.
struct TextSetLayout {
    double sizePx = 0;
    double baseline = 0;  // from the box top, at sizePx
};
TextSetLayout fitTextSet(const FontFace& face, const std::vector<std::string>& texts, double h, double margin,
                         double maxSizePx);
// Draws text of a set at the set's size and baseline, centred across; a text too wide for the box
// alone is made smaller (on the same baseline). Returns false when the face lacks a glyph.
bool drawSetText(cairo_t* cr, const FontFace& face, const std::string& text, const TextSetLayout& layout, double x,
                 double y, double w, double margin);

}  // namespace sheetbuild
