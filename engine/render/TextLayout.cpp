#include "engine/render/TextLayout.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

// Latin, Greek and Cyrillic with their marks, phonetic and extended Latin letters, punctuation and
// symbols: scripts whose words shape alike alone and in a line.
bool shapesWordByWord(char32_t c) { return c < 0x0590 || (c >= 0x1D00 && c < 0x2C00); }

// Glyphs of one stretch of a paragraph set in one face, in the shaper's (visual) order. Values are
// in font units, so the same shaping serves every size the shrink search tries.
struct ShapedGlyph {
    uint32_t glyph;
    uint32_t cluster;  // index of the code point in the whole text
    float advance;
    float offsetX;
    float offsetY;
};

// The glyphs of one word and the blanks after it in one face and script, clusters counted from the
// word's start. The word is shaped with the letter that follows its blanks, so a pair kerned across
// the blank comes out as in the whole line; that letter's own glyphs are left out. Kept per thread;
// the table is emptied when it grows past its bound.
class WordShapes {
public:
    static WordShapes& forThisThread() {
        thread_local WordShapes shapes;
        return shapes;
    }

    // `piece` is the word with its blanks and then the letter after them, if any (`kept` code points
    // are the word's).
    const std::vector<ShapedGlyph>& get(const FontFace* face, const hb_segment_properties_t& properties,
                                        std::u32string_view piece, size_t kept, hb_buffer_t* buffer) {
        key_.assign(reinterpret_cast<const char*>(piece.data()), piece.size() * sizeof(char32_t));
        key_.append(reinterpret_cast<const char*>(&kept), sizeof kept);
        key_.append(reinterpret_cast<const char*>(&face), sizeof face);
        key_.append(reinterpret_cast<const char*>(&properties.script), sizeof properties.script);
        key_.append(reinterpret_cast<const char*>(&properties.direction), sizeof properties.direction);
        if (auto found = table_.find(key_); found != table_.end()) {
            return found->second;
        }
        if (table_.size() >= kMaxWords) {
            table_.clear();
        }
        hb_buffer_clear_contents(buffer);
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_set_segment_properties(buffer, &properties);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(piece.data()), static_cast<int>(piece.size()), 0,
                            static_cast<int>(piece.size()));
        hb_shape(face->shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        std::vector<ShapedGlyph> glyphs;
        glyphs.reserve(count);
        for (unsigned g = 0; g < count && infos[g].cluster < kept; ++g) {
            glyphs.push_back({infos[g].codepoint, infos[g].cluster, static_cast<float>(positions[g].x_advance),
                              static_cast<float>(positions[g].x_offset), static_cast<float>(positions[g].y_offset)});
        }
        return table_.emplace(key_, std::move(glyphs)).first->second;
    }

private:
    static constexpr size_t kMaxWords = 32768;
    std::unordered_map<std::string, std::vector<ShapedGlyph>> table_;
    std::string key_;
};

struct Segment {
    size_t start;
    size_t end;
    const FontFace* face;
    std::vector<ShapedGlyph> glyphs;
};

struct Paragraph {
    size_t start;
    size_t end;
    std::vector<Segment> segments;
};

struct Line {
    size_t paragraph;
    size_t start;
    size_t end;
    float width;
};

