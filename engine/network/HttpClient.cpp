/*
 * Sends HTTP requests through a worker thread and hands each response to the request's callback on
 * the main thread. send retains the request, files it under a new id and starts the transfer; the
 * worker's callback stores the result in that entry and posts deliver, which builds the response.
 * Whoever takes an entry out of the map (deliver, cancel or the destructor) also releases the
 * request, so the reference taken in send is dropped exactly once. One mutex guards the map, which
 * both threads use.
 */
#include "engine/network/HttpClient.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/network/CurlWorker.h"
#include "engine/network/UrlPolicy.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

HttpClient* sharedClient = nullptr;

// A value outside the four enumerators also comes out as GET.
const char* methodName(HttpRequest::Type type) {
    switch (type) {
        case HttpRequest::Type::POST:
            return "POST";
        case HttpRequest::Type::PUT:
            return "PUT";
        case HttpRequest::Type::DELETE:
            return "DELETE";
        case HttpRequest::Type::GET:
            break;
    }
    return "GET";
}

}  // namespace

// State shared with the worker and with queued deliveries; deliveries hold it weakly, so once the
// client is gone they do nothing.
struct HttpClient::Core {
    struct Entry {
        HttpRequest* request = nullptr;  // retained; touched on the main thread only
        uint64_t workerId = 0;
        bool finished = false;
        detail::TransferResult result;
    };

    HttpClient* owner = nullptr;
    mutable std::mutex mutex;
    std::unordered_map<uint64_t, Entry> entries;
    uint64_t nextId = 1;

    // The entry leaves the map before the callback runs, so a callback that cancels this request
    // or destroys the client cannot cause a second release.
    static void deliver(const std::weak_ptr<Core>& weakCore, uint64_t id) {
        std::shared_ptr<Core> core = weakCore.lock();
        if (!core) {
            return;
        }
        Entry entry;
        {
            std::lock_guard lock(core->mutex);
            auto found = core->entries.find(id);
            if (found == core->entries.end() || !found->second.finished) {
                return;
            }
            entry = std::move(found->second);
            core->entries.erase(found);
        }
        detail::TransferResult& result = entry.result;
        auto* response = new HttpResponse(entry.request);
        // The whole 2xx range succeeds, even a 204 without a body. A 304 fails with the text "HTTP
        // status 304", and its headers and body are still passed on.
        const bool statusOk = result.statusCode >= 200 && result.statusCode < 300;
        response->setSucceed(result.completed && statusOk);
        response->setResponseCode(result.statusCode);
        response->setResponseData(std::move(result.body));
        response->setResponseHeaders(std::move(result.headers));
        if (!result.completed) {
            response->setErrorBuffer(result.error);
        } else if (!statusOk) {
            response->setErrorBuffer("HTTP status " + std::to_string(result.statusCode));
        }
        // The callback may send more requests or even destroy the client; nothing of the client is
        // touched after it.
        HttpClient* client = core->owner;
        if (const auto& callback = entry.request->getCallback()) {
            callback(client, response);
        }
        response->release();
        // Comes last because the callback that has just run belongs to the request.
        entry.request->release();
    }
};

HttpClient* HttpClient::getInstance() {
    if (sharedClient == nullptr) {
        sharedClient = new HttpClient();
    }
    return sharedClient;
}

// The pointer is cleared before the delete, so a getInstance call made during destruction creates
// a new client instead of returning the dying one.
void HttpClient::destroyInstance() {
    HttpClient* client = sharedClient;
    sharedClient = nullptr;
    delete client;
}

HttpClient::HttpClient() : core_(std::make_shared<Core>()) { core_->owner = this; }

HttpClient::~HttpClient() {
    // Joining the worker first means no result can arrive while the entries are dropped.
    worker_.reset();
    // The requests still in the map are released without their callbacks being run, and outside
    // the lock.
    std::unordered_map<uint64_t, Core::Entry> entries;
    {
        std::lock_guard lock(core_->mutex);
        entries.swap(core_->entries);
        core_->owner = nullptr;
    }
    for (auto& [id, entry] : entries) {
        entry.request->release();
    }
}

size_t HttpClient::pendingCount() const {
    std::lock_guard lock(core_->mutex);
    return core_->entries.size();
}

// Returns 0 for a null request; real ids start at 1. A refused URL still gets an id, and its
// callback later receives a failed response with status code 0 and the refusal as error text.
uint64_t HttpClient::send(HttpRequest* request) {
    if (request == nullptr) {
        return 0;
    }
    request->retain();
    uint64_t id = 0;
    const std::string refusal = urlRefusal(request->getUrl());
    {
        std::lock_guard lock(core_->mutex);
        id = core_->nextId++;
        Core::Entry& entry = core_->entries[id];
        entry.request = request;
        if (!refusal.empty()) {
            entry.finished = true;
            entry.result.error = refusal;
        }
    }
    std::weak_ptr<Core> weakCore = core_;
    if (!refusal.empty()) {
        MainThreadQueue::instance().post([weakCore, id] { Core::deliver(weakCore, id); });
        return id;
    }

    // What the transfer needs is copied here on the calling thread, so the worker never touches
    // the request, and later changes to it or to the time-outs leave this transfer as it is.
    detail::TransferDesc desc;
    desc.url = request->getUrl();
    desc.method = methodName(request->getRequestType());
    desc.headers = request->getHeaders();
    desc.body.assign(request->getRequestData().begin(), request->getRequestData().end());
    desc.connectTimeoutSeconds = connectTimeoutSeconds_;
    desc.readTimeoutSeconds = readTimeoutSeconds_;
    desc.totalTimeoutSeconds = std::max(0, requestTimeoutSeconds_);
    desc.maxBodyBytes = maxResponseBytes_;
    desc.trustedCertificatesPem = trustedCertificatesPem_;
    if (!worker_) {
        // Up to four requests run at once; more wait their turn.
        worker_ = std::make_unique<detail::CurlWorker>(4);
    }
    Core* core = core_.get();
    const uint64_t workerId = worker_->start(std::move(desc), [core, weakCore, id](detail::TransferResult&& result) {
        // Worker thread; the client joins this thread before it lets go of the core.
        {
            std::lock_guard lock(core->mutex);
            auto found = core->entries.find(id);
            if (found == core->entries.end()) {
                return;
            }
            found->second.result = std::move(result);
            found->second.finished = true;
        }
        MainThreadQueue::instance().post([weakCore, id] { Core::deliver(weakCore, id); });
    });
    {
        std::lock_guard lock(core_->mutex);
        if (auto found = core_->entries.find(id); found != core_->entries.end()) {
            found->second.workerId = workerId;
        }
    }
    return id;
}

// Returns true as long as the response has not been handed over, even if it has already arrived,
// and the callback then never runs. An unknown, delivered or already cancelled id gives false.
bool HttpClient::cancel(uint64_t requestId) {
    Core::Entry entry;
    {
        std::lock_guard lock(core_->mutex);
        auto found = core_->entries.find(requestId);
        if (found == core_->entries.end()) {
            return false;
        }
        entry = std::move(found->second);
        core_->entries.erase(found);
    }
    // A result that still comes finds no entry and is dropped.
    if (!entry.finished && entry.workerId != 0 && worker_) {
        worker_->cancel(entry.workerId);
    }
    entry.request->release();
    return true;
}

}  // namespace engine
