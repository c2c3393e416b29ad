#include "core/SarvoniApiTools.h"

#include "core/SealedText.h"
#include "support/MainThreadPump.h"
#include "support/SealedApi.h"
#include "support/StandInServer.h"

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Xxtea.h"
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using testsupport::CannedReply;
using testsupport::SealedApiEndpoint;
using testsupport::StandInServer;

// Made-up values; real ones are deployment settings.
const std::string kRequestKey = "reqKeyForTests0123456789abcdefghijklmnopqrstuvwxyz";
const std::string kResponseKey = "respKeyForTests9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA";
const std::string kSecret = "sigSecretForTests000000000000000";
const std::string kToken = "bearerTokenForTests0000000000000";

DeploymentSettings testSettings() {
    DeploymentSettings settings;
    settings.signatureSecret = kSecret;
    settings.requestKey = kRequestKey;
    settings.bearerToken = kToken;
    settings.responseKey = kResponseKey;
    return settings;
}

testsupport::SealedApiSecrets serverSecrets() { return {kSecret, kRequestKey, kToken, kResponseKey}; }

// A text of a few hundred bytes, several XXTEA words long.
std::string longText() {
    std::string text = "{\"items\":[";
    for (int i = 0; i < 12; ++i) {
        text += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i) + ",\"name\": \"item " +
                std::to_string(i) + "\"}";
    }
    return text + "]}";
}

