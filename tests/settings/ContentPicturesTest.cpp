/*
 * Table-driven checks of two text functions: one turns a picture's address into the file name it
 * is stored under, the other picks the address out of a JSON element. Both answer with an empty
 * string when there is nothing usable, so a caller can skip the picture on one test for emptiness.
 */
#include "settings/ContentPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ContentPicturesTest, FileNamesAreTheLastSegmentAsASafeName) {
    struct Case {
        const char* url;
        const char* name;
    };
    // The query is cut before the last slash is looked for: "a?next=/b/c.png" gives "a", not
    // "c.png". A percent sign, a blank, a backslash or a name of dots gives no name, and so does
    // the prefix "share_" in both spellings here, while "Shared.png" has no underscore there and
    // passes.
    const Case cases[] = {
        {"https://cdn.example.org/img/card_1.jpg", "card_1.jpg"},
        {"https://cdn.example.org/img/card_1.jpg?v=2&s=3", "card_1.jpg"},
        {"https://cdn.example.org/img/card_1.jpg#top", "card_1.jpg"},
        {"https://cdn.example.org/a?next=/b/c.png", "a"},
        {"plain-name.png", "plain-name.png"},
        {"https://cdn.example.org/img/", ""},
        {"https://cdn.example.org/img/..", ""},
        {"https://cdn.example.org/img/.", ""},
        {"https://cdn.example.org/img/..?x=1", ""},
        {"https://cdn.example.org/img/%2e%2e", ""},
        {"https://cdn.example.org/img/a b.png", ""},
        {"https://cdn.example.org/img/a\\..\\b.png", ""},
        {"https://cdn.example.org/Share_Doa.png", ""},
        {"https://cdn.example.org/share_ayat.png", ""},
        {"https://cdn.example.org/Shared.png", "Shared.png"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(content_pictures::pictureFileName(c.url), c.name) << c.url;
    }
    // 100 characters is the longest name kept; with 101 the result is empty, not a shortened name.
    const std::string longest(100, 'a');
    EXPECT_EQ(content_pictures::pictureFileName("https://h/" + longest), longest);
    EXPECT_EQ(content_pictures::pictureFileName("https://h/" + longest + "a"), "");
}

TEST(ContentPicturesTest, AddressIsImageUrlThenImage) {
    struct Case {
        const char* element;
        const char* address;
    };
    // A string in "image_url" wins even when it is empty, and "image" is then not consulted. A
    // number there counts as absent, so 7 falls through to "image".
    const Case cases[] = {
        {R"({"image_url":"https://h/a.jpg","image":"https://h/b.jpg"})", "https://h/a.jpg"},
        {R"({"image":"https://h/b.jpg"})", "https://h/b.jpg"},
        {R"({"image_url":"","image":"https://h/b.jpg"})", ""},
        {R"({"image_url":7,"image":"https://h/b.jpg"})", "https://h/b.jpg"},
        {R"({"title":"none"})", ""},
        {R"(["https://h/a.jpg"])", ""},
    };
    for (const Case& c : cases) {
        rapidjson::Document element;
        element.Parse(c.element);
        ASSERT_FALSE(element.HasParseError()) << c.element;
        EXPECT_EQ(content_pictures::pictureAddress(element), c.address) << c.element;
    }
}

}  // namespace
