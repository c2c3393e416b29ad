#include "engine/ui/TextWidgets.h"

namespace engine::ui {

namespace {

template <typename T>
T* make(T* widget) {
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    return autoreleased(widget);
}

}  // namespace

void TextWidget::setString(const std::string& text) {
    text_ = text;
    rebuild();
}

void TextWidget::setTextAreaSize(const Size& size) {
    style_.area = size;
    rebuild();
}

void TextWidget::setTextHorizontalAlignment(TextHAlignment alignment) {
    style_.hAlign = alignment;
    rebuild();
}

void TextWidget::setTextVerticalAlignment(TextVAlignment alignment) {
    style_.vAlign = alignment;
    rebuild();
}

void TextWidget::setOverflow(Overflow overflow) {
    style_.overflow = overflow;
    rebuild();
}

void TextWidget::setLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    rebuild();
}

void TextWidget::rebuild() {
    if (label_ == nullptr) {
        label_ = createTextDrawable(style_, text_);
        setProtectedChildren({label_});
    } else {
        updateTextDrawable(label_, style_, text_);
        // A rebuilt drawable (new character sprites) takes the widget's colour again.
        updateColor();
    }
    Size size = label_ != nullptr ? label_->getContentSize() : Size();
    if (style_.area.width > 0) {
        size.width = style_.area.width;
    }
    if (style_.area.height > 0) {
        size.height = style_.area.height;
    }
    Widget::setContentSize(size);
    if (label_ != nullptr) {
        label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label_->setPosition(size.width / 2, size.height / 2);
    }
}

Text* Text::create() { return make(new Text()); }

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* widget = create();
    if (widget != nullptr) {
        widget->style().font = font;
        widget->style().fontSize = fontSize;
        widget->setString(text);
    }
    return widget;
}

void Text::setFontName(const std::string& font) {
    style().font = font;
    rebuild();
}

void Text::setFontSize(float size) {
    style().fontSize = size;
    rebuild();
}

void Text::setTextColor(const Color4B& color) {
    textColor_ = color;
    style().color = Color3B(color);
    rebuild();
}

TextBMFont* TextBMFont::create() { return make(new TextBMFont()); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* widget = create();
    if (widget != nullptr) {
        widget->style().font = fntFile;
        widget->setString(text);
    }
    return widget;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    style().font = fntFile;
    rebuild();
}

TextAtlas* TextAtlas::create() { return make(new TextAtlas()); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             char startChar) {
    TextAtlas* widget = create();
    if (widget != nullptr) {
        widget->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    }
    return widget;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            char startChar) {
    style().font = charMapFile;
    style().itemWidth = itemWidth;
    style().itemHeight = itemHeight;
    style().startChar = startChar;
    setString(text);
}

}  // namespace engine::ui
