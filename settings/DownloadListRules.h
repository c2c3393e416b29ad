#pragma once

#include <string>
#include <vector>

class DownloadEntity;
class DownloadTask2;

// The download managers' rules that need no screen: count lines, the job sent to the host, which
// rows the host's running job marks, and when the count poll ends.
namespace download_list {

constexpr int kAyahFiles = 6236;
constexpr int kSurahFiles = 114;
constexpr int kRecitationJob = 0;
constexpr int kTranslationJob = 3;

// count " " from " 6236 " ayahs " " (recitations) or count " " from " 114 " surahs " ".
std::string statusText(int count, bool recitation, const std::string& fromWord, const std::string& unitWord);
bool isComplete(int count, bool recitation);

// The whole-Quran job of a row (1:1 to 114:6): recitations by the reciter's index, translations by
// their id. Autoreleased.
DownloadTask2* wholeQuranJob(bool recitation, int index);

// Marks the rows of the running job. A recitation job (mode 0..2) marks recitation rows only when
// `recitationShown`; a translation job (mode 3) marks translation rows by id (`translationIds`
// runs beside `translations`). Without a job the shown list's marks are cleared.
void markRunningJob(const DownloadTask2* job, bool recitationShown, const std::vector<DownloadEntity*>& reciters,
                    const std::vector<DownloadEntity*>& translations, const std::vector<int>& translationIds);

// When the count poll runs: every 1.5 s (strictly more) while a download started from a row is
// followed. It ends once the host has reported the job and then reports none or says it is no
// longer downloading, and after 10 minutes at the most, so a host that never reports cannot keep
// it going.
class Poll {
public:
    static constexpr float kInterval = 1.5f;
    static constexpr float kLimitSeconds = 600.0f;

    void start();
    bool running() const { return running_; }
    // Adds a frame's time; true when a poll is due (the wait starts over).
    bool tick(float dt);
    // After a poll: whether the poll goes on.
    bool afterPoll(bool jobReported, bool hostDownloading);
    void stop() { running_ = false; }
    float elapsed() const { return elapsed_; }

private:
    bool running_ = false;
    bool jobSeen_ = false;
    float elapsed_ = 0;
    double total_ = 0;
};

}  // namespace download_list
