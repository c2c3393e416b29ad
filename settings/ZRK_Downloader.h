#pragma once

#include "core/ZRK_DownloaderService.h"
#include "settings/DownloadWire.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NewAyat;
struct DeploymentSettings;

// One ayah of a file-list download.
struct ReciterSurahAyyah {
    int surah = 0;
    int ayah = 0;
};

namespace engine {
class Node;
}

// The process-wide manager of the recitation and translation files kept on the device, under the
// host's external root:
//   Sarvoni/reciter/<reciter folder>/<surah:3><ayah:3>.mp3   (001001.mp3 is also the basmala)
//   Sarvoni/trans/<translation id>/<surah:3>.dat
// Presence is decided by what is on the device; there is no index file. Without an absolute root
// every operation refuses (a relative one would land in the program's working folder): checks and
// counts answer false and 0, removals delete nothing. Main thread only.
class ZRK_Downloader : public engine::Ref, public ZRK_DownloaderService {
public:
    static constexpr int kSurahCount = 114;

    // Made on first use, registered as the shared download service, never destroyed.
    static ZRK_Downloader* getInstance();

    // Full path of one ayah's recitation file; empty for a reciter index outside the list or
    // without a usable external root.
    std::string getReciterFileName(int reciterIndex, int surah, int ayah) const override;
    bool checkBismillahAlreadyDownloaded(int reciterIndex) const;

    bool checkTranslationFileAvailable(int translationId) override;
    bool checkReciterFileAvailable(int reciterIndex, const std::vector<NewAyat*>& ayat) override;
    // The same; the calling screen's layer is not looked at.
    bool checkReciterFileAvailable(engine::Node* layer, int reciterIndex, const std::vector<NewAyat*>& ayat);
    // Every ayah of one surah (-1: of all 114); the basmala is not looked at.
    bool checkReciterFileAvailable(int reciterIndex, int surah);
    // Every ayah of an inclusive range; a range that ends before it starts counts as present. The
    // basmala is not looked at.
    bool checkReciterFileAvailable(int reciterIndex, int fromSurah, int fromAyah, int toSurah, int toAyah);

    // Files in a reciter's folder (the basmala included), as the host counts them.
    int reciterTotalAyyahDownloaded(const char* folder) const;
    // Files in a translation's folder; 114 for one that comes with the app.
    int translationTotalSurahDownloaded(int translationId) const;
    // Deletes the folder with everything in it; a translation that comes with the app is kept.
    void removeReciter(const char* folder) const;
    void removeTranslation(int translationId) const;

    // Back to idle; a reply still out for the download is dropped when it comes.
    void cancelDownload() override;

    bool isDownloadingThisTranslation(int id) const { return state == kTranslation && translationId == id; }
    bool isDownloadingThisReciter(int index) const { return state == kRecitationRange && reciterIndex == index; }

    // The transport: one file request at a time (the basmala may be out beside it) to the download
    // API (sealed POST) or the per-file audio server (plain GET). Every start renews the per-day
    // key; it answers true when it sent a first file request, false when refused (a download runs,
    // or the reciter or translation is unknown) or when nothing was missing.
    bool startDownloadReciter(int reciter, int fromSurahNumber, int fromAyahNumber, int toSurahNumber,
                              int toAyahNumber);
    // One surah, or the whole Quran for -1.
    bool startDownloadReciter(int reciter, int surah);
    bool startDownloadReciterByArray(int reciter, const std::vector<NewAyat*>& ayat);
    bool startDownloadTranslation(int id);
    static std::vector<ReciterSurahAyyah> createAyatToDownload(const std::vector<NewAyat*>& ayat);

    // Lower-case hex MD5 of the client name, the local date as YYYYMMDD and the salt; the cipher
    // uses its first 16 digits.
    std::string getSecret() const;
    // The parameters in order with the salt after the 1st, 3rd, 5th... one.
    std::string createSignature(const std::vector<std::string>& params) const;
    // "a=" + the sealed JSON + "&r=" + the sealed signature, both under `requestKey`.
    std::string processParam(const std::string& json, const std::vector<std::string>& params) const;

    // Walks to the next missing file of the running download; false past its end.
    bool gotoNextAyyahReciter();
    bool gotoNextSurahTranslation();
    bool gotoNextFilesReciter();

    // For a transfer run elsewhere: go on as after a written reply, or end with an error.
    virtual void fileDownloadFailed(std::string path);
    virtual void fileDownloadProgress(std::string path);
    virtual void fileDownloadFinished(std::string path);

    // The download API, the audio server and the salt and token; the first start reads them from
    // the deployment settings unless they were given here.
    void configure(const DeploymentSettings& settings);
    // Tests drive the transfers; null goes back to the engine's.
    void setWire(std::unique_ptr<DownloadWire> wire);

    int translationId = 0;
    int reciterIndex = 0;
    bool continueWithFileList = true;
    std::string signingSalt;
    std::string apiBaseUrl;
    std::string fileServerUrl;
    std::string authorizationHeader;
    std::string clientName = "SarvoniAudio";
    std::string requestKey;
    int fromSurah = 0;
    int fromAyah = 0;
    int toSurah = 0;
    int toAyah = 0;
    int currentSurah = 0;
    // The ayah being fetched (recitation range), or the queue position (file list).
    int currentAyah = 0;
    bool wholeQuran = false;
    std::string downloadStatusText;
    std::vector<ReciterSurahAyyah> fileQueue;
    std::string pathSeparator = "/";

private:
    // What a reply must match to be taken: the download it belongs to and the file it fills.
    struct Ticket {
        uint64_t generation = 0;
        std::string target;
    };

    ZRK_Downloader() = default;
    void ensureConfigured();
    DownloadWire& wire();
    bool refusal(const char*& why) const;
    bool refuseStart(const char* why);
    void beginDownload();
    // Sends the request of the file a walk stopped on, or ends the download.
    bool sendAfterWalk(bool found, bool fromTransferHook);
    bool walkRunningDownload();
    void downloadingBismillah();
    void downloadingReciter();
    void downloadingTranslation();
    void downloadingReciterFiles();
    void postFile(const std::string& json, const std::vector<std::string>& params, const std::string& target,
                  bool basmala);
    void downloadCallback(const Ticket& ticket, const WireReply& reply);
    void downloadingBismillahCallback(const Ticket& ticket, const WireReply& reply);
    void continueAfterWrite();
    void finishDownload(bool fromTransferHook);
    void failDownload(const std::string& message);
    void showStatus(const std::string& text);
    void flushStatusIfDue(bool force);
    std::string reciterFolderPath() const;
    std::string translationFolderPath() const;

    std::unique_ptr<DownloadWire> wire_;
    bool configured_ = false;
    uint64_t generation_ = 0;
    bool statusUnflushed_ = false;
    int64_t lastStatusFlushMillis_ = 0;
    bool statusFlushedOnce_ = false;
};
