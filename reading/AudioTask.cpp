/*
 * Converts a recitation request between its fields and the JSON text shared with the host. The two
 * directions differ in one member: writing includes reciterIndex, reading leaves it at its default
 * of 0.
 */
#include "reading/AudioTask.h"

#include "core/JsonText.h"
#include "reading/HostTaskJson.h"

#include "engine/base/Log.h"

// Takes the current position from the start of the range; taskMode, taskIndex and valid keep their
// defaults, so a request built here counts as valid.
AudioTask::AudioTask(int fromSurah, int fromAyah, int toSurah, int toAyah, int reciter)
    : surahAsal(fromSurah),
      ayyahAsal(fromAyah),
      surahAkhir(toSurah),
      ayyahAkhir(toAyah),
      currentAyyah(fromAyah),
      currentSurah(fromSurah),
      reciterIndex(reciter) {}

AudioTask::AudioTask(const std::string& text) {
    engine::log(" ===== AUDIO TASK From Json %s", text.c_str());
    // Each key is paired with the address of the member it fills, so a new integer member needs a
    // pair here and an addInt in getStringJson().
    valid = readHostTaskText(text, {{"taskMode", &taskMode},
                                    {"surahAsal", &surahAsal},
                                    {"ayyahAsal", &ayyahAsal},
                                    {"surahAkhir", &surahAkhir},
                                    {"ayyahAkhir", &ayyahAkhir},
                                    {"currentAyyah", &currentAyyah},
                                    {"currentSurah", &currentSurah},
                                    {"taskIndex", &taskIndex}});
    if (!valid) {
        engine::log("AudioTask: not a recitation request, read as invalid");
    }
}

std::string AudioTask::getStringJson() const {
    return JsonObjectText()
        .addInt("surahAsal", surahAsal)
        .addInt("ayyahAsal", ayyahAsal)
        .addInt("currentSurah", currentSurah)
        .addInt("currentAyyah", currentAyyah)
        .addInt("surahAkhir", surahAkhir)
        .addInt("ayyahAkhir", ayyahAkhir)
        .addInt("taskMode", taskMode)
        .addInt("reciterIndex", reciterIndex)
        .addInt("taskIndex", taskIndex)
        .str();
}
