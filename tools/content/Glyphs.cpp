/*
 * Turns each row of a code table into font glyphs with HarfBuzz, draws them with Cairo and keeps
 * the pictures as PNG bytes beside their pixel measures. Everything hangs on open: it loads the
 * font, resolves the codes, fixes the cell height and runs draw, which fills the pictures, mark
 * boxes and ink boxes that the getters read. Moving the cell top runs draw again. Mark placement
 * shapes a letter together with its marks and neighbours and measures from the same pen origin the
 * pictures use, so the two fit together. Impl holds the shared state, including a cache of shaped
 * runs.
 */
#include "tools/content/Glyphs.h"

#include "tools/content/Utf8.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace content {
namespace {

// The zero width joiner stands in for a neighbouring letter: the letter beside it takes its joined
// form, and no second letter is drawn.
constexpr char32_t kZwj = 0x200D;

struct ShapedGlyph {
    // Glyph 0 is the font's "missing glyph", so callers treat it as a failure or a blank.
    unsigned glyph = 0;
    // Index of the source character in the shaped text; it is how a glyph is traced back to its
    // letter or mark.
    unsigned cluster = 0;
    double x = 0, y = 0;  // origin in font units from the run's left edge, y up
    double advance = 0;
};

// Joining forms and mark positioning only: contextual forms would need one code per glyph and
// do not fit one stream byte.
std::vector<hb_feature_t> restrictedFeatures(bool keepContextual) {
    // The leading minus switches a feature off. Features that are not named here keep HarfBuzz's
    // defaults.
    static const char* names[] = {"-liga", "-calt", "-clig", "-dlig", "-kern", "-salt", "-curs",
                                  "-mset", "-ss01", "-ss02", "-ss03", "-ss04", "-ss05"};
    std::vector<hb_feature_t> features;
    for (const char* name : names) {
        if (keepContextual && std::strcmp(name, "-calt") == 0) continue;  // lam-alef comes through it
        hb_feature_t f;
        if (hb_feature_from_string(name, -1, &f)) features.push_back(f);
    }
    return features;
}

// Cairo hands over the PNG in successive chunks, so each call appends to the string behind the
// closure.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool surfacePng(cairo_surface_t* surface, std::string& png) {
    png.clear();
    return cairo_surface_write_to_png_stream(surface, appendPng, &png) == CAIRO_STATUS_SUCCESS;
}

// The smallest box holding every pixel with any coverage; false when the surface is empty.
bool alphaBox(cairo_surface_t* surface, int& x0, int& y0, int& x1, int& y1) {
    // Cairo may hold back drawing; the flush makes the pixel memory current before it is read
    // directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The box starts inside out, so the first covered pixel sets all four sides, and x1 still at
    // -1 afterwards means that no pixel was covered.
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // ARGB32 keeps alpha in the top eight bits of each native-endian word, so the shift
            // works in either byte order.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return false;
    // A single covered pixel at x = 5 gives x0 = 5 and x1 = 6, hence a width of 1.
    ++x1, ++y1;  // exclusive
    return true;
}

