#pragma once

#include "support/TestCertificate.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A request as the stand-in server received it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // after "?", as sent
    // Grouped by name (the server's parser sorts them); headers of one name keep their order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // First value of that header (any case); "" when absent.
    std::string header(const std::string& name) const;
    std::vector<std::string> headerValues(const std::string& name) const;
};

// How the server answers a route.
struct CannedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // before anything is sent
    // Body in slices of this many bytes with a pause after each (0: all at once).
    size_t sliceBytes = 0;
    std::chrono::milliseconds slicePause{0};
    // Announces the whole length, then closes the connection after this many body bytes.
    std::optional<size_t> cutAfterBytes;
    // Chunked transfer: no length announced.
    bool chunked = false;

    static CannedReply with(int status, std::string body) {
        CannedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
};

using ReplyMaker = std::function<CannedReply(const RecordedRequest&)>;

// A web server on 127.0.0.1 at a free port, for tests. Routes are exact (method, path) pairs or path
// prefixes and may be added while it runs; other requests get 404. Every request is recorded before it is answered.
// Waits (delays, pauses) end early when the server stops, so a test never waits for them at exit.
class StandInServer {
public:
    StandInServer();
    // Serves https with this identity.
    explicit StandInServer(const TlsIdentity& identity);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    void reply(const std::string& method, const std::string& path, CannedReply reply);
    void handle(const std::string& method, const std::string& path, ReplyMaker maker);
    // Every path under `prefix` that has no exact route (a folder of files).
    void handlePrefix(const std::string& method, const std::string& prefix, ReplyMaker maker);

    int port() const;
    // Scheme, loopback address and port followed by `path`.
    std::string url(const std::string& path) const;
    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    // Most requests that were being answered at the same time.
    int peakConcurrentRequests() const;

    void stop();

private:
    struct State;
    void startServer();

    std::unique_ptr<State> state_;
};

}  // namespace testsupport
