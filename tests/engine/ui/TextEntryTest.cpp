#include "engine/ui/EditBox.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetFixture.h"

using engine::ui::EditBox;
using engine::ui::EditBoxDelegate;
using engine::ui::TextField;
using engine::ui::TextInput;

namespace {

class TextEntryTest : public WidgetFixture {
protected:
    TextField* addField() {
        TextField* field = TextField::create("type here", "", 20);
        field->setTextAreaSize(engine::Size(200, 40));
        field->setPosition(300, 600);
        field->addEventListener([this](engine::Ref*, TextField::EventType type) { fieldEvents.push_back(type); });
        scene->addChild(field);
        return field;
    }
    std::vector<TextField::EventType> fieldEvents;
};

TEST_F(TextEntryTest, TextFieldTakesTypingWhileAttached) {
    TextField* field = addField();
    EXPECT_EQ(field->getShownText(), "type here");
    TextInput::getInstance().insertText("lost");  // no one has the keyboard
    EXPECT_EQ(field->getString(), "");

    field->attachWithIME();
    TextInput::getInstance().insertText("Sal");
    TextInput::getInstance().insertText("\xC4\x81m");  // a two-byte letter
    TextInput::getInstance().deleteBackward();
    TextInput::getInstance().deleteBackward();
    TextInput::getInstance().insertText("am\nx");  // a one-line field drops the break
    EXPECT_EQ(field->getString(), "Salamx");
    EXPECT_EQ(field->getShownText(), "Salamx");
    TextInput::getInstance().pressReturn();
    EXPECT_FALSE(field->isAttached());
    using E = TextField::EventType;
    EXPECT_EQ(fieldEvents, (std::vector<E>{E::ATTACH_WITH_IME, E::INSERT_TEXT, E::INSERT_TEXT, E::DELETE_BACKWARD,
                                           E::DELETE_BACKWARD, E::INSERT_TEXT, E::DETACH_WITH_IME}));
}

TEST_F(TextEntryTest, TextFieldOpensOnATapAndClosesOnATapElsewhere) {
    TextField* field = addField();
    field->setMaxLengthEnabled(true);
    field->setMaxLength(3);
    tap({300, 600});
    ASSERT_TRUE(field->isAttached());
    TextInput::getInstance().insertText("12345");
    EXPECT_EQ(field->getString(), "123");
    tap({300, 100});
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(fieldEvents.back(), TextField::EventType::DETACH_WITH_IME);
}

TEST_F(TextEntryTest, AFieldThatGoesAwayLeavesTheKeyboard) {
    TextField* field = addField();
    field->attachWithIME();
    field->removeFromParent();
    director()->tick(0);  // the autorelease pool drops the last reference
    EXPECT_FALSE(TextInput::getInstance().isKeyboardShown());
    TextInput::getInstance().insertText("safe");
}

struct RecordingDelegate : EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override { calls.push_back("return " + box->getText()); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction action) override {
        calls.push_back(action == EditBoxEndAction::RETURN ? "end by return" : "end");
    }
};

TEST_F(TextEntryTest, EditBoxOpenedFromCodeEditsAndReportsToItsDelegate) {
    EditBox* box = EditBox::create(engine::Size(510, 255), "");
    box->setPlaceHolder("input_note");
    box->setMaxLength(5);
    RecordingDelegate delegate;
    box->setDelegate(&delegate);
    scene->addChild(box);
    EXPECT_TRUE(box->isShowingPlaceholder());

    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->openKeyboard();
    TextInput::getInstance().insertText("ab\ncdefg");
    TextInput::getInstance().pressReturn();
    EXPECT_EQ(box->getText(), "abcde");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed abcde", "end by return", "return abcde"}));
}

TEST_F(TextEntryTest, MultiLineEditBoxKeepsLineBreaksAndEndsOnATapOutside) {
    EditBox* box = EditBox::create(engine::Size(510, 255), "");
    box->setPosition(307, 512);
    box->setInputMode(EditBox::InputMode::ANY);
    RecordingDelegate delegate;
    box->setDelegate(&delegate);
    scene->addChild(box);

    box->touchDownAction(box, engine::ui::Widget::TouchEventType::ENDED);  // as if tapped
    ASSERT_TRUE(box->isEditing());
    TextInput::getInstance().insertText("line one");
    TextInput::getInstance().pressReturn();
    TextInput::getInstance().insertText("two");
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(box->getText(), "line one\ntwo");
    tap({10, 10});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(delegate.calls.back(), "return line one\ntwo");
    // A second box taking the keyboard ends the first one's editing.
    EditBox* other = EditBox::create(engine::Size(100, 40), "");
    scene->addChild(other);
    box->openKeyboard();
    other->openKeyboard();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
}

TEST(TextLimitTest, AppendCountsCharactersAndRejectsBrokenText) {
    struct Case {
        std::string start;
        std::string addition;
        int maxLength;
        bool multiLine;
        std::string expected;
    };
    const Case cases[] = {
        {"", "hello", 0, false, "hello"},
        {"ab", "cdef", 3, false, "abc"},
        {"\xC4\x81\xC4\x81", "xyz", 3, false, "\xC4\x81\xC4\x81x"},  // two letters of two bytes each
        {"a", "b\r\nc", 0, false, "abc"},
        {"a", "b\nc", 0, true, "ab\nc"},
        {"a", "\xC3(", 0, false, "a"},  // invalid UTF-8 adds nothing
        {"full", "more", 4, false, "full"},
    };
    for (const Case& c : cases) {
        std::string text = c.start;
        engine::ui::appendLimitedText(text, c.addition, c.maxLength, c.multiLine);
        EXPECT_EQ(text, c.expected) << c.start << " + " << c.addition;
    }
    std::string text = "a\xC4\x81";
    EXPECT_TRUE(engine::ui::deleteLastCodePoint(text));
    EXPECT_EQ(text, "a");
    text.clear();
    EXPECT_FALSE(engine::ui::deleteLastCodePoint(text));
}

}  // namespace
