#pragma once

#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace engine {

class Sprite;

// A text node. TrueType labels take a font file and a size; system-font labels a font name; bitmap-
// font labels a .fnt name, drawn from the face and at the size the font map gives for it. All share
// one layout: dimensions, wrapping at blanks within the width (or at any letter when asked), line
// spacing, alignment both ways, and overflow. The content size follows every change at once.
//
// The drawn colour is the text colour times the node's displayed colour, and its alpha times the
// displayed opacity. Text that is not valid UTF-8 shows U+FFFD for each bad byte.
class Label : public Node, public Drawable {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);

    bool init() override;
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // The font name as given (a file, a .fnt name or a system font name).
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    bool isBitmapFont() const;
    // The size asked for; for bitmap fonts the map's size unless set.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The size the text is drawn at, smaller than asked after shrinking.
    float getRenderedFontSize() const { return layout_.fontSize; }

    // A side of 0 follows the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    float getWidth() const { return dimensions_.width; }
    float getHeight() const { return dimensions_.height; }
    // Wraps at this width when the dimensions give none.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlignment_, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    void setLineSpacing(float spacing);
    float getLineSpacing() const { return lineSpacing_; }
    // Distance between baselines; 0 takes the font's (bitmap fonts: the map's line height).
    void setLineHeight(float height);
    float getLineHeight() const { return layout_.lineHeight; }
    void enableWrap(bool enabled);
    bool isWrapEnabled() const { return wrap_; }
    void setLineBreakWithoutSpace(bool breakAnywhere);
    bool isLineBreakWithoutSpace() const { return breakWithoutSpace_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    int getStringNumLines() const { return layout_.lineCount; }
    // Letters are the code points of the text other than line breaks.
    int getStringLength() const { return static_cast<int>(layout_.letters.size()); }
    // A placeholder node over the letter's box (anchor in the middle), kept as a child and moved with
    // every layout; null for an index outside the text. It marks where a letter is drawn; the label
    // itself draws the text.
    Sprite* getLetter(int index);
    const TextLayoutResult& getLayout() const { return layout_; }
    // What the label lays out and with which font (null while the font is missing).
    TextLayoutRequest layoutRequest() const;
    const ResolvedFont* getResolvedFont() const { return font_; }

    void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override;
    void paint(Painter& painter, const AffineTransform& nodeToWorld) override;

    // Holds the layout while several properties change: the label lays out once, when the last
    // batch on it ends, and only if something changed.
    class Batch {
    public:
        explicit Batch(Label* label);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Label* label_;
    };

protected:
    Label() = default;

private:
    void updateLayout();
    void placeLetter(Sprite* letter, size_t index) const;

    std::string text_;
    std::u32string codePoints_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12;
    bool fontSizeSet_ = false;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    float lineSpacing_ = 0;
    float lineHeight_ = 0;
    bool wrap_ = true;
    bool breakWithoutSpace_ = false;
    Overflow overflow_ = Overflow::NONE;
    Color4B textColor_ = Color4B::WHITE;
    const ResolvedFont* font_ = nullptr;
    TextLayoutResult layout_;
    std::map<int, Sprite*> letters_;
    int batches_ = 0;
    bool layoutPending_ = false;
};

}  // namespace engine
