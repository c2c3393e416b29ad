// Feeds arbitrary host texts to the settings screen's job reader and checks it against a plain
// reading of the same document: a job exactly for a text of 5 characters or more that is an object
// with integer "taskMode" and "reciterIndex" and, unless it is a translation job, no range member of
// another type; the range of a translation job stays 0; and the written text reads back as the same job.
#include "reading/DownloadTask2.h"
#include "settings/DownloadJobText.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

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

const char* const kRange[] = {"surahAsal", "ayyahAsal", "surahAkhir", "ayyahAkhir"};

bool isInt(const rapidjson::Document& document, const char* name) {
    const auto member = document.FindMember(name);
    return member != document.MemberEnd() && member->value.IsInt();
}

bool absentOrInt(const rapidjson::Document& document, const char* name) {
    return document.FindMember(name) == document.MemberEnd() || isInt(document, name);
}

int memberOrZero(const rapidjson::Document& document, const char* name) {
    return isInt(document, name) ? document[name].GetInt() : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DownloadTask2* job = download_job::createFromJson(text);

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    bool expected = text.size() >= 5 && !document.HasParseError() && document.IsObject() &&
                    isInt(document, "taskMode") && isInt(document, "reciterIndex");
    const bool translation = expected && document["taskMode"].GetInt() == 3;
    for (const char* name : kRange) {
        expected = expected && (translation || absentOrInt(document, name));
    }
    check((job != nullptr) == expected);
    if (job != nullptr) {
        check(job->taskMode == document["taskMode"].GetInt());
        check(job->reciterIndex == document["reciterIndex"].GetInt());
        const int range[] = {job->surahAsal, job->ayyahAsal, job->surahAkhir, job->ayyahAkhir};
        for (size_t i = 0; i < 4; ++i) {
            check(range[i] == (translation ? 0 : memberOrZero(document, kRange[i])));
        }
        const DownloadTask2* again = download_job::createFromJson(job->getStringJson());
        check(again != nullptr && again->getStringJson() == job->getStringJson());
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
