#include "OnlineTestSupport.h"
#include "core/AdClient.h"
#include "core/CoreTestSupport.h"
#include "core/HostClasses.h"
#include "host/FakeHost.h"
#include "online/Freakout.h"
#include "support/MainThreadPump.h"
#include "support/RunningScene.h"
#include "support/StandInAds.h"
#include "support/StandInServer.h"

#include "engine/base/Log.h"
#include "engine/base/RefContainers.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::HostValue;
using namespace host_classes;
using testsupport::StandInAds;

// Fetches a reply of the stand-in ad server and hands it to the client, as an ad request would.
void requestAds(const testsupport::StandInServer& server, StandInAds::Reply reply) {
    auto* request = new engine::HttpRequest();
    request->setUrl(server.url(StandInAds::replyPath(reply)));
    request->setResponseCallback([](engine::HttpClient* client, engine::HttpResponse* response) {
        Freakout::getInstance()->onHttpRequestCompleted(client, response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

bool idle() { return engine::HttpClient::getInstance()->pendingCount() == 0; }

// The host of the tests: session ids from a list, and links opened the way a browser would, with
// a GET.
class BrowsingHost {
public:
    explicit BrowsingHost(std::vector<std::string> ids) : ids_(std::move(ids)) {
        host.answerWith(kEngineHelper, "getUUID", kReturnsString,
                        [this](const std::vector<HostValue>&) { return HostValue{ids_.at(next_++ % ids_.size())}; });
        host.answerWith(kEngineHelper, "openUrl", kTakesString, [](const std::vector<HostValue>& arguments) {
            auto* request = new engine::HttpRequest();
            request->setUrl(std::get<std::string>(arguments.at(0)));
            engine::HttpClient::getInstance()->send(request);
            request->release();
            return HostValue{};
        });
    }
    host::FakeHost host;

private:
    std::vector<std::string> ids_;
    size_t next_ = 0;
};

class FreakoutStandInTest : public testing::Test {
protected:
    void SetUp() override { Freakout::getInstance()->reset(); }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        Freakout::getInstance()->reset();
    }

    coretest::ScratchData data;
    testsupport::StandInServer server;
    StandInAds ads{server};
    Freakout* client = Freakout::getInstance();
};

TEST_F(FreakoutStandInTest, EveryReplyKindAddsWhatItHolds) {
    const struct {
        StandInAds::Reply reply;
        size_t heldAfter;
        size_t deliveriesAfter;
    } steps[] = {
        {StandInAds::Reply::TwoItems, 2, 1}, {StandInAds::Reply::OneItem, 3, 2}, {StandInAds::Reply::EmptyItems, 3, 2},
        {StandInAds::Reply::NoItems, 3, 2},  {StandInAds::Reply::NotJson, 3, 2},
    };
    onlinetest::RecordingReceiver receiver;
    client->loadAds(3, &receiver);
    for (const auto& step : steps) {
        SCOPED_TRACE(StandInAds::replyPath(step.reply));
        requestAds(server, step.reply);
        ASSERT_TRUE(testsupport::pumpUntil(idle, 30s));
        EXPECT_EQ(client->getItems().size(), step.heldAfter);
        EXPECT_EQ(receiver.deliveries.size(), step.deliveriesAfter);
    }
    EXPECT_EQ(receiver.deliveries.back(),
              (std::vector<std::string>{"Umrah Ramadan", "Mushaf Tajwid", "Sajadah Travel"}));
}

TEST_F(FreakoutStandInTest, DirectReportsReachTheAdServerWithTheirSessionIds) {
    BrowsingHost browser({"5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5", "id with/odd+chars"});
    requestAds(server, StandInAds::Reply::TwoItems);
    ASSERT_TRUE(testsupport::pumpUntil([this] { return client->getItems().size() == 2; }, 30s));
    FreakoutItem* first = client->getItems()[0];

    client->sendImpression(first);
    ASSERT_TRUE(testsupport::pumpUntil([this] { return ads.impressionSessionIds().size() == 1; }, 30s));
    EXPECT_EQ(ads.impressionSessionIds()[0], "5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5");
    EXPECT_EQ(server.requestsTo(StandInAds::kImpressionPath)[0].query,
              "ad=1&session_id=5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5");

    client->sendClick(first);
    ASSERT_TRUE(testsupport::pumpUntil([this] { return ads.clickSessionIds().size() == 1; }, 30s));
    EXPECT_EQ(ads.clickSessionIds()[0], "id%20with%2Fodd%2Bchars");
    EXPECT_EQ(client->getSessionId(), "id with/odd+chars");
    EXPECT_EQ(server.requestsTo(StandInAds::kClickPath)[0].query, "session_id=id%20with%2Fodd%2Bchars");
}

TEST_F(FreakoutStandInTest, OnlyAFailedPictureFetchTellsTheReceiver) {
    onlinetest::RecordingReceiver receiver;
    client->loadAds(3, &receiver);
    requestAds(server, StandInAds::Reply::TwoItems);
    ASSERT_TRUE(testsupport::pumpUntil([this] { return client->getItems().size() == 2; }, 30s));

    engine::LogCapture log;
    client->loadImage(client->getItems()[0], false);
    ASSERT_TRUE(testsupport::pumpUntil(idle, 30s));
    ASSERT_EQ(server.requestsTo("/ads/icon-1.png").size(), 1u);
    EXPECT_EQ(receiver.pictureNotices, 0);

    client->loadImage(client->getItems()[1], false);
    ASSERT_TRUE(testsupport::pumpUntil(idle, 30s));
    EXPECT_EQ(receiver.pictureNotices, 1);
    EXPECT_TRUE(receiver.lastPictureWasNull);
    EXPECT_TRUE(log.contains("onHttpRequestCompleted - Error buffer: "));
}

// A list screen as the bookmark list uses the client: it asks for ads on entry, keeps a reference
// to each ad it shows and reports its impression.
class AdListLayer : public engine::Layer, public FreakoutDelegate {
public:
    static AdListLayer* create(int* deliveries) {
        auto* layer = new AdListLayer(deliveries);
        layer->init();
        return engine::autoreleased(layer);
    }
    void onEnter() override {
        engine::Layer::onEnter();
        ad_client::loadAds(3, this);
    }
    void adsRequestSuccess(std::vector<FreakoutItem*> items) override {
        ++*deliveries_;
        shown.clear();
        for (FreakoutItem* item : items) {
            shown.pushBack(item);
            ad_client::sendImpression(item);
        }
    }
    engine::RefVector<FreakoutItem> shown;

private:
    explicit AdListLayer(int* deliveries) : deliveries_(deliveries) {}
    int* deliveries_;
};

class FreakoutSceneTest : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        Freakout::getInstance()->reset();
        Freakout::registerHooks();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        Freakout::getInstance()->reset();
        ad_client::hooks() = AdClientHooks{};
        RunningScene::TearDown();
    }
    bool framesUntil(const std::function<bool()>& done) {
        return testsupport::pumpUntil(
            [&] {
                frames(1);
                return done();
            },
            30s);
    }

    coretest::ScratchData data;
    testsupport::StandInServer server;
    StandInAds ads{server};
    BrowsingHost browser{{"0d9c8b7a-6f5e-4d3c-9b2a-1908f7e6d5c4"}};
};

TEST_F(FreakoutSceneTest, ReceiverOfLoadAdsGetsTheRepliesUntilItLeaves) {
    int deliveries = 0;
    AdListLayer* list = AdListLayer::create(&deliveries);
    scene->addChild(list);
    frames(1);
    EXPECT_TRUE(browser.host.callsTo("loadFreakoutJNI").empty());  // direct mode asks no host

    requestAds(server, StandInAds::Reply::TwoItems);
    ASSERT_TRUE(framesUntil([&] { return deliveries == 1; }));
    ASSERT_EQ(list->shown.size(), 2u);
    EXPECT_EQ(list->shown[1]->title, "Mushaf Tajwid");
    ASSERT_TRUE(framesUntil([this] { return ads.impressionSessionIds().size() == 2; }));

    // The screen goes; a reply that comes later calls nobody.
    list->removeFromParent();
    frames(1);
    requestAds(server, StandInAds::Reply::OneItem);
    ASSERT_TRUE(framesUntil(idle));
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(Freakout::getInstance()->getItems().size(), 3u);
    EXPECT_EQ(ads.impressionSessionIds().size(), 2u);
}

TEST_F(FreakoutSceneTest, CachedAdsOfTheHostAreReadInHostMode) {
    browser.host.answer(kHostActivity, "initFreakoutJNI", kStringToInt, 0);
    browser.host.answerWith(kHostActivity, "loadFreakoutJNI", kStringToInt, [](const std::vector<HostValue>&) {
        engine::PreferenceStore::getInstance().setString(
            "FreakoutAdsJson", R"({"items":[{"ad_id":"a1","title":"Buku Doa","redirect_url":"https://ads.example/1"},)"
                               R"({"ad_id":"a2","title":"Zakat Fitrah","redirect_url":"https://ads.example/2"}]})");
        engine::PreferenceStore::getInstance().setBool("FreakoutAdsCache", true);
        return HostValue{int32_t{0}};
    });
    Freakout::getInstance()->init("first", "second", true);
    int deliveries = 0;
    scene->addChild(AdListLayer::create(&deliveries));
    frames(1);
    ASSERT_EQ(browser.host.callsTo("loadFreakoutJNI").size(), 1u);

    const std::vector<FreakoutItem*> cached = Freakout::getInstance()->getJavaAdsCached();
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[0]->title, "Buku Doa");
    EXPECT_EQ(cached[1]->redirectUrl, "https://ads.example/2");
    EXPECT_EQ(deliveries, 0);
}

}  // namespace
