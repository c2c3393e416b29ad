#pragma once

#include "engine/base/Ref.h"

#include <string>

// One row of a list picker. Plain choices set both flags true; download lists clear isPlainText
// and set isDownloaded from the item's state. `payload` is the caller's record, not owned.
class DialogListViewEntity : public engine::Ref {
public:
    static DialogListViewEntity* create(int id, const std::string& label, bool isDownloaded = true,
                                        bool isPlainText = true) {
        auto* entity = new DialogListViewEntity();
        entity->id = id;
        entity->label = label;
        entity->isDownloaded = isDownloaded;
        entity->isPlainText = isPlainText;
        return engine::autoreleased(entity);
    }

    int id = 0;
    std::string label;
    bool isDownloaded = true;
    bool isPlainText = true;
    void* payload = nullptr;

protected:
    DialogListViewEntity() = default;
};
