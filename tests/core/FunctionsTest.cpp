#include "core/Functions.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(FunctionsTest, SplitTextKeepsInnerEmptyPiecesButNotTheTrailingOne) {
    const struct {
        std::string text;
        char separator;
        Pieces expected;
    } cases[] = {
        {"", ':', {}},
        {"a", ':', {"a"}},
        {"x:y:", ':', {"x", "y"}},
        {"::", ':', {"", ""}},
        {"a,,b", ',', {"a", "", "b"}},
        {",a", ',', {"", "a"}},
        {",", ',', {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Functions::splitString(c.text, c.separator), c.expected) << "'" << c.text << "'";
    }
}

TEST(FunctionsTest, SplitBufferDropsEveryEmptyPieceAndReadsExactlyTheLength) {
    const std::string zeroInside("a\0b,c", 5);
    const struct {
        std::string bytes;
        int32_t length;
        Pieces expected;
    } cases[] = {
        {",,,", 3, {}}, {"ab", 1, {"a"}}, {"a,,b,", 5, {"a", "b"}}, {zeroInside, 5, {std::string("a\0b", 3), "c"}},
        {"abc", 0, {}}, {"abc", -4, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Functions::splitString(c.bytes.data(), c.length, ','), c.expected);
        EXPECT_EQ(Functions::splitString(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.length, ','),
                  c.expected);
    }
}

TEST(FunctionsTest, ZeroPadTextAndNumbers) {
    EXPECT_EQ(Functions::zeroPad(7, 2), "07");
    EXPECT_EQ(Functions::zeroPad(123, 2), "23");
    EXPECT_EQ(Functions::zeroPad(5, 3), "005");
    EXPECT_EQ(Functions::zeroPad(-5, 2), "-5");
    EXPECT_EQ(Functions::zeroPad("9", 6), "000009");
    // Wider than six and negative numbers keep their meaning instead of a broken text.
    EXPECT_EQ(Functions::zeroPad(42, 8), "00000042");
    EXPECT_EQ(Functions::zeroPad(-5, 3), "-05");
}

TEST(FunctionsTest, ClockTextsBothWays) {
    const struct {
        float seconds;
        std::string text;
    } toText[] = {{3725.0f, "01:02:05"},
                  {59.9f, "00:00:59"},
                  {360000.0f, "00:00:00"},
                  {0.0f, "00:00:00"},
                  {86399.0f, "23:59:59"}};
    for (const auto& c : toText) {
        EXPECT_EQ(Functions::secondToString(c.seconds), c.text) << c.seconds;
    }
    const struct {
        std::string text;
        float seconds;
    } toSeconds[] = {{"01:02:05", 3725.0f},
                     {"1:2:3:4", 3723.0f},
                     {" 2:x:10", 7210.0f},
                     // A short clock text counts missing pieces as zero.
                     {"05:30", 19800.0f},
                     {"", 0.0f}};
    for (const auto& c : toSeconds) {
        EXPECT_FLOAT_EQ(Functions::stringToSecond(c.text), c.seconds) << "'" << c.text << "'";
    }
}

