#pragma once

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class TextWidget;
}  // namespace ui
}  // namespace engine

// The number pad on which the user types an ayah, a juz, a surah, a ranged number, a count of days
// or a free digit text. Ranged modes check the entry and show the range in a toast; the result
// goes to the callbacks once the closing animation has run.
class DialogJumpAyatJuz : public engine::Layer {
public:
    static constexpr int kModeAyah = 0;
    static constexpr int kModeJuz = 1;
    static constexpr int kModeSurah = 2;
    static constexpr int kModeAyahRange = 3;
    static constexpr int kModeDays = 4;
    static constexpr int kModeText = 6;
    static constexpr int kModeCaller = 7;
    // Longer numbers mean nothing to any caller and would overflow the result.
    static constexpr size_t kMaxDigits = 6;
    static constexpr size_t kMaxTextDigits = 32;

    static DialogJumpAyatJuz* create(bool landscape);
    ~DialogJumpAyatJuz() override;

    void show(int32_t mode, int32_t current, int32_t minValue, int32_t maxValue);
    void close();

    // The typed digits as a number; nothing when empty or not a number that fits.
    static std::optional<int32_t> parseEntry(const std::string& digits);

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* enterButton = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    std::vector<engine::ui::Button*> digitButtons;
    engine::ui::TextWidget* titleLabel = nullptr;
    engine::ui::TextWidget* numberLabel = nullptr;
    engine::ui::TextWidget* infoLabel = nullptr;
    engine::ui::TextWidget* textLabel = nullptr;
    std::string entry = "0";
    int32_t mode = 0;
    int32_t value = 0;
    int32_t current = 0;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    bool isBusy = false;
    std::string callerTitle;
    std::string callerMessage;
    std::function<void(int, int)> onNumber;
    std::function<void(int, int, int)> onNumberWithCurrent;
    std::function<void(int, int, const std::string&)> onText;
    std::string enteredText;

private:
    enum class Key { Digit, Delete, Enter, Close };

    DialogJumpAyatJuz() = default;
    bool build(bool landscape);
    void listen(engine::ui::Button* button, Key key, char digit);
    void buttonClicked(Key key, char digit);
    void typeDigit(char digit);
    void deleteDigit();
    void enter();
    void showEntry();
    void setNumberText(const std::string& digits);
    void closeFinished();
    void rangeToast(const std::string& key);
    std::string withRange(const std::string& text) const;
};
