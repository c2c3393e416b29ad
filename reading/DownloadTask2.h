#pragma once

#include "engine/base/Ref.h"

#include <string>

// One download job exchanged with the host: a range of ayat and what to fetch for it (taskMode 3 is
// a translation, whose id is then in reciterIndex; any other mode is a reciter's recitation files).
class DownloadTask2 : public engine::Ref {
public:
    DownloadTask2() = default;
    // Reads a job text from the host. A text that is not a JSON object with an integer "taskMode"
    // leaves every field 0 and `valid` false; a missing or mistyped member reads as 0.
    explicit DownloadTask2(const std::string& text);

    // {"surahAsal": A,"ayyahAsal": B,"surahAkhir": C,"ayyahAkhir": D,"taskMode": E,"reciterIndex": F}
    std::string getStringJson() const;

    int surahAsal = 0;
    int ayyahAsal = 0;
    int surahAkhir = 0;
    int ayyahAkhir = 0;
    int taskMode = 0;
    int reciterIndex = 0;
    bool valid = true;
};
