/*
 * Drives the number keypad through its real buttons and checks the entry, the labels and the
 * callbacks. SetUp puts one pad on the screen and has its three callbacks write lines to a
 * journal, which the tests compare as a whole. Input is ignored while the pad animates, so most
 * steps are a press or an open followed by enough frames for the animation to end. The modes
 * differ in title, in range check and in whether they report a number or text.
 */
#include "ui/dialogs/DialogJumpAyatJuz.h"

#include "DialogFixture.h"
#include "ui/dialogs/Toast.h"

#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

class DialogJumpAyatJuzTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        pad = DialogJumpAyatJuz::create(false);
        ASSERT_NE(pad, nullptr);
        screen->addChild(pad);
        // The three callbacks start their lines with different words, so the journal shows which
        // of them ran and in what order.
        pad->onNumber = [this](int mode, int value) {
            journal.push_back("number " + std::to_string(mode) + " " + std::to_string(value));
        };
        pad->onNumberWithCurrent = [this](int mode, int current, int value) {
            journal.push_back("current " + std::to_string(mode) + " " + std::to_string(current) + " " +
                              std::to_string(value));
        };
        // The quotes make an empty text or leading zeros visible in the journal.
        pad->onText = [this](int mode, int current, const std::string& text) {
            journal.push_back("text " + std::to_string(mode) + " " + std::to_string(current) + " '" + text + "'");
        };
    }
    // The defaults give the range 1 to 7 with 4 as the current value, which the expected journals
    // and toasts below rely on. The wait outlasts the opening animation, during which presses
    // would be dropped.
    void open(int mode, int current = 4, int minValue = 1, int maxValue = 7) {
        pad->show(mode, current, minValue, maxValue);
        seconds(0.3f);
    }
    // The press goes to the button's centre in world coordinates and through touch dispatch, so a
    // pad that ignores touches ignores this too.
    void press(engine::ui::Button* button) {
        const engine::Size size = button->getContentSize();
        tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // A '<' stands for the delete key. Other characters must be digits: '7' - '0' picks button 7,
    // and at() throws for anything outside the list.
    void type(const std::string& keys) {
        for (char key : keys) {
            if (key == '<') {
                press(pad->deleteButton);
            } else {
                press(pad->digitButtons.at(static_cast<size_t>(key - '0')));
            }
        }
    }
    // Only direct children of the pad are counted, which is where it puts its toasts.
    int toasts() const {
        int count = 0;
        for (engine::Node* child : pad->getChildren())
            count += dynamic_cast<Toast*>(child) != nullptr;
        return count;
    }

    DialogJumpAyatJuz* pad = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DialogJumpAyatJuzTest, EntryFollowsDigitsAndDeletes) {
    struct Case {
        int mode;
        const char* keys;
        const char* shown;
    };
    // Number modes start from "0", replace that zero with the first digit and fall back to it when
    // the last digit is deleted. Mode 6 keeps "05" as typed and can become empty. Entries stop at
    // six digits, and a delete makes room for one more.
    const Case cases[] = {
        {0, "05", "5"},
        {0, "50", "50"},
        {0, "50<<", "0"},
        {0, "<", "0"},
        {0, "00", "0"},
        {6, "05", "05"},
        {6, "5<", ""},
        {1, "12345678901", "123456"},
        {3, "999999<9", "999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        open(c.mode);
        type(c.keys);
        EXPECT_EQ(pad->entry, c.shown);
        EXPECT_EQ((c.mode == 6 ? pad->textLabel : pad->numberLabel)->getString(), c.shown);
        // One pad serves all the cases, so it is closed and its animation run out before the next
        // open, which has to start from a fresh entry.
        press(pad->closeButton);
        seconds(0.3f);
    }
}

TEST_F(DialogJumpAyatJuzTest, RangedModesToastOutOfRangeAndReportInRangeAfterOut) {
    struct Case {
        int mode;
        const char* keys;
        bool closes;
    };
    // With the range 1 to 7, modes 3, 4 and 7 refuse 0, 8, 9 and 12. Modes 0 and 5 do not check
    // it, so 999 and 99 go through.
    const Case cases[] = {
        {3, "9", false},  {3, "0", false}, {3, "7", true},   {4, "8", false}, {4, "1", true},
        {7, "12", false}, {7, "3", true},  {0, "999", true}, {5, "99", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.keys);
        journal.clear();
        open(c.mode);
        type(c.keys);
        press(pad->enterButton);
        EXPECT_TRUE(journal.empty()) << "reported before the closing animation";
        seconds(0.3f);
        if (c.closes) {
            EXPECT_FALSE(pad->isVisible());
            const std::string value = std::to_string(std::stoi(c.keys));
            // Both number callbacks run, the plain one first. The 4 is the current value that open
            // passes by default.
            EXPECT_EQ(journal, (std::vector<std::string>{"number " + std::to_string(c.mode) + " " + value,
                                                         "current " + std::to_string(c.mode) + " 4 " + value}));
            EXPECT_EQ(toasts(), 0);
        } else {
            EXPECT_TRUE(pad->isVisible());
            EXPECT_TRUE(journal.empty());
            ASSERT_EQ(toasts(), 1);
            // The range is filled into the dictionary text.
            const std::string shown = dynamic_cast<Toast*>(pad->getChildren().back())->label->getString();
            EXPECT_NE(shown.find("1"), std::string::npos) << shown;
            EXPECT_NE(shown.find("7"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("%"), std::string::npos) << shown;
            press(pad->closeButton);
            // The wait must outlast the toast as well as the closing, since the next case counts
            // toasts from none.
            seconds(2.0f);
        }
    }
}

// Closing discards the typed 12 and reports -1 to both number callbacks.
TEST_F(DialogJumpAyatJuzTest, CloseReportsMinusOneAndTextModeReportsOnlyText) {
    open(2);
    type("12");
    press(pad->closeButton);
    seconds(0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"number 2 -1", "current 2 4 -1"}));

    journal.clear();
    // The caller's texts are set before show, which fills the labels from them.
    pad->callerTitle = "Code";
    pad->callerMessage = "Type the code";
    open(6, 9);
    EXPECT_EQ(pad->titleLabel->getString(), "Code");
    EXPECT_EQ(pad->infoLabel->getString(), "Type the code");
    EXPECT_TRUE(pad->textLabel->isVisible());
    EXPECT_FALSE(pad->numberLabel->isVisible());
    type("007");
    press(pad->enterButton);
    seconds(0.3f);
    // Mode 6 leaves the number callbacks alone and passes the text with its zeros, where a number
    // would have become 7.
    EXPECT_EQ(journal, (std::vector<std::string>{"text 6 9 '007'"}));
}

