/*
 * Reads the host's job text into a job record, checking each needed member before the record is
 * made, so that a refused text leaves nothing to release.
 */
#include "settings/DownloadJobText.h"

#include "core/JsonText.h"
#include "reading/DownloadTask2.h"

#include "engine/base/Log.h"

namespace {

constexpr int kTranslationJob = 3;

// Absent leaves the value; present but not an integer is refused.
bool optionalInt(const rapidjson::Value& object, const char* name, int& out) {
    return json_read::findMember(object, name) == nullptr || json_read::intMember(object, name, out);
}

}  // namespace

DownloadTask2* download_job::createFromJson(const std::string& text) {
    if (text.size() < 5) {
        return nullptr;
    }
    engine::log(" ===== AUDIO TASK From Json %s", text.c_str());
    rapidjson::Document document;
    if (!json_read::parseObject(text, document)) {
        engine::log(" ===== AUDIO TASK From Json: not a JSON object");
        return nullptr;
    }
    int mode = 0;
    int index = 0;
    if (!json_read::intMember(document, "taskMode", mode) || !json_read::intMember(document, "reciterIndex", index)) {
        return nullptr;
    }
    // A translation job skips the range members entirely, so a malformed one does not matter
    // there: with taskMode 3 and "surahAsal" as a string the job is still made, with zeros. The
    // same string under taskMode 0 refuses the whole job.
    int range[4] = {0, 0, 0, 0};
    if (mode != kTranslationJob &&
        (!optionalInt(document, "surahAsal", range[0]) || !optionalInt(document, "ayyahAsal", range[1]) ||
         !optionalInt(document, "surahAkhir", range[2]) || !optionalInt(document, "ayyahAkhir", range[3]))) {
        return nullptr;
    }
    auto* job = new DownloadTask2();
    job->taskMode = mode;
    job->reciterIndex = index;
    job->surahAsal = range[0];
    job->ayyahAsal = range[1];
    job->surahAkhir = range[2];
    job->ayyahAkhir = range[3];
    // The caller must retain the job to keep it beyond the current autorelease pool.
    return engine::autoreleased(job);
}
