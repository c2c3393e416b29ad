/*
 * Reads theme colours from JSON and paints a mock screen with them through Cairo. parseThemes
 * fills the slots of a ThemeColors by name; drawThemePreview then picks slots by number through
 * setColor and fills plain boxes, bars and circles, with one real line of Arabic text. Painting
 * goes from back to front, so the order of the calls decides what covers what.
 */
#include "tools/sheetbuild/ThemePreview.h"

#include <rapidjson/document.h>

#include <cmath>

namespace sheetbuild {
namespace {

// Indexes into ThemeColors::slots. parseThemes stores the colour called kColorSlotNames[i] in slot
// i, so these numbers must follow the order of that table; slots not listed are not drawn here.
enum Slot {
    Background = 0,
    BackgroundHeader = 2,
    BackgroundSubHeader = 3,
    BackgroundListItemHeader = 4,
    BackgroundRead = 7,
    Button1 = 13,
    Button2 = 14,
    TextLabel1 = 18,
    TextLabelHeader = 22,
    TextLabelListItemHeader = 24,
    TextTerjemahan = 25,
    TextButton1 = 27,
    ArabicText = 32
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six hex digits, red, green, blue; a pair that is not hex reads as 0.
std::array<double, 3> readColor(const std::string& text) {
    // ff8000 gives 1, 128 / 255 (about 0.5) and 0. A short text leaves the remaining channels at
    // 0. A leading # is not skipped: it spoils the first pair and shifts the others.
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 2;
        if (at + 1 >= text.size()) break;
        const int hi = hexValue(text[at]), lo = hexValue(text[at + 1]);
        if (hi >= 0 && lo >= 0) out[i] = (hi * 16 + lo) / 255.0;
    }
    return out;
}

// The colour stays in force until the next call, so several shapes can follow one setColor. `slot`
// is not range-checked.
void setColor(cairo_t* cr, const ThemeColors& theme, int slot) {
    const auto& c = theme.slots[slot];
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
}

// Only lays the path; the caller fills it. cairo_arc joins each arc to the one before with a line,
// which makes the straight sides. `r` should be at most half the shorter side; exactly half, as
// with height 12 and radius 6, gives a pill.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps Cairo from drawing a line from an earlier current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

bool parseThemes(const std::string& json, std::vector<ThemeColors>& themes, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsArray()) {
        error = "the theme file is not a JSON array";
        return false;
    }
    for (const auto& item : doc.GetArray()) {
        // Skipped entries leave no gap, so a theme's place in `themes` can differ from its place
        // in the array.
        if (!item.IsObject()) continue;
        ThemeColors theme;
        // The type is tested first because rapidjson's getters assert on a value of another kind.
        if (item.HasMember("index") && item["index"].IsInt()) theme.index = item["index"].GetInt();
        if (item.HasMember("image") && item["image"].IsString()) theme.image = item["image"].GetString();
        for (int slot = 0; slot < kColorSlotCount; ++slot) {
            const std::string_view name = kColorSlotNames[static_cast<size_t>(slot)];
            // The name is a string_view, so its length is passed along rather than relying on a
            // closing zero.
            const auto member = item.FindMember(rapidjson::StringRef(name.data(), name.size()));
            if (member != item.MemberEnd() && member->value.IsString())
                theme.slots[slot] = readColor(member->value.GetString());
        }
        themes.push_back(theme);
    }
    return true;
}

Image drawThemePreview(const ThemeColors& theme, int width, int height, const FontFace& arabic) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const double u = width / 300.0;  // laid out on a 300 x 500 grid
    // The axes scale separately: 600 x 1000 doubles both, while a page that is not 3:5 stretches
    // circles into ellipses.
    cairo_scale(cr, u, height / 500.0);
    setColor(cr, theme, Background);
    cairo_paint(cr);
    setColor(cr, theme, BackgroundHeader);
    cairo_rectangle(cr, 0, 0, 300, 56);
    cairo_fill(cr);
    setColor(cr, theme, TextLabelHeader);
    roundedBox(cr, 90, 22, 120, 12, 6);
    cairo_fill(cr);
    setColor(cr, theme, BackgroundSubHeader);
    cairo_rectangle(cr, 0, 56, 300, 30);
    cairo_fill(cr);
    for (int row = 0; row < 4; ++row) {
        // Rows start at 98, 152, 206 and 260; the last ends at 306, above the reading panel at
        // 320.
        const double y = 98 + row * 54;
        setColor(cr, theme, BackgroundListItemHeader);
        roundedBox(cr, 12, y, 276, 46, 8);
        cairo_fill(cr);
        setColor(cr, theme, Button1);
        cairo_arc(cr, 36, y + 23, 14, 0, 2 * M_PI);
        cairo_fill(cr);
        setColor(cr, theme, row % 2 == 0 ? TextLabel1 : TextLabelListItemHeader);
        // Title bars shrink from 150 to 132, 114 and 96, so the rows look like texts of different
        // length.
        roundedBox(cr, 62, y + 12, 150 - row * 18, 9, 4.5);
        cairo_fill(cr);
        roundedBox(cr, 62, y + 27, 90, 7, 3.5);
        cairo_fill(cr);
    }
    setColor(cr, theme, BackgroundRead);
    roundedBox(cr, 12, 320, 276, 110, 10);
    cairo_fill(cr);
    setColor(cr, theme, ArabicText);
    // The text box ends at 326 + 62 = 388, clear of the translation bars that begin at 398.
    drawFittedText(cr, arabic, "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ", 20, 326, 260, 62, 4, 40);
    setColor(cr, theme, TextTerjemahan);
    roundedBox(cr, 40, 398, 220, 8, 4);
    cairo_fill(cr);
    roundedBox(cr, 70, 412, 160, 8, 4);
    cairo_fill(cr);
    setColor(cr, theme, Button2);
    roundedBox(cr, 75, 446, 150, 38, 19);
    cairo_fill(cr);
    setColor(cr, theme, TextButton1);
    roundedBox(cr, 115, 461, 70, 8, 4);
    cairo_fill(cr);
    cairo_destroy(cr);
    // The pixels belong to the surface, so the image is made before the surface is destroyed.
    Image image = imageFromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace sheetbuild
