#pragma once

#include "engine/network/Downloader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// One file of a download job: where it comes from, where it is kept, and how the status names it.
struct JobFile {
    std::string url;
    std::string path;
    std::string label;
};

// What a finished, failed or cancelled job tells, on the main thread.
struct JobListener {
    std::function<void()> started;
    // Before each file: its place in the job (from 1) and the job's file count.
    std::function<void(const JobFile& file, size_t number, size_t count)> fileStarted;
    std::function<void(const std::string& message)> failed;
    std::function<void()> cancelled;
    std::function<void()> finished;
    // Asked before each file and at each progress report; false cancels the job.
    std::function<bool()> stillWanted;
};

// Runs one download job at a time: its files one after another through the engine's downloader,
// which writes each to a temporary file and renames it only after a complete 200 with a body. The
// first failure ends the job (the files fetched before it stay, the failed one leaves nothing); a
// job with no files finishes at once. Main thread only.
class DownloadJobRunner {
public:
    explicit DownloadJobRunner(engine::Downloader::Options options = {});
    ~DownloadJobRunner();
    DownloadJobRunner(const DownloadJobRunner&) = delete;
    DownloadJobRunner& operator=(const DownloadJobRunner&) = delete;

    // False (nothing started, nothing told) while another job runs. `jobText` is kept for getJobText.
    bool start(std::string jobText, std::vector<JobFile> files, JobListener listener);
    // The running job ends as cancelled; nothing happens when none runs.
    void cancel();
    bool isRunning() const { return running_; }
    // The running job's text, "" when none runs.
    const std::string& jobText() const { return jobText_; }

private:
    enum class Outcome { Finished, Failed, Cancelled };
    void next();
    void end(Outcome outcome, const std::string& message);
    bool wanted() const;

    std::unique_ptr<engine::Downloader> downloader_;
    uint64_t currentTask_ = 0;
    std::vector<JobFile> files_;
    size_t position_ = 0;
    std::string jobText_;
    JobListener listener_;
    bool running_ = false;
};

// Where the desktop finds recitation files: the reciter folder names and ayah counts come from the
// app, the files from the content server under "sarvoniV3/<folder>/".
struct RecitationSource {
    std::string contentBaseUrl;
    std::string storeRoot;  // the external folder; files go to Sarvoni/reciter/<folder>/
    std::function<std::string(int reciterIndex)> reciterFolder;
    std::function<int(int surah)> ayahCount;
};

// "SSSAAA.mp3": a recitation file's name, surah and ayah in three digits each.
std::string recitationFileName(int surah, int ayah);

// The files of a recitation range that are not on the device yet, the reciter's basmala (001001)
// first when it is missing. An unknown reciter, a range outside the Quran or one that ends before it
// starts gives nothing and `problem` says why.
// The surah files of a translation that are not on the device yet (Sarvoni/trans/<id>/<SSS>.dat),
// from the content server under "translations/<id>/". An id below 1 gives nothing and `problem`
// says why.
std::vector<JobFile> missingTranslationFiles(const RecitationSource& source, int translationId, std::string& problem);

std::vector<JobFile> missingRecitationFiles(const RecitationSource& source, int reciterIndex, int fromSurah,
                                            int fromAyah, int toSurah, int toAyah, std::string& problem);

}  // namespace host