class Shaped {
public:
    Shaped(const ResolvedFont& font, const std::u32string& text, bool reuseWordShapes)
        : text_(text), advances_(text.size(), 0.0f), units_(text.size(), 1000.0f), reuseWordShapes_(reuseWordShapes) {
        std::vector<const FontFace*> faceOf(text.size(), font.faces.front());
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'\n' || isBlank(c) || font.faces.front()->hasCharacter(c)) {
                continue;
            }
            for (const FontFace* candidate : font.faces) {
                if (candidate->hasCharacter(c)) {
                    faceOf[i] = candidate;
                    break;
                }
            }
        }
        // Marks and blanks keep the face of the letter before them, so a word is not split.
        for (size_t i = 1; i < text.size(); ++i) {
            if (text[i] != U'\n' && faceOf[i] != faceOf[i - 1] && faceOf[i - 1]->hasCharacter(text[i]) &&
                (isBlank(text[i]) || hb_unicode_general_category(hb_unicode_funcs_get_default(), text[i]) ==
                                         HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK)) {
                faceOf[i] = faceOf[i - 1];
            }
        }
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(U'\n', start);
            if (end == std::u32string::npos) {
                end = text.size();
            }
            Paragraph paragraph{start, end, {}};
            for (size_t i = start; i < end;) {
                size_t j = i + 1;
                while (j < end && faceOf[j] == faceOf[i]) {
                    ++j;
                }
                paragraph.segments.push_back(shape(i, j, faceOf[i]));
                i = j;
            }
            paragraphs_.push_back(std::move(paragraph));
            start = end + 1;
        }
    }

    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    // The advance of a code point in pixels at a size (its whole cluster for the first code point).
    float advance(size_t index, float size) const { return advances_[index] * size / units_[index]; }

private:
    Segment shape(size_t start, size_t end, const FontFace* face) {
        Segment segment{start, end, face, {}};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text_.data()), static_cast<int>(text_.size()),
                            static_cast<unsigned>(start), static_cast<int>(end - start));
        hb_buffer_guess_segment_properties(buffer);
        hb_segment_properties_t properties;
        hb_buffer_get_segment_properties(buffer, &properties);
        if (reuseWordShapes_ && HB_DIRECTION_IS_FORWARD(properties.direction) &&
            std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(start),
                        text_.begin() + static_cast<std::ptrdiff_t>(end), shapesWordByWord)) {
            shapeWordByWord(segment, properties, buffer);
            hb_buffer_destroy(buffer);
            return segment;
        }
        hb_shape(face->shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned g = 0; g < count; ++g) {
            const uint32_t cluster =
                std::clamp<uint32_t>(infos[g].cluster, static_cast<uint32_t>(start), static_cast<uint32_t>(end - 1));
            segment.glyphs.push_back({infos[g].codepoint, cluster, static_cast<float>(positions[g].x_advance),
                                      static_cast<float>(positions[g].x_offset),
                                      static_cast<float>(positions[g].y_offset)});
            advances_[cluster] += static_cast<float>(positions[g].x_advance);
        }
        for (size_t i = start; i < end; ++i) {
            units_[i] = face->unitsPerEm();
        }
        hb_buffer_destroy(buffer);
        return segment;
    }

    // Each word with its blanks is taken from the kept shapes.
    void shapeWordByWord(Segment& segment, const hb_segment_properties_t& properties, hb_buffer_t* buffer) {
        WordShapes& shapes = WordShapes::forThisThread();
        const std::u32string_view text(text_);
        for (size_t wordStart = segment.start; wordStart < segment.end;) {
            size_t wordEnd = wordStart;
            while (wordEnd < segment.end && !isBlank(text[wordEnd])) {
                ++wordEnd;
            }
            while (wordEnd < segment.end && isBlank(text[wordEnd])) {
                ++wordEnd;
            }
            const size_t kept = wordEnd - wordStart;
            const size_t piece = kept + (wordEnd < segment.end ? 1 : 0);
            const std::vector<ShapedGlyph>& glyphs =
                shapes.get(segment.face, properties, text.substr(wordStart, piece), kept, buffer);
            for (const ShapedGlyph& glyph : glyphs) {
                const auto cluster = static_cast<uint32_t>(wordStart + glyph.cluster);
                segment.glyphs.push_back({glyph.glyph, cluster, glyph.advance, glyph.offsetX, glyph.offsetY});
                advances_[cluster] += glyph.advance;
            }
            wordStart = wordEnd;
        }
        for (size_t i = segment.start; i < segment.end; ++i) {
            units_[i] = segment.face->unitsPerEm();
        }
    }

    const std::u32string& text_;
    std::vector<float> advances_;
    std::vector<float> units_;
    std::vector<Paragraph> paragraphs_;
    bool reuseWordShapes_;
};

