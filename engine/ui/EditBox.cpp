#include "engine/ui/EditBox.h"

#include "engine/base/Utf8.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Room between the frame and the text.
constexpr float kTextInset = 8.0f;
}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, background, type)) {
        delete box;
        return nullptr;
    }
    return autoreleased(box);
}

bool EditBox::initWithSize(const Size& size, const std::string& background, TextureResType type) {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    placeholderStyle_.color = Color3B::GRAY;
    backgroundPicture_ = Picture{background, type};
    if (!background.empty()) {
        background_ = createPictureDrawable(backgroundPicture_, true, CapInsets{0, 0, 0, 0});
    }
    setContentSize(size);
    refreshLook();
    return true;
}

EditBox::~EditBox() {
    // The keyboard must never point at a box that is gone.
    if (editing_) {
        editing_ = false;
        TextInput::getInstance().detach(this);
    }
}

void EditBox::setText(const std::string& text) {
    text_.clear();
    appendLimitedText(text_, text, maxLength_, isMultiLine());
    refreshLook();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLook();
}

void EditBox::setFont(const std::string& name, float size) {
    fontStyle_.font = name;
    fontStyle_.fontSize = size;
    refreshLook();
}

void EditBox::setFontName(const std::string& name) { setFont(name, fontStyle_.fontSize); }
void EditBox::setFontSize(float size) { setFont(fontStyle_.font, size); }

void EditBox::setFontColor(const Color3B& color) {
    fontStyle_.color = color;
    refreshLook();
}

void EditBox::setFontColor(const Color4B& color) { setFontColor(Color3B(color)); }

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderStyle_.font = name;
    placeholderStyle_.fontSize = size;
    refreshLook();
}

void EditBox::setPlaceholderFontName(const std::string& name) { setPlaceholderFont(name, placeholderStyle_.fontSize); }
void EditBox::setPlaceholderFontSize(float size) { setPlaceholderFont(placeholderStyle_.font, size); }

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderStyle_.color = color;
    refreshLook();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) { setPlaceholderFontColor(Color3B(color)); }

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshLook();
}

void EditBox::openKeyboard() {
    if (editing_) {
        return;
    }
    editing_ = true;
    endedByReturn_ = false;
    TextInput::getInstance().attach(this);
    if (delegate_ != nullptr) {
        retain();
        delegate_->editBoxEditingDidBegin(this);
        release();
    }
}

void EditBox::closeKeyboard() { TextInput::getInstance().detach(this); }

void EditBox::touchDownAction(Ref* /*sender*/, TouchEventType type) {
    if (type == TouchEventType::ENDED) {
        openKeyboard();
    }
}

void EditBox::releaseUpEvent() {
    retain();
    Widget::releaseUpEvent();
    openKeyboard();
    release();
}

std::string EditBox::getShownText() const {
    if (text_.empty()) {
        return placeholder_;
    }
    if (inputFlag_ == InputFlag::PASSWORD) {
        return std::string(utf8Length(text_).value_or(0), '*');
    }
    return text_;
}

void EditBox::insertText(std::string_view utf8) {
    if (!appendLimitedText(text_, utf8, maxLength_, isMultiLine()).empty()) {
        textChanged();
    }
}

void EditBox::deleteBackward() {
    if (deleteLastCodePoint(text_)) {
        textChanged();
    }
}

void EditBox::pressReturn() {
    if (isMultiLine()) {
        insertText("\n");
        return;
    }
    endedByReturn_ = true;
    closeKeyboard();
}

void EditBox::keyboardDetached() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    if (delegate_ == nullptr) {
        return;
    }
    retain();
    const auto action =
        endedByReturn_ ? EditBoxDelegate::EditBoxEndAction::RETURN : EditBoxDelegate::EditBoxEndAction::UNKNOWN;
    delegate_->editBoxEditingDidEndWithAction(this, action);
    delegate_->editBoxReturn(this);
    release();
}

void EditBox::textChanged() {
    refreshLook();
    if (delegate_ != nullptr) {
        retain();
        delegate_->editBoxTextChanged(this, text_);
        release();
    }
}

void EditBox::refreshLook() {
    const Size size = getContentSize();
    if (background_ != nullptr) {
        background_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        background_->setPosition(size.width / 2, size.height / 2);
        fitDrawable(background_, size, true);
    }
    TextStyle style = text_.empty() ? placeholderStyle_ : fontStyle_;
    if (style.font.empty()) {
        style.font = fontStyle_.font;
    }
    style.area = Size(std::max(0.0f, size.width - 2 * kTextInset), std::max(0.0f, size.height - 2 * kTextInset));
    style.vAlign = isMultiLine() ? TextVAlignment::TOP : TextVAlignment::CENTER;
    style.overflow = Overflow::CLAMP;
    if (label_ == nullptr) {
        label_ = createTextDrawable(style, getShownText());
    } else {
        updateTextDrawable(label_, style, getShownText());
    }
    setProtectedChildren({background_, label_});
    if (label_ != nullptr) {
        label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label_->setPosition(size.width / 2, size.height / 2);
    }
}

}  // namespace engine::ui
