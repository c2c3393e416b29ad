#pragma once

#include "host/DesktopDownloads.h"
#include "host/DesktopHostStore.h"
#include "host/DesktopRecitation.h"

#include "engine/bridge/HostBridge.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace host {

// The host of the desktop program. install() registers the host's static methods on the engine's
// bridge; they answer as a desktop host would: the external folder is "external/" under the data
// folder, the package name comes from the deployment, UUIDs are random (version 4), the share sheet
// and opened links become notices (shown by the program, logged), the translation drawer is a
// notice with the range's lines (and the preference "drawer_open"), copied text a clipboard notice
// (the app sends each quote as \", which a phone's host takes back), the cloud store, bookmarks and
// analytics are files in the data folder; the bookmark sync merges the bookmarks with the cloud copy on
// a worker thread. Cloud reads answer through the export
// "getStringFinished". The destructor takes every registration off the bridge.
class DesktopHost {
public:
    // Today's times at a place and the zone's offset now, from the app (the host computes none).
    struct PlaceTimes {
        std::string times;
        int offsetMinutes = 0;
    };
    using PlaceTimesFunction =
        std::function<PlaceTimes(double latitude, double longitude, const std::string& zoneName)>;

    struct Options {
        std::string dataFolder{};  // the app's data folder; "/" is added when missing
        std::string packageName{};
        PlaceTimesFunction placeTimes{};
        // Where recitation files come from (the deployment's content address) and what the app
        // knows of reciters and surahs.
        std::string contentBaseUrl{};
        std::function<std::string(int reciterIndex)> reciterFolder{};
        std::function<int(int surah)> ayahCount{};
        engine::Downloader::Options downloads{};
        // How long an ayah lasts on the silent device.
        float silentAyahSeconds = 1.0f;
    };

    // A download job's progress, for the screens' download delegate (the app wires it). `kind` is 1
    // for recitation files and 2 for a translation. `stillWanted` is asked before each file: false
    // cancels the job.
    struct DownloadEvents {
        std::function<void(int kind)> started;
        std::function<void(const std::string& status)> status;
        std::function<void(const std::string& message)> failed;
        std::function<void()> cancelled;
        std::function<void(int kind)> finished;
        std::function<bool()> stillWanted;
    };

    // Something the desktop shows in place of a native sheet or browser.
    struct Notice {
        // A drawer stays until DrawerClosed; the others are passing notices.
        enum class Kind { Share, Link, Host, Drawer, DrawerClosed, Clipboard };
        Kind kind;
        std::string title;         // share subject, the link, the host method a phone would run, or the drawer's range
        std::string text;          // share text, the method's argument, or the drawer's translation lines
        std::string picture = {};  // the shared picture file (full path) of a share, or ""
    };
    using NoticeListener = std::function<void(const Notice&)>;
    using OrientationListener = std::function<void(bool landscape)>;

    explicit DesktopHost(Options options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void install();
    // The run is over: the push message's menu id has been read, so a later start does not replay it.
    void finishRun();

    // The program draws notices as overlays; the listener runs on the calling (main) thread.
    void setNoticeListener(NoticeListener listener);
    // The program turns its frame when the app asks for the other orientation.
    void setOrientationListener(OrientationListener listener);
    // Hears the compass switched on and off.
    void setCompassListener(std::function<void(bool on)> listener);
    void setDownloadEvents(DownloadEvents events);
    // The download job the app asked for with "startDownload": the files it lacks are fetched one by
    // one, then the export "downloadFinish" gets the job's text. "IsDownloading" is true meanwhile.
    void startDownload(const std::string& jobText);
    bool isDownloading() const { return jobs_.isRunning(); }
    RecitationPlayer& recitation() { return recitation_; }
    std::vector<Notice> notices() const;
    bool closeRequested() const;
    bool bannerVisible() const;
    // The last text the app copied (the program also puts it on the desktop's clipboard).
    std::string clipboardText() const;
    std::vector<int> requestedPermissions() const;
    DesktopHostStore& store() { return store_; }

    static std::string makeUuid();
    // How long the desktop's sign-in takes before its outcome is in the preferences.
    static constexpr float kSignInSeconds = 0.5f;

private:
    void registerMethod(const char* className, const char* methodName, const char* signature,
                        engine::HostMethod method);
    void addNotice(Notice notice);
    // The share sheet of showReportDialog: the text with its picture; a shared ayah picture ends
    // the app's wait ("SHARE_STATUS" 2) as a phone's sheet does when it closes.
    void showShareSheet(const std::string& text, const std::string& picture, bool sharePicture);
    void toastUnlessSaved(bool saved, const char* message);
    void signIn();
    void installLocation();
    // "startDownload" and "getDownloadTask" (in DesktopDownloads.cpp).
    void installDownloads();
    // The recitation player's methods (in DesktopRecitation.cpp).
    void installRecitation();
    // The place of "desktop_location" written as a phone's position fix is.
    void reportLocation();
    void finishSignIn();
    void signOut();

    Options options_;
    DesktopHostStore store_;
    mutable std::mutex mutex_;
    std::vector<Notice> notices_;
    NoticeListener listener_;
    OrientationListener orientationListener_;
    std::function<void(bool on)> compassListener_;
    bool closeRequested_ = false;
    bool bannerVisible_ = false;
    std::string clipboard_;
    std::vector<int> permissions_;
    std::vector<std::tuple<std::string, std::string, std::string>> registered_;
    std::vector<JobFile> jobFiles(const std::string& jobText, int& kind, std::string& problem) const;
    DownloadJobRunner jobs_;
    RecitationPlayer recitation_;
    DownloadEvents downloadEvents_;
    // The bookmark sync's merge runs here; the next sync and the destructor wait for it.
    std::thread syncWorker_;
};

}  // namespace host
