#pragma once

#include "ui/theme/ColorSlotNames.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colour slots of a theme. The value is the slot number; the enumerator names are also the
// theme JSON keys and the layout tokens.
enum ColorThemeIndex {
    ColorBackground = 0,
    ColorBackgroundDialog,
    ColorBackgroundHeader,
    ColorBackgroundSubHeader,
    ColorBackgroundListItemHeader,
    ColorBackgroundLabel,
    ColorBackgroundTextEdit,
    ColorBackgroundRead,
    ColorBackgroundSelected,
    ColorBackgroundBookmark,
    ColorBackgroundReadNightMode,
    ColorBackgroundSelectedNightMode,
    ColorBackgroundBookmarkNightMode,
    ColorButton1,
    ColorButton2,
    ColorButton3,
    ColorButtonImage,
    ColorButtonStroke,
    ColorTextLabel1,
    ColorTextLabel2,
    ColorTextLabel3,
    ColorTextLabelTip,
    ColorTextLabelHeader,
    ColorTextLabelSubHeader,
    ColorTextLabelListItemHeader,
    ColorTextTerjemahan,
    ColorTextLatin,
    ColorTextButton1,
    ColorTextButton2,
    ColorTextButton3,
    ColorTextButton4,
    ColorTextNightMode,
    ColorArabicText,
    ColorArabicTextNightMode,
};

// The name of a slot ("ColorButton1"); empty for a number outside the slots.
std::string_view colorSlotName(int slot);
// The slot a name stands for exactly, if any.
std::optional<ColorThemeIndex> colorSlotFromName(std::string_view name);
// The slot shown in its place at night (the reading colours have night twins; others stay).
ColorThemeIndex nightTwin(ColorThemeIndex slot);

// One colour theme read from a JSON object.
class ColorTheme : public engine::Ref {
public:
    // Null when the value is not a JSON object. Members of the wrong type count as absent; a
    // missing or unreadable colour is black. A `downloaded` theme keeps its picture only as a
    // plain file name and its page only as an http(s) address (both come from a server).
    static ColorTheme* create(const rapidjson::Value& object, bool downloaded = false);

    // Six hex digits, red, green, blue, either case, no "#". A pair that is not hex, or a missing
    // last pair, reads 0; a last pair of one digit reads as that digit. Texts shorter than four
    // characters (no green pair) or longer than six are black.
    static engine::Color3B getColorFromString(std::string_view text);

    // The colour of a slot, replaced by its night twin when `night` is set; white for a slot the
    // theme does not hold.
    engine::Color3B getColor(ColorThemeIndex slot, bool night) const;

    int index = 0;
    std::string name;
    std::string image;
    std::string url;
    bool downloaded = false;
    std::vector<engine::Color3B> colors;

private:
    ColorTheme() = default;
};
