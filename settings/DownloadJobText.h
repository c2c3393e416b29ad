#pragma once

#include <optional>
#include <string>

// The six numbers of a download job as the host reports its running job.
struct DownloadJobFields {
    int surahAsal = 0;
    int ayyahAsal = 0;
    int surahAkhir = 0;
    int ayyahAkhir = 0;
    int taskMode = 3;
    int reciterIndex = 0;
};

// The settings screen's reading of the host's job text: nothing for a text under 5 characters, one
// that is not a JSON object, or one without integer "taskMode" and "reciterIndex". A translation job
// (taskMode 3) keeps its range at 0; other jobs read the four range members, 0 when missing. A member
// of another type than an integer means no job.
std::optional<DownloadJobFields> readHostDownloadJob(const std::string& text);
