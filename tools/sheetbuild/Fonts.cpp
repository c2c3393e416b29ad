/*
 * Finds a font file on disk, opens it twice over (once for HarfBuzz, once for Cairo), and uses the
 * pair to place text in boxes by its drawn ink. Text is shaped into glyph positions, the ink box
 * is measured from rendered pixels, and a size and pen origin are worked out from that box.
 * Because hinting is off, a measurement at one reference size can be scaled to another. A set of
 * texts is laid out first to get a shared size and baseline, and that layout is then passed to
 * each draw.
 */
#include "tools/sheetbuild/Fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace sheetbuild {
namespace fs = std::filesystem;
namespace {

// Cairo may keep a face in its caches after we drop it, so the FreeType library lives for the
// whole run and each face is freed by Cairo's own destroy hook.
FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        FT_Init_FreeType(&lib);
        return lib;
    }();
    return library;
}

// Cairo identifies user data by the address of this key, so the contents are never used.
const cairo_user_data_key_t kFaceKey{};

// debianVersion puts the name unquoted into a shell command, so only lowercase letters, digits,
// '.', '+' and '-' pass.
bool safePackageName(const std::string& name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-';
    });
}

}  // namespace

std::string debianVersion(const std::string& package) {
    if (!safePackageName(package)) return "unknown";
    // The single quotes keep the shell from expanding ${Version}, which dpkg-query fills in
    // itself.
    const std::string command = "dpkg-query -W -f='${Version}' " + package + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "unknown";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = pclose(pipe);
    // The exit status is known only after pclose, so the text read is kept only if the command
    // also succeeded.
    return status == 0 && !out.empty() ? out : "unknown";
}

bool locateFont(const FontDecl& decl, FontFile& font, std::string& error) {
    std::vector<std::string> found;
    FcConfig* config = FcInitLoadConfig();
    FcStrList* dirs = config ? FcConfigGetFontDirs(config) : nullptr;
    if (dirs) {
        while (FcChar8* dir = FcStrListNext(dirs)) {
            std::error_code ec;
            const fs::path root(reinterpret_cast<const char*>(dir));
            if (!fs::is_directory(root, ec)) continue;
            // The error_code forms do not throw: a folder that cannot be walked further ends this
            // loop, and the next font folder is still searched.
            for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
                if (it->is_regular_file(ec) && it->path().filename() == decl.file) found.push_back(it->path().string());
            }
        }
        FcStrListDone(dirs);
    }
    if (config) FcConfigDestroy(config);
    if (found.empty()) {
        error = "font " + decl.file + " not found: install the Debian package " + decl.package;
        return false;
    }
    // Folder listing order is not fixed, so when several folders hold the same file name, sorting
    // makes the choice repeatable: the first path wins.
    std::sort(found.begin(), found.end());
    // Filled by position, so the values must follow the field order of FontFile.
    font = {found.front(), decl.package, decl.file, decl.licence, debianVersion(decl.package)};
    return true;
}

std::unique_ptr<FontFace> FontFace::open(const std::string& path, std::string& error) {
    std::unique_ptr<FontFace> face(new FontFace());
    FT_Face ft = nullptr;
    if (FT_New_Face(freetype(), path.c_str(), 0, &ft) != 0) {
        error = "cannot open font " + path;
        return nullptr;
    }
    face->cairoFace_ = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // From here the FreeType face belongs to the Cairo face and is freed with it. If the hook
    // cannot be attached, both are released by hand, and cairoFace_ is cleared so that the
    // destructor does not release it again.
    if (cairo_font_face_set_user_data(face->cairoFace_, &kFaceKey, ft,
                                      [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); }) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face->cairoFace_);
        face->cairoFace_ = nullptr;
        FT_Done_Face(ft);
        error = "cannot open font " + path;
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    // Returning here destroys the half-built object, whose destructor releases the Cairo face
    // already made.
    if (!blob) {
        error = "cannot read font " + path;
        return nullptr;
    }
    face->hbFace_ = hb_face_create(blob, 0);
    // The HarfBuzz face holds its own reference to the blob, so ours can go.
    hb_blob_destroy(blob);
    // At least 1, because shape divides by it.
    face->upem_ = std::max(1u, hb_face_get_upem(face->hbFace_));
    face->hbFont_ = hb_font_create(face->hbFace_);
    // With the scale equal to the units per em, HarfBuzz reports positions in font units. shape
    // turns them into pixels: at 1000 units per em and 50 px, an advance of 600 becomes 30 px.
    hb_font_set_scale(face->hbFont_, static_cast<int>(face->upem_), static_cast<int>(face->upem_));
    return face;
}

