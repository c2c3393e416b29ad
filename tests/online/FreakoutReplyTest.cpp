#include "online/FreakoutReply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using freakout_reply::readItems;
using freakout_reply::Source;

std::vector<std::string> titlesOf(const engine::RefVector<FreakoutItem>& items) {
    std::vector<std::string> titles;
    for (FreakoutItem* item : items) {
        titles.push_back(item->title);
    }
    return titles;
}

TEST(FreakoutReplyTest, KeepsOnlyAdObjectsWithSomeStringMember) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"two ads", R"({"items":[{"title":"A"},{"title":"B"}]})", {"A", "B"}},
        {"empty items", R"({"items":[]})", {}},
        {"no items", R"({"ads":[{"title":"A"}]})", {}},
        {"items not an array", R"({"items":{"title":"A"}})", {}},
        {"root an array", R"([{"items":[{"title":"A"}]}])", {}},
        {"not json", "<html>502 Bad Gateway</html>", {}},
        {"cut short", R"({"items":[{"title":"A"},{"tit)", {}},
        {"empty text", "", {}},
        {"elements not objects", R"({"items":["A",7,null,[],{"title":"B"}]})", {"B"}},
        {"only mistyped members", R"({"items":[{"title":5},{"title":["A"],"description":{}},{"title":"B"}]})", {"B"}},
        {"an empty object", R"({"items":[{},{"title":"B"}]})", {"B"}},
        {"a mistyped member beside a good one", R"({"items":[{"title":"A","description":{}}]})", {"A"}},
        {"null counts as absent", R"({"items":[{"title":null,"description":"d"}]})", {""}},
        {"unread members of any type", R"({"items":[{"title":"A","price":12,"tags":[1]}]})", {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titlesOf(readItems(c.text, Source::Server)), c.titles);
        EXPECT_EQ(titlesOf(readItems(c.text, Source::HostCache)), c.titles);
    }
}

TEST(FreakoutReplyTest, ServerReplyFillsTheClickAndImpressionAddresses) {
    const auto items =
        readItems(R"({"items":[{"title":"T","icon_creative_url":"https://i/1.png","imp_url":"https://i/imp",
        "click_url":"https://i/click","creative_url":"https://i/c.png","displayed_advertiser":"Adv",
        "description":"D","position":"2","redirect_url":"https://ignored","ad_id":"ignored"}]})",
                  Source::Server);
    ASSERT_EQ(items.size(), 1u);
    const FreakoutItem* item = items[0];
    EXPECT_TRUE(item->fromServer);
    EXPECT_EQ(item->title, "T");
    EXPECT_EQ(item->iconCreativeUrl, "https://i/1.png");
    EXPECT_EQ(item->impUrl, "https://i/imp");
    EXPECT_EQ(item->redirectUrl, "https://i/click");
    EXPECT_EQ(item->creativeUrl, "https://i/c.png");
    EXPECT_EQ(item->displayedAdvertiser, "Adv");
    EXPECT_EQ(item->description, "D");
    EXPECT_EQ(item->position, "2");
    EXPECT_EQ(item->adId, "");
}

TEST(FreakoutReplyTest, CachedAdsFillTheFifteenMembersOfTheItemText) {
    auto* original = new FreakoutItem();
    original->adId = "ad-1";
    original->advertiserId = "adv-2";
    original->convType = "install";
    original->creativeUrl = "https://i/c.png";
    original->dat = "opaque \"data\"";
    original->description = "Baris satu\nbaris dua";
    original->displayedAdvertiser = "Toko";
    original->iconCreativeUrl = "https://i/1.png";
    original->optout = "https://i/optout";
    original->position = "3";
    original->redirectUrl = "https://i/click";
    original->sessionId = "s-9";
    original->title = "Judul";
    original->urlScheme = "app://open";
    const std::string text =
        "{\"items\":[" + original->getJsonString() + ",{\"title\":\"second\",\"imp_url\":\"https://i/imp\"}]}";

    const auto items = readItems(text, Source::HostCache);
    ASSERT_EQ(items.size(), 2u);
    const FreakoutItem* read = items[0];
    EXPECT_FALSE(read->fromServer);
    EXPECT_EQ(items[1]->impUrl, "");  // not a member of the cached ads
    for (auto field :
         {&FreakoutItem::adId, &FreakoutItem::advertiserId, &FreakoutItem::convType, &FreakoutItem::creativeUrl,
          &FreakoutItem::dat, &FreakoutItem::description, &FreakoutItem::displayedAdvertiser,
          &FreakoutItem::iconCreativeUrl, &FreakoutItem::optout, &FreakoutItem::position, &FreakoutItem::redirectUrl,
          &FreakoutItem::sessionId, &FreakoutItem::title, &FreakoutItem::urlScheme}) {
        EXPECT_EQ(read->*field, original->*field);
    }
    original->release();
}

TEST(FreakoutReplyTest, ReadsAtMostTheBoundOfItems) {
    std::string text = "{\"items\":[";
    for (size_t i = 0; i < freakout_reply::kMaxItemsPerText + 5; ++i) {
        text += (i == 0 ? "" : ",") + std::string("{\"title\":\"") + std::to_string(i) + "\"}";
    }
    text += "]}";
    const auto items = readItems(text, Source::Server);
    ASSERT_EQ(items.size(), freakout_reply::kMaxItemsPerText);
    EXPECT_EQ(items.back()->title, std::to_string(freakout_reply::kMaxItemsPerText - 1));
}

}  // namespace
