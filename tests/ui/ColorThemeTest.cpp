/*
 * Checks how colour themes are read from JSON, merged from a shipped and a downloaded source,
 * chosen and looked up. A theme is one JSON object with a colour for each slot, and SarvoniColors
 * keeps the themes by index and remembers the chosen one in a store. It reads the sources and the
 * stored choice when its instance is created, so a test must put these in place before
 * getInstance(), or refresh afterwards. Bad input is expected to give fewer themes or a plain
 * colour, not a failure.
 */
#include "ui/theme/ColorTheme.h"

#include "ThemeTestEnvironment.h"
#include "ui/theme/SarvoniColors.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

using engine::Color3B;

namespace {

// Callers compare the result with ascending lists, so this relies on getThemes() running through
// its entries in index order.
std::vector<int> storedIndexes(const SarvoniColors* colors) {
    std::vector<int> indexes;
    for (const auto& entry : colors->getThemes())
        indexes.push_back(entry.first);
    return indexes;
}

// The name tells which source entry ended up under an index, which the index alone cannot show
// when several entries claim the same one.
std::map<int, std::string> namesByIndex(const SarvoniColors* colors) {
    std::map<int, std::string> names;
    for (const auto& entry : colors->getThemes())
        names[entry.first] = entry.second->name;
    return names;
}

// The caller owns the document and can use it again, as each Parse() replaces its content.
ColorTheme* parse(const std::string& json, rapidjson::Document& document, bool downloaded = false) {
    document.Parse(json.c_str());
    return ColorTheme::create(document, downloaded);
}

}  // namespace

TEST(ColorThemeTest, ColorTextsReadAsHexPairs) {
    struct Case {
        const char* text;
        Color3B expected;
    };
    // A text is cut into pairs from the left, and each pair is read on its own. "a0B1c2" gives A0
    // = 160, B1 = 177 and C2 = 194. In "#12345" the first pair is "#1", which is not hex and reads
    // 0, while 23 and 45 still count, so a leading # is not skipped. Four to six characters can
    // give a colour; shorter or longer texts are black as a whole.
    const Case cases[] = {
        {"a0B1c2", {160, 177, 194}},
        {"FFFFFF", {255, 255, 255}},
        {"000000", {0, 0, 0}},
        {"zz8000", {0, 128, 0}},  // a pair that is not hex reads 0
        {"1g2h3i", {0, 0, 0}},
        {"#12345", {0, 0x23, 0x45}},
        {"12345", {0x12, 0x34, 5}},  // a last pair of one digit reads as that digit
        {"1234", {0x12, 0x34, 0}},   // a missing last pair reads 0
        {"123", {0, 0, 0}},          // no green pair: black
        {"", {0, 0, 0}},
        {"1234567", {0, 0, 0}},  // longer than a colour: black
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorTheme::getColorFromString(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ColorThemeTest, ObjectMembersAreTypeChecked) {
    PoolDrain drain;
    rapidjson::Document document;
    // A member of the wrong type counts as missing. The index "3" is a string and reads 0, the
    // name 7 reads as empty, and the number 255 leaves its slot black. "10203" is a string of five
    // digits and gives 10, 20 and 3 in hex.
    ColorTheme* theme = parse(R"({"index": "3", "name": 7, "image": "p.png", "image_new": 4,
                                  "ColorButton1": 255, "ColorButton2": "10203", "ColorTextLabel1": "a0b1c2"})",
                              document);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->index, 0);
    EXPECT_EQ(theme->name, "");
    EXPECT_EQ(theme->image, "p.png");  // "image_new" is not a string, so "image" stands
    ASSERT_EQ(theme->colors.size(), static_cast<size_t>(kColorSlotCount));
    EXPECT_EQ(theme->getColor(ColorButton1, false), Color3B::BLACK);
    EXPECT_EQ(theme->getColor(ColorButton2, false), Color3B(0x10, 0x20, 3));
    EXPECT_EQ(theme->getColor(ColorTextLabel1, false), Color3B(160, 177, 194));
    EXPECT_EQ(theme->getColor(ColorArabicText, false), Color3B::BLACK);  // missing slot
    // One past the last slot. An index outside the slots gives white, whereas a slot without a
    // usable colour gives black.
    EXPECT_EQ(theme->getColor(static_cast<ColorThemeIndex>(kColorSlotCount), false), Color3B::WHITE);

    // Only a JSON object makes a theme; for other values create() returns null, so its result
    // needs a check.
    for (const char* notObject : {"[1, 2]", "\"text\"", "12", "null"}) {
        EXPECT_EQ(parse(notObject, document), nullptr) << notObject;
    }
}