std::vector<Line> breakLines(const Shaped& shaped, const std::u32string& text, float size, float limit, bool wrap,
                             bool anywhere) {
    std::vector<Line> lines;
    const auto visibleWidth = [&](size_t start, size_t end) {
        while (end > start && isBlank(text[end - 1])) {
            --end;
        }
        float width = 0;
        for (size_t i = start; i < end; ++i) {
            width += shaped.advance(i, size);
        }
        return width;
    };
    for (size_t index = 0; index < shaped.paragraphs().size(); ++index) {
        const Paragraph& paragraph = shaped.paragraphs()[index];
        size_t start = paragraph.start;
        size_t lastBreak = 0;  // 0: no break opportunity on this line yet
        float x = 0;
        for (size_t i = paragraph.start; i < paragraph.end; ++i) {
            const float width = shaped.advance(i, size);
            if (wrap && limit > 0 && !isBlank(text[i]) && x + width > limit + 0.01f && i > start) {
                size_t breakAt = 0;
                if (anywhere) {
                    breakAt = i;
                } else if (lastBreak > start) {
                    breakAt = lastBreak;
                }
                if (breakAt != 0) {
                    lines.push_back({index, start, breakAt, visibleWidth(start, breakAt)});
                    start = breakAt;
                    lastBreak = 0;
                    x = 0;
                    for (size_t k = start; k < i; ++k) {
                        x += shaped.advance(k, size);
                    }
                }
            }
            x += width;
            if (isBlank(text[i])) {
                lastBreak = i + 1;
            }
        }
        lines.push_back({index, start, paragraph.end, visibleWidth(start, paragraph.end)});
    }
    return lines;
}

struct Measured {
    std::vector<Line> lines;
    float lineHeight;
    float textHeight;
    float widest;
};

Measured measure(const Shaped& shaped, const ResolvedFont& font, const TextLayoutRequest& request, float size) {
    const float scale = size / request.fontSize;
    const float limit = request.dimensions.width > 0 ? request.dimensions.width : request.maxLineWidth;
    Measured result;
    result.lines = breakLines(shaped, request.text, size, limit, request.wrap, request.breakWithoutSpace);
    result.lineHeight = request.lineHeight > 0 ? request.lineHeight * scale : font.faces.front()->lineHeight(size);
    const auto count = static_cast<float>(result.lines.size());
    result.textHeight = std::max(0.0f, count * result.lineHeight + (count - 1) * request.lineSpacing);
    result.widest = 0;
    for (const Line& line : result.lines) {
        result.widest = std::max(result.widest, line.width);
    }
    return result;
}

bool fits(const Measured& measured, const TextLayoutRequest& request) {
    const float width = request.dimensions.width;
    const float height = request.dimensions.height;
    return (width <= 0 || measured.widest <= width + 0.01f) && (height <= 0 || measured.textHeight <= height + 0.01f);
}

}  // namespace

