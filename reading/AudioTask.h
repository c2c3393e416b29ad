#pragma once

#include "engine/base/Ref.h"

#include <string>

// One recitation request exchanged with the host: the range to recite, the ayah being recited and
// the reciter. The app builds every request with taskMode and taskIndex 0.
class AudioTask : public engine::Ref {
public:
    AudioTask() = default;
    // A request for a range, starting at its first ayah, with the given reciter.
    AudioTask(int fromSurah, int fromAyah, int toSurah, int toAyah, int reciter);
    // Reads a request text from the host. A text that is not a JSON object with an integer "taskMode"
    // gives `valid` false and every field 0; a missing or mistyped member reads as 0. "reciterIndex"
    // is not read.
    explicit AudioTask(const std::string& text);

    // {"surahAsal": A,"ayyahAsal": B,"currentSurah": C,"currentAyyah": D,"surahAkhir": E,
    //  "ayyahAkhir": F,"taskMode": G,"reciterIndex": H,"taskIndex": I} on one line.
    std::string getStringJson() const;

    int surahAsal = 0;
    int ayyahAsal = 0;
    int surahAkhir = 0;
    int ayyahAkhir = 0;
    int currentAyyah = 0;
    int currentSurah = 0;
    int taskMode = 0;
    int taskIndex = 0;
    int reciterIndex = 0;
    bool valid = true;
};