TEST(ColorThemeTest, DownloadedPictureAndPageMustBeSafe) {
    PoolDrain drain;
    struct Case {
        const char* image;
        const char* url;
        const char* keptImage;
        const char* keptUrl;
    };
    // For a downloaded theme the picture must be a bare file name and the page an http or https
    // address, in upper or lower case and without spaces. What breaks the rule becomes an empty
    // string. The fields are judged apart: the third row loses its picture but keeps its page. In
    // the last row JSON turns the \n into a real line break within the name.
    const Case cases[] = {
        {"theme_blue.png", "https://example.org/theme", "theme_blue.png", "https://example.org/theme"},
        {"../../prefs.json", "javascript:alert(1)", "", ""},
        {"a/b.png", "HTTP://example.org/x", "", "HTTP://example.org/x"},
        {"..", "https://example.org/a b", "", ""},
        {"x\\n.png", "file:///etc/passwd", "", ""},
    };
    for (const Case& c : cases) {
        const std::string json =
            std::string(R"({"index": 4, "image_new": ")") + c.image + R"(", "url": ")" + c.url + R"("})";
        rapidjson::Document document;
        document.Parse(json.c_str());
        // Without this, an empty picture could come from a broken test text and not from the rule.
        ASSERT_FALSE(document.HasParseError()) << json;
        // Both themes are made from the same document, so only the flag can cause a difference
        // between them.
        ColorTheme* downloaded = ColorTheme::create(document, true);
        ColorTheme* shipped = ColorTheme::create(document, false);
        EXPECT_EQ(downloaded->image, c.keptImage) << c.image;
        EXPECT_EQ(downloaded->url, c.keptUrl) << c.url;
        EXPECT_TRUE(downloaded->downloaded);
        EXPECT_EQ(shipped->image, document["image_new"].GetString());  // our own file is taken as written
    }
}

TEST(ColorThemeTest, ShippedThemesNeedAnIndexAtLeastTheCount) {
    struct Case {
        std::vector<int> indexes;
        std::map<int, std::string> expected;
    };
    // A shipped theme is taken only if its index is at least the number of themes stored so far.
    // With 0, 1, 2 and 7 stored the count is 4, so a following 3 is dropped and a 4 is kept. A
    // second 7 also passes and replaces the first. In {0, 0} the second 0 is below the count of 1,
    // so the earlier theme stays.
    const Case cases[] = {
        {{0, 1, 2}, {{0, "t0"}, {1, "t1"}, {2, "t2"}}},
        {{0, 1, 2, 1}, {{0, "t0"}, {1, "t1"}, {2, "t2"}}},
        {{0, 1, 2, 7, 3}, {{0, "t0"}, {1, "t1"}, {2, "t2"}, {7, "t3"}}},
        {{0, 1, 2, 7, 4}, {{0, "t0"}, {1, "t1"}, {2, "t2"}, {4, "t4"}, {7, "t3"}}},
        {{0, 1, 2, 7, 7}, {{0, "t0"}, {1, "t1"}, {2, "t2"}, {7, "t4"}}},  // a later one replaces
        {{0, 0}, {{0, "t0"}}},
        {{5}, {{5, "t0"}}},
    };
    for (const Case& c : cases) {
        ThemeTestEnvironment env;
        // The name is "t" and the position in the list, so t3 is the fourth entry whatever index
        // it carries.
        env.shipThemes(ThemeTestEnvironment::themesWithIndexes(c.indexes));
        EXPECT_EQ(namesByIndex(SarvoniColors::getInstance()), c.expected) << testing::PrintToString(c.indexes);
    }
}

TEST(ColorThemeTest, DownloadedThemesFollowTheLargestIndex) {
    struct Case {
        std::vector<int> shipped;
        std::vector<int> downloaded;
        std::map<int, std::string> expected;
    };
    // A download is stored under the largest index so far plus one, whatever index it carries. Two
    // themes with index 100 therefore become 3 and 4, and after a shipped 7 the next are 8 and 9.
    // Its own index can still keep it out, as the 0 in the second row does. With nothing shipped
    // the numbering starts at 0.
    const Case cases[] = {
        {{0, 1, 2}, {100, 100}, {{0, "t0"}, {1, "t1"}, {2, "t2"}, {3, "d0"}, {4, "d1"}}},
        {{0, 1, 2}, {0, 3}, {{0, "t0"}, {1, "t1"}, {2, "t2"}, {3, "d1"}}},
        // a sparse shipped index is never taken over by a download
        {{0, 1, 2, 7}, {100, 5}, {{0, "t0"}, {1, "t1"}, {2, "t2"}, {7, "t3"}, {8, "d0"}, {9, "d1"}}},
        {{}, {0, 5}, {{0, "d0"}, {1, "d1"}}},
    };
    for (const Case& c : cases) {
        ThemeTestEnvironment env;
        env.shipThemes(ThemeTestEnvironment::themesWithIndexes(c.shipped));
        env.storeDownloadedThemes(ThemeTestEnvironment::themesWithIndexes(c.downloaded, "d"));
        const SarvoniColors* colors = SarvoniColors::getInstance();
        EXPECT_EQ(namesByIndex(colors), c.expected) << testing::PrintToString(c.downloaded);
        for (const auto& entry : colors->getThemes()) {
            // Downloads are named with "d" and shipped themes with "t", so the first letter tells
            // which source the flag must match.
            EXPECT_EQ(entry.second->downloaded, entry.second->name[0] == 'd') << entry.second->name;
        }
    }
}

TEST(ColorThemeTest, BrokenSourcesGiveFewerThemesAndWhite) {
    struct Case {
        const char* shipped;  // null: no theme file at all
        const char* downloaded;
        std::vector<int> expected;
    };
    // A source that cannot be parsed or is not an array adds nothing, and the other source still
    // counts. Inside an array, entries that are not objects are skipped one by one. In the seventh
    // row the 9 is stored as 1, the 3 is skipped, and the index "x" reads 0, which is not taken.
    // The last row is cut short and gives nothing, not even its first entry.
    const Case cases[] = {
        {nullptr, "[]", {}},
        {"not json", "[]", {}},
        {R"({"index": 0})", "[]", {}},
        {R"([1, "x", null, [], {"index": 0}])", "[]", {0}},
        {R"([{"index": 0}])", "garbage", {0}},
        {R"([{"index": 0}])", R"({"index": 5})", {0}},
        {R"([{"index": 0}])", R"([{"index": 9}, 3, {"index": "x"}])", {0, 1}},
        {R"([{"index": 0}])", "[{\"index\": 9", {0}},
    };
    for (const Case& c : cases) {
        ThemeTestEnvironment env;
        if (c.shipped != nullptr) env.shipThemes(c.shipped);
        env.storeDownloadedThemes(c.downloaded);
        SarvoniColors* colors = SarvoniColors::getInstance();
        EXPECT_EQ(storedIndexes(colors), c.expected) << (c.shipped ? c.shipped : "(none)") << " + " << c.downloaded;
        // With no theme at all there is no current theme, and callers of getCurrentTheme() must
        // expect null. Colour lookups still answer, with white.
        if (c.expected.empty()) {
            EXPECT_EQ(colors->getCurrentTheme(), nullptr);
            EXPECT_EQ(colors->getColor(ColorButton2), Color3B::WHITE);
            EXPECT_EQ(colors->getColor(ColorTextButton1, true), Color3B::WHITE);
        }
    }
}

TEST(ColorThemeTest, OversizedDownloadedTextIsIgnored) {
    ThemeTestEnvironment env;
    env.shipThemes(ThemeTestEnvironment::themesWithIndexes({0}));
    std::string huge = "[" + ThemeTestEnvironment::themeJson(5, "d0");
    // Runs until the text is just over the limit. It is valid JSON when closed, and without the
    // limit its first theme would be stored as 1. The result {0} thus shows that the whole text is
    // dropped because of its length.
    while (huge.size() <= SarvoniColors::kMaxDownloadedText)
        huge += ", " + ThemeTestEnvironment::themeJson(5, "d");
    env.storeDownloadedThemes(huge + "]");
    EXPECT_EQ(storedIndexes(SarvoniColors::getInstance()), (std::vector<int>{0}));
}

TEST(ColorThemeTest, StoredIndexIsCheckedByMembership) {
    struct Case {
        std::vector<int> shipped;
        int stored;
        int expected;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, 9, 0}, {{0, 1, 2, 3, 4}, -1, 0},
        {{0, 1, 2, 3, 4}, 2, 2}, {{0, 1, 2, 7}, 3, 0},  // below the count but no theme has it
        {{0, 1, 2, 7}, 7, 7},                           // past the count but a theme has it
    };
    for (const Case& c : cases) {
        ThemeTestEnvironment env;
        env.shipThemes(ThemeTestEnvironment::themesWithIndexes(c.shipped));
        // Written before getInstance(), since the stored choice is read when the instance is
        // created. An index that no theme has falls back to 0.
        env.core.store().setInt(SarvoniColors::kCurrentIndexKey, c.stored);
        SarvoniColors* colors = SarvoniColors::getInstance();
        EXPECT_EQ(colors->currentThemeIndex(), c.expected) << c.stored;
        ASSERT_NE(colors->getCurrentTheme(), nullptr);
        EXPECT_EQ(colors->getCurrentTheme()->index, c.expected);
    }
}

