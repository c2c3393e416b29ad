/*
 * Runs downloads into memory or files and reports how each one ended on the main thread. A create
 * call files an entry under a new id and hands the transfer to a worker, whose callbacks post to
 * MainThreadQueue; the deliver functions run from there, look the entry up and call the handlers.
 * One mutex guards the table of entries, and whoever takes an entry out first (deliver, cancelTask
 * or the destructor) decides how the task ends. A result that finds no entry is dropped along with
 * its temporary file.
 */
#include "engine/network/Downloader.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/network/CurlWorker.h"
#include "engine/network/UrlPolicy.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

// Process-wide, so two downloaders writing beside the same path never share a temporary name.
std::atomic<uint64_t> nextTaskId{1};

struct Outcome {
    bool ok = false;
    DownloadError error = DownloadError::Network;
    int internalCode = 0;
    std::string text;
};

// The first matching case wins: incomplete, wrong status, empty, good. Just 200 passes, so a 204
// or 206 fails as HttpStatus with that number as internal code. A time-out is not singled out; it
// comes out as Network.
Outcome judge(const detail::TransferResult& result) {
    Outcome outcome;
    if (!result.completed) {
        outcome.error = result.cancelled   ? DownloadError::Cancelled
                        : result.fileError ? DownloadError::FileWrite
                                           : DownloadError::Network;
        outcome.internalCode = result.curlCode;
        outcome.text = result.error;
    } else if (result.statusCode != 200) {
        outcome.error = DownloadError::HttpStatus;
        outcome.internalCode = static_cast<int>(result.statusCode);
        outcome.text = "HTTP status " + std::to_string(result.statusCode);
    } else if (result.bytesReceived == 0) {
        outcome.error = DownloadError::EmptyBody;
        outcome.internalCode = 200;
        outcome.text = "empty body";
    } else {
        outcome.ok = true;
    }
    return outcome;
}

// Data and refused tasks have an empty path and pass through without effect. The result of remove
// is ignored, so a file already gone does no harm.
void removeFile(const std::string& path) {
    if (!path.empty()) {
        std::remove(path.c_str());
    }
}

}  // namespace

// Held by a shared_ptr so that queued deliveries can refer to it weakly and do nothing once the
// downloader is gone. The mutex guards owner and entries, which the worker thread reaches too.
struct Downloader::Core {
    struct Entry {
        std::shared_ptr<const DownloadTask> task;
        std::string tempPath;  // file tasks only
        uint64_t workerId = 0;
        // Set together with the final outcome; deliver ignores the entry until then, and
        // cancelTask reads it to see whether a transfer must still be stopped.
        bool finished = false;
        Outcome outcome;
        std::vector<char> data;
        uint64_t bytesReceived = 0;
        int64_t reported = 0;
    };

    Downloader* owner = nullptr;
    mutable std::mutex mutex;
    std::unordered_map<uint64_t, Entry> entries;

    static void deliver(const std::weak_ptr<Core>& weakCore, uint64_t id);
    static void deliverProgress(const std::weak_ptr<Core>& weakCore, uint64_t id, uint64_t received, int64_t expected);
    static void deliverCancel(const std::weak_ptr<Core>& weakCore, const std::shared_ptr<const DownloadTask>& task);
};

// Ends a task at most once, because the entry is taken out under the lock. The rename and the
// handlers come after the lock is released: a handler may call back into the downloader, which
// locks the same mutex.
void Downloader::Core::deliver(const std::weak_ptr<Core>& weakCore, uint64_t id) {
    std::shared_ptr<Core> core = weakCore.lock();
    if (!core) {
        return;
    }
    Entry entry;
    Downloader* owner = nullptr;
    {
        std::lock_guard lock(core->mutex);
        auto found = core->entries.find(id);
        if (found == core->entries.end() || !found->second.finished || core->owner == nullptr) {
            return;
        }
        entry = std::move(found->second);
        core->entries.erase(found);
        owner = core->owner;
    }
    const DownloadTask& task = *entry.task;
    Outcome& outcome = entry.outcome;
    // The temporary file lies in the target's directory, so the rename replaces an older file
    // there in one step. Since outcome refers to the entry's own, a failure stored here takes the
    // error path below, with errno as internal code.
    if (outcome.ok && !task.storagePath.empty() && std::rename(entry.tempPath.c_str(), task.storagePath.c_str()) != 0) {
        outcome = {false, DownloadError::FileWrite, errno,
                   "cannot move the file into place: " + std::string(std::strerror(errno))};
        removeFile(entry.tempPath);
    }
    // Handlers are copied first: one of them may destroy the downloader.
    auto progress = owner->onTaskProgress;
    if (!outcome.ok) {
        if (auto onError = owner->onTaskError) {
            onError(task, outcome.error, outcome.internalCode, outcome.text);
        }
        return;
    }
    auto onData = owner->onDataTaskSuccess;
    auto onFile = owner->onFileTaskSuccess;
    const auto received = static_cast<int64_t>(entry.bytesReceived);
    // Reports are throttled, so the last bytes may still be unannounced. With 1000 received and
    // 600 reported, this sends a delta of 400 and a total of 1000 before the success handler runs.
    if (progress && entry.reported < received) {
        progress(task, received - entry.reported, received, received);
    }
    if (task.storagePath.empty()) {
        if (onData) {
            onData(task, entry.data);
        }
    } else if (onFile) {
        onFile(task);
    }
}

