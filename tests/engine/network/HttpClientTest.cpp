#include "engine/network/HttpClient.h"

#include "NetworkTestSupport.h"
#include "support/MainThreadPump.h"
#include "support/StandInServer.h"

#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::CannedReply;
using testsupport::pumpUntil;
using testsupport::StandInServer;
using Clock = std::chrono::steady_clock;

// A copy of what the response callback saw. The test and the callback share its ownership, so a
// callback that runs after the test has stopped waiting still writes to live memory.
struct Reply {
    bool called = false;
    // Shows a second delivery, which the flag alone would hide.
    int calls = 0;
    bool onMainThread = false;
    bool insideFrame = false;
    HttpClient* client = nullptr;
    bool succeed = false;
    // Stays -1 until the callback runs; a request that got no HTTP status is reported as 0, so the
    // two cases can be told apart.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::string replyHeader;
    uint64_t id = 0;  // for cancel()
};

// A request that reports when it is freed, to show the client lets go of it.
class TrackedRequest : public HttpRequest {
public:
    // The flag is shared because it has to be read after the request itself is gone.
    explicit TrackedRequest(std::shared_ptr<bool> freed) : freed_(std::move(freed)) {}
    ~TrackedRequest() override { *freed_ = true; }

private:
    std::shared_ptr<bool> freed_;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThreadQueue::instance().discard(); }
    // The client goes first, then the queue is emptied, so that work the client queued up to its
    // end is dropped as well.
    void TearDown() override {
        HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().discard();
    }

    // Fills in the request, sends it and gives up the caller's reference. A request passed in
    // therefore belongs to this method: the caller must not touch it afterwards and can follow it
    // only through the returned Reply, whose id is what cancel() takes.
    std::shared_ptr<Reply> send(HttpRequest::Type type, const std::string& url,
                                const std::vector<std::string>& headers = {}, const std::string& body = "",
                                const std::string& tag = "", HttpRequest* request = nullptr) {
        auto reply = std::make_shared<Reply>();
        if (request == nullptr) {
            request = new HttpRequest();
        }
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(headers);
        // The length is passed along, so a body with a zero byte inside is not cut short there.
        request->setRequestData(body.data(), body.size());
        request->setTag(tag);
        const auto mainThread = std::this_thread::get_id();
        // Copies the values out of the response, so that the tests need no response or request
        // pointer after the callback returns.
        request->setResponseCallback([reply, mainThread](HttpClient* client, HttpResponse* response) {
            reply->called = true;
            ++reply->calls;
            reply->onMainThread = std::this_thread::get_id() == mainThread;
            reply->insideFrame = testsupport::isPumping();
            reply->client = client;
            reply->succeed = response->isSucceed();
            reply->code = response->getResponseCode();
            reply->body = response->getResponseDataString();
            reply->error = response->getErrorBuffer();
            reply->tag = response->getHttpRequest()->getTag();
            reply->replyHeader = response->getResponseHeader("x-reply");
        });
        reply->id = HttpClient::getInstance()->send(request);
        // Drops the reference held since the request was created. From here on only the client
        // keeps it alive, which is what lets TrackedRequest show when the client lets go.
        request->release();
        return reply;
    }

    // True once the callback has run, whether the request succeeded or not. On false the Reply
    // still holds its defaults, so the tests assert the result before they read any field.
    static bool waitFor(const std::shared_ptr<Reply>& reply, std::chrono::milliseconds timeout = 30s) {
        return pumpUntil([&] { return reply->called; }, timeout);
    }

    // Waits for the worker without running a frame.
    static bool waitForQueuedWork(std::chrono::milliseconds timeout = 30s) {
        const auto deadline = Clock::now() + timeout;
        // Counts any queued work, not that of a particular request, so a test has to make sure
        // that the reply it means is the one that can arrive first.
        while (engine::MainThreadQueue::instance().pending() == 0) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
};

