#pragma once

#include <rapidjson/document.h>

#include <string>

// One prayer of the wall as the server sends it. Each member is read only when the object has it
// with the right JSON type; anything else leaves 0 or "".
class PeloraEntity {
public:
    explicit PeloraEntity(const rapidjson::Value& object);

    int id = 0;  // sent back as "doaid"
    int user_id = 0;
    std::string doa;
    int amin_count = 0;
    int report_count = 0;
    int status = 0;
    std::string user_name;
    std::string time;  // shown as it comes
};
