/*
 * Checks the ad item's JSON text, its reference counting, the weak reference of its receiver and
 * the replaceable hooks of the ad client. Items and rows are created with new, start with one
 * reference for the creator and are given up with release, not delete. The hooks are global state,
 * so the test that uses them clears them before and after.
 */
#include "core/FreakoutItem.h"

#include "core/AdClient.h"
#include "core/BookmarkEntity.h"
#include "core/FreakoutDelegate.h"
#include "core/JsonText.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>

namespace {

TEST(FreakoutItemTest, EmptyItemGivesTheFixedText) {
    auto* item = new FreakoutItem();
    // Compared as a whole, because key order and spacing are part of the expectation: a space
    // after each colon, none after a comma.
    EXPECT_EQ(item->getJsonString(),
              "{\"ad_id\": \"\",\"advertiser_id\": \"\",\"conv_type\": \"\",\"creative_url\": \"\",\"dat\": \"\","
              "\"description\": \"\",\"displayed_advertiser\": \"\",\"icon_creative_url\": \"\",\"optout\": \"\","
              "\"optout_click\": \"\",\"position\": \"\",\"redirect_url\": \"\",\"session_id\": \"\",\"title\": \"\","
              "\"url_scheme\": \"\"}");
    item->release();
}

TEST(FreakoutItemTest, PlainValuesKeepTheirPlacesAndOptoutClickIsAlwaysEmpty) {
    auto* item = new FreakoutItem();
    item->adId = "a1";
    item->title = "Umrah";
    item->optoutClick = "https://ads.example/optout";
    item->impUrl = "https://ads.example/imp";
    item->fromServer = true;
    const std::string text = item->getJsonString();
    // The first 30 characters end exactly after the quoted advertiser_id, so this covers the first
    // value and the key that follows it.
    EXPECT_EQ(text.substr(0, 30), "{\"ad_id\": \"a1\",\"advertiser_id\"");
    EXPECT_NE(text.find(",\"optout_click\": \"\","), std::string::npos);
    EXPECT_NE(text.find(",\"title\": \"Umrah\","), std::string::npos);
    EXPECT_EQ(text.find("imp"), std::string::npos);
    // Building the text also empties the field in the item; the value set above is not merely left
    // out.
    EXPECT_TRUE(item->optoutClick.empty());
    item->release();
}

TEST(FreakoutItemTest, TitlesWithSpecialCharactersStayValidJson) {
    // Each title has characters that would break or change the JSON if copied unescaped. The
    // fourth would close its own string and add a second ad_id.
    const std::string titles[] = {
        "Say \"yes\"",
        "C:\\path\\file",
        "two\nlines\r\tand a tab",
        "\",\"ad_id\": \"forged",
        "control \x01 byte",
        "Pesan teks \xE2\x80\x94 UTF-8",
    };
    for (const std::string& title : titles) {
        SCOPED_TRACE(title);
        auto* item = new FreakoutItem();
        item->title = title;
        item->adId = "real";
        rapidjson::Document document;
        ASSERT_TRUE(json_read::parseObject(item->getJsonString(), document));
        std::string readTitle;
        std::string readId;
        EXPECT_TRUE(json_read::stringMember(document, "title", readTitle));
        EXPECT_TRUE(json_read::stringMember(document, "ad_id", readId));
        EXPECT_EQ(readTitle, title);
        EXPECT_EQ(readId, "real");
        // 15 is the number of keys in the fixed text; an extra member from a title would make it
        // 16.
        EXPECT_EQ(document.MemberCount(), 15u);
        item->release();
    }
}

TEST(FreakoutItemTest, AdRowKeepsItsItemAfterTheCreatorLetsGo) {
    auto* item = new FreakoutItem();
    item->title = "kept";
    auto* row = new BookmarkEntity(item);
    // One reference belongs to the creator and one to the row, so the release below leaves the
    // item alive.
    EXPECT_EQ(item->getReferenceCount(), 2u);
    item->release();
    ASSERT_NE(row->adItem.get(), nullptr);
    EXPECT_EQ(row->adItem->title, "kept");
    // An ad row stands for no verse, which surah and ayat show as -1.
    EXPECT_EQ(row->surah, -1);
    EXPECT_EQ(row->ayat, -1);
    row->release();
}

TEST(FreakoutItemTest, DelegateWeakReferenceExpiresWithTheReceiver) {
    auto receiver = std::make_unique<FreakoutDelegate>();
    std::weak_ptr<FreakoutDelegate*> weak = receiver->weakReference();
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(*weak.lock(), receiver.get());

    FreakoutDelegate copy(*receiver);
    // A copy must have a weak reference of its own. If it shared the original's, it would name the
    // wrong receiver and expire with it.
    EXPECT_EQ(*copy.weakReference().lock(), &copy);

    receiver.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(copy.weakReference().expired());
}

TEST(FreakoutItemTest, UnregisteredAdClientDoesNothing) {
    ad_client::hooks() = AdClientHooks{};
    FreakoutDelegate receiver;
    auto* item = new FreakoutItem();
    ad_client::loadAds(3, &receiver);
    ad_client::sendImpression(item);
    EXPECT_EQ(ad_client::sendClick(item), 0);

    int clicks = 0;
    ad_client::hooks().sendClick = [&clicks](FreakoutItem*) { return ++clicks; };
    EXPECT_EQ(ad_client::sendClick(item), 1);
    // The hook would return 2 here, so 0 shows that a null item does not reach it.
    EXPECT_EQ(ad_client::sendClick(nullptr), 0);
    // The hook refers to the local clicks, so it must be gone before this function returns.
    ad_client::hooks() = AdClientHooks{};
    item->release();
}

}  // namespace
