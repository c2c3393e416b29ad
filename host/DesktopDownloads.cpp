/*
 * Turns a job text from the host bridge into the list of files missing from the store and fetches
 * them one after another. DesktopHost parses and checks the job, then hands the list and a set of
 * listeners to the runner, which starts each file from the success callback of the one before. A
 * job that was started ends once, as finished, failed or cancelled, and the first failing file
 * ends it. The running flag and the current task id decide whether a downloader callback still
 * counts. The "IsDownloading" preference is set before the runner starts and cleared before the
 * closing event goes out.
 */
#include "host/DesktopDownloads.h"

#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>

namespace host {

// The callbacks capture `this`, so the runner must stay at its address for as long as the
// downloader can call them.
DownloadJobRunner::DownloadJobRunner(engine::Downloader::Options options)
    : downloader_(std::make_unique<engine::Downloader>(options)) {
    // Replies of a file that is no longer the current one (its job was cancelled or ended) are
    // dropped by task id.
    downloader_->onTaskProgress = [this](const engine::DownloadTask& task, int64_t, int64_t, int64_t) {
        // Besides the check before each file, this is where a withdrawn job is noticed, so a large
        // file is dropped at its next progress report rather than at its end.
        if (running_ && task.id == currentTask_ && !wanted()) {
            cancel();
        }
    };
    downloader_->onFileTaskSuccess = [this](const engine::DownloadTask& task) {
        if (running_ && task.id == currentTask_) {
            // Advance first: next() fetches whatever `position_` points at and would otherwise
            // repeat this file.
            ++position_;
            next();
        }
    };
    downloader_->onTaskError = [this](const engine::DownloadTask& task, engine::DownloadError error, int code,
                                      const std::string& errorText) {
        // Cancelling is the runner's own doing through end(), so such a report must not turn into
        // a failed job.
        if (!running_ || task.id != currentTask_ || error == engine::DownloadError::Cancelled) {
            return;
        }
        engine::logText("DesktopHost: download of " + task.requestURL + " failed (" +
                        std::to_string(static_cast<int>(error)) + ", " + std::to_string(code) + ") " + errorText);
        end(Outcome::Failed, errorText.empty() ? "download failed" : errorText);
    };
}

DownloadJobRunner::~DownloadJobRunner() = default;

// False means another job is running and this listener will hear nothing. True means only that the
// job was taken: with an empty list, both started and finished have been called by the time it
// returns.
bool DownloadJobRunner::start(std::string jobText, std::vector<JobFile> files, JobListener listener) {
    if (running_) {
        return false;
    }
    // Set before the started event, so a start() made from inside that listener is refused.
    running_ = true;
    jobText_ = std::move(jobText);
    files_ = std::move(files);
    position_ = 0;
    listener_ = std::move(listener);
    if (listener_.started) {
        listener_.started();
    }
    next();
    return true;
}

bool DownloadJobRunner::wanted() const { return !listener_.stillWanted || listener_.stillWanted(); }

void DownloadJobRunner::next() {
    if (!running_) {
        return;
    }
    // Asked before the end of the list is tested, so a job withdrawn during its last file ends as
    // cancelled, not finished.
    if (!wanted()) {
        cancel();
        return;
    }
    if (position_ >= files_.size()) {
        end(Outcome::Finished, "");
        return;
    }
    const JobFile& file = files_[position_];
    std::error_code error;
    // The overload with an error code keeps a folder that can't be made from throwing out of a
    // downloader callback.
    std::filesystem::create_directories(std::filesystem::path(file.path).parent_path(), error);
    if (listener_.fileStarted) {
        // The number shown counts from one: `position_` 0 of 5 files is reported as 1 of 5.
        listener_.fileStarted(file, position_ + 1, files_.size());
    }
    currentTask_ = downloader_->createDownloadFileTask(file.url, file.path, file.label)->id;
}

void DownloadJobRunner::cancel() {
    if (running_) {
        engine::log("DesktopHost: download cancelled");
        end(Outcome::Cancelled, "");
    }
}

// All job state is cleared before the listener is called. With `running_` already false, callbacks
// caused by cancelAll() are ignored, and a start() from the listener is accepted. `files_` and
// `position_` keep their old values until start() replaces them.
void DownloadJobRunner::end(Outcome outcome, const std::string& message) {
    running_ = false;
    jobText_.clear();
    currentTask_ = 0;
    // The file in flight is dropped with its temporary file.
    downloader_->cancelAll();
    // The listener may start the next job.
    const JobListener listener = std::move(listener_);
    // A moved-from listener has unspecified contents, so it is emptied here, before the calls
    // below, which may install a new one.
    listener_ = {};
    switch (outcome) {
        case Outcome::Finished:
            if (listener.finished) listener.finished();
            break;
        case Outcome::Failed:
            if (listener.failed) listener.failed(message);
            break;
        case Outcome::Cancelled:
            if (listener.cancelled) listener.cancelled();
            break;
    }
}

namespace {

// Drops one trailing slash, so "a/" and "a" both give "a/b" for the path "b". A base that is empty
// or just "/" gives an empty result, not a path from the root.
std::string joined(std::string base, const std::string& path) {
    if (!base.empty() && base.back() == '/') base.pop_back();
    return base.empty() ? std::string() : base + "/" + path;
}

// The store folder ending in "/", or "" (with `problem` set) when the source has no folder or no
// content address.
std::string usableRoot(const RecitationSource& source, std::string& problem) {
    if (source.storeRoot.empty() || source.contentBaseUrl.empty()) {
        problem = "no content address or store folder";
        return {};
    }
    return source.storeRoot.back() == '/' ? source.storeRoot : source.storeRoot + "/";
}

// Adds the file at `path` (under the store) to fetch from `remote` (under the content address) when
// it is not on the device.
void addIfMissing(std::vector<JobFile>& files, const RecitationSource& source, const std::string& path,
                  const std::string& remote, const std::string& label) {
    // With an error code the test gives false instead of throwing, so a path that can't be
    // examined counts as missing, as does a folder of that name.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        files.push_back({joined(source.contentBaseUrl, remote), path, label});
    }
}

}  // namespace

