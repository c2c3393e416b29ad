#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

using engine::Overflow;
using engine::TextHAlignment;
using engine::TextVAlignment;

// How a text widget's label is made. `font` is a TrueType file or face name, a bitmap-font file,
// or an atlas picture, by kind.
struct TextStyle {
    enum class Kind { TrueType, BitmapFont, Atlas };
    Kind kind = Kind::TrueType;
    std::string font;
    float fontSize = 20.0f;
    Color3B color = Color3B::WHITE;
    Size area;  // zero width: one line per paragraph; zero height: as tall as the text
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    Overflow overflow = Overflow::NONE;
    float lineSpacing = 0.0f;
    // Atlas pictures: one cell per character from `startChar`.
    int itemWidth = 0;
    int itemHeight = 0;
    char startChar = '0';
};

// The label that draws a text in a style; null (logged) when its font cannot be loaded.
Node* createTextDrawable(const TextStyle& style, const std::string& text);
// Applies a new style and text to a label made by createTextDrawable.
void updateTextDrawable(Node* drawable, const TextStyle& style, const std::string& text);

}  // namespace engine::ui
