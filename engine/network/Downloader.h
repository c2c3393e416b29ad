#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
class CurlWorker;
}

struct DownloadTask {
    uint64_t id = 0;
    std::string requestURL;
    std::string storagePath;  // "" for a download into memory
    std::string identifier;
};

enum class DownloadError {
    Refused = 1,     // the URL is not allowed (see UrlPolicy.h) or the task is malformed
    Network = 2,     // no complete response; internal code: the curl code
    HttpStatus = 3,  // a status other than 200; internal code: the status
    EmptyBody = 4,
    FileWrite = 5,  // the temporary file could not be written or renamed into place
    Cancelled = 6,
};

// Downloads to memory or to files. A file is written to a temporary file beside its path and renamed
// into place only after a complete 200 reply with a non-empty body, so a failed, cancelled or cut-off
// download leaves nothing at the path and an older file there stays. Transfers run on a worker
// thread, a few at once, the rest queued in order; every handler runs on the main thread through
// MainThreadQueue. Destroying the downloader cancels its tasks without calling any handler.
class Downloader {
public:
    struct Options {
        size_t maxConcurrentTasks = 4;
        int connectTimeoutSeconds = 10;
        int readTimeoutSeconds = 30;  // longest stretch without a received byte
        // The whole download; 0 for none. An hour carries a large recitation file over a slow
        // phone line and still frees a slot held by a peer that drips bytes.
        int totalTimeoutSeconds = 3600;
        uint64_t maxBytes = 512ull * 1024 * 1024;  // a larger announced length is refused at once
        std::string trustedCertificatesPem;        // "" for the system's trust store
    };

    Downloader();
    explicit Downloader(const Options& options);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    std::shared_ptr<const DownloadTask> createDownloadDataTask(const std::string& url,
                                                               const std::string& identifier = "");
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                                               const std::string& identifier = "");
    // The task ends with onTaskError(Cancelled) on a later frame, unless it has already ended.
    void cancelTask(uint64_t taskId);
    void cancelAll();
    // Tasks whose final handler has not run yet.
    size_t taskCount() const;

    // Bytes since the last report, bytes so far, expected total (-1 when the server gave none).
    std::function<void(const DownloadTask&, int64_t bytesReceived, int64_t totalBytesReceived,
                       int64_t totalBytesExpected)>
        onTaskProgress;
    std::function<void(const DownloadTask&, const std::vector<char>& data)> onDataTaskSuccess;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    std::function<void(const DownloadTask&, DownloadError error, int internalCode, const std::string& errorText)>
        onTaskError;

private:
    struct Core;
    std::shared_ptr<const DownloadTask> start(DownloadTask task);

    Options options_;
    std::shared_ptr<Core> core_;
    std::unique_ptr<detail::CurlWorker> worker_;
};

}  // namespace engine
