#pragma once

#include <array>
#include <string_view>

// The names of a theme's colour slots, in slot order: the theme JSON keys and the layout tokens.
// Header only, so the asset tools read the same list without linking the toolkit.
inline constexpr int kColorSlotCount = 34;

inline constexpr std::array<std::string_view, kColorSlotCount> kColorSlotNames = {
    "ColorBackground",
    "ColorBackgroundDialog",
    "ColorBackgroundHeader",
    "ColorBackgroundSubHeader",
    "ColorBackgroundListItemHeader",
    "ColorBackgroundLabel",
    "ColorBackgroundTextEdit",
    "ColorBackgroundRead",
    "ColorBackgroundSelected",
    "ColorBackgroundBookmark",
    "ColorBackgroundReadNightMode",
    "ColorBackgroundSelectedNightMode",
    "ColorBackgroundBookmarkNightMode",
    "ColorButton1",
    "ColorButton2",
    "ColorButton3",
    "ColorButtonImage",
    "ColorButtonStroke",
    "ColorTextLabel1",
    "ColorTextLabel2",
    "ColorTextLabel3",
    "ColorTextLabelTip",
    "ColorTextLabelHeader",
    "ColorTextLabelSubHeader",
    "ColorTextLabelListItemHeader",
    "ColorTextTerjemahan",
    "ColorTextLatin",
    "ColorTextButton1",
    "ColorTextButton2",
    "ColorTextButton3",
    "ColorTextButton4",
    "ColorTextNightMode",
    "ColorArabicText",
    "ColorArabicTextNightMode",
};