TEST(ColorThemeTest, NightModeUsesTheTwinsOfTheReadingSlots) {
    // Every slot gets its own colour (red = slot number), so a wrong twin shows at once.
    std::string json = R"([{"index": 0)";
    for (int slot = 0; slot < kColorSlotCount; ++slot) {
        char color[8];
        // Slot 10 gives "0A0000", which reads back as red 10. The slot number must fit in two hex
        // digits, because a seventh character would make the colour black.
        std::snprintf(color, sizeof color, "%02X0000", slot);
        json += ", \"" + std::string(colorSlotName(slot)) + "\": \"" + color + "\"";
    }
    ThemeTestEnvironment env;
    env.shipThemes(json + "}]");
    SarvoniColors* colors = SarvoniColors::getInstance();

    // The two text slots share one night colour. A slot that is not listed here, the night slots
    // included, keeps its own colour at night.
    const std::map<int, int> twins = {{ColorBackgroundRead, ColorBackgroundReadNightMode},
                                      {ColorBackgroundSelected, ColorBackgroundSelectedNightMode},
                                      {ColorBackgroundBookmark, ColorBackgroundBookmarkNightMode},
                                      {ColorTextTerjemahan, ColorTextNightMode},
                                      {ColorTextLatin, ColorTextNightMode},
                                      {ColorArabicText, ColorArabicTextNightMode}};
    for (int slot = 0; slot < kColorSlotCount; ++slot) {
        const auto found = twins.find(slot);
        const int night = found == twins.end() ? slot : found->second;
        const auto index = static_cast<ColorThemeIndex>(slot);
        // Set again in each round, as the round before left night mode on.
        colors->setNightMode(false);
        EXPECT_EQ(colors->getColor(index).r, slot) << colorSlotName(slot);
        colors->setNightMode(true);
        EXPECT_EQ(colors->getColor(index).r, night) << colorSlotName(slot);
        // With false the day colour comes back even though night mode is on.
        EXPECT_EQ(colors->getColor(index, false).r, slot) << colorSlotName(slot);
    }
}

