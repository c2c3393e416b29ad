#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

using engine::utf8Length;
using engine::utf8ToUtf32;

TEST(Utf8Test, DecodesEveryLengthOfSequence) {
    // "a", U+00E9, U+0628 (Arabic beh), U+20AC, U+1F600.
    const std::string text = "a\xC3\xA9\xD8\xA8\xE2\x82\xAC\xF0\x9F\x98\x80";
    const auto decoded = utf8ToUtf32(text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, (std::u32string{U'a', 0xE9, 0x628, 0x20AC, 0x1F600}));
    EXPECT_EQ(engine::utf32ToUtf8(*decoded), text);
    EXPECT_EQ(utf8Length(text), 5u);
}

TEST(Utf8Test, RejectsMalformedSequences) {
    const std::string bad[] = {
        "\x80",              // lone continuation byte
        "\xC3",              // cut two-byte sequence
        "\xE2\x82",          // cut three-byte sequence
        "\xC0\xAF",          // overlong "/"
        "\xE0\x80\xAF",      // overlong "/" in three bytes
        "\xED\xA0\x80",      // surrogate U+D800
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",              // never a lead byte
        "ok\xC3(",           // continuation replaced by ASCII
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(utf8ToUtf32(text).has_value()) << testing::PrintToString(text);
        EXPECT_FALSE(engine::isValidUtf8(text));
        EXPECT_FALSE(utf8Length(text).has_value());
    }
    EXPECT_TRUE(engine::isValidUtf8(""));
}

TEST(Utf8Test, EncodesUnencodableCodePointsAsReplacement) {
    EXPECT_EQ(engine::utf32ToUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8Test, SubstringCountsCodePoints) {
    const std::string text = "\xD8\xA8\xD8\xB3\xD9\x85 x";  // three Arabic letters, space, x
    EXPECT_EQ(engine::utf8Substring(text, 1, 2), "\xD8\xB3\xD9\x85");
    EXPECT_EQ(engine::utf8Substring(text, 3, 10), " x");
    EXPECT_EQ(engine::utf8Substring(text, 9, 1), "");
    EXPECT_EQ(engine::utf8Substring("\xC3", 0, 1), "");
}

TEST(Utf8Test, TruncateAtTheTafsirLimitKeepsWholeTwoByteCharacters) {
    const std::string two = "\xC3\xA9";  // é, two bytes
    struct Case {
        std::string text;
        size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {std::string(350, 'a'), 350, std::string(350, 'a')},
        {std::string(351, 'a'), 350, std::string(350, 'a')},
        {std::string(349, 'a') + two, 350, std::string(349, 'a')},
        {std::string(348, 'a') + two + "b", 350, std::string(348, 'a') + two},
        {"", 350, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::utf8TruncateBytes(c.text, c.limit), c.expected) << c.text.size();
    }
}

TEST(Utf8Test, TruncateNeverCutsASequence) {
    const std::string text = "ab\xE2\x82\xAC";  // "ab" then a three-byte euro sign
    struct Case {
        size_t maxBytes;
        std::string expected;
    };
    const Case cases[] = {{0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab"}, {5, text}, {50, text}};
    for (const Case& item : cases) {
        EXPECT_EQ(engine::utf8TruncateBytes(text, item.maxBytes), item.expected) << item.maxBytes;
    }
}
