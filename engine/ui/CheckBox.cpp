#include "engine/ui/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    auto* box = new CheckBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    return autoreleased(box);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    CheckBox* box = create();
    if (box != nullptr) {
        box->loadTextureBackGround(background, type);
        box->loadTextureFrontCross(cross, type);
    }
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void CheckBox::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    layoutRenderers();
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    setSelected(!selected_);
    if (eventCallback_) {
        const EventCallback callback = eventCallback_;
        retain();
        callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
        release();
    }
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) { load(kBackground, name, type); }
void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType type) {
    load(kBackgroundSelected, name, type);
}
void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
    load(kBackgroundDisabled, name, type);
}
void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) { load(kCross, name, type); }
void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType type) {
    load(kCrossDisabled, name, type);
}

void CheckBox::load(Slot slot, const std::string& name, TextureResType type) {
    PictureSlot& entry = slots_[slot];
    entry.picture = Picture{name, type};
    entry.renderer = name.empty() ? nullptr : createPictureDrawable(entry.picture, false, CapInsets{0, 0, 0, 0});
    // Drawn in slot order (boxes under the marks) whatever order the pictures came in.
    setProtectedChildren({slots_[kBackground].renderer, slots_[kBackgroundSelected].renderer,
                          slots_[kBackgroundDisabled].renderer, slots_[kCross].renderer,
                          slots_[kCrossDisabled].renderer});
    if (slot == kBackground && !sizeGiven_) {
        settingOwnSize_ = true;
        Widget::setContentSize(entry.renderer != nullptr ? drawableSize(entry.renderer) : Size());
        settingOwnSize_ = false;
    }
    layoutRenderers();
}

void CheckBox::setContentSize(const Size& size) {
    if (!settingOwnSize_) {
        sizeGiven_ = true;
    }
    Widget::setContentSize(size);
}

bool CheckBox::isCrossShown() const { return selected_; }

void CheckBox::layoutRenderers() {
    const Size size = getContentSize();
    const bool enabled = isEnabled();
    const bool pressed = getPressState() == PressState::Pressed;
    auto has = [this](Slot slot) { return slots_[slot].renderer != nullptr; };
    Slot box = kBackground;
    if (!enabled && has(kBackgroundDisabled)) {
        box = kBackgroundDisabled;
    } else if ((pressed || selected_) && has(kBackgroundSelected)) {
        box = kBackgroundSelected;
    }
    const Slot cross = !enabled && has(kCrossDisabled) ? kCrossDisabled : kCross;
    for (int index = 0; index < kSlotCount; ++index) {
        Node* renderer = slots_[index].renderer;
        if (renderer == nullptr) {
            continue;
        }
        renderer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        renderer->setPosition(size.width / 2, size.height / 2);
        fitDrawable(renderer, size, false);
        const bool isBox = index <= kBackgroundDisabled;
        renderer->setVisible(isBox ? index == box : (selected_ && index == cross));
    }
}

}  // namespace engine::ui
