#pragma once

#include <string>

class DownloadTask2;

// The settings screen's reading of the host's running job, kept apart from the reading screen's
// DownloadTask2 constructor: nothing (null) for a text under 5 characters, one that is not a JSON
// object, or one without integer "taskMode" and "reciterIndex". A translation job (taskMode 3) keeps
// its range at 0; other jobs read the four range members, 0 when missing. A member of another type
// than an integer means no job. The record is autoreleased.
namespace download_job {
DownloadTask2* createFromJson(const std::string& json);
}
