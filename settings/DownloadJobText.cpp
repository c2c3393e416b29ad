#include "settings/DownloadJobText.h"

#include "core/JsonText.h"

#include "engine/base/Log.h"

namespace {

constexpr int kTranslationJob = 3;

// Absent leaves the value; present but not an integer is refused.
bool optionalInt(const rapidjson::Value& object, const char* name, int& out) {
    return json_read::findMember(object, name) == nullptr || json_read::intMember(object, name, out);
}

}  // namespace

std::optional<DownloadJobFields> readHostDownloadJob(const std::string& text) {
    if (text.size() < 5) {
        return std::nullopt;
    }
    engine::log(" ===== AUDIO TASK From Json %s", text.c_str());
    rapidjson::Document document;
    if (!json_read::parseObject(text, document)) {
        engine::log(" ===== AUDIO TASK From Json: not a JSON object");
        return std::nullopt;
    }
    DownloadJobFields job;
    int mode = 0;
    if (!json_read::intMember(document, "taskMode", mode) ||
        !json_read::intMember(document, "reciterIndex", job.reciterIndex)) {
        return std::nullopt;
    }
    job.taskMode = mode;
    if (mode == kTranslationJob) {
        return job;
    }
    if (!optionalInt(document, "surahAsal", job.surahAsal) || !optionalInt(document, "ayyahAsal", job.ayyahAsal) ||
        !optionalInt(document, "surahAkhir", job.surahAkhir) || !optionalInt(document, "ayyahAkhir", job.ayyahAkhir)) {
        return std::nullopt;
    }
    return job;
}