// Expected values computed with a separate implementation of the published cipher, Base64 and
// percent-encoding, not with this project's code.
TEST(SealedTextTest, SealsToKnownAnswers) {
    struct Case {
        std::string text;
        size_t sealedBytes;
        std::string expected;
    };
    const Case cases[] = {
        {"{", 8, "6t82J8s1Niw%3D"},
        {"abcd", 8, "ISr87p565iI%3D"},
        {"abcde", 12, "lkGZCzpXf5Vh45W8"},
        {longText(), 344,
         "XRT1BCgtVx82O46Ta%2BC%2BNgurttDvEzPA6IzjrG5eFQNGDbpSNgkXwn8RpNfA%2B4Tob6fww8l1bPTtTNoVQNMgmNZ%2By3RSif%"
         "2FBXXFVI2UX28LWpvdh7NvXjkWRbz2Mz4s4fhUFMYReaOKLDAFfIzssIA1RqkLJ5M9LMO50DEHzVRsuAvrv%2BPAmP5Bmf4qPkJuhTPeh"
         "K1fSF6DSsn7CudybKLreN4f70xvIGwiTyEgzdp09FLLHwfCj3fbZBOCbvSaAmv3VdE0rF9yL54Z0%2FObleKyiCvAuPczV68cnqJU7vua"
         "D2ddBe7HsCLDSRGqwGkReHW%2BmniIULda1foApSDJG8nEH37ms1a5rz8yNPACu%2Bn2l84uFB%2B%2BWeOfHSAmhNIinM07b7cRR443"
         "yC6luSNuchw1aEtDR2zG2anLYwSFlYCyfNO8kkNmA4SXljFMS88ck1Zg2T%2Bwy8pQ%3D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const std::string sealed = sealed_text::seal(c.text, kRequestKey);
        EXPECT_EQ(sealed, c.expected);
        // The server side's own implementation agrees, and Base64 length matches the word count.
        const std::string base64 = testsupport::sealed::sealToBase64(c.text, kRequestKey);
        EXPECT_EQ(testsupport::sealed::formDecode(sealed), base64);
        EXPECT_EQ(base64.size(), (c.sealedBytes + 2) / 3 * 4);
        EXPECT_EQ(testsupport::sealed::openBase64(base64, kRequestKey), c.text);
    }
}

TEST(SealedTextTest, OnlyTheFirstSixteenKeyBytesCountAndShortKeysAreZeroFilled) {
    EXPECT_EQ(sealed_text::seal("abcde", kRequestKey), sealed_text::seal("abcde", kRequestKey.substr(0, 16) + "zz"));
    EXPECT_NE(sealed_text::seal("abcde", kRequestKey), sealed_text::seal("abcde", "X" + kRequestKey.substr(1)));
    EXPECT_EQ(sealed_text::seal("abcde", "short"), sealed_text::seal("abcde", std::string("short\0\0\0", 8)));
}

TEST(SealedTextTest, EmptyTextHasNoSealedFormAndZeroByteEndsTheText) {
    EXPECT_EQ(sealed_text::seal("", kRequestKey), "");
    EXPECT_EQ(sealed_text::seal(std::string("ab\0cd", 5), kRequestKey), sealed_text::seal("ab", kRequestKey));
}

TEST(SealedTextTest, OpensKnownReplyAndRejectsWhatDoesNotOpen) {
    // Sealed with the response key by the separate implementation.
    const std::string reply = "2fDn2X36BdPpN7jYXjR6WN6Zan8zolx+swf0G5z9euTi78nk6JiWWg==";
    EXPECT_EQ(sealed_text::open(reply, kResponseKey), "{\"status_code\": 200,\"message\": \"ok\"}");
    EXPECT_EQ(sealed_text::open(reply + "\r\n", kResponseKey), "{\"status_code\": 200,\"message\": \"ok\"}");

    const std::string oneWord = testsupport::sealed::sealToBase64("abcd", kResponseKey).substr(0, 8);  // 6 bytes
    struct Case {
        const char* name;
        std::string body;
        std::string key;
    };
    const Case cases[] = {
        {"empty", "", kResponseKey},
        {"blank", " \n", kResponseKey},
        {"not Base64", "this is not base64!", kResponseKey},
        {"bad padding", "YQ=", kResponseKey},
        {"four bytes", "AAAAAA==", kResponseKey},
        {"under two words", oneWord, kResponseKey},
        {"sealed with the request key", testsupport::sealed::sealToBase64("{\"a\": 1}", kRequestKey), kResponseKey},
        {"plain JSON", "{\"status_code\": 200}", kResponseKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sealed_text::open(c.body, c.key), "");
    }
}

TEST(SealedTextTest, LengthWordMustLeaveAtMostThreePadBytes) {
    // Two data words (8 bytes of room): lengths 5 to 8 open, 4 and 9 do not.
    for (uint32_t length : {4u, 5u, 8u, 9u}) {
        SCOPED_TRACE(length);
        std::vector<uint32_t> words = {0x64636261, 0x00000065, length};
        engine::xxteaEncrypt(words, engine::xxteaKeyFromText(kResponseKey));
        const auto bytes = engine::bytesFromWords(words);
        const std::string body = engine::base64Encode(bytes);
        const std::string opened = sealed_text::open(body, kResponseKey);
        if (length >= 5 && length <= 8) {
            EXPECT_EQ(opened, std::string("abcde").substr(0, std::min<uint32_t>(length, 5)));
        } else {
            EXPECT_EQ(opened, "");
        }
    }
}

TEST(SarvoniApiToolsTest, SignatureMixesTheSecretAfterEveryOddParameter) {
    const SarvoniApiTools tools(testSettings());
    struct Case {
        std::vector<std::string> params;
        std::string expected;
    };
    const Case cases[] = {
        {{"p"}, "p" + kSecret},
        {{"p1", "p2"}, "p1" + kSecret + "p2"},
        {{"p1", "p2", "p3"}, "p1" + kSecret + "p2p3" + kSecret},
        {{"p1", "p2", "p3", "p4"}, "p1" + kSecret + "p2p3" + kSecret + "p4"},
        {{"", "x"}, kSecret + "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools.createSignature(c.params), c.expected);
    }
}

TEST(SarvoniApiToolsTest, ProcessResponseOpensTheBodyWithTheResponseKey) {
    const SarvoniApiTools tools(testSettings());
    engine::HttpResponse response(nullptr);
    const std::string reply = testsupport::sealed::sealToBase64("{\"status_code\": 200}", kResponseKey);
    response.setResponseData(std::vector<char>(reply.begin(), reply.end()));
    EXPECT_EQ(tools.processResponse(&response), "{\"status_code\": 200}");

    const std::string wrong = testsupport::sealed::sealToBase64("{\"status_code\": 200}", kRequestKey);
    response.setResponseData(std::vector<char>(wrong.begin(), wrong.end()));
    EXPECT_EQ(tools.processResponse(&response), "");
    EXPECT_EQ(tools.processResponse(nullptr), "");
}

struct Outcome {
    bool called = false;
    int calls = 0;
    bool succeed = false;
    long code = -1;
    std::string opened;
    std::string error;
    bool insideFrame = false;
};

class SarvoniApiToolsServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThreadQueue::instance().discard();
        waitUntilServing();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().discard();
    }

    std::shared_ptr<Outcome> post(SarvoniApiTools& tools, const std::vector<std::string>& params,
                                  const std::string& json, const std::string& url) {
        auto outcome = std::make_shared<Outcome>();
        tools.processPost(params, json, url, [outcome, &tools](engine::HttpClient*, engine::HttpResponse* response) {
            outcome->called = true;
            ++outcome->calls;
            outcome->insideFrame = testsupport::isPumping();
            outcome->succeed = response->isSucceed();
            outcome->code = response->getResponseCode();
            outcome->error = response->getErrorBuffer();
            if (response->isSucceed() && response->getResponseCode() == 200) {
                outcome->opened = tools.processResponse(response);
            }
        });
        EXPECT_TRUE(testsupport::pumpUntil([&] { return outcome->called; }, 10s));
        return outcome;
    }

    // The stand-in server can miss a stop that comes before its loop runs; one answered request
    // shows the loop is running.
    void waitUntilServing() {
        server.reply("GET", "/ready", CannedReply::with(200, "ready"));
        bool answered = false;
        auto* probe = new engine::HttpRequest();
        probe->setUrl(server.url("/ready"));
        probe->setResponseCallback([&answered](engine::HttpClient*, engine::HttpResponse*) { answered = true; });
        engine::HttpClient::getInstance()->send(probe);
        probe->release();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return answered; }, 10s));
    }

    StandInServer server;
};

