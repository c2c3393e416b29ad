/*
 * Turns a download job into JSON text for the host and back. Both directions use the same six
 * member names, so a text from getStringJson reads back to the same values; a renamed member must
 * change in both.
 */
#include "reading/DownloadTask2.h"

#include "core/JsonText.h"
#include "reading/HostTaskJson.h"

#include "engine/base/Log.h"

DownloadTask2::DownloadTask2(const std::string& text) {
    engine::log(" ===== AUDIO TASK From Json %s", text.c_str());
    // On failure no field is written, so the zeros come from the initialisers in the class.
    valid = readHostTaskText(text, {{"taskMode", &taskMode},
                                    {"surahAsal", &surahAsal},
                                    {"ayyahAsal", &ayyahAsal},
                                    {"surahAkhir", &surahAkhir},
                                    {"ayyahAkhir", &ayyahAkhir},
                                    {"reciterIndex", &reciterIndex}});
    if (!valid) {
        engine::log("DownloadTask2: not a download job, read as zeros");
    }
}

std::string DownloadTask2::getStringJson() const {
    return JsonObjectText()
        .addInt("surahAsal", surahAsal)
        .addInt("ayyahAsal", ayyahAsal)
        .addInt("surahAkhir", surahAkhir)
        .addInt("ayyahAkhir", ayyahAkhir)
        .addInt("taskMode", taskMode)
        .addInt("reciterIndex", reciterIndex)
        .str();
}
