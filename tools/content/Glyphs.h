#pragma once
// One picture set drawn from one font: the letter cells and mark boxes of every code, and the
// place of each mark relative to its letter from the font's anchors (HarfBuzz).

#include "tools/content/CodeTable.h"
#include "tools/content/Letters.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct Picture {
    int code = 0;
    int width = 0, height = 0;              // the PNG
    int sourceWidth = 0, sourceHeight = 0;  // the content box: letter cell, or the mark's own box
    int x = 0, y = 0;                       // the PNG's top-left inside the content box, y down (negative: ink outside)
    std::string png;
};

// A mark's box relative to its glyph origin, in picture pixels, y up.
struct MarkBox {
    double left = 0, right = 0, bottom = 0, top = 0;
};

struct PointPx {
    double x = 0, y = 0;
};

class GlyphSet {
public:
    GlyphSet();
    ~GlyphSet();
    GlyphSet(const GlyphSet&) = delete;
    GlyphSet& operator=(const GlyphSet&) = delete;

    // Loads the font at `pixelsPerEm` and measures every code of the table; the cell reaches from
    // the top of an isolated lam to the deepest letter descender.
    bool open(const std::string& fontPath, const CodeTable& codes, double pixelsPerEm, std::string& error);

    double pixelsPerEm() const { return pixelsPerEm_; }
    int cellAscent() const { return ascent_; }
    int cellDescent() const { return descent_; }
    int cellHeight() const { return ascent_ + descent_; }
    int cellWidth(int code) const;
    MarkBox markBox(int code) const;
    // The ink of a letter picture relative to its glyph origin (y up); empty for a blank letter.
    MarkBox letterInk(int code) const;

    // Moves the cell top to `ascent` pixels above the baseline and draws the pictures again.
    bool setCellAscent(int ascent, std::string& error);

    // The origin of each mark of letter `index` of `word`, relative to the letter's origin, in
    // picture pixels with y up.
    bool markOrigins(const Word& word, size_t index, std::vector<PointPx>& origins, std::string& error);

    // Every code's picture (letters as cells, marks as tight boxes), in code order.
    bool drawPictures(std::vector<Picture>& out, std::string& error) const;
    // A review sheet of every code with its number.
    bool drawContactSheet(const std::string& title, std::string& png, std::string& error) const;

private:
    bool draw(std::string& error);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    double pixelsPerEm_ = 0;
    int ascent_ = 0, descent_ = 0;
};

}  // namespace content