// Turns running totals into deltas: 600 and then 1000 give 600 and 400, while a repeated 600 gives
// 0 and is dropped. After a cancel or the final delivery there is no entry left to report on.
void Downloader::Core::deliverProgress(const std::weak_ptr<Core>& weakCore, uint64_t id, uint64_t received,
                                       int64_t expected) {
    std::shared_ptr<Core> core = weakCore.lock();
    if (!core) {
        return;
    }
    std::shared_ptr<const DownloadTask> task;
    int64_t delta = 0;
    std::function<void(const DownloadTask&, int64_t, int64_t, int64_t)> progress;
    {
        std::lock_guard lock(core->mutex);
        auto found = core->entries.find(id);
        if (found == core->entries.end() || core->owner == nullptr) {
            return;
        }
        delta = static_cast<int64_t>(received) - found->second.reported;
        if (delta <= 0) {
            return;
        }
        found->second.reported = static_cast<int64_t>(received);
        task = found->second.task;
        progress = core->owner->onTaskProgress;
    }
    if (progress) {
        progress(*task, delta, static_cast<int64_t>(received), expected);
    }
}

// Takes the task itself, not an id, because cancelTask has already removed the entry by the time
// this runs.
void Downloader::Core::deliverCancel(const std::weak_ptr<Core>& weakCore,
                                     const std::shared_ptr<const DownloadTask>& task) {
    std::shared_ptr<Core> core = weakCore.lock();
    if (!core) {
        return;
    }
    std::function<void(const DownloadTask&, DownloadError, int, const std::string&)> onError;
    {
        std::lock_guard lock(core->mutex);
        if (core->owner == nullptr) {
            return;
        }
        onError = core->owner->onTaskError;
    }
    if (onError) {
        onError(*task, DownloadError::Cancelled, 0, "cancelled");
    }
}

Downloader::Downloader() : Downloader(Options{}) {}

Downloader::Downloader(const Options& options) : options_(options), core_(std::make_shared<Core>()) {
    core_->owner = this;
}

