#include "engine/ui/TextInput.h"

#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace engine::ui {

namespace {
// Before every node listener, so a tap elsewhere closes the keyboard and still reaches its widget.
constexpr int kTouchWatchPriority = -1000;
}  // namespace

TextInput& TextInput::getInstance() {
    static TextInput instance;
    return instance;
}

void TextInput::attach(TextInputTarget* target) {
    if (target == focused_) {
        return;
    }
    if (focused_ != nullptr) {
        TextInputTarget* previous = focused_;
        focused_ = nullptr;
        previous->keyboardDetached();
    }
    focused_ = target;
    watchTouches(target != nullptr);
    if (observer_) {
        observer_(target != nullptr);
    }
}

void TextInput::detach(TextInputTarget* target) {
    if (target == nullptr || target != focused_) {
        return;
    }
    focused_ = nullptr;
    watchTouches(false);
    target->keyboardDetached();
    if (observer_) {
        observer_(false);
    }
}

void TextInput::insertText(std::string_view utf8) {
    if (focused_ != nullptr) {
        focused_->insertText(utf8);
    }
}

void TextInput::deleteBackward() {
    if (focused_ != nullptr) {
        focused_->deleteBackward();
    }
}

void TextInput::pressReturn() {
    if (focused_ != nullptr) {
        focused_->pressReturn();
    }
}

void TextInput::reset() {
    detach(focused_);
    watchTouches(false);
}

void TextInput::watchTouches(bool on) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!on) {
        if (touchWatch_ != nullptr) {
            dispatcher->removeEventListener(touchWatch_);
            touchWatch_->release();
            touchWatch_ = nullptr;
        }
        return;
    }
    if (touchWatch_ != nullptr && touchWatch_->isRegistered()) {
        return;
    }
    if (touchWatch_ == nullptr) {
        touchWatch_ = EventListenerTouchOneByOne::create();
        touchWatch_->retain();
        touchWatch_->onTouchBegan = [this](Touch* touch, Event*) {
            if (focused_ != nullptr && !focused_->containsWorldPoint(touch->getLocation())) {
                detach(focused_);
            }
            return false;  // never claims: the touch goes on to what lies under it
        };
    }
    dispatcher->addEventListenerWithFixedPriority(touchWatch_, kTouchWatchPriority);
}

std::string appendLimitedText(std::string& text, std::string_view addition, int maxLength, bool multiLine) {
    const auto codePoints = utf8ToUtf32(addition);
    if (!codePoints) {
        return {};
    }
    size_t length = utf8Length(text).value_or(0);
    std::u32string accepted;
    for (char32_t codePoint : *codePoints) {
        if (!multiLine && (codePoint == U'\n' || codePoint == U'\r')) {
            continue;
        }
        if (maxLength > 0 && length >= static_cast<size_t>(maxLength)) {
            break;
        }
        accepted.push_back(codePoint);
        ++length;
    }
    const std::string added = utf32ToUtf8(accepted);
    text += added;
    return added;
}

bool deleteLastCodePoint(std::string& text) {
    if (text.empty()) {
        return false;
    }
    size_t end = text.size() - 1;
    // Step back over continuation bytes to the lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.erase(end);
    return true;
}

}  // namespace engine::ui
