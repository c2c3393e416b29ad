#include "engine/ui/Button.h"

#include "engine/ui/TextStyle.h"

namespace engine::ui {

namespace {
constexpr float kPressedZoom = 1.1f;
}

Button* Button::create() {
    auto* button = new Button();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    return autoreleased(button);
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button != nullptr) {
        button->loadTextures(normal, pressed, disabled, type);
    }
    return button;
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_ = Picture{name, type};
    replaceRenderer(normalRenderer_, normal_);
    if (!sizeGiven_) {
        settingOwnSize_ = true;
        Widget::setContentSize(normalRenderer_ != nullptr ? drawableSize(normalRenderer_) : Size());
        settingOwnSize_ = false;
    }
    layoutRenderers();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_ = Picture{name, type};
    replaceRenderer(pressedRenderer_, pressed_);
    layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_ = Picture{name, type};
    replaceRenderer(disabledRenderer_, disabled_);
    layoutRenderers();
}

const Picture& Button::getShownPicture() const {
    switch (getPressState()) {
        case PressState::Pressed:
            return pressedRenderer_ != nullptr ? pressed_ : normal_;
        case PressState::Disabled:
            return disabledRenderer_ != nullptr ? disabled_ : normal_;
        case PressState::Normal:
            break;
    }
    return normal_;
}

void Button::replaceRenderer(Node*& slot, const Picture& picture) {
    slot = picture.empty() ? nullptr : createPictureDrawable(picture, scale9_, capInsets_);
    // The title stays on top of the pictures.
    setProtectedChildren({normalRenderer_, pressedRenderer_, disabledRenderer_, titleRenderer_});
}

void Button::setScale9Enabled(bool enabled) {
    if (scale9_ == enabled) {
        return;
    }
    scale9_ = enabled;
    replaceRenderer(normalRenderer_, normal_);
    replaceRenderer(pressedRenderer_, pressed_);
    replaceRenderer(disabledRenderer_, disabled_);
    layoutRenderers();
}

void Button::setCapInsets(const CapInsets& insets) {
    capInsets_ = insets;
    if (scale9_) {
        replaceRenderer(normalRenderer_, normal_);
        replaceRenderer(pressedRenderer_, pressed_);
        replaceRenderer(disabledRenderer_, disabled_);
        layoutRenderers();
    }
}

void Button::setContentSize(const Size& size) {
    if (!settingOwnSize_) {
        sizeGiven_ = true;
    }
    Widget::setContentSize(size);
}

void Button::onSizeChanged() { layoutRenderers(); }

void Button::onPressStateChanged() { layoutRenderers(); }

void Button::layoutRenderers() {
    const Size size = getContentSize();
    const Vec2 center(size.width / 2, size.height / 2);
    const PressState state = getPressState();
    Node* shown = normalRenderer_;
    if (state == PressState::Pressed && pressedRenderer_ != nullptr) {
        shown = pressedRenderer_;
    } else if (state == PressState::Disabled && disabledRenderer_ != nullptr) {
        shown = disabledRenderer_;
    }
    for (Node* renderer : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
        if (renderer == nullptr) {
            continue;
        }
        renderer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        renderer->setPosition(center);
        fitDrawable(renderer, size, scale9_);
        renderer->setVisible(renderer == shown);
    }
    // Without a pressed picture the normal one grows a little, when asked to, so a press shows.
    if (shown != nullptr && state == PressState::Pressed && zoomOnPress_) {
        shown->setScale(shown->getScaleX() * kPressedZoom, shown->getScaleY() * kPressedZoom);
    }
    if (titleRenderer_ != nullptr) {
        titleRenderer_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        titleRenderer_->setPosition(center);
    }
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    rebuildTitle();
}

void Button::setTitleFontName(const std::string& font) {
    titleFont_ = font;
    rebuildTitle();
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    rebuildTitle();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    if (titleRenderer_ != nullptr) {
        titleRenderer_->setColor(color);
    }
}

void Button::rebuildTitle() {
    if (titleText_.empty()) {
        titleRenderer_ = nullptr;
        setProtectedChildren({normalRenderer_, pressedRenderer_, disabledRenderer_});
        return;
    }
    TextStyle style;
    style.kind = titleFont_.ends_with(".fnt") ? TextStyle::Kind::BitmapFont : TextStyle::Kind::TrueType;
    style.font = titleFont_;
    style.fontSize = titleFontSize_;
    style.hAlign = TextHAlignment::CENTER;
    style.vAlign = TextVAlignment::CENTER;
    if (titleRenderer_ == nullptr) {
        titleRenderer_ = createTextDrawable(style, titleText_);
        setProtectedChildren({normalRenderer_, pressedRenderer_, disabledRenderer_, titleRenderer_});
    } else {
        updateTextDrawable(titleRenderer_, style, titleText_);
    }
    if (titleRenderer_ != nullptr) {
        titleRenderer_->setColor(titleColor_);
    }
    layoutRenderers();
}

}  // namespace engine::ui