TEST_F(DialogJumpAyatJuzTest, TitlesAndMessagesComeFromTheDictionary) {
    struct Case {
        int mode;
        const char* title;
        const char* message;
    };
    pad->callerTitle = "Mine";
    pad->callerMessage = "Pick %d..%d";
    // Modes 0 to 4 take dictionary texts and ignore the caller's. Modes 5 and 7 use the caller's,
    // but only 7 fills in the range, so 5 shows its %d unchanged.
    const Case cases[] = {{0, "Ayah", "Type an ayah"}, {1, "Juz", "Type a juz"},   {2, "Surah", "Type a surah"},
                          {3, "Ayah", "From 2 to 9"},  {4, "Days", "Days 2 to 9"}, {7, "Mine", "Pick 2..9"},
                          {5, "Mine", "Pick %d..%d"}};
    for (const Case& c : cases) {
        pad->show(c.mode, 1, 2, 9);
        EXPECT_EQ(pad->titleLabel->getString(), c.title) << c.mode;
        EXPECT_EQ(pad->infoLabel->getString(), c.message) << c.mode;
        seconds(0.3f);
    }
}

TEST_F(DialogJumpAyatJuzTest, TouchesDuringAnimationsAreIgnoredAndBackClosesOnlyThePad) {
    // show is called directly, not through open, so that the first press falls inside the opening
    // animation.
    pad->show(0, 1, 0, 0);
    EXPECT_TRUE(pad->isBusy);
    type("5");
    EXPECT_EQ(pad->entry, "0");
    seconds(0.3f);
    EXPECT_FALSE(pad->isBusy);
    type("5");
    press(pad->enterButton);
    // Enter has already started the closing, so this 6 is dropped and the entry stays "5".
    type("6");
    EXPECT_EQ(pad->entry, "5");

    seconds(0.3f);
    journal.clear();
    int screenBacks = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&screenBacks](engine::EventKeyboard::KeyCode, engine::Event*) { ++screenBacks; };
    // The listener belongs to the screen under the pad and counts the back keys that the pad lets
    // through.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
    open(1);
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    seconds(0.3f);
    EXPECT_EQ(screenBacks, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"number 1 -1", "current 1 4 -1"}));
    // With the pad closed, the same key reaches the screen.
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(screenBacks, 1);
}

// The whole string has to be a number that fits an int: "12a" gives nothing rather than 12, and so
// does an empty entry.
TEST_F(DialogJumpAyatJuzTest, ParsingRejectsWhatDoesNotFit) {
    EXPECT_EQ(DialogJumpAyatJuz::parseEntry("123456"), 123456);
    EXPECT_EQ(DialogJumpAyatJuz::parseEntry("007"), 7);
    EXPECT_EQ(DialogJumpAyatJuz::parseEntry("99999999999"), std::nullopt);
    EXPECT_EQ(DialogJumpAyatJuz::parseEntry(""), std::nullopt);
    EXPECT_EQ(DialogJumpAyatJuz::parseEntry("12a"), std::nullopt);
}
