/*
 * Reads a colour theme from JSON into a table with one colour per slot, and looks colours up in it
 * for day or night. The slot names serve as the JSON keys, so their list and the ColorThemeIndex
 * enumerators must stay in the same order. Themes marked as downloaded have their picture name and
 * page address filtered before they are kept. A lookup first swaps the slot for its night twin,
 * then indexes the table.
 */
#include "ui/theme/ColorTheme.h"

#include "core/Functions.h"
#include "core/JsonText.h"

#include <array>
#include <cctype>

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One channel from the text at `at`: two hex digits, or one when the text ends after it.
uint8_t channel(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const int high = hexDigit(text[at]);
    if (at + 1 >= text.size()) return high < 0 ? 0 : static_cast<uint8_t>(high);
    const int low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0) return 0;
    return static_cast<uint8_t>(high * 16 + low);
}

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
// negative and count as control characters.
bool hasControlOrBlank(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return true;
    }
    return false;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// A downloaded web-page address is opened in the browser: only http and https.
std::string checkedPageAddress(const std::string& text) {
    if (hasControlOrBlank(text)) return "";
    return startsWithNoCase(text, "https://") || startsWithNoCase(text, "http://") ? text : "";
}

}  // namespace

std::string_view colorSlotName(int slot) {
    if (slot < 0 || slot >= kColorSlotCount) return {};
    return kColorSlotNames[static_cast<size_t>(slot)];
}

std::optional<ColorThemeIndex> colorSlotFromName(std::string_view name) {
    for (size_t slot = 0; slot < kColorSlotNames.size(); ++slot) {
        if (kColorSlotNames[slot] == name) return static_cast<ColorThemeIndex>(slot);
    }
    return std::nullopt;
}

// Two text slots share one night colour. Night slots fall to the default, so applying this twice
// changes nothing.
ColorThemeIndex nightTwin(ColorThemeIndex slot) {
    switch (slot) {
        case ColorBackgroundRead:
            return ColorBackgroundReadNightMode;
        case ColorBackgroundSelected:
            return ColorBackgroundSelectedNightMode;
        case ColorBackgroundBookmark:
            return ColorBackgroundBookmarkNightMode;
        case ColorTextTerjemahan:
        case ColorTextLatin:
            return ColorTextNightMode;
        case ColorArabicText:
            return ColorArabicTextNightMode;
        default:
            return slot;
    }
}

engine::Color3B ColorTheme::getColorFromString(std::string_view text) {
    if (text.size() < 4 || text.size() > 6) return engine::Color3B::BLACK;
    // For example "ff80a" gives 255, 128 and 10, the last from its single digit.
    return engine::Color3B(channel(text, 0), channel(text, 2), channel(text, 4));
}

ColorTheme* ColorTheme::create(const rapidjson::Value& object, bool downloaded) {
    if (!object.IsObject()) return nullptr;
    auto* theme = new ColorTheme();
    json_read::intMember(object, "index", theme->index);
    // The older key is read only when "image_new" gives no string.
    if (!json_read::stringMember(object, "image_new", theme->image)) {
        json_read::stringMember(object, "image", theme->image);
    }
    json_read::stringMember(object, "url", theme->url);
    json_read::stringMember(object, "name", theme->name);
    theme->downloaded = downloaded;
    if (downloaded) {
        // A downloaded preview is a file in the download folder: a bare, plain file name only.
        theme->image = Functions::safeFileName(theme->image);
        // An address with a blank, a control character or another scheme becomes empty.
        theme->url = checkedPageAddress(theme->url);
    }
    // Filled before reading, so the table has an entry for each slot whatever the JSON holds.
    theme->colors.assign(kColorSlotCount, engine::Color3B::BLACK);
    for (size_t slot = 0; slot < kColorSlotNames.size(); ++slot) {
        std::string text;
        const std::string key(kColorSlotNames[slot]);
        if (json_read::stringMember(object, key.c_str(), text)) {
            theme->colors[slot] = getColorFromString(text);
        }
    }
    return engine::autoreleased(theme);
}

engine::Color3B ColorTheme::getColor(ColorThemeIndex slot, bool night) const {
    const int shown = night ? nightTwin(slot) : slot;
    // The check comes after the night swap, so it covers the slot that is really read.
    if (shown < 0 || static_cast<size_t>(shown) >= colors.size()) return engine::Color3B::WHITE;
    return colors[static_cast<size_t>(shown)];
}
