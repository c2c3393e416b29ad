#include "engine/network/CurlWorker.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace engine::detail {

namespace {

std::once_flag curlGlobalInit;

constexpr auto kProgressInterval = std::chrono::milliseconds(50);
// Upper bound on one wait of the loop; wake-ups normally come sooner from curl or from curl_multi_wakeup.
constexpr int kPollMillis = 1000;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool hasHeader(const std::vector<std::string>& headers, const char* name) {
    const size_t length = std::strlen(name);
    return std::any_of(headers.begin(), headers.end(), [&](const std::string& line) {
        return line.size() > length && line[length] == ':' && strncasecmp(line.c_str(), name, length) == 0;
    });
}

}  // namespace

struct CurlWorker::Transfer {
    uint64_t id = 0;
    TransferDesc desc;
    Done done;
    Progress progress;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    FILE* file = nullptr;
    TransferResult result;
    bool overLimit = false;
    bool writeFailed = false;
    bool idleTimedOut = false;
    bool headersEnded = false;  // the blank line after the last response's headers came
    // The read time-out runs from the connection and from each byte after it.
    bool connected = false;
    std::chrono::steady_clock::time_point lastByteTime{};
    curl_off_t lastUploaded = 0;
    curl_off_t lastReported = -1;
    std::chrono::steady_clock::time_point lastReportTime{};
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlWorker::Transfer*>(user);
    const size_t length = size * count;
    transfer->lastByteTime = std::chrono::steady_clock::now();
    const uint64_t limit = transfer->desc.maxBodyBytes;
    if (limit != 0 && transfer->result.bytesReceived + length > limit) {
        transfer->overLimit = true;
        return 0;  // makes curl stop with a write error
    }
    if (transfer->file != nullptr) {
        if (std::fwrite(data, 1, length, transfer->file) != length) {
            transfer->writeFailed = true;
            return 0;
        }
    } else {
        transfer->result.body.insert(transfer->result.body.end(), data, data + length);
    }
    transfer->result.bytesReceived += length;
    return length;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlWorker::Transfer*>(user);
    const size_t length = size * count;
    transfer->lastByteTime = std::chrono::steady_clock::now();
    std::string line(data, length);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    if (startsWith(line, "HTTP/")) {
        transfer->result.headers.clear();  // a new response (after a redirect or a 100 Continue)
        transfer->headersEnded = false;
    } else if (line.empty()) {
        transfer->headersEnded = true;
    } else {
        transfer->result.headers.push_back(std::move(line));
    }
    return length;
}

// Runs once a connection (new or reused) is ready, just before the request goes out.
int onConnected(void* user, char*, char*, int, int) {
    auto* transfer = static_cast<CurlWorker::Transfer*>(user);
    transfer->connected = true;
    transfer->lastByteTime = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

// Whether the read time-out has passed. curl's own rule (a stretch under a byte rate) is not it: a
// burst lets a following silence run past the time-out.
bool idleTooLong(const CurlWorker::Transfer* transfer, std::chrono::steady_clock::time_point now) {
    // While connecting, the connect time-out watches.
    return transfer->connected &&
           now - transfer->lastByteTime >= std::chrono::seconds(std::max(1L, transfer->desc.readTimeoutSeconds));
}

int onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t uploadNow) {
    auto* transfer = static_cast<CurlWorker::Transfer*>(user);
    if (uploadNow > transfer->lastUploaded) {
        // A request body still going out is not a silent peer.
        transfer->lastUploaded = uploadNow;
        transfer->lastByteTime = std::chrono::steady_clock::now();
    }
    if (idleTooLong(transfer, std::chrono::steady_clock::now())) {
        transfer->idleTimedOut = true;
        return 1;  // ends the transfer
    }
    if (!transfer->progress || downloadNow == transfer->lastReported || downloadNow == 0) {
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    const bool complete = downloadTotal > 0 && downloadNow >= downloadTotal;
    if (!complete && now - transfer->lastReportTime < kProgressInterval) {
        return 0;
    }
    transfer->lastReported = downloadNow;
    transfer->lastReportTime = now;
    transfer->progress(static_cast<uint64_t>(downloadNow), downloadTotal > 0 ? downloadTotal : -1);
    return 0;
}

}  // namespace

CurlWorker::CurlWorker(size_t maxInFlight) : maxInFlight_(std::max<size_t>(1, maxInFlight)) {
    std::call_once(curlGlobalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    if (thread_.joinable()) {
        thread_.join();
    }
    curl_multi_cleanup(multi_);
}

uint64_t CurlWorker::start(TransferDesc desc, Done done, Progress progress) {
    auto* transfer = new Transfer();
    transfer->desc = std::move(desc);
    transfer->done = std::move(done);
    transfer->progress = std::move(progress);
    uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = transfer->id = nextId_++;
        waiting_.push_back(transfer);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    // The worker may finish and free the transfer at any moment from here on.
    curl_multi_wakeup(multi_);
    return id;
}

void CurlWorker::cancel(uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        cancelRequests_.insert(id);
    }
    curl_multi_wakeup(multi_);
}

