#include "tools/content/Streams.h"

#include <algorithm>
#include <cmath>

namespace content {

void OffsetRange::add(int dx, int dy) {
    if (!any) {
        minDx = maxDx = dx, minDy = maxDy = dy, any = true;
        return;
    }
    minDx = std::min(minDx, dx), maxDx = std::max(maxDx, dx);
    minDy = std::min(minDy, dy), maxDy = std::max(maxDy, dy);
}

bool markOffset(const GlyphSet& set, int letterCode, int markCode, const PointPx& origin, MarkAnchor anchor, int& dx,
                int& dy, std::string& error) {
    const MarkBox box = set.markBox(markCode);
    const double refX = (box.left + box.right) / 2;
    const double refY = anchor == MarkAnchor::Center ? (box.bottom + box.top) / 2 : box.bottom;
    // Letter-local space: the glyph origin sits at the cell's left edge on the baseline, so the
    // top-right corner is (cell width, ascent) away from it.
    dx = static_cast<int>(std::lround(origin.x + refX - set.cellWidth(letterCode)));
    dy = static_cast<int>(std::lround(origin.y + refY - set.cellAscent()));
    if (dx < kOffsetMin || dx > kOffsetMax || dy < kOffsetMin || dy > kOffsetMax) {
        error = "mark " + std::to_string(markCode) + " on letter " + std::to_string(letterCode) + " lands at (" +
                std::to_string(dx) + ", " + std::to_string(dy) + "), outside -150..105";
        return false;
    }
    return true;
}

bool appendAyah(const Ayah& ayah, GlyphSet& set, MarkAnchor anchor, std::string& bytes, OffsetRange& range,
                std::string& error) {
    std::vector<PointPx> origins;
    for (const Word& word : ayah.words) {
        for (size_t i = 0; i < word.letters.size(); ++i) {
            const Letter& l = word.letters[i];
            bytes.push_back(0x01);
            bytes.push_back(static_cast<char>(l.code));
            bytes.push_back(static_cast<char>(l.cls));
            if (!set.markOrigins(word, i, origins, error)) return false;
            for (size_t k = 0; k < l.marks.size(); ++k) {
                int dx = 0, dy = 0;
                if (!markOffset(set, l.code, l.marks[k].code, origins[k], anchor, dx, dy, error)) return false;
                range.add(dx, dy);
                bytes.push_back(0x02);
                bytes.push_back(static_cast<char>(l.marks[k].code));
                bytes.push_back(static_cast<char>(l.marks[k].cls));
                bytes.push_back(static_cast<char>(dx + 150));
                bytes.push_back(static_cast<char>(dy + 150));
            }
        }
        bytes.push_back(0x20);
    }
    bytes.push_back(0x0A);
    return true;
}

}  // namespace content