// Both numbers are padded to three digits: surah 2, ayah 255 gives "002255.mp3".
std::string recitationFileName(int surah, int ayah) {
    char name[32];
    std::snprintf(name, sizeof name, "%03d%03d.mp3", surah, ayah);
    return name;
}

std::vector<JobFile> missingRecitationFiles(const RecitationSource& source, int reciterIndex, int fromSurah,
                                            int fromAyah, int toSurah, int toAyah, std::string& problem) {
    const std::string folder = source.reciterFolder ? source.reciterFolder(reciterIndex) : std::string();
    // The folder name goes into both the local path and the remote address, so it has to be one
    // plain component.
    if (folder.empty() || folder == "." || folder.find('/') != std::string::npos ||
        folder.find("..") != std::string::npos) {
        problem = "unknown reciter " + std::to_string(reciterIndex);
        return {};
    }
    // Without an ayahCount function every surah has 0 ayat, so every range is refused below.
    const auto count = [&](int surah) { return source.ayahCount ? source.ayahCount(surah) : 0; };
    // The surah tests come first, so count() is asked only about surahs 1 to 114. The last test
    // applies within one surah: 2:5 to 2:3 is refused, 2:5 to 3:3 is not.
    if (fromSurah < 1 || toSurah > 114 || fromSurah > toSurah || fromAyah < 1 || fromAyah > count(fromSurah) ||
        toAyah < 1 || toAyah > count(toSurah) || (fromSurah == toSurah && fromAyah > toAyah)) {
        problem = "range outside the Quran";
        return {};
    }
    const std::string root = usableRoot(source, problem);
    if (root.empty()) {
        return {};
    }
    std::vector<JobFile> files;
    const auto addAyahIfMissing = [&](int surah, int ayah) {
        const std::string name = recitationFileName(surah, ayah);
        addIfMissing(files, source, root + "Sarvoni/reciter/" + folder + "/" + name, "sarvoniV3/" + folder + "/" + name,
                     name);
    };
    // The first ayah of surah 1 belongs to every recitation job, whatever its range, and heads the
    // list when it is missing.
    addAyahIfMissing(1, 1);
    for (int surah = fromSurah; surah <= toSurah; ++surah) {
        // Only the end surahs are cut short: with 286 ayat in surah 2, the range 2:285 to 3:2
        // takes 285 and 286, then 1 and 2.
        const int first = surah == fromSurah ? fromAyah : 1;
        const int last = surah == toSurah ? toAyah : count(surah);
        for (int ayah = first; ayah <= last; ++ayah) {
            // Already handled above; as nothing has been fetched yet, a range starting at 1:1
            // would list the file twice.
            if (surah != 1 || ayah != 1) addAyahIfMissing(surah, ayah);
        }
    }
    return files;
}

// Always covers all 114 surahs. An empty list with `problem` unset means that every file is
// present, so callers must test `problem`, not the list.
std::vector<JobFile> missingTranslationFiles(const RecitationSource& source, int translationId, std::string& problem) {
    if (translationId < 1) {
        problem = "unknown translation " + std::to_string(translationId);
        return {};
    }
    const std::string root = usableRoot(source, problem);
    if (root.empty()) {
        return {};
    }
    const std::string id = std::to_string(translationId);
    std::vector<JobFile> files;
    for (int surah = 1; surah <= 114; ++surah) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.dat", surah);
        // The folder is "trans" in the store but "translations" under the content address.
        addIfMissing(files, source, root + "Sarvoni/trans/" + id + "/" + name, "translations/" + id + "/" + name, name);
    }
    return files;
}

}  // namespace host