// Read position in a PNG held by someone else; the string must stay alive and unchanged while
// Cairo reads.
struct PngReader {
    const std::string* bytes;
    size_t at;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // Cairo expects exactly the length it asked for, so a short remainder is an error and not a
    // partial read.
    if (reader->at + length > reader->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct GlyphSet::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    // Borrowed, not owned: draw walks this table again on every cell change, so it must outlive
    // the set.
    const CodeTable* codes = nullptr;
    double upem = 1000;
    // The two feature lists differ only in whether contextual alternates are switched off.
    std::vector<hb_feature_t> plain = restrictedFeatures(false);
    std::vector<hb_feature_t> lamAlef = restrictedFeatures(true);

    struct GlyphPart {
        unsigned glyph = 0;
        double offsetX = 0, offsetY = 0;  // from the pen, font units
    };
    struct CodeGlyph {
        // 0 marks a blank: it has an advance, but draw puts no ink down for it.
        unsigned glyph = 0;
        double advance = 0;               // font units
        double offsetX = 0, offsetY = 0;  // from the pen, font units
        // Further glyphs of the same character: a font may draw a hamza seat as its letter
        // and a hamza mark.
        std::vector<GlyphPart> extra;
    };
    std::map<int, CodeGlyph> glyphs;
    std::map<int, int> cellWidths;
    std::map<int, MarkBox> markBoxes;
    std::map<int, MarkBox> letterInks;
    // Map nodes do not move on insertion, so references returned by shape stay valid while further
    // runs are added.
    std::map<std::u32string, std::vector<ShapedGlyph>> shapeCache;
    std::vector<Picture> pictures;

    ~Impl() {
        // The Cairo face draws through the FreeType face, and that face belongs to the library, so
        // they are released in this order.
        if (cairoFace) cairo_font_face_destroy(cairoFace);
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    const std::vector<ShapedGlyph>& shape(const std::u32string& text, bool keepContextual) {
        // The prefix keeps apart the two results that one text can have under the two feature
        // lists.
        const std::u32string key = (keepContextual ? U"C" : U"P") + text;
        auto it = shapeCache.find(key);
        if (it != shapeCache.end()) return it->second;
        hb_buffer_t* buffer = hb_buffer_create();
        // At this level marks keep their own cluster numbers. The default level would fold them
        // into their letter's cluster, and a mark could no longer be looked up by its index.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                            static_cast<int>(text.size()));
        // HarfBuzz returns a right-to-left run in visual order, leftmost glyph first, so adding up
        // the advances below walks from the run's left edge.
        hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
        hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
        hb_buffer_set_language(buffer, hb_language_from_string("ar", -1));
        const auto& features = keepContextual ? lamAlef : plain;
        hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        std::vector<ShapedGlyph> out;
        double pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            // Offsets are relative to the pen, while the stored x is absolute. After an advance of
            // 500, a glyph with an x offset of -40 is stored at 460.
            out.push_back({info[i].codepoint, info[i].cluster, pen + pos[i].x_offset, double(pos[i].y_offset),
                           double(pos[i].x_advance)});
            pen += pos[i].x_advance;
        }
        hb_buffer_destroy(buffer);
        return shapeCache.emplace(key, std::move(out)).first->second;
    }

    static const ShapedGlyph* byCluster(const std::vector<ShapedGlyph>& run, unsigned cluster) {
        // Several glyphs may share a cluster; the leftmost one wins. Null means that the character
        // has no glyph of its own, for example after a merge.
        for (const auto& g : run)
            if (g.cluster == cluster) return &g;
        return nullptr;
    }

    // A glyph merged into a neighbour (a composed mark pair) takes the nearest earlier glyph's place.
    static const ShapedGlyph* nearestBefore(const std::vector<ShapedGlyph>& run, unsigned cluster, unsigned floor) {
        // The floor is exclusive and keeps the letter itself out. With the letter at 0 and two
        // marks merged into cluster 1, asking for 2 finds the glyph of cluster 1.
        const ShapedGlyph* best = nullptr;
        for (const auto& g : run)
            if (g.cluster <= cluster && g.cluster > floor && (!best || g.cluster > best->cluster)) best = &g;
        return best;
    }

    // Finds the glyph or glyphs that stand for one code. A letter is shaped in a short text that
    // forces its form, then picked out by its cluster; a false return leaves the reason in error.
    bool canonical(const CodeRow& row, CodeGlyph& out, std::string& error) {
        if (row.kind == "mark") {
            hb_codepoint_t g = 0;
            // Marks are looked up directly in the font's character map. They get no advance or
            // offset here, because their place depends on the letter and comes from markOrigins.
            if (!hb_font_get_nominal_glyph(font, row.character, &g) || g == 0) {
                error = "the font has no glyph for " + codePointName(row.character);
                return false;
            }
            out = {g, 0, 0, 0};
            return true;
        }
        std::u32string text;
        unsigned cluster = 0;
        bool keep = false;
        if (row.form.rfind("lamalef-", 0) == 0) {
            const bool fina = row.form.size() > 5 && row.form.compare(row.form.size() - 4, 4, "fina") == 0;
            const bool lamPart = row.form.find("-lam-") != std::string::npos;
            if (fina) text.push_back(kZwj);
            // The index of the wanted half. For the joined alef the text is joiner, lam, alef, so
            // the cluster is 1 + 1 = 2; for the unjoined lam it is 0.
            cluster = static_cast<unsigned>(text.size()) + (lamPart ? 0 : 1);
            text.push_back(0x0644);
            // A lam row names the lam as its character, so a plain alef completes the pair; an
            // alef row supplies its own partner.
            text.push_back(lamPart ? char32_t(0x0627) : row.character);
            keep = true;
        } else {
            // A joiner goes on each side that connects: a medial letter becomes joiner, letter,
            // joiner with cluster 1, while an initial one has cluster 0 and only the joiner after
            // it.
            if (row.form == "medi" || row.form == "fina") text.push_back(kZwj);
            cluster = static_cast<unsigned>(text.size());
            text.push_back(row.character);
            if (row.form == "init" || row.form == "medi") text.push_back(kZwj);
        }
        const auto& run = shape(text, keep);
        const ShapedGlyph* g = byCluster(run, cluster);
        // This has to come before the general check, which would reject the font for lacking the
        // character. With 1000 units per em the blank is 200 wide.
        if (row.character == 0x2009 && (!g || g->glyph == 0)) {
            // A font without a thin space: a blank of a fifth of an em carries the marks.
            out = {0, upem / 5, 0, 0};
            return true;
        }
        if (!g || g->glyph == 0) {
            error = "the font has no glyph for " + codePointName(row.character) + " " + row.form;
            return false;
        }
        out.glyph = g->glyph;
        out.advance = g->advance;
        // The pen position of this glyph is the sum of the advances before it.
        double penX = 0;
        for (const auto& other : run) {
            // Comparing addresses works because g points into this same run.
            if (&other == g) break;
            penX += other.advance;
        }
        out.offsetX = g->x - penX;
        out.offsetY = g->y;
        out.extra.clear();
        // Other glyphs of the same character are kept relative to the main glyph's pen, not their
        // own, so draw can place them all from one origin.
        for (const auto& other : run)
            if (&other != g && other.cluster == cluster && other.glyph != 0)
                out.extra.push_back({other.glyph, other.x - penX, other.y});
        return true;
    }
};

GlyphSet::GlyphSet() : impl_(std::make_unique<Impl>()) {}
// Defined here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
GlyphSet::~GlyphSet() = default;

// The steps build on each other: glyphs come first, then the cell height measured from them, then
// cell widths, then the drawing that needs all three. Handles from a failed attempt are released
// with Impl.
bool GlyphSet::open(const std::string& fontPath, const CodeTable& codes, double pixelsPerEm, std::string& error) {
    Impl& m = *impl_;
    m.codes = &codes;
    if (FT_Init_FreeType(&m.library) != 0 || FT_New_Face(m.library, fontPath.c_str(), 0, &m.face) != 0) {
        error = "cannot open the font " + fontPath;
        return false;
    }
    m.upem = m.face->units_per_EM;
    // HarfBuzz reads the font file itself; positions come in font units (scale = units per em).
    hb_blob_t* blob = hb_blob_create_from_file(fontPath.c_str());
    hb_face_t* hbFace = hb_face_create(blob, 0);
    m.font = hb_font_create(hbFace);
    // The font holds its own reference to the face, and the face to the blob, so the local
    // references can go at once.
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    hb_font_set_scale(m.font, static_cast<int>(m.upem), static_cast<int>(m.upem));
    for (const CodeRow& row : codes.rows()) {
        // Rows without a picture get no glyph entry. draw skips the same rows, which keeps its
        // at() lookups from throwing.
        if (!row.hasPicture) continue;
        Impl::CodeGlyph g;
        if (!m.canonical(row, g, error)) {
            error = "code " + std::to_string(row.code) + ": " + error;
            return false;
        }
        m.glyphs[row.code] = g;
    }
    // The cell: from the top of an isolated lam to the deepest letter descender.
    double lamTop = 0, deepest = 0;
    for (const auto& [code, g] : m.glyphs) {
        const CodeRow* row = codes.row(code);
        // Marks and blanks have no say in the cell height.
        if (row->kind == "mark" || g.glyph == 0) continue;
        hb_glyph_extents_t e;
        if (!hb_font_get_glyph_extents(m.font, g.glyph, &e)) continue;
        if (row->character == 0x0644 && row->form == "isol") lamTop = e.y_bearing + g.offsetY;
        // In HarfBuzz extents y points up and height is negative. A bearing of 600 with a height
        // of -850 puts the bottom at -250, a descent of 250.
        deepest = std::max(deepest, -(e.y_bearing + e.height + g.offsetY));
    }
    // Also reached when the table has no isolated lam with a picture, since lamTop then stays 0.
    if (lamTop <= 0) {
        error = "the font's isolated lam has no height";
        return false;
    }
    pixelsPerEm_ = pixelsPerEm;
    // Pixels per font unit, the one factor that turns every font measure into picture pixels.
    const double s = pixelsPerEm_ / m.upem;
    // Rounded up with two spare pixels: a lam top of 700 units at 64 pixels per 1000-unit em is
    // 44.8, so the ascent becomes 47.
    ascent_ = static_cast<int>(std::ceil(lamTop * s)) + 2;
    descent_ = static_cast<int>(std::ceil(deepest * s)) + 2;

    // Hinting would shift outlines to the pixel grid, away from the font-unit measures taken
    // above.
    m.cairoFace = cairo_ft_font_face_create_for_ft_face(m.face, FT_LOAD_NO_HINTING);
    for (const auto& [code, g] : m.glyphs) {
        const CodeRow* row = codes.row(code);
        if (row->kind != "mark") {
            // At least one pixel, so that a letter with no advance still gets a cell that can be
            // drawn.
            m.cellWidths[code] = std::max(1, static_cast<int>(std::lround(g.advance * s)));
        }
    }
    // Mark boxes come from the drawn pictures so that offsets and pictures agree to the pixel.
    return draw(error);
}

int GlyphSet::cellWidth(int code) const {
    auto it = impl_->cellWidths.find(code);
    // 0 covers marks as well as unknown codes, as neither has a cell.
    return it != impl_->cellWidths.end() ? it->second : 0;
}

MarkBox GlyphSet::markBox(int code) const {
    auto it = impl_->markBoxes.find(code);
    return it != impl_->markBoxes.end() ? it->second : MarkBox{};
}

MarkBox GlyphSet::letterInk(int code) const {
    auto it = impl_->letterInks.find(code);
    return it != impl_->letterInks.end() ? it->second : MarkBox{};
}

// Needs an opened set. Descent and cell widths stay as they are, so the cell height changes by the
// same amount as the ascent.
bool GlyphSet::setCellAscent(int ascent, std::string& error) {
    ascent_ = ascent;
    return draw(error);
}

// Rebuilds the letter with its marks in its joining context, shapes that text and returns one
// origin per mark, in the order of the letter's marks. The word must already carry its forms and
// codes, since both halves of a lam-alef are taken from neighbouring entries.
bool GlyphSet::markOrigins(const Word& word, size_t index, std::vector<PointPx>& origins, std::string& error) {
    Impl& m = *impl_;
    const Letter& letter = word.letters[index];
    origins.clear();
    if (letter.marks.empty()) return true;
    std::u32string text;
    bool keep = false;
    size_t baseAt = 0;
    std::vector<size_t> markAt;
    // Only the tracked letter has its positions noted. The other half of a lam-alef is there with
    // its marks to shape the pair, and its glyphs are not reported.
    auto addLetter = [&](const Letter& l, bool track) {
        if (track) baseAt = text.size();
        text.push_back(l.base);
        for (const Mark& mk : l.marks) {
            if (track) markAt.push_back(text.size());
            text.push_back(mk.character);
        }
    };
    const bool lamPart = letter.form.rfind("lamalef-lam-", 0) == 0;
    const bool alefPart = letter.form.rfind("lamalef-alef-", 0) == 0;
    if (alefPart) {
        const Letter& lam = word.letters[index - 1];
        // The joiner depends on the lam, because the alef's own right side is always joined to
        // that lam.
        if (lam.joinsRight) text.push_back(kZwj);
        addLetter(lam, false);
        addLetter(letter, true);
        keep = true;
    } else {
        if (letter.joinsRight) text.push_back(kZwj);
        addLetter(letter, true);
        // The real alef follows here, so no joiner is added although the lam joins on its left.
        if (lamPart) {
            addLetter(word.letters[index + 1], false);
            keep = true;
        } else if (letter.joinsLeft) {
            text.push_back(kZwj);
        }
    }
    const auto& run = m.shape(text, keep);
    const ShapedGlyph* base = Impl::byCluster(run, static_cast<unsigned>(baseAt));
    if (!base) {
        error = "the shaped text lost its letter " + codePointName(letter.base);
        return false;
    }
    const double s = pixelsPerEm_ / m.upem;
    for (size_t k = 0; k < markAt.size(); ++k) {
        const ShapedGlyph* g = Impl::byCluster(run, static_cast<unsigned>(markAt[k]));
        // A mark without its own glyph falls back to an earlier mark of this letter, and failing
        // that to the letter. A pair composed into one glyph thus yields the same origin twice.
        if (!g) g = Impl::nearestBefore(run, static_cast<unsigned>(markAt[k]), static_cast<unsigned>(baseAt));
        if (!g) g = base;
        // Our letter picture is drawn at its own pen origin, the shaped base at its offset position.
        const auto& cg = m.glyphs[letter.code];
        // Taking off the picture's offset recovers the pen origin: a base at 120 with an offset of
        // 20 has its pen at 100, so a mark at 250 lies 150 units to the right.
        const double baseX = base->x - cg.offsetX, baseY = base->y - cg.offsetY;
        origins.push_back({(g->x - baseX) * s, (g->y - baseY) * s});
    }
    return true;
}

bool GlyphSet::drawPictures(std::vector<Picture>& out, std::string&) const {
    // Copies what the last draw produced; nothing is rendered here.
    out = impl_->pictures;
    return true;
}

// Draws each code on a scratch surface, finds its ink, crops it and encodes it, stopping at the
// first failure. It reads the glyphs, cell widths, ascent and descent, so those must be set before
// it runs.
bool GlyphSet::draw(std::string& error) {
    Impl& m = *impl_;
    std::vector<Picture>& out = m.pictures;
    out.clear();
    const double s = pixelsPerEm_ / m.upem;
    // Two ems of margin leave room for ink outside the cell. At 50 pixels per em the margin is 100
    // and the square is 300 wide.
    const int margin = static_cast<int>(pixelsPerEm_ * 2);
    const int side = margin * 2 + static_cast<int>(pixelsPerEm_ * 2);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    bool ok = true;
    for (const CodeRow& row : m.codes->rows()) {
        if (!row.hasPicture) continue;
        const Impl::CodeGlyph& g = m.glyphs.at(row.code);
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(scratch);
        cairo_set_font_face(cr, m.cairoFace);
        cairo_set_font_size(cr, pixelsPerEm_);
        cairo_set_font_options(cr, options);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The cell's top left corner sits at (margin, margin), which puts the baseline ascent_
        // pixels lower.
        const double originX = margin, originY = margin + ascent_;  // y down
        if (g.glyph != 0) {
            // Font offsets point up and Cairo's y points down, hence the minus.
            std::vector<cairo_glyph_t> glyphs{{g.glyph, originX + g.offsetX * s, originY - g.offsetY * s}};
            for (const Impl::GlyphPart& part : g.extra)
                glyphs.push_back({part.glyph, originX + part.offsetX * s, originY - part.offsetY * s});
            cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        }
        cairo_destroy(cr);
        int x0, y0, x1, y1;
        const bool ink = alphaBox(scratch, x0, y0, x1, y1);
        Picture p;
        p.code = row.code;
        if (row.kind == "mark") {
            // A mark without ink collapses to its origin; the padding then makes it a 2 by 2
            // picture instead of an empty one.
            if (!ink) x0 = margin, y0 = margin + ascent_, x1 = x0, y1 = y0;
            x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;  // one pixel of padding
            p.sourceWidth = p.width = x1 - x0;
            p.sourceHeight = p.height = y1 - y0;
            // Flipped to y up from the baseline: with originY 150, rows 100 to 110 become bottom
            // 40 and top 50. The padding is part of the box.
            m.markBoxes[row.code] = {double(x0 - originX), double(x1 - originX), originY - y1, originY - y0};
        } else {
            if (ink) m.letterInks[row.code] = {double(x0 - originX), double(x1 - originX), originY - y1, originY - y0};
            const int cellW = m.cellWidths.at(row.code);
            const int cx0 = margin, cy0 = margin, cx1 = margin + cellW, cy1 = margin + ascent_ + descent_;
            if (!ink) x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
            // The picture is the union of ink and cell, so overhanging strokes survive. If the
            // cell starts at 100 and the ink at 96, the picture is 4 pixels wider and p.x is -4.
            x0 = std::min(x0, cx0), y0 = std::min(y0, cy0), x1 = std::max(x1, cx1), y1 = std::max(y1, cy1);
            p.width = x1 - x0, p.height = y1 - y0;
            p.sourceWidth = cellW, p.sourceHeight = ascent_ + descent_;
            p.x = x0 - cx0, p.y = y0 - cy0;
        }
        if (x0 < 0 || y0 < 0 || x1 > side || y1 > side) {
            error = "code " + std::to_string(row.code) + ": the ink leaves the drawing area";
            // No early return: the surfaces below still have to be destroyed before the loop ends.
            ok = false;
        }
        cairo_surface_t* crop = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        cairo_t* cc = cairo_create(crop);
        // The negative shift brings the corner of the box to the corner of the crop.
        cairo_set_source_surface(cc, scratch, -x0, -y0);
        cairo_paint(cc);
        cairo_destroy(cc);
        if (!surfacePng(crop, p.png)) {
            error = "cannot encode the picture of code " + std::to_string(row.code);
            ok = false;
        }
        cairo_surface_destroy(crop);
        cairo_surface_destroy(scratch);
        if (!ok) break;
        out.push_back(std::move(p));
    }
    cairo_font_options_destroy(options);
    return ok;
}

bool GlyphSet::drawContactSheet(const std::string& title, std::string& png, std::string& error) const {
    std::vector<Picture> pictures;
    if (!drawPictures(pictures, error)) return false;
    const int columns = 12, cellW = 170, cellH = ascent_ + descent_ + 60;
    // Rounds up so that a partly filled last row gets its space: 25 pictures need (25 + 11) / 12 =
    // 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW, rows * cellH + 40);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_paint(cr);
    cairo_set_font_face(cr, impl_->cairoFace);  // the set's own font has Latin digits; no font lookup
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 1, 0.8, 0.3);
    cairo_move_to(cr, 8, 26);
    cairo_show_text(cr, title.c_str());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const int cx = static_cast<int>(i % columns) * cellW, cy = 40 + static_cast<int>(i / columns) * cellH;
        // The content box right-aligned as the renderer hangs letters from their top-right corner.
        const int boxX = cx + cellW - 40 - p.sourceWidth;
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
        cairo_rectangle(cr, boxX, cy + 30, p.sourceWidth, p.sourceHeight);
        cairo_stroke(cr);
        PngReader reader{&p.png, 0};
        cairo_surface_t* image = cairo_image_surface_create_from_png_stream(readPng, &reader);
        // p.x and p.y are zero or negative, so overhanging ink falls outside the outline while the
        // content box lands on it.
        cairo_set_source_surface(cr, image, boxX + p.x, cy + 30 + p.y);
        cairo_paint(cr);
        // The context keeps its own reference to the image while it is the source.
        cairo_surface_destroy(image);
        // The image replaced the colour as source, so the colour is set again before the number is
        // written.
        cairo_set_source_rgb(cr, 1, 0.8, 0.3);
        cairo_move_to(cr, cx + 10, cy + 22);
        cairo_show_text(cr, std::to_string(p.code).c_str());
    }
    cairo_destroy(cr);
    const bool ok = surfacePng(sheet, png);
    cairo_surface_destroy(sheet);
    if (!ok) error = "cannot encode the contact sheet";
    return ok;
}

}  // namespace content
