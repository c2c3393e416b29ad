#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <cstddef>

namespace testsupport {

// How deep a JSON value nests: 1 for a scalar or an empty container. Recursive, for the small
// documents of tests and fuzz inputs.
inline size_t jsonDepth(const rapidjson::Value& value) {
    size_t deepest = 0;
    if (value.IsArray()) {
        for (const auto& item : value.GetArray()) {
            deepest = std::max(deepest, jsonDepth(item));
        }
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            deepest = std::max(deepest, jsonDepth(member.value));
        }
    }
    return deepest + 1;
}

}  // namespace testsupport
