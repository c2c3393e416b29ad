#include "online/Freakout.h"

#include "OnlineTestSupport.h"
#include "core/AdClient.h"
#include "core/BookmarkEntity.h"
#include "core/CoreTestSupport.h"
#include "core/HostClasses.h"
#include "host/FakeHost.h"

#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::HostValue;
using namespace host_classes;
using onlinetest::completeWith;
using onlinetest::RecordingReceiver;

const std::string kTwoAds = R"({"items":[{"title":"A","click_url":"https://ads.example/c"},{"title":"B"}]})";
const std::string kOneAd = R"({"items":[{"title":"C"}]})";

std::string textArgument(const host::FakeHost::Call& call) { return std::get<std::string>(call.arguments.at(0)); }

class FreakoutTest : public testing::Test {
protected:
    void SetUp() override { client->reset(); }
    void TearDown() override {
        client->reset();
        ad_client::hooks() = AdClientHooks{};
    }
    void answerAllHostMethods(int answer) {
        for (const char* method : {"initFreakoutJNI", "loadFreakoutJNI", "sendImpressionJNI", "sendClickJNI"}) {
            host.answer(kHostActivity, method, kStringToInt, answer);
        }
    }
    engine::PreferenceStore& preferences() { return engine::PreferenceStore::getInstance(); }

    coretest::ScratchData data;
    host::FakeHost host;
    Freakout* client = Freakout::getInstance();
};

