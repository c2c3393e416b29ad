// Feeds arbitrary host texts to the recitation request reader and checks it against a plain reading of the
// same document: valid exactly for an object with an integer "taskMode", each field its integer
// member or 0, and the written text reads back as the same request.
#include "fuzz/reading/HostTaskModel.h"
#include "reading/AudioTask.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool sameRequest(const AudioTask& a, const AudioTask& b) {
    return a.surahAsal == b.surahAsal && a.ayyahAsal == b.ayyahAsal && a.surahAkhir == b.surahAkhir &&
           a.ayyahAkhir == b.ayyahAkhir && a.currentAyyah == b.currentAyyah && a.currentSurah == b.currentSurah &&
           a.taskMode == b.taskMode && a.taskIndex == b.taskIndex && a.valid == b.valid;
}

}  // namespace

using host_task_model::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const AudioTask task(text);

    const host_task_model::Reading plain(text);
    check(task.valid == plain.valid);
    check(task.surahAsal == plain.member("surahAsal"));
    check(task.ayyahAsal == plain.member("ayyahAsal"));
    check(task.surahAkhir == plain.member("surahAkhir"));
    check(task.ayyahAkhir == plain.member("ayyahAkhir"));
    check(task.taskMode == plain.member("taskMode"));
    check(task.currentAyyah == plain.member("currentAyyah"));
    check(task.currentSurah == plain.member("currentSurah"));
    check(task.taskIndex == plain.member("taskIndex"));
    // The reciter is never read.
    check(task.reciterIndex == 0);

    AudioTask again(task.getStringJson());
    again.valid = task.valid;
    check(sameRequest(again, task));
    return 0;
}
