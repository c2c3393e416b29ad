/*
 * Turns the host's download events into calls on the download manager's delegate. Each callback
 * fetches the manager and its delegate anew, so a delegate set or removed in mid-download counts
 * from the next event on.
 */
#include "app/DesktopDownloadRelay.h"

#include "settings/ZRK_Downloader.h"

namespace sarvoni {

namespace {

ZRK_DownloaderService& manager() { return *ZRK_Downloader::getInstance(); }

}  // namespace

host::DesktopHost::DownloadEvents downloadRelay() {
    host::DesktopHost::DownloadEvents events;
    events.started = [](int kind) {
        manager().state = kind;
        if (manager().delegate) manager().delegate->downloadStart();
    };
    events.status = [](const std::string& text) {
        if (manager().delegate) manager().delegate->downloadStatusChange(text);
    };
    events.failed = [](const std::string& message) {
        manager().state = ZRK_DownloaderService::kIdle;
        if (manager().delegate) manager().delegate->downloadError(message);
    };
    // The manager told its delegate when it was cancelled.
    events.cancelled = [] {};
    events.finished = [](int kind) {
        // Idle is set before the delegate is called, so a next download it starts from there keeps
        // its own state.
        manager().state = ZRK_DownloaderService::kIdle;
        if (manager().delegate) manager().delegate->downloadFinish(kind);
    };
    events.stillWanted = [] { return manager().state != ZRK_DownloaderService::kIdle; };
    return events;
}

}  // namespace sarvoni
