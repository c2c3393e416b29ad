#pragma once

#include <string>

// What a screen hears about a download of recitation or translation files, on the main thread.
// `kind` is the download state of the download that ended: 1 a recitation range, 2 a translation,
// 3 a recitation file list.
class ZRK_DownloaderDelegate {
public:
    virtual ~ZRK_DownloaderDelegate() = default;
    virtual void downloadStart() {}
    virtual void downloadStatusChange(std::string /*text*/) {}
    virtual void downloadError(std::string /*message*/) {}
    virtual void downloadCanceled() {}
    virtual void downloadFinish(int /*kind*/) {}
};
