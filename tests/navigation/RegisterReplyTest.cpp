/*
 * Sends the menu's push id registration to a local server and checks how the reply changes the
 * stored NOTIF_STATUS. The request goes through SarvoniApiTools, which takes its keys and base
 * address from a settings file written for each test, and SealedApiEndpoint opens it on the server
 * side and seals the answer. Replies arrive asynchronously, so the tests pump the main thread
 * until the reply's log line appears and only then read the store.
 */
#include "NavigationFixture.h"
#include "core/DeploymentSettings.h"
#include "core/SarvoniApiTools.h"
#include "support/MainThreadPump.h"
#include "support/SealedApi.h"
#include "support/StandInServer.h"

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"

#include <chrono>
#include <fstream>

namespace {

using namespace std::chrono_literals;
using testsupport::CannedReply;
using testsupport::SealedApiEndpoint;

// Made-up values; real ones are deployment settings.
const testsupport::SealedApiSecrets kSecrets{
    "sigSecretForTests000000000000000", "reqKeyForTests0123456789abcdefghijklmnopqrstuvwxyz",
    "bearerTokenForTests0000000000000", "respKeyForTests9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA"};

class RegisterReplyTest : public NavigationFixture {
protected:
    void SetUp() override {
        // The base class has to run first: it points the writable path at the data folder into
        // which the settings file is written.
        NavigationFixture::SetUp();
        std::ofstream(data.path() / DeploymentSettings::kFileName)
            << "{\"signatureSecret\": \"" << kSecrets.signatureSecret << "\", \"requestKey\": \"" << kSecrets.requestKey
            << "\", \"bearerToken\": \"" << kSecrets.bearerToken << "\", \"responseKey\": \"" << kSecrets.responseKey
            << "\", \"apiBaseUrl\": \"" << server.url("/api") << "\"}";
        // Dropping the shared instance makes the next use build a new one, which then reads the
        // file written above with this server's address.
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
    }
    void TearDown() override {
        // The HTTP client goes first, so that no reply can arrive once the API tools and the
        // globals are gone.
        engine::HttpClient::destroyInstance();
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        NavigationFixture::TearDown();
    }

    // As a member it is running before SetUp() asks for its address, and it outlives TearDown().
    testsupport::StandInServer server;
};

TEST_F(RegisterReplyTest, OnlyAnObjectWithAnIntegerStatusCounts) {
    // The endpoint's handler refers to this string, so it is declared first and outlives the
    // endpoint.
    std::string sealedAnswer;
    SealedApiEndpoint endpoint(server, "/api/sarvoni/registernotifid", kSecrets,
                               [&sealedAnswer](const std::string&) { return sealedAnswer; });
    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    store().setString("NOTIF_ID", "push-id-1");
    store().setString("user", "reader@example.com");
    // The quote and the backslash test the escaping in the JSON body, checked at the end.
    store().setString("user_fid", "key\"with\\quote");

    // `before` and `after` differ only where the reply has to change the flag. The cases that
    // change nothing start from both true and false, so a handler that simply stored one fixed
    // value would fail.
    const struct {
        const char* name;
        int httpStatus;  // 0: the sealed endpoint answers
        std::string answer;
        bool before;
        bool after;
    } cases[] = {
        {"200 registers", 0, "{\"status_code\": 200}", false, true},
        {"500 in the body clears", 0, "{\"status_code\": 500}", true, false},
        {"a text status changes nothing", 0, "{\"status_code\": \"200\"}", false, false},
        {"a text status changes nothing either way", 0, "{\"status_code\": \"200\"}", true, true},
        {"an array changes nothing", 0, "[200]", true, true},
        {"an empty body changes nothing", 0, "", true, true},
        {"no status member changes nothing", 0, "{\"status\": 200}", false, false},
        {"HTTP 404 changes nothing", 404, "{\"status_code\": 200}", false, false},
        {"HTTP 500 changes nothing", 500, "{\"status_code\": 200}", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.httpStatus == 0 ? "/api/sarvoni/registernotifid" : "/api/plain";
        if (c.httpStatus != 0) {
            server.reply("POST", path, CannedReply::with(c.httpStatus, c.answer));
        }
        // The answer has to be in place before the request goes out, because the endpoint reads it
        // when it replies.
        sealedAnswer = c.answer;
        store().setBool("NOTIF_STATUS", c.before);
        // A new capture for each case keeps the wait below from ending on the previous case's log
        // line.
        engine::LogCapture log;
        if (c.httpStatus == 0) {
            menu->registerNotifId();
        } else {
            // The same reply handling for a server that answers with an HTTP error.
            auto* request = new engine::HttpRequest();
            request->setRequestType(engine::HttpRequest::Type::POST);
            request->setUrl(server.url(path));
            request->setResponseCallback(
                [](engine::HttpClient*, engine::HttpResponse* response) { MenuScene::registerCallback(response); });
            engine::HttpClient::getInstance()->send(request);
            // Gives up the reference that `new` created.
            request->release();
        }
        // The log line is expected for bad replies as well. Without this wait, an unchanged flag
        // could just mean that the reply had not come yet.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return log.contains(" == REGISTER NOTIF ID reply"); }, 10s));
        // The default is the opposite of the expected value, so a missing key fails too.
        EXPECT_EQ(store().getBool("NOTIF_STATUS", !c.after), c.after);
    }
    // The body is JSON that keeps the member order and reads back the values unchanged.
    const auto requests = endpoint.opened();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().json,
              "{\"email\": \"reader@example.com\",\"key\": \"key\\\"with\\\\quote\",\"notif_id\": \"push-id-1\"}");
}

TEST_F(RegisterReplyTest, TheExportRegistersOnlyWhileAMenuLives) {
    SealedApiEndpoint endpoint(server, "/api/sarvoni/registernotifid", kSecrets,
                               [](const std::string&) { return "{\"status_code\": 200}"; });
    auto& bridge = engine::HostBridge::getInstance();
    store().setString("NOTIF_ID", "push-id-2");
    store().setBool("NOTIF_STATUS", true);
    ASSERT_TRUE(bridge.invokeExport("cppRegisterNotifId", {}));
    // The condition is never true, which makes this a plain wait of 200 ms: time for an unwanted
    // request to reach the server.
    testsupport::pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(endpoint.opened().empty());

    MenuScene* menu = runMenu();
    ASSERT_NE(menu, nullptr);
    // Another screen over the menu: the menu stays registered.
    director()->pushScene(engine::Scene::create());
    frames(2);
    // Set to false just before the call, so the true found below can only come from the reply.
    store().setBool("NOTIF_STATUS", false);
    engine::LogCapture log;
    ASSERT_TRUE(bridge.invokeExport("cppRegisterNotifId", {}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return log.contains(" == REGISTER NOTIF ID reply 200"); }, 10s));
    EXPECT_TRUE(store().getBool("NOTIF_STATUS", false));
    // Exactly one request: neither the export without a menu nor the start of the menu sent any.
    EXPECT_EQ(endpoint.opened().size(), 1u);
}

}  // namespace