TEST(ColorThemeTest, SetCurrentThemeStoresBothKeysAndUnknownIndexGivesWhite) {
    ThemeTestEnvironment env;
    env.shipThemes("[" + ThemeTestEnvironment::themeJson(0, "a", "ColorButton1", "102030") + "," +
                   ThemeTestEnvironment::themeJson(1, "b", "ColorButton1", "405060") + "]");
    SarvoniColors* colors = SarvoniColors::getInstance();
    EXPECT_EQ(colors->getColor(ColorButton1), Color3B(0x10, 0x20, 0x30));

    colors->setCurrentTheme(1);
    EXPECT_EQ(colors->getColor(ColorButton1), Color3B(0x40, 0x50, 0x60));
    // Reading the file again shows that the choice was written out, not just held in memory.
    env.core.store().reload();  // what was flushed to the file
    EXPECT_EQ(env.core.store().getInt(SarvoniColors::kCurrentIndexKey, -1), 1);
    EXPECT_EQ(env.core.store().getInt(SarvoniColors::kCurrentIndexKey2, -1), 1);

    // The setter does not check the index: 42 is kept as the current one, no theme matches it, and
    // colours are white.
    colors->setCurrentTheme(42);
    EXPECT_EQ(colors->currentThemeIndex(), 42);
    EXPECT_EQ(colors->getCurrentTheme(), nullptr);
    EXPECT_EQ(colors->getColor(ColorButton1), Color3B::WHITE);

    // The next start falls back to the first theme.
    SarvoniColors::destroyInstance();
    EXPECT_EQ(SarvoniColors::getInstance()->getColor(ColorButton1), Color3B(0x10, 0x20, 0x30));
}