// The worker is stopped without holding the mutex, because its shutdown runs the remaining done
// callbacks, and these lock it themselves.
Downloader::~Downloader() {
    // After the join no result can arrive; what finished but was not handed over is thrown away.
    worker_.reset();
    std::unordered_map<uint64_t, Core::Entry> entries;
    {
        std::lock_guard lock(core_->mutex);
        entries.swap(core_->entries);
        core_->owner = nullptr;
    }
    // Removes files that arrived whole but were never renamed; those of failed transfers went in
    // the done callback.
    for (auto& [id, entry] : entries) {
        removeFile(entry.tempPath);
    }
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadDataTask(const std::string& url,
                                                                       const std::string& identifier) {
    return start(DownloadTask{0, url, "", identifier});
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier) {
    if (storagePath.empty()) {
        // An empty path would turn a file task into a data task; refuse it instead.
        auto task = std::make_shared<const DownloadTask>(DownloadTask{nextTaskId++, url, "", identifier});
        {
            std::lock_guard lock(core_->mutex);
            Core::Entry& entry = core_->entries[task->id];
            entry.task = task;
            entry.finished = true;
            entry.outcome = {false, DownloadError::Refused, 0, "refused: no storage path"};
        }
        std::weak_ptr<Core> weakCore = core_;
        const uint64_t id = task->id;
        MainThreadQueue::instance().post([weakCore, id] { Core::deliver(weakCore, id); });
        return task;
    }
    return start(DownloadTask{0, url, storagePath, identifier});
}

// The entry must be in place before the worker starts, since the result can arrive on the other
// thread before this method returns. A refused URL still yields a task, and its error follows
// through the queue.
std::shared_ptr<const DownloadTask> Downloader::start(DownloadTask description) {
    description.id = nextTaskId++;
    auto task = std::make_shared<const DownloadTask>(std::move(description));
    const uint64_t id = task->id;
    const std::string refusal = urlRefusal(task->requestURL);
    std::string tempPath;
    if (!task->storagePath.empty()) {
        // Path "/data/a.mp3", process 4321 and task 7 give "/data/a.mp3.4321-7.part". The process
        // id keeps two processes apart, the task id two tasks of one process.
        tempPath = task->storagePath + "." + std::to_string(getpid()) + "-" + std::to_string(id) + ".part";
    }
    std::weak_ptr<Core> weakCore = core_;
    {
        std::lock_guard lock(core_->mutex);
        Core::Entry& entry = core_->entries[id];
        entry.task = task;
        if (!refusal.empty()) {
            entry.finished = true;
            entry.outcome = {false, DownloadError::Refused, 0, refusal};
        } else {
            entry.tempPath = tempPath;
        }
    }
    if (!refusal.empty()) {
        MainThreadQueue::instance().post([weakCore, id] { Core::deliver(weakCore, id); });
        return task;
    }

    detail::TransferDesc desc;
    desc.url = task->requestURL;
    desc.connectTimeoutSeconds = options_.connectTimeoutSeconds;
    desc.readTimeoutSeconds = options_.readTimeoutSeconds;
    // A negative setting becomes 0, which the worker takes as no deadline.
    desc.totalTimeoutSeconds = std::max(0, options_.totalTimeoutSeconds);
    desc.maxBodyBytes = options_.maxBytes;
    desc.trustedCertificatesPem = options_.trustedCertificatesPem;
    desc.filePath = tempPath;
    if (!worker_) {
        worker_ = std::make_unique<detail::CurlWorker>(options_.maxConcurrentTasks);
    }
    Core* core = core_.get();
    // Stores the judged result for deliver. A failed transfer loses its file at once; a good one
    // keeps it for the rename, unless a cancel has removed the entry in the meantime.
    auto done = [core, weakCore, id, tempPath](detail::TransferResult&& result) {
        // Worker thread; the downloader joins it before it lets go of the core.
        Outcome outcome = judge(result);
        if (!outcome.ok) {
            removeFile(tempPath);
        }
        {
            std::lock_guard lock(core->mutex);
            auto found = core->entries.find(id);
            if (found == core->entries.end()) {
                removeFile(tempPath);  // cancelled meanwhile
                return;
            }
            Core::Entry& entry = found->second;
            entry.finished = true;
            entry.outcome = std::move(outcome);
            entry.bytesReceived = result.bytesReceived;
            entry.data = std::move(result.body);
        }
        MainThreadQueue::instance().post([weakCore, id] { Core::deliver(weakCore, id); });
    };
    auto progress = [weakCore, id](uint64_t received, int64_t expected) {
        MainThreadQueue::instance().post(
            [weakCore, id, received, expected] { Core::deliverProgress(weakCore, id, received, expected); });
    };
    const uint64_t workerId = worker_->start(std::move(desc), std::move(done), std::move(progress));
    {
        std::lock_guard lock(core_->mutex);
        // The worker numbers transfers on its own, and cancelTask needs that number. If the result
        // is already in, the entry is finished and the number goes unused.
        if (auto found = core_->entries.find(id); found != core_->entries.end()) {
            found->second.workerId = workerId;
        }
    }
    return task;
}

// Also cancels a download that has finished but was not delivered yet, throwing its data away. An
// unknown id, an ended task or a second cancel does nothing.
void Downloader::cancelTask(uint64_t taskId) {
    Core::Entry entry;
    {
        std::lock_guard lock(core_->mutex);
        auto found = core_->entries.find(taskId);
        if (found == core_->entries.end()) {
            return;
        }
        entry = std::move(found->second);
        core_->entries.erase(found);
    }
    // For a finished transfer the done callback has already run, so the file must be removed here;
    // for a running one that callback removes it.
    if (entry.finished) {
        removeFile(entry.tempPath);
    } else if (worker_) {
        worker_->cancel(entry.workerId);  // its result, when it comes, finds no entry and is dropped
    }
    std::weak_ptr<Core> weakCore = core_;
    MainThreadQueue::instance().post([weakCore, task = entry.task] { Core::deliverCancel(weakCore, task); });
}

// Collects the ids first, because cancelTask locks the same non-recursive mutex and erases from
// the map.
void Downloader::cancelAll() {
    std::vector<uint64_t> ids;
    {
        std::lock_guard lock(core_->mutex);
        for (const auto& [id, entry] : core_->entries) {
            ids.push_back(id);
        }
    }
    for (uint64_t id : ids) {
        cancelTask(id);
    }
}

size_t Downloader::taskCount() const {
    std::lock_guard lock(core_->mutex);
    return core_->entries.size();
}

}  // namespace engine
