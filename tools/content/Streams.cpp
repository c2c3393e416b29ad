#include "tools/content/Streams.h"

#include "tools/content/Reading.h"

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

void InkBand::add(double high, double low) {
    if (!any) {
        top = high, bottom = low, any = true;
        return;
    }
    top = std::max(top, high), bottom = std::min(bottom, low);
}

namespace {
constexpr double kPauseGap = 3;  // px between a pause sign and the ink below it
}  // namespace

bool placeMarks(const Word& word, size_t index, GlyphSet& set, std::vector<PointPx>& origins, InkBand* band,
                std::string& error) {
    const Letter& letter = word.letters[index];
    if (!set.markOrigins(word, index, origins, error)) return false;
    const MarkBox ink = set.letterInk(letter.code);
    const bool inked = ink.top > ink.bottom;
    double top = inked ? ink.top : 0;
    InkBand own;
    if (inked) own.add(ink.top, ink.bottom);
    for (size_t k = 0; k < letter.marks.size(); ++k) {
        if (isWaqfSign(letter.marks[k].character)) continue;
        const MarkBox box = set.markBox(letter.marks[k].code);
        top = std::max(top, origins[k].y + box.top);
        own.add(origins[k].y + box.top, origins[k].y + box.bottom);
    }
    for (size_t k = 0; k < letter.marks.size(); ++k) {
        if (!isWaqfSign(letter.marks[k].character)) continue;
        const MarkBox box = set.markBox(letter.marks[k].code);
        origins[k].y = top + kPauseGap - box.bottom;
        own.add(origins[k].y + box.top, origins[k].y + box.bottom);
    }
    if (band != nullptr && own.any) band->add(own.top, own.bottom);
    return true;
}

bool measureAyah(const Ayah& ayah, GlyphSet& set, InkBand& band, std::string& error) {
    std::vector<PointPx> origins;
    for (const Word& word : ayah.words)
        for (size_t i = 0; i < word.letters.size(); ++i)
            if (!placeMarks(word, i, set, origins, &band, error)) return false;
    return true;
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
            if (!placeMarks(word, i, set, origins, nullptr, error)) return false;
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
