#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class EventListenerTouchOneByOne;
}

namespace engine::ui {

// Something that takes typed text while it has the keyboard (a text field, an edit box).
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    // The keyboard went away (another target took it, a tap landed outside, or code closed it).
    virtual void keyboardDetached() = 0;
    // A tap at this point (world space) belongs to the target and keeps the keyboard.
    virtual bool containsWorldPoint(const Vec2& point) const = 0;
};

// The keyboard: at most one target has it. The window hands typed text, backspace and return to
// it here; tests do the same. A touch that begins outside the target takes the keyboard away.
class TextInput {
public:
    static TextInput& getInstance();

    // Gives the keyboard to the target; the one that had it is detached first.
    void attach(TextInputTarget* target);
    // Takes the keyboard from the target when it has it.
    void detach(TextInputTarget* target);
    TextInputTarget* focused() const { return focused_; }
    bool isKeyboardShown() const { return focused_ != nullptr; }

    // From the window (or a test): typed text (UTF-8), backspace and the return key.
    void insertText(std::string_view utf8);
    void deleteBackward();
    void pressReturn();

    // The window starts and stops its text input with the keyboard.
    void setKeyboardObserver(std::function<void(bool shown)> observer) { observer_ = std::move(observer); }

    // Detaches any target and removes the touch watch (tests between cases).
    void reset();

private:
    TextInput() = default;
    void watchTouches(bool on);

    TextInputTarget* focused_ = nullptr;
    EventListenerTouchOneByOne* touchWatch_ = nullptr;
    std::function<void(bool)> observer_;
};

// Appends `addition` to `text` within a limit of `maxLength` code points (0: no limit), dropping
// invalid UTF-8 and, unless `multiLine`, line breaks. Returns the text actually added.
std::string appendLimitedText(std::string& text, std::string_view addition, int maxLength, bool multiLine);
// Drops the last code point; false when the text was empty.
bool deleteLastCodePoint(std::string& text);

}  // namespace engine::ui
