#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

// A row of the menu's surah list: "number. name (meaning)" on a framed box, 80 points high.
class SuratView : public ZRK_ListViewItem {
public:
    static constexpr float kRowHeight = 80.0f;
    // Taller than this, the meaning moves to a second line.
    static constexpr float kOneLineHeight = 60.0f;

    static SuratView* create(int number, const std::string& name, const std::string& subtitle);
    void setSurahName(int number, const std::string& name, const std::string& subtitle);
    void setColor();

    engine::Scale9Sprite* box = nullptr;
    engine::Scale9Sprite* innerBox = nullptr;
    engine::Label* label = nullptr;
    std::string text;
    int surahNumber = 0;

private:
    SuratView() = default;
    bool build();
};
