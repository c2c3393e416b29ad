#pragma once
// Glyph-stream bytes: 01 code class per letter, 02 code class dx+150 dy+150 per mark,
// 0x20 after each word and 0x0A after each ayah.

#include "tools/content/Glyphs.h"
#include "tools/content/Letters.h"

#include <string>
#include <vector>

namespace content {

// Where a mark picture is hung from: its centre (mushaf type 0) or its bottom centre (type 1).
enum class MarkAnchor { Center, BottomCenter };

struct OffsetRange {
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    bool any = false;
    void add(int dx, int dy);
};

inline constexpr int kOffsetMin = -150;
inline constexpr int kOffsetMax = 105;

// The offset of a mark from its letter's top-right corner, in letter picture pixels, y up.
// Fails (never clamps) when it leaves -150..105.
bool markOffset(const GlyphSet& set, int letterCode, int markCode, const PointPx& origin, MarkAnchor anchor, int& dx,
                int& dy, std::string& error);

// The vertical reach of drawn ink, relative to the baseline in picture pixels, y up.
struct InkBand {
    double top = 0, bottom = 0;
    bool any = false;
    void add(double high, double low);
    double height() const { return top - bottom; }
};

// Where the marks of letter `index` go (origins as GlyphSet::markOrigins gives them). A pause sign
// sits just above the letter and its other marks, so it stays on its own line. Adds the ink of the
// letter and its marks to `band` when given.
bool placeMarks(const Word& word, size_t index, GlyphSet& set, std::vector<PointPx>& origins, InkBand* band,
                std::string& error);

// The ink of every letter and mark of the ayah.
bool measureAyah(const Ayah& ayah, GlyphSet& set, InkBand& band, std::string& error);

bool appendAyah(const Ayah& ayah, GlyphSet& set, MarkAnchor anchor, std::string& bytes, OffsetRange& range,
                std::string& error);

}  // namespace content
