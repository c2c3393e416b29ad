#pragma once

#include "engine/base/Ref.h"

#include <string>

// One row of the download managers: a reciter (by its index in the reciter list) or a
// translation (by its position in the translation catalogue).
class DownloadEntity : public engine::Ref {
public:
    DownloadEntity(int rowId, std::string rowName, std::string rowDescription, bool complete, engine::Ref* rowRecord)
        : id(rowId),
          name(std::move(rowName)),
          description(std::move(rowDescription)),
          isComplete(complete),
          record(rowRecord) {}

    int id = 0;
    std::string name;
    // The reciter's audio folder; a translation's name again.
    std::string description;
    std::string statusText;
    bool isComplete = false;
    bool isDownloading = false;
    // The row's ReciterEntity or TranslationEntity, kept by the catalogues.
    engine::Ref* record = nullptr;
};