TEST_F(FreakoutTest, EachReplyAddsToTheAdsAndTheReceiverGetsThemAll) {
    RecordingReceiver receiver;
    client->loadAds(3, &receiver);
    completeWith(client, 200, kTwoAds);
    completeWith(client, 200, kOneAd);
    ASSERT_EQ(receiver.deliveries.size(), 2u);
    EXPECT_EQ(receiver.deliveries[0], (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(receiver.deliveries[1], (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(client->getItems()[0]->fromServer);
}

TEST_F(FreakoutTest, BadRepliesKeepTheAdsHeldAndCallNobody) {
    struct Case {
        const char* name;
        long status;
        std::string body;
        bool logsError;
    };
    const Case cases[] = {
        {"failed request", 500, kOneAd, true},
        {"no response", 0, "", true},
        {"redirect", 302, kOneAd, true},
        {"not json", 200, "<html>oops</html>", false},
        {"no items", 200, R"({"ads":[{"title":"C"}]})", false},
        {"empty items", 200, R"({"items":[]})", false},
        {"mistyped members", 200, R"({"items":[{"title":7,"click_url":["x"]},{"description":{}},"D",{}]})", false},
    };
    RecordingReceiver receiver;
    client->loadAds(3, &receiver);
    completeWith(client, 200, kTwoAds);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        completeWith(client, c.status, c.body);
        EXPECT_EQ(client->getItems().size(), 2u);
        EXPECT_EQ(receiver.deliveries.size(), 1u);
        EXPECT_EQ(log.contains("Error in request"), c.logsError);
    }
    engine::LogCapture log;
    client->onHttpRequestCompleted(nullptr, nullptr);
    EXPECT_TRUE(log.contains("Error in request"));
    EXPECT_EQ(client->getItems().size(), 2u);
}

TEST_F(FreakoutTest, ReceiverGoneBeforeTheReplyIsNeverCalled) {
    auto receiver = std::make_unique<RecordingReceiver>();
    client->loadAds(3, receiver.get());
    receiver.reset();
    completeWith(client, 200, kTwoAds);
    client->onLoadImageCompleted(nullptr, nullptr);
    EXPECT_EQ(client->getItems().size(), 2u);

    // A later receiver gets what arrived meanwhile with the next reply.
    RecordingReceiver next;
    client->loadAds(3, &next);
    completeWith(client, 200, kOneAd);
    ASSERT_EQ(next.deliveries.size(), 1u);
    EXPECT_EQ(next.deliveries[0].size(), 3u);
}

TEST_F(FreakoutTest, LoadAdsAsksTheHostOnlyInHostMode) {
    for (const bool hostMode : {false, true}) {
        SCOPED_TRACE(hostMode ? "host mode" : "direct mode");
        client->reset();
        host.clearCalls();
        answerAllHostMethods(0);
        preferences().setString("FreakoutAdsJson", R"({"items":[{"title":"old"}]})");
        client->init("net-a", "net-b", hostMode);
        client->loadAds(3, nullptr);

        EXPECT_EQ(client->isHostMode(), hostMode);
        const auto initCalls = host.callsTo("initFreakoutJNI");
        const auto loadCalls = host.callsTo("loadFreakoutJNI");
        if (hostMode) {
            EXPECT_EQ(preferences().getString("FreakoutAdsJson"), "{}");
            ASSERT_EQ(initCalls.size(), 1u);
            EXPECT_EQ(textArgument(initCalls[0]), "net-a;net-b");
            ASSERT_EQ(loadCalls.size(), 1u);
            EXPECT_EQ(textArgument(loadCalls[0]), "3");
        } else {
            EXPECT_EQ(preferences().getString("FreakoutAdsJson"), R"({"items":[{"title":"old"}]})");
            EXPECT_TRUE(host.calls().empty());
        }
    }
}

TEST_F(FreakoutTest, HostModeReportsHandTheItemTextToTheHost) {
    answerAllHostMethods(0);
    host.answer(kHostActivity, "sendClickJNI", kStringToInt, 7);
    host.answer(kEngineHelper, "getUUID", kReturnsString, std::string("never-used"));
    client->init("a", "b", true);
    completeWith(client, 200, kTwoAds);
    FreakoutItem* item = client->getItems()[0];
    item->optoutClick = "https://ads.example/optout";

    client->sendImpression(item);
    EXPECT_EQ(client->sendClick(item), 7);

    const auto impressions = host.callsTo("sendImpressionJNI");
    const auto clicks = host.callsTo("sendClickJNI");
    ASSERT_EQ(impressions.size(), 1u);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(textArgument(impressions[0]), item->getJsonString());
    EXPECT_NE(textArgument(clicks[0]).find("\"redirect_url\": \"https://ads.example/c\""), std::string::npos);
    EXPECT_NE(textArgument(clicks[0]).find("\"optout_click\": \"\""), std::string::npos);
    EXPECT_TRUE(host.callsTo("getUUID").empty());
    EXPECT_EQ(client->getSessionId(), "");
}

TEST_F(FreakoutTest, MissingHostMethodsAreSkipped) {
    client->init("a", "b", true);
    client->loadAds(2, nullptr);
    auto* item = new FreakoutItem();
    client->sendImpression(item);
    EXPECT_EQ(client->sendClick(item), 0);
    item->release();
    EXPECT_EQ(preferences().getString("FreakoutAdsJson"), "{}");
}

TEST_F(FreakoutTest, CachedAdsAreReadOnlyWhileTheCacheIsOn) {
    const std::string cached = R"({"items":[{"ad_id":"1","title":"X"},{"ad_id":"2","title":"Y"}]})";
    struct Case {
        const char* name;
        bool cacheOn;
        std::string text;
        size_t expected;
    };
    const Case cases[] = {
        {"cache off", false, cached, 0},
        {"cache on", true, cached, 2},
        {"cache on, nothing cached", true, "{}", 0},
        {"cache on, not json", true, "{\"items\":[", 0},
        {"cache on, empty text", true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReceiver receiver;
        client->loadAds(3, &receiver);
        completeWith(client, 200, kOneAd);  // held before: the reader starts afresh
        preferences().setBool("FreakoutAdsCache", c.cacheOn);
        preferences().setString("FreakoutAdsJson", c.text);

        const std::vector<FreakoutItem*> items = client->getJavaAdsCached();
        EXPECT_EQ(items.size(), c.expected);
        EXPECT_EQ(client->getItems(), items);
        for (const FreakoutItem* item : items) {
            EXPECT_FALSE(item->fromServer);
        }
        EXPECT_EQ(receiver.deliveries.size(), 1u);  // only the server reply's
    }
}

TEST_F(FreakoutTest, HostThatFillsTheCacheGivesItsAds) {
    answerAllHostMethods(0);
    host.answerWith(kHostActivity, "loadFreakoutJNI", kStringToInt, [](const std::vector<HostValue>& arguments) {
        const int count = std::stoi(std::get<std::string>(arguments.at(0)));
        std::string text = "{\"items\":[";
        for (int i = 0; i < count; ++i) {
            text += (i == 0 ? "{" : ",{") + std::string("\"ad_id\":\"") + std::to_string(i) + "\",\"title\":\"Ad " +
                    std::to_string(i) + "\"}";
        }
        engine::PreferenceStore::getInstance().setString("FreakoutAdsJson", text + "]}");
        engine::PreferenceStore::getInstance().setBool("FreakoutAdsCache", true);
        return HostValue{int32_t{1}};
    });
    client->init("a", "b", true);
    client->loadAds(3, nullptr);
    const auto items = client->getJavaAdsCached();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->adId, "2");
    EXPECT_EQ(items[2]->title, "Ad 2");
}

TEST_F(FreakoutTest, AdRowKeepsItsItemAfterTheClientDropsIt) {
    completeWith(client, 200, kTwoAds);
    auto* row = new BookmarkEntity(client->getItems()[1]);
    preferences().setBool("FreakoutAdsCache", false);
    client->getJavaAdsCached();  // the client lets go of every ad it held
    ASSERT_TRUE(client->getItems().empty());
    ASSERT_NE(row->adItem.get(), nullptr);
    EXPECT_EQ(row->adItem->title, "B");
    EXPECT_EQ(row->adItem->getReferenceCount(), 1u);
    row->release();
}

TEST_F(FreakoutTest, DirectClickOpensOnlyWebAddressesWithAFreshSessionId) {
    struct Case {
        const char* redirectUrl;
        const char* opened;  // null: nothing opened
    };
    const Case cases[] = {
        {"https://ads.example/c", "https://ads.example/c?session_id=id-1"},
        {"http://ads.example/c?ad=4", "http://ads.example/c?ad=4&session_id=id-1"},
        {"javascript:alert(document.cookie)", nullptr},
        {"intent://scan/#Intent;scheme=zxing;end", nullptr},
        {"file:///data/app.db", nullptr},
        {"", nullptr},
    };
    host.answer(kEngineHelper, "openUrl", kTakesString, std::monostate{});
    host.answer(kEngineHelper, "getUUID", kReturnsString, std::string("id-1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redirectUrl);
        host.clearCalls();
        auto* item = new FreakoutItem();
        item->redirectUrl = c.redirectUrl;
        item->sessionId = "from-the-item";
        engine::LogCapture log;
        EXPECT_EQ(client->sendClick(item), 0);
        EXPECT_EQ(client->getSessionId(), "id-1");
        EXPECT_TRUE(log.contains("SEND CLICK "));
        const auto opened = host.callsTo("openUrl");
        if (c.opened == nullptr) {
            EXPECT_TRUE(opened.empty());
        } else {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(textArgument(opened[0]), c.opened);
        }
        item->release();
    }
}

TEST_F(FreakoutTest, RegisteredHooksReachTheClient) {
    Freakout::registerHooks();
    answerAllHostMethods(5);
    client->init("a", "b", true);
    RecordingReceiver receiver;
    ad_client::loadAds(4, &receiver);
    EXPECT_EQ(textArgument(host.callsTo("loadFreakoutJNI").at(0)), "4");
    completeWith(client, 200, kOneAd);
    EXPECT_EQ(receiver.deliveries.size(), 1u);
    ad_client::sendImpression(client->getItems()[0]);
    EXPECT_EQ(host.callsTo("sendImpressionJNI").size(), 1u);
    EXPECT_EQ(ad_client::sendClick(client->getItems()[0]), 5);
}

}  // namespace
