/*
 * Carries out the transfers over the engine's two network classes and turns both kinds of outcome
 * into a WireReply. A POST keeps its callback inside the request itself. A file fetch parks its
 * callback in waiting_ under the task's id, and the downloader's success and error handlers both
 * pass through finish, which looks it up and runs it.
 */
#include "settings/DownloadWire.h"

#include "engine/network/Downloader.h"
#include "engine/network/HttpClient.h"

#include <map>

namespace {

class EngineDownloadWire : public DownloadWire {
public:
    EngineDownloadWire() {
        files_.onFileTaskSuccess = [this](const engine::DownloadTask& task) {
            WireReply reply;
            reply.succeeded = true;
            reply.status = 200;
            finish(task.id, reply);
        };
        files_.onTaskError = [this](const engine::DownloadTask& task, engine::DownloadError error, int code,
                                    const std::string& text) {
            WireReply reply;
            // The code is a status only for an HTTP error: a 404 reply gives status 404, while a
            // broken connection or a failed write gives 0.
            reply.status = error == engine::DownloadError::HttpStatus ? code : 0;
            reply.writeFailed = error == engine::DownloadError::FileWrite;
            reply.error = text;
            finish(task.id, reply);
        };
    }

    void post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
              Done done) override {
        auto* request = new engine::HttpRequest();
        request->setRequestType(engine::HttpRequest::Type::POST);
        request->setUrl(url);
        request->setHeaders(headers);
        request->setRequestData(body.data(), body.size());
        // Captures only the callback, not this, so a reply does not depend on the wire still
        // existing.
        request->setResponseCallback([done = std::move(done)](engine::HttpClient*, engine::HttpResponse* response) {
            WireReply reply;
            reply.succeeded = response->isSucceed();
            reply.status = response->getResponseCode();
            reply.body = response->getResponseData();
            reply.error = response->getErrorBuffer();
            done(reply);
        });
        engine::HttpClient::getInstance()->send(request);
        // Gives up the reference that new created; the request must not be touched here
        // afterwards.
        request->release();
    }

    void fetchFile(const std::string& url, const std::string& targetPath, Done done) override {
        const auto task = files_.createDownloadFileTask(url, targetPath);
        if (task != nullptr) {
            // The id exists only once the task does, so this relies on the downloader reporting
            // the end later, not from within the create call.
            waiting_[task->id] = std::move(done);
        }
    }

private:
    void finish(uint64_t id, const WireReply& reply) {
        const auto found = waiting_.find(id);
        if (found == waiting_.end()) {
            return;
        }
        // The callback is moved out and its entry erased before it runs, because it may start the
        // next fetch and so change waiting_. It also cannot be run twice for one id.
        const Done done = std::move(found->second);
        waiting_.erase(found);
        done(reply);
    }

    engine::Downloader files_;
    std::map<uint64_t, Done> waiting_;
};

}  // namespace

std::unique_ptr<DownloadWire> makeEngineDownloadWire() { return std::make_unique<EngineDownloadWire>(); }
