#pragma once
// A small mock screen in a theme's colours, one per theme of a theme file.

#include "tools/sheetbuild/Fonts.h"
#include "tools/sheetbuild/Image.h"
#include "ui/theme/ColorSlotNames.h"

#include <array>
#include <string>
#include <vector>

namespace sheetbuild {

struct ThemeColors {
    int index = 0;
    std::string image;                                           // "image" of the theme: the preview's file name
    std::array<std::array<double, 3>, kColorSlotCount> slots{};  // RGB 0..1 per colour slot; absent slots stay black
};

// Reads the JSON array of themes; members that are missing or of the wrong kind stay at their
// defaults. False when the text is not an array.
bool parseThemes(const std::string& json, std::vector<ThemeColors>& themes, std::string& error);

// Header, list rows with number badges, a reading panel with an Arabic line and a button.
Image drawThemePreview(const ThemeColors& theme, int width, int height, const FontFace& arabic);

}  // namespace sheetbuild
