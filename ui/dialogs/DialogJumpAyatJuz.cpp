/*
 * Runs a number pad from opening to reported result. show() sets the mode, range and texts and
 * plays "in"; taps then arrive through buttonClicked(), which edits the entry or leads to close().
 * close() plays "out", and closeFinished() hides the pad and calls the callbacks. isBusy is true
 * while either animation runs and keeps keys from acting. The result must be stored before close()
 * is called, since close() does not set it.
 */
#include "ui/dialogs/DialogJumpAyatJuz.h"

#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <charconv>

namespace {

constexpr float kToastSeconds = 1.0f;
constexpr float kToastScale = 1.0f;

}  // namespace

DialogJumpAyatJuz* DialogJumpAyatJuz::create(bool landscape) {
    auto* pad = new DialogJumpAyatJuz();
    if (!pad->build(landscape)) {
        delete pad;
        return nullptr;
    }
    return engine::autoreleased(pad);
}

// The timeline's last-frame callbacks capture this pad, so they are dropped along with the
// timeline.
DialogJumpAyatJuz::~DialogJumpAyatJuz() { releaseDialogTimeline(timeline); }

bool DialogJumpAyatJuz::build(bool landscape) {
    if (!init()) return false;
    const std::string layout = landscape ? "numeric_Land.csb" : "numeric.csb";
    if (!loadDialogLayout(this, layout, root, timeline)) return false;
    SarvoniColors::getInstance()->setStringAndColor(root);

    using engine::ui::Button;
    using engine::ui::TextWidget;
    engine::Node* center = engine::seekNodeByPath(root, "Panel_center");
    engine::Node* header = center == nullptr ? nullptr : engine::seekNodeByPath(center, "Panel_Ayat");
    engine::Node* pad = engine::seekNodeByName(root, "Panel_numeric");
    engine::Node* display = engine::seekNodeByName(root, "Panel_Angka_show");
    engine::Node* info = engine::seekNodeByName(root, "Panel_informasi");
    if (header == nullptr || pad == nullptr || display == nullptr || info == nullptr) return false;
    closeButton = engine::seekWidgetByPath<Button>(header, "Button_close");
    titleLabel = engine::seekWidgetByPath<TextWidget>(header, "BitmapFontLabel_title");
    numberLabel = engine::seekWidgetByPath<TextWidget>(display, "AtlasLabel_number");
    textLabel = engine::seekWidgetByPath<TextWidget>(display, "BitmapFontLabel");
    infoLabel = engine::seekWidgetByPath<TextWidget>(info, "BitmapFontLabel_keterangan");
    enterButton = engine::seekWidgetByPath<Button>(pad, "Panel_button_enter/Panel_grup/Button_1");
    deleteButton = engine::seekWidgetByPath<Button>(pad, "Panel_button_delete/Panel_grup/Button_1");
    for (char digit = '0'; digit <= '9'; ++digit) {
        // For '7' the path is "Panel_button_7/Panel_grup/Button_1".
        const std::string path = std::string("Panel_button_") + digit + "/Panel_grup/Button_1";
        Button* button = engine::seekWidgetByPath<Button>(pad, path);
        // Missing buttons are stored as well, which keeps index and digit equal; the loop further
        // down turns a null into a failed build.
        digitButtons.push_back(button);
        listen(button, Key::Digit, digit);
    }
    listen(closeButton, Key::Close, 0);
    listen(enterButton, Key::Enter, 0);
    listen(deleteButton, Key::Delete, 0);
    for (Button* button : digitButtons) {
        if (button == nullptr) return false;
    }
    setKeyboardEnabled(true);
    // The pad stays hidden until show(); while hidden, buttonClicked() and onKeyReleased() do
    // nothing.
    setVisible(false);
    return closeButton != nullptr && enterButton != nullptr && deleteButton != nullptr && titleLabel != nullptr &&
           numberLabel != nullptr && textLabel != nullptr && infoLabel != nullptr;
}

void DialogJumpAyatJuz::listen(engine::ui::Button* button, Key key, char digit) {
    if (button == nullptr) return;
    button->addTouchEventListener([this, key, digit](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) buttonClicked(key, digit);
    });
}

// The minimum is the first argument for the text and the maximum the second. Both are read from
// the members, so show() has to store them before it builds a message.
std::string DialogJumpAyatJuz::withRange(const std::string& text) const {
    return i18n::formatText(text, {std::to_string(minValue), std::to_string(maxValue)});
}

void DialogJumpAyatJuz::show(int32_t newMode, int32_t newCurrent, int32_t newMin, int32_t newMax) {
    setVisible(true);
    mode = newMode;
    current = newCurrent;
    minValue = newMin;
    maxValue = newMax;
    numberLabel->setScale(1.0f);
    numberLabel->setVisible(true);
    textLabel->setVisible(false);
    entry = "0";
    setNumberText(entry);
    i18n* texts = i18n::getInstance();
    // The caller's texts are the starting point: a mode without a case of its own keeps both, and
    // kModeCaller keeps the title but puts the range into the message.
    std::string title = callerTitle;
    std::string message = callerMessage;
    switch (mode) {
        case kModeAyah:
            title = texts->getString("ayyah");
            message = texts->getString("jumpayat_msg");
            break;
        case kModeJuz:
            title = texts->getString("juz");
            message = texts->getString("jumpjuz_msg");
            break;
        case kModeSurah:
            title = texts->getString("surah");
            message = texts->getString("jumpsurah_msg");
            break;
        case kModeAyahRange:
            title = texts->getString("ayyah");
            message = withRange(texts->getString("jumpchooseayyah_msg"));
            break;
        case kModeDays:
            title = texts->getString("days");
            message = withRange(texts->getString("jumphari_msg"));
            break;
        case kModeText:
            numberLabel->setVisible(false);
            textLabel->setVisible(true);
            // Text mode starts empty because zeros count there: typing 007 gives "007", while the
            // number modes would show "7".
            entry.clear();
            textLabel->setString(entry);
            break;
        case kModeCaller:
            message = withRange(callerMessage);
            break;
        default:
            break;
    }
    titleLabel->setString(title);
    infoLabel->setString(message);
    isBusy = true;
    // This also replaces the callback left by an earlier close(); otherwise the end of "in" would
    // run closeFinished() and hide the pad again.
    timeline->setLastFrameCallFunc([this] { isBusy = false; });
    timeline->play("in", false);
}

