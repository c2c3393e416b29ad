/*
 * Asks the server for a random background picture, downloads it if it is not on the device yet and
 * reports the result through the preference store. A waiter calls beginWait, passes an id to
 * Source::request and then feeds the stored status and id to pollWait. Every outcome handled here
 * ends in markReady or markFailed with that id, so the waiter can tell its own answer from one to
 * an earlier request.
 */
#include "online/ShareBackground.h"

#include "core/DeploymentSettings.h"
#include "core/Functions.h"
#include "core/JsonText.h"
#include "core/SarvoniApiTools.h"
#include "core/WebServices.h"
#include "settings/ContentPictures.h"
#include "settings/DownloadApi.h"

#include "engine/network/Downloader.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <rapidjson/document.h>

namespace share_background {

std::string requestBody(const std::string& email) {
    return JsonObjectText(JsonObjectText::Layout::Compact).addString("email", email).str();
}

std::optional<std::string> pictureAddress(const std::string& openedBody) {
    rapidjson::Document document;
    if (!json_read::parseObject(openedBody, document)) return std::nullopt;
    std::string address;
    // A body that is not an object and one without a text under this name both give nullopt, which
    // receive turns into a failure.
    if (!json_read::stringMember(document, "image_file", address)) return std::nullopt;
    return address;
}

bool isKeptPicture(const std::string& path) {
    const std::string folder = content_pictures::pictureFolder();
    // The path must lie directly in the folder, whose text is expected to end with a separator.
    // With "p/" as the folder, "p/a.png" passes, while "p/" and "p/x/a.png" do not.
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
    const std::string name = path.substr(folder.size());
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." && name != "..";
}

void beginWait() {
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    store.setInt(kStatusKey, kWaiting);
    // Emptied so that the id of an earlier request cannot be taken for the new answer.
    store.setString(kRequestIdKey, "");
    store.flush();
}

void markReady(const std::string& path, const std::string& requestId) {
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    store.setInt(kStatusKey, kReady);
    store.setString(kPictureKey, path);
    store.setString(kRequestIdKey, requestId);
    store.flush();
}

// A failure is also stored as ready, but with an empty path, so the wait ends and the reader must
// check the path.
void markFailed(const std::string& requestId) { markReady("", requestId); }

WaitStep pollWait(int status, const std::string& writtenId, const std::string& expectedId) {
    if (status != kReady) return WaitStep::KeepWaiting;
    // If "8" is expected and "7" was written, the result is Stale: an older request answered late.
    return writtenId == expectedId ? WaitStep::Finished : WaitStep::Stale;
}

Source::Source() {
    engine::Downloader::Options options;
    options.maxBytes = DownloadApi::kMaxContentBytes;
    downloader_ = std::make_unique<engine::Downloader>(options);
    downloader_->onFileTaskSuccess = [this](const engine::DownloadTask& task) { downloaded(task); };
    downloader_->onTaskError = [this](const engine::DownloadTask& task, engine::DownloadError, int,
                                      const std::string&) {
        const auto found = requestIds_.find(task.id);
        if (found == requestIds_.end()) return;
        // Copied first, because erasing the entry destroys the text it refers to.
        const std::string requestId = found->second;
        requestIds_.erase(found);
        markFailed(requestId);
    };
}

Source::~Source() = default;

void Source::request(const std::string& requestId) {
    const std::string email = DeploymentSettings::loadFromWritablePath().placeholderEmail;
    std::weak_ptr<bool> alive = alive_;
    SarvoniApiTools::getInstance()->processPost(
        {email}, requestBody(email), web_services::apiUrl(web_services::kRandomBackground),
        [this, alive, requestId](engine::HttpClient*, engine::HttpResponse* response) {
            if (!alive.expired()) receive(requestId, response);
        });
}

void Source::receive(const std::string& requestId, const engine::HttpResponse* response) {
    if (response == nullptr || !response->isSucceed() || response->getResponseCode() != 200) {
        markFailed(requestId);
        return;
    }
    const std::optional<std::string> address =
        pictureAddress(SarvoniApiTools::getInstance()->processResponse(response));
    // A name that is not a plain picture name (or one of the app's own pictures) is not fetched.
    const std::string path = address ? content_pictures::picturePath(*address) : std::string();
    if (path.empty()) {
        markFailed(requestId);
        return;
    }
    // A picture fetched before is reused without a second download.
    if (engine::FileUtils::getInstance().isFileExist(path)) {
        markReady(path, requestId);
        return;
    }
    // A fresh install has no picture folder yet.
    Functions::createDirectoryInPath("Sarvoni/");
    const auto task = downloader_->createDownloadFileTask(*address, path, kPictureKey);
    if (task != nullptr) {
        // Both downloader callbacks find the request through this entry, so they must run after it
        // is made; a task without one is ignored.
        requestIds_[task->id] = requestId;
    } else {
        markFailed(requestId);
    }
}

void Source::downloaded(const engine::DownloadTask& task) {
    const auto found = requestIds_.find(task.id);
    if (found == requestIds_.end()) return;
    const std::string requestId = found->second;
    requestIds_.erase(found);
    markReady(task.storagePath, requestId);
}

size_t Source::pendingDownloads() const { return downloader_->taskCount(); }

}  // namespace share_background
