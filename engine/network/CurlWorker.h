#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace engine::detail {

// One HTTP exchange as the worker runs it; plain data, so it can cross threads.
struct TransferDesc {
    std::string url;
    std::string method = "GET";        // GET, POST, PUT or DELETE
    std::vector<std::string> headers;  // "Name:value" lines, sent in this order
    std::string body;
    long connectTimeoutSeconds = 10;
    long readTimeoutSeconds = 30;        // longest stretch without a byte received (or sent) once connected
    long totalTimeoutSeconds = 0;        // the whole exchange, redirects included; 0: no deadline
    uint64_t maxBodyBytes = 0;           // 0: no limit
    std::string trustedCertificatesPem;  // empty: the system's trust store
    std::string filePath;                // empty: the body is kept in memory; else written to this file
};

struct TransferResult {
    bool completed = false;  // a whole HTTP response arrived (any status)
    bool cancelled = false;
    bool fileError = false;  // the target file could not be opened or written
    bool timedOut = false;   // the connect, read or overall time-out ended it
    long statusCode = 0;
    int curlCode = 0;
    uint64_t bytesReceived = 0;
    std::vector<char> body;            // memory transfers only
    std::vector<std::string> headers;  // response header lines of the last response, no line ends
    std::string error;
};

// Runs transfers with libcurl's multi interface on one thread of its own, at most `maxInFlight` at a
// time, the rest waiting in order. `done` runs on that thread exactly once per started transfer, also
// when it is cancelled or the worker is destroyed; callers hand results on to the main thread.
class CurlWorker {
public:
    using Done = std::function<void(TransferResult&&)>;
    // Bytes received so far and the expected total (-1 when unknown); worker thread, throttled.
    using Progress = std::function<void(uint64_t received, int64_t expected)>;

    explicit CurlWorker(size_t maxInFlight);
    // Aborts every transfer (their `done` runs, cancelled) and joins the thread.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    uint64_t start(TransferDesc desc, Done done, Progress progress = {});
    // Aborts a waiting or running transfer; a finished one is left alone.
    void cancel(uint64_t id);

    struct Transfer;  // one transfer's state; defined where curl's callbacks reach it

private:
    void run();
    bool activate(Transfer* transfer);
    void finish(Transfer* transfer, int curlCode);
    void abort(Transfer* transfer);

    CURLM* multi_ = nullptr;
    const size_t maxInFlight_;
    std::mutex mutex_;
    std::deque<Transfer*> waiting_;
    std::unordered_set<uint64_t> cancelRequests_;
    uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::detail