TEST(ColorThemeTest, RefreshReadsNewDownloadsAndKeepsTheOldInstanceAlive) {
    ThemeTestEnvironment env;
    env.shipThemes(ThemeTestEnvironment::themesWithIndexes({0, 1}));
    env.core.store().setInt(SarvoniColors::kCurrentIndexKey, 1);
    SarvoniColors* old = SarvoniColors::getInstance();
    EXPECT_EQ(GlobalVariables::themeSelection(), old);

    // The index 50 only gets the theme in; it is stored as 2, after the shipped 0 and 1.
    env.storeDownloadedThemes("[" + ThemeTestEnvironment::themeJson(50, "d0", "ColorButton3", "ABCDEF") + "]");
    SarvoniColors::refreshColorValue();
    SarvoniColors* fresh = SarvoniColors::getInstance();
    // As old is still alive, its address cannot have been used again, so different pointers do
    // mean a new instance.
    ASSERT_NE(fresh, old);
    EXPECT_EQ(GlobalVariables::themeSelection(), fresh);
    EXPECT_EQ(storedIndexes(fresh), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(fresh->currentThemeIndex(), 1);  // the choice is read again from the store
    // Code that still holds the old pointer can go on reading it, but sees the themes as they were
    // before the refresh.
    EXPECT_EQ(storedIndexes(old), (std::vector<int>{0, 1}));

    fresh->setCurrentTheme(2);
    EXPECT_EQ(fresh->getColor(ColorButton3), Color3B(0xAB, 0xCD, 0xEF));
}

TEST(ColorThemeTest, SettingsJsonSetsOnlyAThemeThatExists) {
    ThemeTestEnvironment env;
    env.shipThemes(ThemeTestEnvironment::themesWithIndexes({0, 1, 2, 7}));
    SarvoniColors* colors = SarvoniColors::getInstance();
    GlobalVariables* globals = GlobalVariables::getInstance();

    // The valid 7 comes first, so that an ignored setting can be told from a fall back to 0.
    globals->stringToSetting(R"({"currentColorIndex": 7})");
    EXPECT_EQ(colors->currentThemeIndex(), 7);
    // There are four themes, so 3 is below the count, but none has that index and the choice
    // stays. Unlike setCurrentTheme(), this way in checks that the theme exists.
    globals->stringToSetting(R"({"currentColorIndex": 3})");
    EXPECT_EQ(colors->currentThemeIndex(), 7);
    // Theme 1 exists, but the value is a string and is therefore ignored.
    globals->stringToSetting(R"({"currentColorIndex": "1"})");
    EXPECT_EQ(colors->currentThemeIndex(), 7);
    // The search text holds the space after the colon, so it depends on how the settings are laid
    // out as well as on the value.
    EXPECT_NE(globals->settingToString().find("\"currentColorIndex\": 7"), std::string::npos)
        << globals->settingToString();
}