TEST_F(SarvoniApiToolsServerTest, RoundTripThroughTheSealedEndpoint) {
    SealedApiEndpoint endpoint(server, "/api/prayer", serverSecrets(),
                               [](const std::string& json) { return "{\"status_code\": 200,\"echo\": " + json + "}"; });
    SarvoniApiTools tools(testSettings());
    engine::HttpClient::getInstance()->setTimeoutForConnect(10000);
    const std::string json = "{\"city\": \"Bandung\",\"date\": \"2024-03-05\",\"method\": \"kemenag\"}";

    engine::LogCapture log;
    const auto outcome = post(tools, {"Bandung", "2024-03-05", "kemenag"}, json, server.url("/api/prayer"));

    EXPECT_TRUE(outcome->insideFrame);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->succeed) << outcome->error;
    EXPECT_EQ(outcome->code, 200);
    EXPECT_EQ(outcome->opened, "{\"status_code\": 200,\"echo\": " + json + "}");
    EXPECT_TRUE(endpoint.rejections().empty());
    ASSERT_EQ(endpoint.opened().size(), 1u);
    EXPECT_EQ(endpoint.opened()[0].json, json);

    const auto requests = server.requestsTo("/api/prayer");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("User-Agent"), "tveskAPI");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + kToken);
    const std::string sealedJson = sealed_text::seal(json, kRequestKey);
    const std::string sealedSignature =
        sealed_text::seal("Bandung" + kSecret + "2024-03-05kemenag" + kSecret, kRequestKey);
    EXPECT_EQ(requests[0].body, "a=" + sealedJson + "&r=" + sealedSignature);

    // The shared client keeps a sane connect time-out for every later request.
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), SarvoniApiTools::kConnectTimeoutSeconds);
    // Neither the plain request, the sealed fields nor a secret reaches the log.
    for (const std::string& line : log.lines()) {
        for (const std::string& secret : {json, sealedJson, sealedSignature, kToken, kSecret, kRequestKey}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(SarvoniApiToolsServerTest, ServerRefusesAWrongSignatureSecret) {
    SealedApiEndpoint endpoint(server, "/api/x", serverSecrets(), [](const std::string&) { return "{}"; });
    DeploymentSettings settings = testSettings();
    settings.signatureSecret = "anotherSecret000000000000000000";
    SarvoniApiTools tools(settings);

    const auto outcome = post(tools, {"1"}, "{\"id\": \"1\"}", server.url("/api/x"));
    EXPECT_FALSE(outcome->succeed);
    EXPECT_EQ(outcome->code, 401);
    ASSERT_EQ(endpoint.rejections().size(), 1u);
    EXPECT_EQ(endpoint.rejections()[0], "signature does not match");
}

TEST_F(SarvoniApiToolsServerTest, RepliesThatDoNotOpenGiveEmptyText) {
    struct Case {
        const char* path;
        std::string body;
    };
    const Case cases[] = {
        {"/empty", ""},
        {"/garbage", "<html>Service Unavailable</html>"},
        {"/other-key", testsupport::sealed::sealToBase64("{\"status_code\": 200}", kRequestKey)},
    };
    SarvoniApiTools tools(testSettings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.reply("POST", c.path, CannedReply::with(200, c.body));
        const auto outcome = post(tools, {"1"}, "{\"id\": \"1\"}", server.url(c.path));
        EXPECT_TRUE(outcome->succeed);
        EXPECT_EQ(outcome->code, 200);
        EXPECT_EQ(outcome->opened, "");
    }
}

TEST_F(SarvoniApiToolsServerTest, NothingIsSentWhenItCannotBeSentSafely) {
    server.reply("POST", "/api/x", CannedReply::with(200, "unused"));
    DeploymentSettings noToken = testSettings();
    noToken.bearerToken.clear();
    struct Case {
        const char* name;
        DeploymentSettings settings;
        std::string json;
        std::string url;
    };
    const Case cases[] = {
        {"plain http to another machine", testSettings(), "{\"id\": \"1\"}", "http://192.0.2.1/api/x"},
        {"not a web address", testSettings(), "{\"id\": \"1\"}", "file:///etc/passwd"},
        {"secrets missing", noToken, "{\"id\": \"1\"}", server.url("/api/x")},
        {"empty JSON", testSettings(), "", server.url("/api/x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SarvoniApiTools tools(c.settings);
        const auto outcome = post(tools, {"1"}, c.json, c.url);
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->insideFrame);
        EXPECT_FALSE(outcome->succeed);
        EXPECT_EQ(outcome->code, 0);
        EXPECT_FALSE(outcome->error.empty());
    }
    EXPECT_TRUE(server.requestsTo("/api/x").empty());
}

}  // namespace
