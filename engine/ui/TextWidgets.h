#pragma once

#include "engine/base/Color.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

// The common part of the text widgets: a text drawn by one label in a style. The widget's size
// follows the label's unless a text area is set.
class TextWidget : public Widget {
public:
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // A zero height lets the text grow as tall as it needs (the width still wraps).
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return style_.area; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return style_.hAlign; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return style_.vAlign; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return style_.overflow; }
    void setLineSpacing(float spacing);
    const TextStyle& getStyle() const { return style_; }
    // The label that draws the text; null when its font could not be loaded.
    Node* getVirtualRenderer() const { return label_; }

protected:
    TextWidget() = default;
    explicit TextWidget(TextStyle::Kind kind) { style_.kind = kind; }
    TextStyle& style() { return style_; }
    void rebuild();

private:
    std::string text_;
    TextStyle style_;
    Node* label_ = nullptr;
};

// A text drawn from a TrueType font (a file or a face name such as "Arial").
class Text : public TextWidget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float fontSize);

    void setFontName(const std::string& font);
    const std::string& getFontName() const { return getStyle().font; }
    void setFontSize(float size);
    float getFontSize() const { return getStyle().fontSize; }
    // The colour of the letters, apart from the node's colour (which tints the whole widget).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

protected:
    Text() : TextWidget(TextStyle::Kind::TrueType) {}

private:
    Color4B textColor_ = Color4B::WHITE;
};

// A text drawn from a bitmap font (".fnt").
class TextBMFont : public TextWidget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return getStyle().font; }

protected:
    TextBMFont() : TextWidget(TextStyle::Kind::BitmapFont) {}
};

// Digits and other characters drawn from one picture of equal cells, starting at `startChar`.
class TextAtlas : public TextWidget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             char startChar);
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     char startChar);

protected:
    TextAtlas() : TextWidget(TextStyle::Kind::Atlas) {}
};

}  // namespace engine::ui
