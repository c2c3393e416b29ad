#include "settings/DownloadListRules.h"

#include "core/JsonText.h"
#include "settings/DownloadEntity.h"

namespace download_list {

std::string statusText(int count, bool recitation, const std::string& fromWord, const std::string& unitWord) {
    const int total = recitation ? kAyahFiles : kSurahFiles;
    return std::to_string(count) + " " + fromWord + " " + std::to_string(total) + " " + unitWord + " ";
}

bool isComplete(int count, bool recitation) { return count == (recitation ? kAyahFiles : kSurahFiles); }

DownloadJobFields wholeQuranJob(bool recitation, int index) {
    return {1, 1, 114, 6, recitation ? kRecitationJob : kTranslationJob, index};
}

std::string jobText(const DownloadJobFields& job) {
    return JsonObjectText()
        .addInt("surahAsal", job.surahAsal)
        .addInt("ayyahAsal", job.ayyahAsal)
        .addInt("surahAkhir", job.surahAkhir)
        .addInt("ayyahAkhir", job.ayyahAkhir)
        .addInt("taskMode", job.taskMode)
        .addInt("reciterIndex", job.reciterIndex)
        .str();
}

void markRunningJob(const std::optional<DownloadJobFields>& job, bool recitationShown,
                    const std::vector<DownloadEntity*>& reciters, const std::vector<DownloadEntity*>& translations,
                    const std::vector<int>& translationIds) {
    if (!job) {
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
    if (elapsed_ <= kInterval) {
        return false;
    }
    elapsed_ = 0;
    return true;
}

bool Poll::afterPoll(bool jobReported, bool hostDownloading) {
    const bool ended = jobSeen_ && (!jobReported || !hostDownloading);
    jobSeen_ = jobSeen_ || jobReported;
    if (ended || total_ >= kLimitSeconds) {
        running_ = false;
    }
    return running_;
}

}  // namespace download_list
