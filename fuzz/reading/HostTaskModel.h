#pragma once

#include <rapidjson/document.h>

#include <cstdlib>
#include <string>

// A plain reading of a host job text, to check the job readers against.
namespace host_task_model {

inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Reading {
    rapidjson::Document document;
    // An object with an integer "taskMode".
    bool valid = false;

    explicit Reading(const std::string& text) {
        document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
        valid = !document.HasParseError() && document.IsObject() && document.HasMember("taskMode") &&
                document["taskMode"].IsInt();
    }
    // The member's integer value, 0 when it is missing, not an int, or the text is not valid.
    int member(const char* name) const {
        if (!valid) return 0;
        const auto found = document.FindMember(name);
        return found != document.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : 0;
    }
};

}  // namespace host_task_model