TEST(FunctionsTest, StringToInt) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"  42abc", 42},
                 {"abc", 0},
                 {"", -1},
                 {"   ", -1},
                 {"-", 0},
                 {"+7", 7},
                 {"-13", -13},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483648LL},
                 {"2147483647", 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(Functions::stringToInt(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(FunctionsTest, TextPredicatesAndSearch) {
    EXPECT_EQ(Functions::find_str_ci("Hello World", "WORLD"), 6);
    EXPECT_EQ(Functions::find_str_ci("Hello World", "moon"), -1);
    EXPECT_EQ(Functions::find_str_ci("Hello", ""), 0);
    EXPECT_TRUE(Functions::findString("Al-Baqarah", "BAQ"));
    EXPECT_TRUE(Functions::findString("x", ""));
    EXPECT_FALSE(Functions::findString("", ""));
    EXPECT_TRUE(Functions::stringEquals("Yasin", "YASIN"));
    EXPECT_FALSE(Functions::stringEquals("Yasin", "Yasi"));
    // Only ASCII letters fold: the two UTF-8 forms of an accented letter stay different.
    EXPECT_FALSE(Functions::stringEquals("\xC3\xA9", "\xC3\x89"));
    EXPECT_EQ(Functions::upper_string("f\xC4\x81tihah"), "F\xC4\x81TIHAH");

    const struct {
        std::string text;
        bool number;
    } numbers[] = {{"", false}, {"-", true}, {"12a", false}, {"1-2", true}, {"+1", false}, {"1.5", false}};
    for (const auto& c : numbers) {
        EXPECT_EQ(Functions::isNumber(c.text), c.number) << "'" << c.text << "'";
    }
}

TEST(FunctionsTest, ReplaceNeverRescansItsReplacement) {
    EXPECT_EQ(Functions::replace("a::b::c", "::", "-"), "a-b-c");
    EXPECT_EQ(Functions::replace("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(Functions::replace("Rp. 5000", "Rp. ", ""), "5000");
    EXPECT_EQ(Functions::replace("none", "x", "y"), "none");
}

TEST(FunctionsTest, RemoveHtmlTagsAndEscape) {
    EXPECT_EQ(Functions::removeHtmlTags("a<b>c</b>\r\nd"), "ac\nd");
    EXPECT_EQ(Functions::removeHtmlTags("x<y"), "x");
    EXPECT_EQ(Functions::removeHtmlTags("1 > 0"), "1 > 0");
    EXPECT_EQ(Functions::removeHtmlTags("\r\r<u>a\r</u><b\r>\rb<"), "ab");
    EXPECT_EQ(Functions::removeHtmlTags("<>no<i>th</i>ing<a href=\"x\">"), "nothing");
    EXPECT_EQ(Functions::removeHtmlTags(""), "");

    const std::string quoteAndBackslash = "\"\\";
    EXPECT_EQ(Functions::escape("say \"hi\"\nok", quoteAndBackslash, '\\'), "say \\\"hi\\\"nok");
    EXPECT_EQ(Functions::escape("a\\b", quoteAndBackslash, '\\'), "a\\\\b");
    EXPECT_EQ(Functions::escape("a\nb", "\n", '\\'), "a\\nb");
    EXPECT_EQ(Functions::escape("", quoteAndBackslash, '\\'), "");
}

TEST(FunctionsTest, UrlEncodeAndBase64) {
    EXPECT_EQ(Functions::urlEncode("a b+c/\xC3\xA9"), "a%20b%2Bc%2F%C3%A9");
    EXPECT_EQ(Functions::urlEncode("A-Z_0.9~"), "A-Z_0.9~");
    EXPECT_EQ(Functions::urlEncode("="), "%3D");

    const struct {
        std::string bytes;
        std::string encoded;
    } vectors[] = {{"", ""},
                   {"f", "Zg=="},
                   {"fo", "Zm8="},
                   {"foo", "Zm9v"},
                   {"foob", "Zm9vYg=="},
                   {"fooba", "Zm9vYmE="},
                   {"foobar", "Zm9vYmFy"},
                   {"abc", "YWJj"},
                   {std::string("\xFF\x00\xFE", 3), "/wD+"}};
    for (const auto& v : vectors) {
        EXPECT_EQ(Functions::base64encode(reinterpret_cast<const unsigned char*>(v.bytes.data()),
                                          static_cast<uint32_t>(v.bytes.size())),
                  v.encoded);
    }
}

TEST(FunctionsTest, FileNamesAndClockStamps) {
    EXPECT_EQ(Functions::getFileName("folder/sub/pic.png"), "pic.png");
    EXPECT_EQ(Functions::getFileName("pic"), "pic");
    EXPECT_EQ(Functions::getFileName("folder/"), "");
    EXPECT_EQ(Functions::getFileName("https://x.example/a/b.zip?v=2"), "b.zip?v=2");

    engine::Clock::setLocalNow({2024, 3, 5, 7, 8, 9, 0, 420});
    EXPECT_EQ(Functions::getTimeInString(), "05-03-2024 07:08:09");
    EXPECT_EQ(Functions::getDateInString(), "20240305");
    EXPECT_EQ(Functions::getMilisecond(), engine::Clock::toEpochMillis({2024, 3, 5, 7, 8, 9, 0, 420}));
    engine::Clock::reset();
}

}  // namespace