TextLayoutResult layoutText(const ResolvedFont& font, const TextLayoutRequest& request) {
    TextLayoutResult result;
    if (font.faces.empty() || !(request.fontSize > 0)) {
        return result;
    }
    const Shaped shaped(font, request.text, request.reuseWordShapes);
    float size = request.fontSize;
    Measured measured = measure(shaped, font, request, size);
    if (request.overflow == Overflow::SHRINK && !fits(measured, request)) {
        // The largest size that fits, to a sixteenth of a pixel; below one pixel the text stays cut.
        float low = std::min(1.0f, size);
        float high = size;
        Measured best = measure(shaped, font, request, low);
        while (high - low > 1.0f / 16) {
            const float middle = (low + high) / 2;
            Measured candidate = measure(shaped, font, request, middle);
            if (fits(candidate, request)) {
                low = middle;
                best = std::move(candidate);
            } else {
                high = middle;
            }
        }
        size = low;
        measured = std::move(best);
    }

    const bool fixedHeight = request.dimensions.height > 0 && request.overflow != Overflow::RESIZE_HEIGHT;
    const Size box(request.dimensions.width > 0 ? request.dimensions.width : measured.widest,
                   fixedHeight ? request.dimensions.height : measured.textHeight);
    result.contentSize = box;
    result.fontSize = size;
    result.lineHeight = measured.lineHeight;
    result.lineCount = request.text.empty() ? 0 : static_cast<int>(measured.lines.size());
    if (result.lineCount == 0) {
        result.contentSize =
            Size(std::max(0.0f, request.dimensions.width), fixedHeight ? request.dimensions.height : 0.0f);
        return result;
    }

    const float alignY = request.vertical == TextVAlignment::TOP      ? 0.0f
                         : request.vertical == TextVAlignment::CENTER ? 0.5f
                                                                      : 1.0f;
    const float alignX = request.horizontal == TextHAlignment::LEFT     ? 0.0f
                         : request.horizontal == TextHAlignment::CENTER ? 0.5f
                                                                        : 1.0f;
    const float textTop = (box.height - measured.textHeight) * alignY;
    const FontFace* primary = font.faces.front();
    const float ascender = primary->ascender(size);
    const float baselineInLine = (measured.lineHeight - (ascender + primary->descender(size))) / 2 + ascender;

    std::vector<int> letterOfIndex(request.text.size(), -1);
    for (size_t i = 0, letter = 0; i < request.text.size(); ++i) {
        if (request.text[i] != U'\n') {
            letterOfIndex[i] = static_cast<int>(letter++);
        }
    }
    result.letters.resize(
        static_cast<size_t>(std::count_if(letterOfIndex.begin(), letterOfIndex.end(), [](int v) { return v >= 0; })));

    for (size_t lineIndex = 0; lineIndex < measured.lines.size(); ++lineIndex) {
        const Line& line = measured.lines[lineIndex];
        result.lineWidths.push_back(line.width);
        const float top = textTop + static_cast<float>(lineIndex) * (measured.lineHeight + request.lineSpacing);
        const float baseline = top + baselineInLine;
        float pen = (box.width - line.width) * alignX;
        for (const Segment& segment : shaped.paragraphs()[line.paragraph].segments) {
            if (segment.end <= line.start || segment.start >= line.end) {
                continue;
            }
            const float unit = size / segment.face->unitsPerEm();
            GlyphRun run{segment.face, size, {}};
            uint32_t lastCluster = UINT32_MAX;
            for (const ShapedGlyph& glyph : segment.glyphs) {
                if (glyph.cluster < line.start || glyph.cluster >= line.end) {
                    continue;
                }
                if (glyph.cluster != lastCluster) {
                    lastCluster = glyph.cluster;
                    // Every code point of a cluster answers with the cluster's box.
                    for (size_t k = glyph.cluster;
                         k < line.end && (k == glyph.cluster || shaped.advance(k, size) == 0.0f); ++k) {
                        if (letterOfIndex[k] >= 0) {
                            result.letters[static_cast<size_t>(letterOfIndex[k])] =
                                LetterBox{pen, top, shaped.advance(glyph.cluster, size), measured.lineHeight,
                                          static_cast<int>(lineIndex)};
                        }
                    }
                }
                run.glyphs.push_back({glyph.glyph, pen + glyph.offsetX * unit, baseline - glyph.offsetY * unit});
                pen += glyph.advance * unit;
            }
            if (!run.glyphs.empty()) {
                result.runs.push_back(std::move(run));
            }
        }
    }
    return result;
}

}  // namespace engine
