#pragma once

#include "engine/base/Ref.h"
#include "engine/network/Downloader.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

// Fetches the content services' JSON documents and the pictures they name. A caller asks for a
// document by address and key and hears nothing back: a theme list (key "theme") becomes the stored
// theme catalogue "theme_json" and the colour themes are reloaded; any other document is kept in the
// preference store under its key and its pictures are fetched into "Sarvoni/" of the writable path.
// Screens read the store and look for the picture files. Main thread only; one instance, never
// destroyed.
class DownloadApi : public engine::Ref {
public:
    static constexpr const char* kThemeKey = "theme";
    // Documents and pictures larger than this are refused by the downloader.
    static constexpr uint64_t kMaxContentBytes = 16ull * 1024 * 1024;

    static DownloadApi* getInstance();

    void downloadApiVesk(std::string url, std::string key);
    // Fetches every picture a picture list names that is not in the folder yet.
    void downloadImage(std::string text);
    void downloadImageFromUrl(std::string url);
    void processTheme(std::string text);

    // The downloader's handlers.
    void dataDownloaded(const engine::DownloadTask& task, const std::vector<char>& data);
    void downloadFailed(const engine::DownloadTask& task, engine::DownloadError error, int internalCode,
                        const std::string& errorText);

    // Downloads started and not yet ended (tests wait for 0).
    size_t pendingDownloads() const { return downloader_->taskCount(); }

private:
    DownloadApi();
    void downloadPictures(const rapidjson::Value& list);

    std::unique_ptr<engine::Downloader> downloader_;
};
