#include "engine/ui/Layout.h"

#include "engine/scene/Layer.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    if (!layout->init()) {
        delete layout;
        return nullptr;
    }
    return autoreleased(layout);
}

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundColorType(BackGroundColorType type) {
    colorType_ = type;
    refreshBackground();
}

void Layout::setBackGroundColor(const Color3B& color) {
    backgroundColor_ = color;
    refreshBackground();
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) {
    backgroundOpacity_ = opacity;
    refreshBackground();
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    backgroundImage_ = Picture{name, type};
    imageRenderer_ =
        name.empty() ? nullptr : createPictureDrawable(backgroundImage_, backgroundScale9_, backgroundInsets_);
    refreshBackground();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    backgroundScale9_ = enabled;
    setBackGroundImage(backgroundImage_.name, backgroundImage_.type);
}

void Layout::setBackGroundImageCapInsets(const CapInsets& insets) {
    backgroundInsets_ = insets;
    setBackGroundImage(backgroundImage_.name, backgroundImage_.type);
}

void Layout::refreshBackground() {
    const Size size = getContentSize();
    if (colorType_ == BackGroundColorType::SOLID) {
        if (colorRenderer_ == nullptr) {
            colorRenderer_ = LayerColor::create();
        }
        auto* layer = static_cast<LayerColor*>(colorRenderer_);
        layer->setContentSize(size);
        layer->setColor(backgroundColor_);
        layer->setOpacity(backgroundOpacity_);
    } else {
        colorRenderer_ = nullptr;
    }
    if (imageRenderer_ != nullptr) {
        imageRenderer_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        imageRenderer_->setPosition(size.width / 2, size.height / 2);
        fitDrawable(imageRenderer_, size, backgroundScale9_);
    }
    setProtectedChildren({colorRenderer_, imageRenderer_});
}

}  // namespace engine::ui