// Null checks cover an object that open gave up on midway.
FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (hbFace_) hb_face_destroy(hbFace_);
    if (cairoFace_) cairo_font_face_destroy(cairoFace_);
}

ShapedText FontFace::shape(const std::string& text, double sizePx) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(hbFont_, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    ShapedText out;
    const double scale = sizePx / upem_;
    double penX = 0, penY = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, and index 0 is the face's glyph for
        // missing characters.
        if (info[i].codepoint == 0) out.missingGlyph = true;
        // HarfBuzz counts y upwards and Cairo downwards, hence the minus signs on y.
        out.glyphs.push_back({info[i].codepoint, penX + pos[i].x_offset * scale, penY - pos[i].y_offset * scale});
        penX += pos[i].x_advance * scale;
        penY -= pos[i].y_advance * scale;
    }
    out.advance = penX;
    // info and pos point into the buffer, so it is released only after the loop has copied what it
    // needs.
    hb_buffer_destroy(buffer);
    return out;
}

void FontFace::select(cairo_t* cr, double sizePx) const {
    cairo_set_font_face(cr, cairoFace_);
    cairo_set_font_size(cr, sizePx);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Takes Cairo's nominal box first, draws the glyphs on a scratch surface one em larger on each
// side, and scans for touched pixels. The result is in whole pixels and includes faint antialiased
// edges. Text with no ink, such as spaces, returns early with a zero width or height, which
// callers test for.
void FontFace::inkExtents(const ShapedText& shaped, double sizePx, double& x, double& y, double& w, double& h) const {
    // The font's glyph boxes miss ink that marks and tails put outside them: measure drawn pixels.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(probe);
    select(cr, sizePx);
    cairo_text_extents_t extents{};
    cairo_glyph_extents(cr, shaped.glyphs.data(), static_cast<int>(shaped.glyphs.size()), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(probe);
    x = extents.x_bearing, y = extents.y_bearing, w = extents.width, h = extents.height;
    if (w <= 0 || h <= 0) return;
    const double pad = sizePx;
    const int sw = static_cast<int>(std::ceil(w + 2 * pad)), sh = static_cast<int>(std::ceil(h + 2 * pad));
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, sw, sh);
    cr = cairo_create(scratch);
    select(cr, sizePx);
    // Puts the nominal box's corner at (pad, pad), leaving room for ink that spills left or above.
    cairo_translate(cr, pad - x, pad - y);
    cairo_show_glyphs(cr, shaped.glyphs.data(), static_cast<int>(shaped.glyphs.size()));
    cairo_destroy(cr);
    cairo_surface_flush(scratch);
    const unsigned char* data = cairo_image_surface_get_data(scratch);
    const int stride = cairo_image_surface_get_stride(scratch);
    int x0 = sw, y0 = sh, x1 = -1, y1 = -1;
    for (int row = 0; row < sh; ++row)
        for (int col = 0; col < sw; ++col)
            if (data[row * stride + col] != 0)
                x0 = std::min(x0, col), x1 = std::max(x1, col), y0 = std::min(y0, row), y1 = std::max(y1, row);
    cairo_surface_destroy(scratch);
    // No pixel was touched, so Cairo's nominal box stands.
    if (x1 < 0) return;
    // Undoes the translation. With x = 2, pad = 100 and the first inked column at 97, the ink
    // starts at 97 - 100 + 2 = -1, one pixel left of the pen origin.
    x = x0 - pad + x, y = y0 - pad + y;
    w = x1 + 1 - x0, h = y1 + 1 - y0;
}

namespace {

// Draws shaped glyphs with their pen origin at (originX, originY); false when a glyph was missing.
bool showShaped(cairo_t* cr, const FontFace& face, ShapedText& shaped, double sizePx, double originX, double originY) {
    // Shifts the caller's glyphs in place, so a shaped text can be shown only once.
    for (auto& glyph : shaped.glyphs) {
        glyph.x += originX;
        glyph.y += originY;
    }
    // Save and restore keep the caller's own font settings on cr.
    cairo_save(cr);
    face.select(cr, sizePx);
    cairo_show_glyphs(cr, shaped.glyphs.data(), static_cast<int>(shaped.glyphs.size()));
    cairo_restore(cr);
    return !shaped.missingGlyph;
}

}  // namespace

bool drawFittedText(cairo_t* cr, const FontFace& face, const std::string& text, double x, double y, double w, double h,
                    double margin, double maxSizePx) {
    constexpr double kReference = 100;  // measured at one size, then scaled: no hinting, so ink scales linearly
    ShapedText shaped = face.shape(text, kReference);
    double ix = 0, iy = 0, iw = 0, ih = 0;
    face.inkExtents(shaped, kReference, ix, iy, iw, ih);
    // Nothing to draw, and dividing by the ink size below would fail; blank text still counts as
    // success.
    if (iw <= 0 || ih <= 0) return !shaped.missingGlyph;
    // The tighter direction decides. For a 64 x 32 box with margin 2 and reference ink of 120 x
    // 70, min(60/120, 28/70) = 0.4, so the size is 40 px unless maxSizePx is lower.
    const double fit = std::min((w - 2 * margin) / iw, (h - 2 * margin) / ih);
    const double size = std::min(kReference * fit, maxSizePx);
    const double scale = size / kReference;
    shaped = face.shape(text, size);
    // Subtracting the scaled ink offset centres the ink itself, not the pen origin or the advance
    // width.
    return showShaped(cr, face, shaped, size, x + (w - iw * scale) / 2 - ix * scale,
                      y + (h - ih * scale) / 2 - iy * scale);
}

// Collects the greatest ink height above and below the baseline over the whole set, so the tallest
// letter and the deepest tail may come from different texts. Widths are ignored here; drawSetText
// deals with them.
TextSetLayout fitTextSet(const FontFace& face, const std::vector<std::string>& texts, double h, double margin,
                         double maxSizePx) {
    constexpr double kReference = 100;
    double above = 0, below = 0;
    for (const std::string& text : texts) {
        const ShapedText shaped = face.shape(text, kReference);
        double ix = 0, iy = 0, iw = 0, ih = 0;
        face.inkExtents(shaped, kReference, ix, iy, iw, ih);
        if (iw <= 0 || ih <= 0) continue;
        // iy is negative for ink above the baseline. Both maxima start at 0, so the baseline
        // itself is always within the measured span.
        above = std::max(above, -iy);
        below = std::max(below, iy + ih);
    }
    TextSetLayout layout;
    // No text has ink: the layout keeps size 0, and the division below is avoided.
    if (above + below <= 0) return layout;
    layout.sizePx = std::min(kReference * (h - 2 * margin) / (above + below), maxSizePx);
    const double scale = layout.sizePx / kReference;
    // With above 70, below 20, h 40 and margin 2, the size is 100 * 36 / 90 = 40 px, and the
    // baseline lies at (40 - 36) / 2 + 28 = 30 from the top.
    layout.baseline = (h - (above + below) * scale) / 2 + above * scale;
    return layout;
}

bool drawSetText(cairo_t* cr, const FontFace& face, const std::string& text, const TextSetLayout& layout, double x,
                 double y, double w, double margin) {
    ShapedText shaped = face.shape(text, layout.sizePx);
    double ix = 0, iy = 0, iw = 0, ih = 0;
    face.inkExtents(shaped, layout.sizePx, ix, iy, iw, ih);
    if (iw <= 0 || ih <= 0) return !shaped.missingGlyph;
    double size = layout.sizePx;
    // Only this text shrinks: ink 120 wide in a 100 box with margin 5 takes 40 px down to 30. It
    // is measured again because centring needs the ink box at the new size.
    if (iw > w - 2 * margin) {
        size *= (w - 2 * margin) / iw;
        shaped = face.shape(text, size);
        face.inkExtents(shaped, size, ix, iy, iw, ih);
    }
    // The vertical position comes from the shared baseline and not from this text's ink, so
    // neighbouring boxes line up.
    return showShaped(cr, face, shaped, size, x + (w - iw) / 2 - ix, y + layout.baseline);
}

}  // namespace sheetbuild
