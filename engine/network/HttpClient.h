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
    static constexpr uint64_t kDefaultMaxResponseBytes = 32ull * 1024 * 1024;

    static HttpClient* getInstance();
    // Cancels the requests in flight (their callbacks never run), joins the worker and frees the
    // client; getInstance() makes a fresh one afterwards.
    static void destroyInstance();

    // Sends asynchronously. A URL that is not https (or plain http to a loopback address) is refused:
    // the callback still comes, on a later frame, with no success and the reason as error text.
    void send(HttpRequest* request);

    // Seconds; values below 1 count as 1. They apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds) { connectTimeoutSeconds_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeoutSeconds_; }
    // Longest stretch without a received byte once connected.
    void setTimeoutForRead(int seconds) { readTimeoutSeconds_ = seconds; }
    int getTimeoutForRead() const { return readTimeoutSeconds_; }
    // A larger body ends the request with an error.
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
    uint64_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    std::string trustedCertificatesPem_;
};

}  // namespace engine
