#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"

namespace engine::ui {

TextField* TextField::create() {
    auto* field = new TextField();
    if (!field->init()) {
        delete field;
        return nullptr;
    }
    return autoreleased(field);
}

TextField* TextField::create(const std::string& placeholder, const std::string& font, float fontSize) {
    TextField* field = create();
    if (field != nullptr) {
        field->style_.font = font;
        field->style_.fontSize = fontSize;
        field->setPlaceHolder(placeholder);
    }
    return field;
}

bool TextField::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

TextField::~TextField() {
    // The keyboard must never point at a field that is gone.
    if (attached_) {
        attached_ = false;
        TextInput::getInstance().detach(this);
    }
}

void TextField::setString(const std::string& text) {
    text_.clear();
    appendLimitedText(text_, text, maxLengthEnabled_ ? maxLength_ : 0, false);
    refreshLabel();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void TextField::setPlaceHolderColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

void TextField::setTextColor(const Color3B& color) {
    textColor_ = color;
    refreshLabel();
}

void TextField::setFontName(const std::string& font) {
    style_.font = font;
    refreshLabel();
}

void TextField::setFontSize(float size) {
    style_.fontSize = size;
    refreshLabel();
}

void TextField::setTextHorizontalAlignment(TextHAlignment alignment) {
    style_.hAlign = alignment;
    refreshLabel();
}

void TextField::setTextVerticalAlignment(TextVAlignment alignment) {
    style_.vAlign = alignment;
    refreshLabel();
}

void TextField::setTextAreaSize(const Size& size) {
    style_.area = size;
    setContentSize(size);
    refreshLabel();
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refreshLabel();
}

std::string TextField::getShownText() const {
    if (text_.empty()) {
        return placeholder_;
    }
    if (password_) {
        return std::string(utf8Length(text_).value_or(0), '*');
    }
    return text_;
}

void TextField::attachWithIME() {
    if (attached_) {
        return;
    }
    attached_ = true;
    TextInput::getInstance().attach(this);
    send(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() { TextInput::getInstance().detach(this); }

void TextField::keyboardDetached() {
    if (!attached_) {
        return;
    }
    attached_ = false;
    send(EventType::DETACH_WITH_IME);
}

void TextField::insertText(std::string_view utf8) {
    const std::string added = appendLimitedText(text_, utf8, maxLengthEnabled_ ? maxLength_ : 0, false);
    if (!added.empty()) {
        refreshLabel();
        send(EventType::INSERT_TEXT);
    }
}

void TextField::deleteBackward() {
    if (deleteLastCodePoint(text_)) {
        refreshLabel();
        send(EventType::DELETE_BACKWARD);
    }
}

void TextField::pressReturn() { detachWithIME(); }

void TextField::releaseUpEvent() {
    retain();
    Widget::releaseUpEvent();
    attachWithIME();
    release();
}

void TextField::send(EventType type) {
    if (eventCallback_) {
        const EventCallback callback = eventCallback_;
        retain();
        callback(this, type);
        release();
    }
}

void TextField::refreshLabel() {
    TextStyle style = style_;
    style.color = text_.empty() ? placeholderColor_ : textColor_;
    if (label_ == nullptr) {
        label_ = createTextDrawable(style, getShownText());
        setProtectedChildren({label_});
    } else {
        updateTextDrawable(label_, style, getShownText());
    }
    if (label_ == nullptr) {
        return;
    }
    const Size size = getContentSize();
    if (size.width <= 0 && size.height <= 0 && style_.area.width <= 0) {
        Widget::setContentSize(label_->getContentSize());
    }
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace engine::ui
