#pragma once

#include "engine/ui/TextInput.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// A one-line text entry that shows its placeholder while empty. A tap, or attachWithIME from code,
// gives it the keyboard; Return, a tap elsewhere or detachWithIME takes it away.
class TextField : public Widget, public TextInputTarget {
public:
    enum class EventType { ATTACH_WITH_IME = 0, DETACH_WITH_IME = 1, INSERT_TEXT = 2, DELETE_BACKWARD = 3 };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& font, float fontSize);
    bool init() override;
    ~TextField() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color3B& color);
    const Color3B& getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(const Color3B& color);
    const Color3B& getTextColor() const { return textColor_; }
    void setFontName(const std::string& font);
    void setFontSize(float size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    void setTextAreaSize(const Size& size);
    // 0 means no limit; counted in characters, not bytes.
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    int getMaxLength() const { return maxLength_; }
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return attached_; }
    // What the label shows: the text (dots for a password), or the placeholder while empty.
    std::string getShownText() const;
    Node* getVirtualRenderer() const { return label_; }

    // Keyboard input.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    void keyboardDetached() override;
    bool containsWorldPoint(const Vec2& point) const override { return hitTest(point); }

protected:
    TextField() = default;
    void releaseUpEvent() override;
    void onSizeChanged() override { refreshLabel(); }

private:
    void send(EventType type);
    void refreshLabel();

    std::string text_;
    std::string placeholder_;
    TextStyle style_;
    Color3B textColor_ = Color3B::WHITE;
    Color3B placeholderColor_ = Color3B::GRAY;
    int maxLength_ = 0;
    bool maxLengthEnabled_ = false;
    bool password_ = false;
    bool attached_ = false;
    Node* label_ = nullptr;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