bool CurlWorker::activate(Transfer* transfer) {
    const TransferDesc& desc = transfer->desc;
    if (!desc.filePath.empty()) {
        transfer->file = std::fopen(desc.filePath.c_str(), "wb");
        if (transfer->file == nullptr) {
            transfer->result.error = "cannot open file for writing: " + std::string(std::strerror(errno));
            transfer->result.fileError = true;
            return false;
        }
    }
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    curl_easy_setopt(easy, CURLOPT_URL, desc.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not lead from https to plain http, nor anywhere plain http could reach.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_blob trusted{};
    if (!desc.trustedCertificatesPem.empty()) {
        trusted.data = const_cast<char*>(desc.trustedCertificatesPem.data());
        trusted.len = desc.trustedCertificatesPem.size();
        trusted.flags = CURL_BLOB_COPY;
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &trusted);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, std::max(1L, desc.connectTimeoutSeconds));
    if (desc.totalTimeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, desc.totalTimeoutSeconds);
    }
    if (desc.maxBodyBytes != 0) {
        // A reply that announces a longer body is refused at its headers.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(desc.maxBodyBytes));
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, transfer);
    // Always on: it also watches the read time-out.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer);

    if (desc.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (desc.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, desc.method.c_str());
        }
        if (desc.method != "DELETE" || !desc.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(desc.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, desc.body.data());
        }
    }
    for (const std::string& line : desc.headers) {
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    if (!hasHeader(desc.headers, "Expect")) {
        // No "100-continue" round trip before larger bodies.
        transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    return curl_multi_add_handle(multi_, easy) == CURLM_OK;
}

void CurlWorker::finish(Transfer* transfer, int curlCode) {
    TransferResult& result = transfer->result;
    if (transfer->easy != nullptr) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
        curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
    }
    curl_slist_free_all(transfer->headerList);
    transfer->headerList = nullptr;
    result.curlCode = curlCode;
    result.completed = !result.cancelled && curlCode == CURLE_OK && result.error.empty();
    if (result.completed && !transfer->headersEnded) {
        // The peer closed inside the header block: no whole response, whatever curl made of it.
        result.completed = false;
        result.error = "the reply ended inside its headers";
    }
    result.timedOut = !result.completed && (transfer->idleTimedOut || curlCode == CURLE_OPERATION_TIMEDOUT);
    if (!result.completed && result.error.empty()) {
        if (result.cancelled) {
            result.error = "cancelled";
        } else if (transfer->idleTimedOut) {
            result.error =
                "read timed out: no byte for " + std::to_string(std::max(1L, transfer->desc.readTimeoutSeconds)) + " s";
        } else if (transfer->overLimit || curlCode == CURLE_FILESIZE_EXCEEDED) {
            result.error = "response larger than " + std::to_string(transfer->desc.maxBodyBytes) + " bytes";
        } else if (transfer->writeFailed) {
            result.fileError = true;
            result.error = "cannot write file: " + std::string(std::strerror(errno));
        } else if (transfer->errorBuffer[0] != '\0') {
            result.error = transfer->errorBuffer;
        } else {
            result.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
        }
    }
    if (transfer->file != nullptr) {
        // A file counts as written only once its bytes are on the disk.
        bool written = std::fflush(transfer->file) == 0 && (!result.completed || fsync(fileno(transfer->file)) == 0);
        written = std::fclose(transfer->file) == 0 && written;
        transfer->file = nullptr;
        if (!written && result.completed) {
            result.completed = false;
            result.fileError = true;
            result.error = "cannot write file: " + std::string(std::strerror(errno));
        }
    }
    Done done = std::move(transfer->done);
    TransferResult finished = std::move(transfer->result);
    delete transfer;
    if (done) {
        done(std::move(finished));
    }
}

void CurlWorker::abort(Transfer* transfer) {
    transfer->result.cancelled = true;
    finish(transfer, CURLE_ABORTED_BY_CALLBACK);
}

void CurlWorker::run() {
    std::unordered_map<uint64_t, Transfer*> active;
    while (true) {
        std::vector<Transfer*> toStart;
        std::vector<Transfer*> toCancel;
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            stopping = stopping_;
            for (uint64_t id : cancelRequests_) {
                if (auto found = active.find(id); found != active.end()) {
                    toCancel.push_back(found->second);
                    active.erase(found);
                } else {
                    auto waiting =
                        std::find_if(waiting_.begin(), waiting_.end(), [id](const Transfer* t) { return t->id == id; });
                    if (waiting != waiting_.end()) {
                        toCancel.push_back(*waiting);
                        waiting_.erase(waiting);
                    }
                }
            }
            cancelRequests_.clear();
            if (stopping) {
                toCancel.insert(toCancel.end(), waiting_.begin(), waiting_.end());
                waiting_.clear();
            }
            while (!stopping && !waiting_.empty() && active.size() + toStart.size() < maxInFlight_) {
                toStart.push_back(waiting_.front());
                waiting_.pop_front();
            }
        }
        if (stopping) {
            for (auto& [id, transfer] : active) {
                toCancel.push_back(transfer);
            }
            active.clear();
        }
        for (Transfer* transfer : toCancel) {
            abort(transfer);
        }
        if (stopping) {
            return;
        }
        for (Transfer* transfer : toStart) {
            if (activate(transfer)) {
                active.emplace(transfer->id, transfer);
            } else {
                finish(transfer, CURLE_FAILED_INIT);
            }
        }

        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode code = message->data.result;
            active.erase(transfer->id);
            finish(transfer, code);  // invalidates `message`; the loop reads the next one fresh
        }
        bool moreToStart = false;
        {
            std::lock_guard lock(mutex_);
            moreToStart = !waiting_.empty() && active.size() < maxInFlight_;
        }
        if (!moreToStart) {
            curl_multi_poll(multi_, nullptr, 0, kPollMillis, nullptr);
        }
    }
}

}  // namespace engine::detail