TEST_F(HttpClientTest, RequestsArriveAsSent) {
    struct Case {
        HttpRequest::Type type;
        const char* method;
        std::string body;
    };
    // The bodies cover percent escapes that must not be decoded or encoded again, binary data, and
    // a zero byte in the middle: the explicit length 9 is four letters, the zero and four more
    // letters.
    const Case cases[] = {
        {HttpRequest::Type::GET, "GET", ""},
        {HttpRequest::Type::POST, "POST", "a=x%2By%3D&r=" + networktest::binaryBytes(3000)},
        {HttpRequest::Type::PUT, "PUT", std::string("with\0zero", 9)},
        {HttpRequest::Type::DELETE, "DELETE", "gone"},
    };
    StandInServer server;
    // The same header name twice must arrive as two values in the order given, neither merged nor
    // overwritten.
    const std::vector<std::string> headers = {"User-Agent:tveskAPI", "Authorization:Bearer made-up-token",
                                              "X-Order:first", "X-Order:second"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        CannedReply canned;
        canned.body = std::string("ok-") + c.method;
        canned.headers = {{"X-Reply", "yes"}};
        server.reply(c.method, "/sarvoni/echo", canned);
        // One server takes the requests of all four methods, so each round checks that exactly one
        // more has come in.
        const size_t before = server.requests().size();

        auto reply = send(c.type, server.url("/sarvoni/echo?surah=2&ayah=255"), headers, c.body, "tag-1");
        ASSERT_TRUE(waitFor(reply));

        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& got = requests.back();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.path, "/sarvoni/echo");
        EXPECT_EQ(got.query, "surah=2&ayah=255");
        EXPECT_EQ(got.header("User-Agent"), "tveskAPI");
        EXPECT_EQ(got.header("Authorization"), "Bearer made-up-token");
        EXPECT_EQ(got.headerValues("X-Order"), (std::vector<std::string>{"first", "second"}));
        // With an Expect header a client may hold back its body until the server sends an interim
        // answer; the body has to go out without one.
        EXPECT_EQ(got.header("Expect"), "");
        EXPECT_EQ(got.body, c.body);

        EXPECT_TRUE(reply->succeed) << reply->error;
        EXPECT_EQ(reply->code, 200);
        EXPECT_EQ(reply->body, canned.body);
        // The server sends X-Reply and the callback asks for x-reply, so the lookup has to ignore
        // case.
        EXPECT_EQ(reply->replyHeader, "yes");
        EXPECT_EQ(reply->tag, "tag-1");
        EXPECT_EQ(reply->client, HttpClient::getInstance());
        EXPECT_EQ(reply->calls, 1);
    }
}

