/*
 * Checks how a base address and a path become one service address, and how JSON request bodies are
 * laid out as text. Each test builds its own inputs and compares strings, so no network and no
 * shared state are involved.
 */
#include "core/WebServices.h"

#include "core/JsonText.h"

#include <gtest/gtest.h>

namespace {

TEST(WebServicesTest, JoinsBaseAndPathWithOneSlash) {
    struct Case {
        const char* base;
        std::string_view path;
        const char* url;
    };
    // A base ending in no slash, one or two gives the same single joint, while a path already in
    // the base, such as /base/, is kept. An empty base gives an empty address, not a path on its
    // own.
    const Case cases[] = {
        {"https://api.example.test", web_services::kPrayerWallMine, "https://api.example.test/pelora/mine"},
        {"https://api.example.test/", web_services::kPrayerWallMine, "https://api.example.test/pelora/mine"},
        {"https://api.example.test//", web_services::kPrayerTimes, "https://api.example.test/sarvoni/jadwalsholat"},
        {"http://127.0.0.1:8080/base/", web_services::kCourseFeedPrefix,
         "http://127.0.0.1:8080/base/api/sarvoniedu/getall/"},
        {"", web_services::kThemes, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(web_services::joinUrl(c.base, c.path), c.url) << c.base;
    }
}

TEST(WebServicesTest, ApiAndContentUseTheirOwnBase) {
    DeploymentSettings settings;
    settings.apiBaseUrl = "https://api.example.test/";
    settings.contentBaseUrl = "https://content.example.test";
    EXPECT_EQ(web_services::apiUrl(settings, web_services::kRandomBackground),
              "https://api.example.test/sarvoni/randombg");
    EXPECT_EQ(web_services::contentUrl(settings, web_services::kZakatCampaign),
              "https://content.example.test/api/campaign/2");
}

TEST(WebServicesTest, CompactBodiesHaveNoBlanks) {
    JsonObjectText body(JsonObjectText::Layout::Compact);
    body.addString("email", "a b@example.test").addString("key", "k").addInt("doaid", 7);
    EXPECT_EQ(body.str(), R"({"email":"a b@example.test","key":"k","doaid":7})");
    // The default layout writes a blank after each colon but none after the comma, so the two
    // layouts differ in bytes for the same fields.
    JsonObjectText stored;
    stored.addInt("a", 1).addString("b", "x");
    EXPECT_EQ(stored.str(), R"({"a": 1,"b": "x"})");
}

}  // namespace