// The desktop host's side of download jobs.
namespace host {

namespace {

constexpr int kTranslationJob = 3;

// Leaves `out` untouched on failure, so the caller's starting value serves as the default.
bool intMember(const rapidjson::Document& document, const char* name, int& out) {
    const auto found = document.FindMember(name);
    if (found == document.MemberEnd() || !found->value.IsInt()) return false;
    out = found->value.GetInt();
    return true;
}

void setDownloading(bool downloading) {
    auto& preferences = engine::PreferenceStore::getInstance();
    preferences.setBool("IsDownloading", downloading);
    preferences.flush();
}

}  // namespace

void DesktopHost::setDownloadEvents(DownloadEvents events) { downloadEvents_ = std::move(events); }

// The files a job needs. Each kind of job gets its own list here; the runner fetches any list.
std::vector<JobFile> DesktopHost::jobFiles(const std::string& jobText, int& kind, std::string& problem) const {
    rapidjson::Document job;
    job.Parse<rapidjson::kParseIterativeFlag>(jobText.c_str(), jobText.size());
    int taskMode = 0;
    if (job.HasParseError() || !job.IsObject() || !intMember(job, "taskMode", taskMode)) {
        problem = "not a download job";
        return {};
    }
    // Members that are missing or not integers stay 0. A range with a 0 in it is refused later, as
    // is translation 0, while reciter 0 is passed on to the folder lookup.
    int fromSurah = 0, fromAyah = 0, toSurah = 0, toAyah = 0, index = 0;
    intMember(job, "surahAsal", fromSurah);
    intMember(job, "ayyahAsal", fromAyah);
    intMember(job, "surahAkhir", toSurah);
    intMember(job, "ayyahAkhir", toAyah);
    intMember(job, "reciterIndex", index);
    // The data folder must end in a slash, since "external/" is appended directly.
    const RecitationSource source{options_.contentBaseUrl, options_.dataFolder + "external/", options_.reciterFolder,
                                  options_.ayahCount};
    if (taskMode == kTranslationJob) {
        // `kind` is the number given to the started and finished events and differs from the task
        // mode: mode 3 is kind 2, every other mode is kind 1.
        kind = 2;
        return missingTranslationFiles(source, index, problem);
    }
    kind = 1;
    return missingRecitationFiles(source, index, fromSurah, fromAyah, toSurah, toAyah, problem);
}

void DesktopHost::startDownload(const std::string& jobText) {
    if (jobs_.isRunning()) {
        engine::log("DesktopHost: a download runs already; the new job is dropped");
        return;
    }
    int kind = 1;
    std::string problem;
    std::vector<JobFile> files = jobFiles(jobText, kind, problem);
    // A copy, which the listeners below copy in turn, so events set while a job runs apply only
    // from the next one.
    const DownloadEvents events = downloadEvents_;
    // An empty list without a problem is still a valid job: it starts and finishes at once.
    if (!problem.empty()) {
        engine::logText("DesktopHost: download refused: " + problem);
        if (events.failed) events.failed(problem);
        return;
    }
    engine::logText("DesktopHost: downloading " + std::to_string(files.size()) + " files for " + jobText);
    // Has to precede start(), which can finish the job before it returns; set afterwards, the flag
    // would stay true with nothing running.
    setDownloading(true);
    JobListener listener;
    listener.started = [events, kind] {
        if (events.started) events.started(kind);
    };
    listener.fileStarted = [events](const JobFile& file, size_t number, size_t count) {
        if (events.status) {
            events.status("Downloading " + file.label + " (" + std::to_string(number) + "/" + std::to_string(count) +
                          ")");
        }
    };
    listener.failed = [events](const std::string& message) {
        setDownloading(false);
        if (events.failed) events.failed(message);
    };
    listener.cancelled = [events] {
        setDownloading(false);
        if (events.cancelled) events.cancelled();
    };
    // Carries its own copy of the job text, because the runner has cleared its copy by the time
    // this is called.
    listener.finished = [events, kind, jobText] {
        setDownloading(false);
        if (events.finished) events.finished(kind);
        engine::HostBridge::getInstance().invokeExport("downloadFinish", {engine::HostValue{jobText}});
    };
    listener.stillWanted = events.stillWanted;
    jobs_.start(jobText, std::move(files), std::move(listener));
}

void DesktopHost::installDownloads() {
    registerMethod("HostActivity", "startDownload", "(Ljava/lang/String;)V",
                   [this](const std::vector<engine::HostValue>& arguments) {
                       // A missing or non-text argument still reaches startDownload, so unless a
                       // job is running the caller gets the failed event rather than silence.
                       const auto* job = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
                       startDownload(job ? *job : std::string());
                       return engine::HostValue{};
                   });
    registerMethod("HostActivity", "getDownloadTask", "()Ljava/lang/String;",
                   [this](const std::vector<engine::HostValue>&) { return engine::HostValue{jobs_.jobText()}; });
    // A phone's host repairs the reciter's files; the desktop only notes the request.
    registerMethod("HostActivity", "checkAudio", "(I)V", [](const std::vector<engine::HostValue>& arguments) {
        const auto* reciter = arguments.empty() ? nullptr : std::get_if<int32_t>(&arguments[0]);
        engine::log("DesktopHost: checkAudio %d", reciter != nullptr ? *reciter : -1);
        return engine::HostValue{};
    });
}

}  // namespace host