TEST_F(HttpClientTest, StatusCodesAndEmptyBodiesReachTheCallbackAsSuch) {
    struct Case {
        const char* path;
        int status;
        std::string body;
        bool succeed;
    };
    // Success means a 2xx status, and an empty body with 200 still counts. The unrouted path gets
    // no canned reply below, so its 404 and text are the server's own answer.
    const Case cases[] = {
        {"/fail", 500, "server trouble", false},
        {"/empty", 200, "", true},
        {"/created", 201, "made", true},
        {"/unrouted", 404, "no route", false},
    };
    StandInServer server;
    for (const Case& c : cases) {
        if (std::string(c.path) != "/unrouted") {
            CannedReply canned;
            canned.status = c.status;
            canned.body = c.body;
            server.reply("GET", c.path, canned);
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = send(HttpRequest::Type::GET, server.url(c.path));
        ASSERT_TRUE(waitFor(reply));
        EXPECT_EQ(reply->succeed, c.succeed);
        EXPECT_EQ(reply->code, c.status);
        EXPECT_EQ(reply->body, c.body);
        if (!c.succeed) {
            // For an HTTP failure the error text must name the status, for example 500.
            EXPECT_NE(reply->error.find(std::to_string(c.status)), std::string::npos) << reply->error;
        }
    }
}

TEST_F(HttpClientTest, CallbackRunsOnlyOnTheMainThreadInsideAFrame) {
    StandInServer server;
    server.reply("GET", "/ping", CannedReply::with(200, "pong"));
    auto reply = send(HttpRequest::Type::GET, server.url("/ping"));

    // The reply is complete and waiting, but without a frame nothing may run.
    ASSERT_TRUE(waitForQueuedWork());
    // Gives a callback that wrongly runs on the worker thread time to show itself before the
    // check.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(reply->called);

    ASSERT_TRUE(waitFor(reply));
    EXPECT_TRUE(reply->onMainThread);
    EXPECT_TRUE(reply->insideFrame);
    EXPECT_EQ(reply->body, "pong");
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    StandInServer server;
    server.reply("GET", "/first", CannedReply::with(200, "1"));
    server.reply("GET", "/second", CannedReply::with(200, "2"));
    auto second = std::make_shared<std::string>();
    auto* request = new HttpRequest();
    request->setUrl(server.url("/first"));
    const std::string secondUrl = server.url("/second");
    // Sends from inside a callback, so the client must be able to take a new request while it is
    // delivering a reply; holding a plain lock during the call would block here. The strings are
    // captured by value because the callback runs later, from a frame.
    request->setResponseCallback([second, secondUrl](HttpClient* client, HttpResponse*) {
        auto* next = new HttpRequest();
        next->setUrl(secondUrl);
        next->setResponseCallback(
            [second](HttpClient*, HttpResponse* response) { *second = response->getResponseDataString(); });
        client->send(next);
        next->release();
    });
    HttpClient::getInstance()->send(request);
    request->release();
    // The non-empty text is the sign that the second reply came, so that reply needs a body.
    ASSERT_TRUE(pumpUntil([&] { return !second->empty(); }, 5s));
    EXPECT_EQ(*second, "2");
}

TEST_F(HttpClientTest, ConnectToAClosedPortFailsWithinTheConnectTimeout) {
    HttpClient::getInstance()->setTimeoutForConnect(2);
    const auto started = Clock::now();
    auto reply =
        send(HttpRequest::Type::GET, "http://127.0.0.1:" + std::to_string(networktest::closedLoopbackPort()) + "/x");
    ASSERT_TRUE(waitFor(reply));
    // A closed port refuses at once, so the failure should come before the 2 s connect time-out
    // has to end it.
    EXPECT_LT(Clock::now() - started, 2s);
    EXPECT_FALSE(reply->succeed);
    // No status line ever arrived, hence 0.
    EXPECT_EQ(reply->code, 0);
    EXPECT_FALSE(reply->error.empty());
}

// Goes by the error text and not by the code, because a reply can time out after its status has
// already come in.
bool endedByTimeOut(const Reply& reply) { return !reply.succeed && reply.error.find("timed out") != std::string::npos; }

// The read time-out is the longest stretch without a byte: a silence ends a reply whatever came
// before it, and a slow reply whose bytes keep coming runs to its end.
TEST_F(HttpClientTest, ReadTimeoutEndsASilentReplyButNotASteadySlowOne) {
    StandInServer server;
    CannedReply silent;
    // Far longer than the read time-out of 1 s, but inside the 10 s wait below: a client that
    // ignored the time-out would deliver "late" and fail on the result, not on the wait.
    silent.delay = 8s;
    silent.body = "late";
    server.reply("GET", "/silent", silent);
    // A burst, then a silence longer than the time-out: a byte-rate rule averaged over a few
    // seconds lets it through.
    CannedReply burstThenSilence;
    burstThenSilence.body = std::string(6000, 'b');
    // Two slices of 3000 bytes with 4 s between them, four times the read time-out.
    burstThenSilence.sliceBytes = 3000;
    burstThenSilence.slicePause = 4s;
    server.reply("GET", "/burst", burstThenSilence);
    CannedReply steady;
    steady.body = "abcdef";
    steady.sliceBytes = 1;
    steady.slicePause = 350ms;  // about 2 s in all, never a whole second without a byte
    server.reply("GET", "/steady", steady);
    HttpClient::getInstance()->setTimeoutForRead(1);

    for (const char* path : {"/silent", "/burst"}) {
        SCOPED_TRACE(path);
        auto reply = send(HttpRequest::Type::GET, server.url(path));
        ASSERT_TRUE(waitFor(reply, 10s));
        EXPECT_TRUE(endedByTimeOut(*reply)) << reply->code << " " << reply->error;
    }

    auto steadyReply = send(HttpRequest::Type::GET, server.url("/steady"));
    // Five gaps of 350 ms come to 1.75 s, longer than the read time-out in all, so a limit on the
    // total instead of on each silence would fail this reply.
    ASSERT_TRUE(waitFor(steadyReply, 6s));
    EXPECT_TRUE(steadyReply->succeed) << steadyReply->error;
    EXPECT_EQ(steadyReply->body, "abcdef");
}

TEST_F(HttpClientTest, ARequestTimeOutEndsAReplyThatDripsForEver) {
    StandInServer server;
    CannedReply drip;
    // 60 bytes at 3 a second take about 20 s. The gaps of 1 s stay under the read time-out of 2 s,
    // which leaves the request time-out of 3 s as the only limit that can apply.
    drip.body = std::string(60, 'd');
    drip.sliceBytes = 3;
    drip.slicePause = 1s;  // 3 bytes/s: never silent for the read time-out, never done in time
    server.reply("GET", "/drip", drip);
    HttpClient::getInstance()->setTimeoutForRead(2);
    HttpClient::getInstance()->setTimeoutForRequest(3);

    auto reply = send(HttpRequest::Type::GET, server.url("/drip"));
    // The wait ends before the drip would, so a reply that simply ran to its end cannot pass.
    ASSERT_TRUE(waitFor(reply, 15s)) << "the drip held the request";
    EXPECT_TRUE(endedByTimeOut(*reply)) << reply->code << " " << reply->error;
}

TEST_F(HttpClientTest, ARequestIsCancelledWithoutItsCallback) {
    StandInServer server;
    CannedReply slow;
    slow.delay = 1s;
    slow.body = "late";
    server.reply("GET", "/slow", slow);
    server.reply("GET", "/fast", CannedReply::with(200, "fast"));

    auto freed = std::make_shared<bool>(false);
    auto inFlight = send(HttpRequest::Type::GET, server.url("/slow"), {}, "", "", new TrackedRequest(freed));
    // Waits until the server has the request, so that the cancel meets a transfer under way and
    // not one still to start.
    ASSERT_TRUE(pumpUntil([&] { return server.requestsTo("/slow").size() == 1; }, 5s));
    auto arrived = send(HttpRequest::Type::GET, server.url("/fast"));
    // The slow reply is held back for 1 s, so the queued work is that of the fast one.
    ASSERT_TRUE(waitForQueuedWork());  // its reply waits for a frame

    EXPECT_TRUE(HttpClient::getInstance()->cancel(inFlight->id));
    EXPECT_TRUE(HttpClient::getInstance()->cancel(arrived->id));
    // Checked before any frame runs: cancel() itself has to let go of the request.
    EXPECT_TRUE(*freed);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
    // Longer than the slow reply's delay of 1 s, so a late answer would have time to reach its
    // callback.
    testsupport::pumpFor(1500ms);
    EXPECT_FALSE(inFlight->called);
    EXPECT_FALSE(arrived->called);
    // An id that has been cancelled is no longer known, so a second cancel reports false.
    EXPECT_FALSE(HttpClient::getInstance()->cancel(inFlight->id));

    // A delivered request can no longer be cancelled; the client goes on serving.
    auto later = send(HttpRequest::Type::GET, server.url("/fast"));
    ASSERT_TRUE(waitFor(later));
    EXPECT_TRUE(later->succeed) << later->error;
    EXPECT_FALSE(HttpClient::getInstance()->cancel(later->id));
}

TEST_F(HttpClientTest, RepliesNoWebServerWouldSendFailCleanly) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last entry promises 100 bytes and sends 5; accepting it would pass off a broken body as
    // a whole one.
    const Case cases[] = {
        {"closed with no reply", ""},
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n\x01\x02\x03 binary\r\n\r\n"},
        {"a status line only", "HTTP/1.1 200 OK\r\n"},
        {"a length past the body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        networktest::RawReplyServer peer(c.bytes);
        auto reply = send(HttpRequest::Type::GET, peer.url("/x"));
        ASSERT_TRUE(waitFor(reply));
        EXPECT_FALSE(reply->succeed);
        EXPECT_FALSE(reply->error.empty());
        // Shows that the failure came from the reply and not from a failed connect. More than one
        // is allowed, since a client may try again after a dropped connection.
        EXPECT_GE(peer.connections(), 1);
    }
}

TEST_F(HttpClientTest, AReplyAnnouncingMoreThanTheCapIsRefusedAtItsHeaders) {
    StandInServer server;
    CannedReply huge;
    huge.body = std::string(4000, 'h');
    huge.cutAfterBytes = 0;  // announces 4000 bytes and sends none: only the header can tell
    server.reply("GET", "/huge", huge);
    // Four times less than the announced length. The error must name this limit, because a client
    // that read on would report a connection cut short instead.
    HttpClient::getInstance()->setMaxResponseBytes(1000);

    auto reply = send(HttpRequest::Type::GET, server.url("/huge"));
    ASSERT_TRUE(waitFor(reply));
    EXPECT_FALSE(reply->succeed);
    EXPECT_NE(reply->error.find("larger than 1000"), std::string::npos) << reply->error;
}

// Redirects stay on https; credentials go only to the host they were meant for.
TEST_F(HttpClientTest, RedirectsKeepCredentialsOnTheirHostAndNeverLeaveHttps) {
    // Both https servers present the same certificate, so trusting it once covers them and only
    // the port sets them apart.
    const auto identity = testsupport::makeLoopbackTlsIdentity();
    StandInServer first(identity);
    StandInServer other(identity);  // another port: another origin
    StandInServer plain;
    HttpClient::getInstance()->setTrustedCertificates(identity.certificatePem);
    // Builds a 302 reply whose Location is the given address.
    const auto moved = [](const std::string& to) {
        CannedReply reply = CannedReply::with(302, "");
        reply.headers = {{"Location", to}};
        return reply;
    };
    // The four redirects lead to the same server, to another port, back to themselves, and from
    // https down to plain http.
    first.reply("GET", "/same", moved(first.url("/end")));
    first.reply("GET", "/away", moved(other.url("/end")));
    first.reply("GET", "/loop", moved(first.url("/loop")));
    first.reply("GET", "/down", moved(plain.url("/end")));
    first.reply("GET", "/end", CannedReply::with(200, "first"));
    other.reply("GET", "/end", CannedReply::with(200, "other"));
    plain.reply("GET", "/end", CannedReply::with(200, "plain"));
    const std::vector<std::string> credentials = {"Authorization:Bearer made-up-token"};

    auto same = send(HttpRequest::Type::GET, first.url("/same"), credentials);
    ASSERT_TRUE(waitFor(same));
    EXPECT_TRUE(same->succeed) << same->error;
    EXPECT_EQ(same->body, "first");
    ASSERT_EQ(first.requestsTo("/end").size(), 1u);
    // Same host and port, so the header goes along with the redirect.
    EXPECT_EQ(first.requestsTo("/end")[0].header("Authorization"), "Bearer made-up-token");

    auto away = send(HttpRequest::Type::GET, first.url("/away"), credentials);
    ASSERT_TRUE(waitFor(away));
    EXPECT_TRUE(away->succeed) << away->error;
    EXPECT_EQ(away->body, "other");
    ASSERT_EQ(other.requestsTo("/end").size(), 1u);
    // The redirect is followed, but the header must be left out: a different port is already
    // enough to count as another origin.
    EXPECT_EQ(other.requestsTo("/end")[0].header("Authorization"), "");

    auto loop = send(HttpRequest::Type::GET, first.url("/loop"));
    ASSERT_TRUE(waitFor(loop));
    EXPECT_FALSE(loop->succeed);
    // A redirect to itself has to stop at some limit; the test asks only that it is below ten
    // requests.
    EXPECT_LT(first.requestsTo("/loop").size(), 10u);

    auto down = send(HttpRequest::Type::GET, first.url("/down"), credentials);
    ASSERT_TRUE(waitFor(down));
    EXPECT_FALSE(down->succeed);
    // The failed result alone is not enough: the plain server must not have been contacted, as the
    // request would already have crossed the network unencrypted.
    EXPECT_TRUE(plain.requestsTo("/end").empty());
}

TEST_F(HttpClientTest, CutOffOrOversizedRepliesFail) {
    StandInServer server;
    CannedReply cut;
    cut.body = std::string(100, 'x');
    // 10 of 100 bytes arrive, well under the cap, so only the broken connection can make this one
    // fail.
    cut.cutAfterBytes = 10;
    server.reply("GET", "/cut", cut);
    server.reply("GET", "/big", CannedReply::with(200, std::string(5000, 'y')));
    HttpClient::getInstance()->setMaxResponseBytes(1000);

    // Both requests are sent before either is waited for, so each failure must reach its own
    // callback.
    auto cutReply = send(HttpRequest::Type::GET, server.url("/cut"));
    auto bigReply = send(HttpRequest::Type::GET, server.url("/big"));
    ASSERT_TRUE(waitFor(cutReply));
    ASSERT_TRUE(waitFor(bigReply));
    EXPECT_FALSE(cutReply->succeed);
    EXPECT_FALSE(cutReply->error.empty());
    EXPECT_FALSE(bigReply->succeed);
    EXPECT_NE(bigReply->error.find("larger than 1000"), std::string::npos) << bigReply->error;
}

TEST_F(HttpClientTest, PlainHttpToAnotherHostIsRefusedOnALaterFrame) {
    auto reply = send(HttpRequest::Type::POST, "http://api.sarvoni.invalid/sarvoni/jadwalsholat", {}, "a=1");
    // Even a refusal known at once must not call back from inside send(); the caller gets it from
    // a frame like any other result.
    EXPECT_FALSE(reply->called);
    // No network is needed for a refusal, so one second is plenty.
    ASSERT_TRUE(waitFor(reply, 1s));
    EXPECT_FALSE(reply->succeed);
    EXPECT_EQ(reply->code, 0);
    EXPECT_NE(reply->error.find("plain http"), std::string::npos) << reply->error;
    EXPECT_TRUE(reply->insideFrame);
}

TEST_F(HttpClientTest, HttpsChecksTheCertificate) {
    const auto identity = testsupport::makeLoopbackTlsIdentity();
    StandInServer server(identity);
    server.reply("GET", "/secure", CannedReply::with(200, "sealed"));

    // Sent before the certificate is trusted. The handshake fails before any HTTP is exchanged,
    // which is why the code is 0.
    auto untrusted = send(HttpRequest::Type::GET, server.url("/secure"));
    ASSERT_TRUE(waitFor(untrusted));
    EXPECT_FALSE(untrusted->succeed);
    EXPECT_EQ(untrusted->code, 0);
    EXPECT_NE(untrusted->error.find("certificate"), std::string::npos) << untrusted->error;

    // Set on a client already in use: it has to take effect for the next request without a new
    // instance.
    HttpClient::getInstance()->setTrustedCertificates(identity.certificatePem);
    auto trusted = send(HttpRequest::Type::GET, server.url("/secure"));
    ASSERT_TRUE(waitFor(trusted));
    EXPECT_TRUE(trusted->succeed) << trusted->error;
    EXPECT_EQ(trusted->body, "sealed");
}

TEST_F(HttpClientTest, HttpsChecksTheHostNameOfATrustedCertificate) {
    // The certificate names a host other than the one in the server's address. It is trusted
    // below, so the name is the only thing left to reject.
    const auto identity = testsupport::makeLoopbackTlsIdentity("DNS:elsewhere.sarvoni.invalid");
    StandInServer server(identity);
    server.reply("GET", "/secure", CannedReply::with(200, "sealed"));
    HttpClient::getInstance()->setTrustedCertificates(identity.certificatePem);

    auto reply = send(HttpRequest::Type::GET, server.url("/secure"));
    ASSERT_TRUE(waitFor(reply));
    EXPECT_FALSE(reply->succeed);
    EXPECT_EQ(reply->code, 0);
    EXPECT_FALSE(reply->error.empty());
}

TEST_F(HttpClientTest, ShutdownDropsRequestsInFlightAndRepliesNotYetDelivered) {
    StandInServer server;
    CannedReply slow;
    slow.delay = 10s;
    server.reply("GET", "/slow", slow);
    server.reply("GET", "/fast", CannedReply::with(200, "done"));

    auto slowFreed = std::make_shared<bool>(false);
    auto fastFreed = std::make_shared<bool>(false);
    auto slowReply = send(HttpRequest::Type::GET, server.url("/slow"), {}, "", "", new TrackedRequest(slowFreed));
    // The slow request must be under way before the fast one is sent; its 10 s delay keeps it
    // there.
    ASSERT_TRUE(pumpUntil([&] { return server.requestsTo("/slow").size() == 1; }, 5s));
    auto fastReply = send(HttpRequest::Type::GET, server.url("/fast"), {}, "", "", new TrackedRequest(fastFreed));
    ASSERT_TRUE(waitForQueuedWork());  // the fast reply has arrived and waits for a frame
    // A reply that has arrived but is not delivered yet still counts as pending.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 2u);

    const auto started = Clock::now();
    HttpClient::destroyInstance();
    // Much less than the slow reply's 10 s: shutting down has to break off the transfer, not wait
    // for it.
    EXPECT_LT(Clock::now() - started, 2s);
    // Both requests must be freed by the time destroyInstance() returns, with no frame needed.
    EXPECT_TRUE(*slowFreed);
    EXPECT_TRUE(*fastFreed);

    // Runs any work left in the queue, which must no longer reach the callbacks.
    testsupport::pumpFor(100ms);
    EXPECT_FALSE(slowReply->called);
    EXPECT_FALSE(fastReply->called);
}

TEST_F(HttpClientTest, FreshClientUsesTenSecondConnectAndThirtySecondReadTimeouts) {
    // The values are the defaults only because the fixture destroys the client after each test,
    // including those that change the time-outs.
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 10);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 30);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRequest(), HttpClient::kDefaultRequestTimeoutSeconds);
}

}  // namespace
