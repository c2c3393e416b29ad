#pragma once

#include "engine/network/HttpRequest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
class CurlWorker;
}

// The one shared HTTP client. Requests run on a worker thread; every callback runs on the main
// thread through MainThreadQueue, so it fires inside a frame. Call everything on the main thread.
class HttpClient {
public:
    static constexpr int kDefaultConnectTimeoutSeconds = 10;
    static constexpr int kDefaultReadTimeoutSeconds = 30;
    // Long enough for an API reply on a slow phone line, short enough that one stalled peer cannot
    // hold a request slot for long.
    static constexpr int kDefaultRequestTimeoutSeconds = 120;
    static constexpr uint64_t kDefaultMaxResponseBytes = 32ull * 1024 * 1024;

    static HttpClient* getInstance();
    // Cancels the requests in flight (their callbacks never run), joins the worker and frees the
    // client; getInstance() makes a fresh one afterwards.
    static void destroyInstance();

    // Sends asynchronously. A URL that is not https (or plain http to a loopback address) is refused:
    // the callback still comes, on a later frame, with no success and the reason as error text.
    // The id is for cancel(); 0 for no request.
    uint64_t send(HttpRequest* request);
    // Drops a request whose callback has not run: the callback never runs and the client lets go of
    // the request. False when the id is unknown or its callback has already run. A screen cancels
    // what it sent when it leaves.
    bool cancel(uint64_t requestId);

    // Seconds; values below 1 count as 1. They apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds) { connectTimeoutSeconds_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeoutSeconds_; }
    // Longest stretch without a received byte once connected (a request body still being sent
    // counts as activity).
    void setTimeoutForRead(int seconds) { readTimeoutSeconds_ = seconds; }
    int getTimeoutForRead() const { return readTimeoutSeconds_; }
    // The whole request, redirects included; 0 for none. A reply that ends by a time-out has
    // "timed out" in its error text.
    void setTimeoutForRequest(int seconds) { requestTimeoutSeconds_ = seconds; }
    int getTimeoutForRequest() const { return requestTimeoutSeconds_; }
    // A larger body ends the request with an error; an announced larger length is refused at once.
    void setMaxResponseBytes(uint64_t bytes) { maxResponseBytes_ = bytes; }
    // PEM certificates to trust instead of the system's store (a private CA); "" restores the store.
    // Certificate and host-name checks stay on either way.
    void setTrustedCertificates(const std::string& pem) { trustedCertificatesPem_ = pem; }

    // Requests whose callback has not run yet.
    size_t pendingCount() const;

private:
    struct Core;
    HttpClient();
    ~HttpClient();

    std::shared_ptr<Core> core_;
    std::unique_ptr<detail::CurlWorker> worker_;
    int connectTimeoutSeconds_ = kDefaultConnectTimeoutSeconds;
    int readTimeoutSeconds_ = kDefaultReadTimeoutSeconds;
    int requestTimeoutSeconds_ = kDefaultRequestTimeoutSeconds;
    uint64_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    std::string trustedCertificatesPem_;
};

}  // namespace engine
