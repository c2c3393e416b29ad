#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

class EditBox;

// What an edit box tells its owner. Only the return key must be handled.
class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN = 0, TAB_TO_NEXT = 1, TAB_TO_PREVIOUS = 2, RETURN = 3 };
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*editBox*/) {}
    virtual void editBoxTextChanged(EditBox* /*editBox*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
    virtual void editBoxEditingDidEndWithAction(EditBox* /*editBox*/, EditBoxEndAction /*action*/) {}
};

// A text entry on a nine-slice background, with its own font and placeholder font. In multi-line
// mode (ANY) the return key starts a new line; in the other modes it ends the editing.
class EditBox : public Widget, public TextInputTarget {
public:
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
        LOWERCASE_ALL_CHARACTERS = 5
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4, NEXT = 5 };

    static EditBox* create(const Size& size, const std::string& background,
                           TextureResType type = TextureResType::LOCAL);
    bool initWithSize(const Size& size, const std::string& background, TextureResType type);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    const Color3B& getFontColor() const { return fontStyle_.color; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    const TextStyle& getFontStyle() const { return fontStyle_; }
    const TextStyle& getPlaceholderStyle() const { return placeholderStyle_; }
    // Characters (not bytes); 0 or less means no limit.
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Starts editing as if the box had been tapped.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }
    // A touch event as the box's own tap would give it (the end of a touch opens the keyboard).
    void touchDownAction(Ref* sender, TouchEventType type);

    // What the box shows now: the text (dots for a password) or the placeholder while empty.
    std::string getShownText() const;
    bool isShowingPlaceholder() const { return text_.empty(); }
    Node* getBackgroundRenderer() const { return background_; }

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    void keyboardDetached() override;
    bool containsWorldPoint(const Vec2& point) const override { return hitTest(point); }

protected:
    EditBox() = default;
    void releaseUpEvent() override;
    void onSizeChanged() override { refreshLook(); }

private:
    bool isMultiLine() const { return inputMode_ == InputMode::ANY; }
    void textChanged();
    void refreshLook();

    std::string text_;
    std::string placeholder_;
    TextStyle fontStyle_;
    TextStyle placeholderStyle_;
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    bool endedByReturn_ = false;
    Picture backgroundPicture_;
    Node* background_ = nullptr;
    Node* label_ = nullptr;
};

}  // namespace engine::ui
