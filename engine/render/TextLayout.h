#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/FontLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

// What a label does with text that does not fit its dimensions.
enum class Overflow {
    NONE = 0,           // drawn past the box
    CLAMP = 1,          // cut at the box
    SHRINK = 2,         // the font gets smaller until the text fits
    RESIZE_HEIGHT = 3,  // the height follows the text
};

struct TextLayoutRequest {
    std::u32string text;
    float fontSize = 12;
    // Distance between baselines before line spacing; 0 takes the face's own.
    float lineHeight = 0;
    // A side of 0 is unbounded.
    Size dimensions;
    // Wrapping width when the dimensions give none; 0 for none.
    float maxLineWidth = 0;
    TextHAlignment horizontal = TextHAlignment::LEFT;
    TextVAlignment vertical = TextVAlignment::TOP;
    // Added between lines (may be negative).
    float lineSpacing = 0;
    bool wrap = true;
    // Breaks a line at any letter instead of only after blanks.
    bool breakWithoutSpace = false;
    Overflow overflow = Overflow::NONE;
    // Left-to-right text in scripts without joining is shaped a word at a time (with the letter after
    // its blanks, for pairs kerned across them), each such piece once per face: the shapes are kept.
    // False shapes every run whole, as a reference.
    bool reuseWordShapes = true;
};

struct PlacedGlyph {
    uint32_t glyph = 0;
    float x = 0;
    // The baseline, measured down from the top of the box.
    float y = 0;
};

struct GlyphRun {
    const FontFace* face = nullptr;
    float size = 0;
    std::vector<PlacedGlyph> glyphs;
};

// A letter is a code point of the text other than a line break, in text order.
struct LetterBox {
    // The letter's advance box in the layout: x from the left, top measured down from the box's top.
    float x = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int line = 0;
};

struct TextLayoutResult {
    // The box the label takes: the dimensions where given, else the text's extent.
    Size contentSize;
    // The size the text was set in (smaller than asked for after shrinking).
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    std::vector<float> lineWidths;
    std::vector<GlyphRun> runs;
    std::vector<LetterBox> letters;
};

// Shapes with HarfBuzz and breaks lines greedily at blanks (or anywhere when asked), then aligns the
// lines in the box. Line breaks in the text always break.
TextLayoutResult layoutText(const ResolvedFont& font, const TextLayoutRequest& request);

}  // namespace engine
