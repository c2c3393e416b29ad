// Feeds arbitrary host texts to the download job reader and checks it against a plain reading of the
// same document: valid exactly for an object with an integer "taskMode", each field its integer
// member or 0, and the written text reads back as the same job.
#include "fuzz/reading/HostTaskModel.h"
#include "reading/DownloadTask2.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool sameJob(const DownloadTask2& a, const DownloadTask2& b) {
    return a.surahAsal == b.surahAsal && a.ayyahAsal == b.ayyahAsal && a.surahAkhir == b.surahAkhir &&
           a.ayyahAkhir == b.ayyahAkhir && a.taskMode == b.taskMode && a.reciterIndex == b.reciterIndex &&
           a.valid == b.valid;
}

}  // namespace

using host_task_model::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DownloadTask2 task(text);

    const host_task_model::Reading plain(text);
    check(task.valid == plain.valid);
    check(task.surahAsal == plain.member("surahAsal"));
    check(task.ayyahAsal == plain.member("ayyahAsal"));
    check(task.surahAkhir == plain.member("surahAkhir"));
    check(task.ayyahAkhir == plain.member("ayyahAkhir"));
    check(task.taskMode == plain.member("taskMode"));
    check(task.reciterIndex == plain.member("reciterIndex"));

    DownloadTask2 again(task.getStringJson());
    again.valid = task.valid;
    check(sameJob(again, task));
    return 0;
}
