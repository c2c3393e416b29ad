/*
 * Parses the text and checks taskMode before touching any field. That check reads into a local, so
 * a caller who wants the mode must also list "taskMode" among the fields.
 */
#include "reading/HostTaskJson.h"

#include "core/JsonText.h"

#include <rapidjson/document.h>

bool readHostTaskText(const std::string& text, std::initializer_list<std::pair<const char*, int*>> fields) {
    rapidjson::Document document;
    int taskMode = 0;
    if (!json_read::parseObject(text, document) || !json_read::intMember(document, "taskMode", taskMode)) {
        return false;
    }
    for (const auto& [name, field] : fields) {
        // Starts at 0 for each field, which is why the result of intMember can be ignored.
        int value = 0;
        json_read::intMember(document, name, value);
        *field = value;
    }
    return true;
}
