#include "engine/ui/TextStyle.h"

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

namespace {

// Atlas texts have no font: a node holds one sprite per character, cut from the picture's cells.
class AtlasLabel : public Node {
public:
    static AtlasLabel* create() {
        auto* label = new AtlasLabel();
        label->init();
        // The text's colour and opacity reach the character sprites.
        label->setCascadeColorEnabled(true);
        label->setCascadeOpacityEnabled(true);
        return autoreleased(label);
    }

    void apply(const TextStyle& style, const std::string& text) {
        removeAllChildren();
        Texture2D* texture = style.font.empty() ? nullptr : loadTexture(style.font);
        const int columns = texture != nullptr && style.itemWidth > 0 ? texture->getPixelsWide() / style.itemWidth : 0;
        const int rows = texture != nullptr && style.itemHeight > 0 ? texture->getPixelsHigh() / style.itemHeight : 0;
        float x = 0;
        for (const char c : text) {
            const int cell = static_cast<unsigned char>(c) - static_cast<unsigned char>(style.startChar);
            if (columns > 0 && rows > 0 && cell >= 0 && cell < columns * rows) {
                const Rect rect(static_cast<float>(cell % columns * style.itemWidth),
                                static_cast<float>(cell / columns * style.itemHeight),
                                static_cast<float>(style.itemWidth), static_cast<float>(style.itemHeight));
                Sprite* glyph = Sprite::createWithTexture(texture, rect);
                glyph->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
                glyph->setPosition(x, 0);
                addChild(glyph);
            }
            x += static_cast<float>(style.itemWidth);
        }
        setContentSize(Size(x, static_cast<float>(style.itemHeight)));
        setColor(style.color);
    }
};

void applyLabelStyle(Label* label, const TextStyle& style, const std::string& text) {
    const Label::Batch batch(label);
    if (!style.font.empty()) {
        label->setFontName(style.font);
    }
    if (style.kind != TextStyle::Kind::BitmapFont) {
        label->setFontSize(style.fontSize);
    }
    label->setDimensions(style.area.width, style.area.height);
    label->setAlignment(style.hAlign, style.vAlign);
    label->setOverflow(style.overflow);
    label->setLineSpacing(style.lineSpacing);
    label->setTextColor(Color4B(style.color, 255));
    label->setString(text);
}

}  // namespace

Node* createTextDrawable(const TextStyle& style, const std::string& text) {
    if (style.kind == TextStyle::Kind::Atlas) {
        AtlasLabel* atlas = AtlasLabel::create();
        atlas->apply(style, text);
        return atlas;
    }
    Label* label = Label::create();
    if (label == nullptr) {
        return nullptr;
    }
    applyLabelStyle(label, style, text);
    return label;
}

void updateTextDrawable(Node* drawable, const TextStyle& style, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(drawable)) {
        applyLabelStyle(label, style, text);
    } else if (auto* atlas = dynamic_cast<AtlasLabel*>(drawable)) {
        atlas->apply(style, text);
    }
}

}  // namespace engine::ui
