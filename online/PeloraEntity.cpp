/*
 * Fills a prayer from one JSON object. The readers' results are ignored, so an object with none of
 * these keys still becomes an entity, with id 0.
 */
#include "online/PeloraEntity.h"

#include "core/JsonText.h"

PeloraEntity::PeloraEntity(const rapidjson::Value& object) {
    json_read::intMember(object, "id", id);
    json_read::intMember(object, "user_id", user_id);
    json_read::stringMember(object, "doa", doa);
    json_read::intMember(object, "amin_count", amin_count);
    json_read::intMember(object, "report_count", report_count);
    json_read::intMember(object, "status", status);
    json_read::stringMember(object, "user_name", user_name);
    json_read::stringMember(object, "time", time);
}
