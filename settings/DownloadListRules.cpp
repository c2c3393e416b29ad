/*
 * Holds the decisions behind the download lists apart from any widget: the texts and totals, the
 * job for a row, the marks and the poll's timing. For the poll, start comes first, tick is fed
 * each frame, and afterPoll takes the host's answer whenever tick has returned true.
 */
#include "settings/DownloadListRules.h"

#include "reading/DownloadTask2.h"
#include "settings/DownloadEntity.h"

namespace download_list {

// Twelve translation files with the words "from" and "surahs" give "12 from 114 surahs ", trailing
// space included.
std::string statusText(int count, bool recitation, const std::string& fromWord, const std::string& unitWord) {
    const int total = recitation ? kAyahFiles : kSurahFiles;
    return std::to_string(count) + " " + fromWord + " " + std::to_string(total) + " " + unitWord + " ";
}

bool isComplete(int count, bool recitation) { return count == (recitation ? kAyahFiles : kSurahFiles); }

DownloadTask2* wholeQuranJob(bool recitation, int index) {
    auto* job = new DownloadTask2();
    job->surahAsal = 1;
    job->ayyahAsal = 1;
    job->surahAkhir = 114;
    job->ayyahAkhir = 6;
    job->taskMode = recitation ? kRecitationJob : kTranslationJob;
    job->reciterIndex = index;
    return engine::autoreleased(job);
}

void markRunningJob(const DownloadTask2* job, bool recitationShown, const std::vector<DownloadEntity*>& reciters,
                    const std::vector<DownloadEntity*>& translations, const std::vector<int>& translationIds) {
    // No job clears only the list on show; the other list keeps its marks.
    if (job == nullptr) {
        for (DownloadEntity* row : recitationShown ? reciters : translations) {
            row->isDownloading = false;
        }
        return;
    }
    if (job->taskMode <= 2 && recitationShown) {
        for (DownloadEntity* row : reciters) {
            row->isDownloading = row->id == job->reciterIndex;
        }
    }
    if (job->taskMode == kTranslationJob) {
        // Translations are matched by id, not position, and the loop stops at the shorter list:
        // with ids {20, 33} and a job index of 33, the second row is marked.
        for (size_t i = 0; i < translations.size() && i < translationIds.size(); ++i) {
            translations[i]->isDownloading = translationIds[i] == job->reciterIndex;
        }
    }
}

void Poll::start() {
    running_ = true;
    jobSeen_ = false;
    elapsed_ = 0;
    total_ = 0;
}

bool Poll::tick(float dt) {
    if (!running_) {
        return false;
    }
    elapsed_ += dt;
    total_ += dt;
    // The wait must exceed the interval: in steps of 0.5 s, 1.5 is not yet due and 2.0 is. The
    // time beyond it is dropped, while total_ runs on towards the limit.
    if (elapsed_ <= kInterval) {
        return false;
    }
    elapsed_ = 0;
    return true;
}

bool Poll::afterPoll(bool jobReported, bool hostDownloading) {
    // Uses jobSeen_ from before this poll, so the first report cannot end polling, even if the
    // host says it is not downloading. Answers of none, job, none end it at the third.
    const bool ended = jobSeen_ && (!jobReported || !hostDownloading);
    jobSeen_ = jobSeen_ || jobReported;
    if (ended || total_ >= kLimitSeconds) {
        running_ = false;
    }
    return running_;
}

}  // namespace download_list
