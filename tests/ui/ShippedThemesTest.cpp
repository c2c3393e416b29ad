/*
 * Checks the shipped theme file in two passes. The first parses the JSON directly and requires
 * each theme to carry its own position as index, a name, a matching image path and a six-digit hex
 * colour for each slot. The second loads the same themes through SarvoniColors and measures the
 * contrast of each text and background pair in kPairings. The raw pass comes first because its
 * array size is what the loaded store is then compared with.
 */
#include "ThemeTestEnvironment.h"
#include "ui/theme/SarvoniColors.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cctype>
#include <cmath>
#include <string>

namespace {

// Relative luminance from 0 (black) to 1 (white). Each channel is scaled to 0..1 and its sRGB
// gamma undone, then the three are weighted; the weights add up to 1, with green counting most.
double luminance(engine::Color3B color) {
    auto linear = [](uint8_t value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The larger luminance goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and black with white gives 1.05 / 0.05 = 21.
double contrast(engine::Color3B a, engine::Color3B b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text slots and the backgrounds they are drawn on somewhere in the app.
struct Pairing {
    ColorThemeIndex text;
    ColorThemeIndex background;
};
constexpr Pairing kPairings[] = {
    {ColorTextLabel1, ColorBackground},
    {ColorTextLabel2, ColorBackground},
    {ColorTextLabel1, ColorBackgroundDialog},
    {ColorTextLabel2, ColorBackgroundDialog},
    {ColorTextLabel3, ColorBackgroundDialog},
    {ColorTextLabelTip, ColorBackgroundDialog},
    {ColorTextLabel1, ColorBackgroundLabel},
    {ColorTextLabel1, ColorBackgroundTextEdit},
    {ColorTextLabelHeader, ColorBackgroundHeader},
    {ColorTextLabelSubHeader, ColorBackgroundSubHeader},
    {ColorTextLabelListItemHeader, ColorBackgroundListItemHeader},
    {ColorTextButton1, ColorButton1},
    {ColorTextButton1, ColorButton2},  // the number wheel's labels
    {ColorTextButton2, ColorButton2},
    {ColorTextButton3, ColorButton3},
    {ColorTextButton4, ColorBackgroundDialog},
    {ColorArabicText, ColorBackgroundRead},
    {ColorArabicText, ColorBackgroundSelected},
    {ColorArabicText, ColorBackgroundBookmark},
    {ColorTextTerjemahan, ColorBackgroundRead},
    {ColorTextTerjemahan, ColorBackgroundSelected},
    {ColorTextTerjemahan, ColorBackgroundBookmark},
    {ColorTextLatin, ColorBackgroundRead},
    {ColorArabicTextNightMode, ColorBackgroundReadNightMode},
    {ColorArabicTextNightMode, ColorBackgroundSelectedNightMode},
    {ColorArabicTextNightMode, ColorBackgroundBookmarkNightMode},
    {ColorTextNightMode, ColorBackgroundReadNightMode},
    {ColorTextNightMode, ColorBackgroundSelectedNightMode},
    {ColorTextNightMode, ColorBackgroundBookmarkNightMode},
};

// Exactly six digits with no prefix: "1A2b3C" passes, "#1A2b3C" fails on its length. The cast is
// needed because isxdigit is undefined for negative char values.
bool isSixHexDigits(const std::string& text) {
    if (text.size() != 6) return false;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

// The app's own theme file: complete, numbered in order, and legible in every theme.
TEST(ShippedThemesTest, EveryThemeIsCompleteAndLegible) {
    CoreTestEnvironment env;
    // Declared after env, so it is destroyed first and empties the pool while the environment
    // still exists.
    PoolDrain drain;
    engine::FileUtils::getInstance().addSearchPath("res");
    const auto text = engine::FileUtils::getInstance().readString(SarvoniColors::kThemeFile);
    ASSERT_TRUE(text.has_value()) << "res/" << SarvoniColors::kThemeFile;

    rapidjson::Document document;
    document.Parse(text->c_str());
    // Fatal, because the calls below index the document as an array.
    ASSERT_TRUE(!document.HasParseError() && document.IsArray());
    ASSERT_GE(document.Size(), 2u);
    for (rapidjson::SizeType position = 0; position < document.Size(); ++position) {
        const auto& theme = document[position];
        ASSERT_TRUE(theme.IsObject());
        EXPECT_TRUE(theme.HasMember("index") && theme["index"].IsInt() && theme["index"].GetInt() == int(position));
        EXPECT_TRUE(theme.HasMember("name") && theme["name"].IsString() && theme["name"].GetStringLength() > 0);
        EXPECT_TRUE(theme.HasMember("image") && theme["image"].IsString() &&
                    std::string(theme["image"].GetString()) == "themes/theme_" + std::to_string(position) + ".png");
        for (int slot = 0; slot < kColorSlotCount; ++slot) {
            const std::string name(colorSlotName(slot));
            ASSERT_TRUE(theme.HasMember(name.c_str()) && theme[name.c_str()].IsString()) << position << " " << name;
            EXPECT_TRUE(isSixHexDigits(theme[name.c_str()].GetString())) << position << " " << name;
        }
    }

    // Drops any store left by an earlier test, so the colours measured below come from one created
    // here.
    SarvoniColors::destroyInstance();
    SarvoniColors* colors = SarvoniColors::getInstance();
    ASSERT_EQ(colors->getThemes().size(), document.Size());
    for (const auto& [index, theme] : colors->getThemes()) {
        for (const Pairing& pairing : kPairings) {
            const double ratio =
                contrast(theme->getColor(pairing.text, false), theme->getColor(pairing.background, false));
            // 4.5 is the WCAG AA minimum for normal-size text.
            EXPECT_GE(ratio, 4.5) << theme->name << ": " << colorSlotName(pairing.text) << " on "
                                  << colorSlotName(pairing.background);
        }
    }
    SarvoniColors::destroyInstance();
}
