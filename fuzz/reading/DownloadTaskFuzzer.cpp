// Feeds arbitrary host texts to the download job reader and checks it against a plain reading of the
// same document: valid exactly for an object with an integer "taskMode", each field its integer
// member or 0, and the written text reads back as the same job.
#include "reading/DownloadTask2.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int expectedMember(const rapidjson::Document& document, bool valid, const char* name) {
    if (!valid) {
        return 0;
    }
    const auto member = document.FindMember(name);
    return member != document.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

bool sameJob(const DownloadTask2& a, const DownloadTask2& b) {
    return a.surahAsal == b.surahAsal && a.ayyahAsal == b.ayyahAsal && a.surahAkhir == b.surahAkhir &&
           a.ayyahAkhir == b.ayyahAkhir && a.taskMode == b.taskMode && a.reciterIndex == b.reciterIndex &&
           a.valid == b.valid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DownloadTask2 task(text);

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    const bool valid = !document.HasParseError() && document.IsObject() && document.HasMember("taskMode") &&
                       document["taskMode"].IsInt();
    check(task.valid == valid);
    check(task.surahAsal == expectedMember(document, valid, "surahAsal"));
    check(task.ayyahAsal == expectedMember(document, valid, "ayyahAsal"));
    check(task.surahAkhir == expectedMember(document, valid, "surahAkhir"));
    check(task.ayyahAkhir == expectedMember(document, valid, "ayyahAkhir"));
    check(task.taskMode == expectedMember(document, valid, "taskMode"));
    check(task.reciterIndex == expectedMember(document, valid, "reciterIndex"));

    DownloadTask2 again(task.getStringJson());
    again.valid = task.valid;
    check(sameJob(again, task));
    return 0;
}
