#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() {
    auto* image = new ImageView();
    if (!image->init()) {
        delete image;
        return nullptr;
    }
    return autoreleased(image);
}

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* image = create();
    if (image != nullptr) {
        image->loadTexture(name, type);
    }
    return image;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    picture_ = Picture{name, type};
    rebuild();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (scale9_ != enabled) {
        scale9_ = enabled;
        rebuild();
    }
}

void ImageView::setCapInsets(const CapInsets& insets) {
    capInsets_ = insets;
    if (scale9_) {
        rebuild();
    }
}

void ImageView::rebuild() {
    renderer_ = picture_.empty() ? nullptr : createPictureDrawable(picture_, scale9_, capInsets_);
    setProtectedChildren({renderer_});
    if (!sizeGiven_ && renderer_ != nullptr) {
        settingOwnSize_ = true;
        Widget::setContentSize(drawableSize(renderer_));
        settingOwnSize_ = false;
    }
    layoutRenderer();
}

void ImageView::setContentSize(const Size& size) {
    if (!settingOwnSize_) {
        sizeGiven_ = true;
    }
    Widget::setContentSize(size);
}

void ImageView::layoutRenderer() {
    if (renderer_ == nullptr) {
        return;
    }
    const Size size = getContentSize();
    renderer_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    renderer_->setPosition(size.width / 2, size.height / 2);
    fitDrawable(renderer_, size, scale9_);
}

}  // namespace engine::ui