// The pad stays visible and busy until "out" has run, and only then is the result reported.
// Callers set value, or enteredText in text mode, beforehand.
void DialogJumpAyatJuz::close() {
    isBusy = true;
    timeline->setLastFrameCallFunc([this] { closeFinished(); });
    timeline->play("out", false);
}

void DialogJumpAyatJuz::closeFinished() {
    setVisible(false);
    isBusy = false;
    // Text mode reports through onText alone; the number callbacks are not called, and value plays
    // no part.
    if (mode == kModeText) {
        if (onText) onText(mode, current, enteredText);
        return;
    }
    // Copies: a callback may set new callbacks or show the pad again.
    const auto number = onNumber;
    const auto numberWithCurrent = onNumberWithCurrent;
    // The numbers are copied too: if the first callback calls show(), mode and current change, yet
    // the second callback must still report the round that has just closed.
    const int32_t shownMode = mode;
    const int32_t shownCurrent = current;
    const int32_t result = value;
    if (number) number(shownMode, result);
    if (numberWithCurrent) numberWithCurrent(shownMode, shownCurrent, result);
}

// The whole text must be a number. "0012" gives 12; "12a" gives nothing because parsing stops
// before the end, and so does a number too large for int32_t because from_chars reports an error.
std::optional<int32_t> DialogJumpAyatJuz::parseEntry(const std::string& digits) {
    int32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

void DialogJumpAyatJuz::buttonClicked(Key key, char digit) {
    // Taps during an animation are dropped, so a second tap on Enter or Close cannot start another
    // closing.
    if (isBusy || !isVisible()) return;
    switch (key) {
        case Key::Digit:
            typeDigit(digit);
            break;
        case Key::Delete:
            deleteDigit();
            break;
        case Key::Enter:
            enter();
            break;
        case Key::Close:
            // In the number modes the callbacks still run after a cancel, and -1 tells them that
            // nothing was chosen.
            value = -1;
            close();
            break;
    }
}

// Both labels get the entry; show() has decided which of them is visible for the mode.
void DialogJumpAyatJuz::showEntry() {
    setNumberText(entry);
    textLabel->setString(entry);
}

void DialogJumpAyatJuz::setNumberText(const std::string& digits) { numberLabel->setString(digits); }

void DialogJumpAyatJuz::typeDigit(char digit) {
    // The lone "0" is a placeholder that the first digit replaces: "0" then 7 gives "7", and "0"
    // then 0 stays "0".
    if (entry == "0" && mode != kModeText) entry.clear();
    // At the limit further digits are ignored without a message: after 123456 a seventh key
    // changes nothing in a number mode.
    if (entry.size() >= (mode == kModeText ? kMaxTextDigits : kMaxDigits)) return;
    entry.push_back(digit);
    showEntry();
}

void DialogJumpAyatJuz::deleteDigit() {
    if (!entry.empty()) entry.pop_back();
    // The number modes never show an empty display: deleting from "7" leaves "0", and deleting
    // again leaves "0" once more.
    if (entry.empty() && mode != kModeText) entry = "0";
    showEntry();
}

// The text behind the key gets the current range filled in, so the user sees which numbers are
// accepted.
void DialogJumpAyatJuz::rangeToast(const std::string& key) {
    DialogUtils::getInstance()->showToast(this, kToastSeconds, GlobalVariables::getInstance()->toastFont,
                                          withRange(i18n::getInstance()->getString(key)), kToastScale);
}

void DialogJumpAyatJuz::enter() {
    if (mode == kModeText) {
        enteredText = entry;
        close();
        return;
    }
    // The entry holds at most six digits, so it always fits; an empty one counts as 0.
    value = parseEntry(entry).value_or(0);
    // In the other number modes the entry is passed on unchecked, including 0 when nothing was
    // typed, so range checks there are up to the callback.
    const bool ranged = mode == kModeAyahRange || mode == kModeDays || mode == kModeCaller;
    // Both limits are accepted: with a range of 1 to 30, 30 closes the pad while 0 and 31 show the
    // toast. A refused entry stays on the display, so the user can correct it.
    if (ranged && (value < minValue || value > maxValue)) {
        rangeToast(mode == kModeCaller ? "jump_other_errmsg" : "jumpchooseayyah_errmsg");
        return;
    }
    close();
}

void DialogJumpAyatJuz::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    // A hidden pad lets the key go on to other listeners.
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || !isVisible()) return;
    // The pad is on top: the screen under it must not act on the same press.
    event->stopPropagation();
    // During an animation the press is used up but has no further effect.
    if (isBusy) return;
    value = -1;
    close();
}
