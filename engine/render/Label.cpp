#include "engine/render/Label.h"

#include "engine/base/Utf8.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Decodes what is valid and puts U+FFFD for each byte that is not.
std::u32string decodeLeniently(const std::string& text) {
    if (auto strict = utf8ToUtf32(text)) {
        return *strict;
    }
    std::u32string result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length != 0 && i + length <= text.size()) {
            if (auto one = utf8ToUtf32(std::string_view(text).substr(i, length)); one && one->size() == 1) {
                result += *one;
                i += length;
                continue;
            }
        }
        result += U'\uFFFD';
        ++i;
    }
    return result;
}

}  // namespace

Label* Label::create() {
    auto* label = new Label();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->font_ = FontLibrary::getInstance().resolve(label->fontName_);
    label->updateLayout();
    return autoreleased(label);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->fontName_ = fontFile;
    label->fontSize_ = fontSize;
    label->fontSizeSet_ = true;
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->text_ = text;
    label->codePoints_ = decodeLeniently(text);
    label->font_ = FontLibrary::getInstance().resolve(fontFile);
    label->updateLayout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
    Label* label = create();
    label->fontName_ = fontFile;
    label->hAlignment_ = hAlignment;
    label->maxLineWidth_ = maxLineWidth;
    label->text_ = text;
    label->codePoints_ = decodeLeniently(text);
    label->font_ = FontLibrary::getInstance().resolve(fontFile);
    label->updateLayout();
    return label;
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Label::~Label() {
    for (auto& [index, letter] : letters_) {
        letter->release();
    }
}

bool Label::isBitmapFont() const { return font_ != nullptr && font_->bitmap; }

void Label::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    codePoints_ = decodeLeniently(text);
    updateLayout();
}

void Label::setFontName(const std::string& name) {
    const ResolvedFont* font = FontLibrary::getInstance().resolve(name);
    if (name == fontName_ && font == font_) {
        return;
    }
    fontName_ = name;
    font_ = font;
    updateLayout();
}

void Label::setFontSize(float size) {
    if (!(size > 0) || !std::isfinite(size) || (fontSizeSet_ && size == fontSize_)) {
        return;
    }
    fontSize_ = size;
    fontSizeSet_ = true;
    updateLayout();
}

void Label::setDimensions(float width, float height) {
    const Size dimensions(std::isfinite(width) ? std::max(0.0f, width) : 0.0f,
                          std::isfinite(height) ? std::max(0.0f, height) : 0.0f);
    if (dimensions.width == dimensions_.width && dimensions.height == dimensions_.height) {
        return;
    }
    dimensions_ = dimensions;
    updateLayout();
}

void Label::setMaxLineWidth(float width) {
    const float maxLineWidth = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
    if (maxLineWidth == maxLineWidth_) {
        return;
    }
    maxLineWidth_ = maxLineWidth;
    updateLayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment == hAlignment_ && vAlignment == vAlignment_) {
        return;
    }
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateLayout();
}

void Label::setLineSpacing(float spacing) {
    const float lineSpacing = std::isfinite(spacing) ? spacing : 0.0f;
    if (lineSpacing == lineSpacing_) {
        return;
    }
    lineSpacing_ = lineSpacing;
    updateLayout();
}

void Label::setLineHeight(float height) {
    const float lineHeight = std::isfinite(height) ? std::max(0.0f, height) : 0.0f;
    if (lineHeight == lineHeight_) {
        return;
    }
    lineHeight_ = lineHeight;
    updateLayout();
}

void Label::enableWrap(bool enabled) {
    if (enabled == wrap_) {
        return;
    }
    wrap_ = enabled;
    updateLayout();
}

void Label::setLineBreakWithoutSpace(bool breakAnywhere) {
    if (breakAnywhere == breakWithoutSpace_) {
        return;
    }
    breakWithoutSpace_ = breakAnywhere;
    updateLayout();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == overflow_) {
        return;
    }
    overflow_ = overflow;
    updateLayout();
}

Label::Batch::Batch(Label* label) : label_(label) {
    if (label_ != nullptr) {
        label_->retain();
        ++label_->batches_;
    }
}

Label::Batch::~Batch() {
    if (label_ == nullptr) {
        return;
    }
    if (--label_->batches_ == 0 && label_->layoutPending_) {
        label_->updateLayout();
    }
    label_->release();
}

void Label::updateLayout() {
    if (batches_ > 0) {
        layoutPending_ = true;
        return;
    }
    layoutPending_ = false;
    if (font_ == nullptr) {
        layout_ = TextLayoutResult{};
        setContentSize(dimensions_);
        return;
    }
    layout_ = layoutText(*font_, layoutRequest());
    setContentSize(layout_.contentSize);
    for (auto& [index, letter] : letters_) {
        placeLetter(letter, static_cast<size_t>(index));
    }
}

TextLayoutRequest Label::layoutRequest() const {
    TextLayoutRequest request;
    if (font_ == nullptr) {
        return request;
    }
    request.text = codePoints_;
    if (font_->bitmap) {
        // The map's face stands in for the bitmap font at the map's size and line height.
        request.fontSize = fontSizeSet_ ? fontSize_ : font_->bitmapSize;
        const float mapLineHeight = font_->bitmapLineHeight * request.fontSize / font_->bitmapSize;
        request.lineHeight = lineHeight_ > 0 ? lineHeight_ : mapLineHeight;
    } else {
        request.fontSize = fontSize_;
        request.lineHeight = lineHeight_;
    }
    request.dimensions = dimensions_;
    request.maxLineWidth = maxLineWidth_;
    request.horizontal = hAlignment_;
    request.vertical = vAlignment_;
    request.lineSpacing = lineSpacing_;
    request.wrap = wrap_;
    request.breakWithoutSpace = breakWithoutSpace_;
    request.overflow = overflow_;
    return request;
}

void Label::placeLetter(Sprite* letter, size_t index) const {
    if (index >= layout_.letters.size()) {
        letter->setVisible(false);
        return;
    }
    const LetterBox& box = layout_.letters[index];
    letter->setVisible(true);
    letter->setContentSize(Size(box.width, box.height));
    letter->setPosition(box.x + box.width / 2, layout_.contentSize.height - (box.top + box.height / 2));
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= layout_.letters.size()) {
        return nullptr;
    }
    Sprite*& letter = letters_[index];
    if (letter == nullptr) {
        letter = Sprite::create();
        letter->retain();
    }
    if (letter->getParent() == nullptr) {
        addChild(letter);
    }
    placeLetter(letter, static_cast<size_t>(index));
    return letter;
}

void Label::draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) { visitor.drawNode(*this, nodeToWorld); }

void Label::paint(Painter& painter, const AffineTransform& nodeToWorld) {
    if (layout_.runs.empty()) {
        return;
    }
    const Color3B& tint = getDisplayedColor();
    const Color4B color(multiplyChannel(textColor_.r, tint.r), multiplyChannel(textColor_.g, tint.g),
                        multiplyChannel(textColor_.b, tint.b), multiplyChannel(textColor_.a, getDisplayedOpacity()));
    const bool clamp = overflow_ == Overflow::CLAMP && dimensions_.width > 0 && dimensions_.height > 0;
    if (clamp) {
        painter.pushClip(nodeToWorld, Rect(Vec2::ZERO, layout_.contentSize));
    }
    for (const GlyphRun& run : layout_.runs) {
        painter.drawGlyphs(nodeToWorld, run, layout_.contentSize.height, color);
    }
    if (clamp) {
        painter.popClip();
    }
}

}  // namespace engine
