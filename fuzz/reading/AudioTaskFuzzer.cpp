// Feeds arbitrary host texts to the recitation request reader and checks it against a plain reading of the
// same document: valid exactly for an object with an integer "taskMode", each field its integer
// member or 0, and the written text reads back as the same request.
#include "reading/AudioTask.h"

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

bool sameRequest(const AudioTask& a, const AudioTask& b) {
    return a.surahAsal == b.surahAsal && a.ayyahAsal == b.ayyahAsal && a.surahAkhir == b.surahAkhir &&
           a.ayyahAkhir == b.ayyahAkhir && a.currentAyyah == b.currentAyyah && a.currentSurah == b.currentSurah &&
           a.taskMode == b.taskMode && a.taskIndex == b.taskIndex && a.valid == b.valid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const AudioTask task(text);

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
    check(task.currentAyyah == expectedMember(document, valid, "currentAyyah"));
    check(task.currentSurah == expectedMember(document, valid, "currentSurah"));
    check(task.taskIndex == expectedMember(document, valid, "taskIndex"));
    // The reciter is never read.
    check(task.reciterIndex == 0);

    AudioTask again(task.getStringJson());
    again.valid = task.valid;
    check(sameRequest(again, task));
    return 0;
}
