/*
 * Requests documents and routes each reply by the key it was asked under, which travels as the
 * download task's identifier. A theme list goes through the theme catalogue and ends in a colour
 * refresh; another document must parse as a JSON array before its text replaces the stored copy,
 * and its elements then feed the picture downloads. Failures are only logged, so what was stored
 * before stays in use.
 */
#include "settings/DownloadApi.h"

#include "core/JsonText.h"
#include "settings/ContentDocument.h"
#include "settings/ContentPictures.h"
#include "settings/ThemeCatalogue.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

DownloadApi* DownloadApi::getInstance() {
    static DownloadApi* instance = new DownloadApi();
    return instance;
}

DownloadApi::DownloadApi() {
    engine::Downloader::Options options;
    options.maxBytes = kMaxContentBytes;
    downloader_ = std::make_unique<engine::Downloader>(options);
    // There is no handler for a finished file download: a picture counts as present once its file
    // exists. Capturing this is sound because the single instance is never deleted.
    downloader_->onDataTaskSuccess = [this](const engine::DownloadTask& task, const std::vector<char>& data) {
        dataDownloaded(task, data);
    };
    downloader_->onTaskError = [this](const engine::DownloadTask& task, engine::DownloadError error, int internalCode,
                                      const std::string& errorText) {
        downloadFailed(task, error, internalCode, errorText);
    };
}

void DownloadApi::downloadApiVesk(std::string url, std::string key) { downloader_->createDownloadDataTask(url, key); }

void DownloadApi::dataDownloaded(const engine::DownloadTask& task, const std::vector<char>& data) {
    std::string text(data.begin(), data.end());
    // Themes branch off before the array check because the catalogue code does its own reading of
    // the list.
    if (task.identifier == kThemeKey) {
        processTheme(std::move(text));
        return;
    }
    // Every content document is a list: anything else (an error page, a cut-off reply) must not
    // replace the copy the screens show.
    rapidjson::Document document;
    if (!content_document::parse(text, document)) {
        return;
    }
    if (!document.IsArray()) {
        engine::log("DownloadApi: %s is not a JSON array; the kept copy stays", task.identifier.c_str());
        return;
    }
    auto& store = engine::PreferenceStore::getInstance();
    // The reply is stored as received, not written out again from the parsed document, and before
    // the pictures are requested, so a failed picture does not cost the list.
    store.setString(task.identifier, text);
    store.flush();
    downloadPictures(document);
}

void DownloadApi::downloadFailed(const engine::DownloadTask&, engine::DownloadError error, int internalCode,
                                 const std::string& errorText) {
    engine::log("ERROR downloading, errorCode = %d (%d): %s", static_cast<int>(error), internalCode, errorText.c_str());
}

void DownloadApi::downloadImage(std::string text) {
    rapidjson::Document document;
    if (content_document::parse(text, document) && document.IsArray()) {
        downloadPictures(document);
    }
}

// The caller must have checked that the value is an array. Elements that are not objects are
// skipped, and an element without a picture gives an empty address, which downloadImageFromUrl
// ignores.
void DownloadApi::downloadPictures(const rapidjson::Value& list) {
    for (const auto& element : list.GetArray()) {
        if (element.IsObject()) {
            downloadImageFromUrl(content_pictures::pictureAddress(element));
        }
    }
}

void DownloadApi::downloadImageFromUrl(std::string url) {
    if (url.empty()) {
        return;
    }
    const std::string path = content_pictures::picturePath(url);
    if (path.empty()) {
        engine::log("DownloadApi: no safe file name in a picture address; not fetched");
        return;
    }
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    files.createDirectory(content_pictures::pictureFolder());
    // A file already in place is never fetched again, so a changed picture needs a new file name
    // to reach the device.
    if (files.isFileExist(path)) {
        return;
    }
    downloader_->createDownloadFileTask(url, path);
}

void DownloadApi::processTheme(std::string text) {
    const std::optional<theme_catalogue::Catalogue> catalogue = theme_catalogue::fromThemeList(text);
    if (!catalogue) {
        return;
    }
    for (const std::string& address : catalogue->previewAddresses) {
        downloadImageFromUrl(address);
    }
    // The new catalogue is stored before the refresh so that the reloaded colours can come from
    // it. When the list gives no catalogue, neither the store nor the colours are touched.
    auto& store = engine::PreferenceStore::getInstance();
    store.setString(SarvoniColors::kDownloadedKey, catalogue->text);
    store.flush();
    engine::log("NEW JSON THEME %s", catalogue->text.c_str());
    SarvoniColors::getInstance();
    SarvoniColors::refreshColorValue();
}
