#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace layoutc {

// Writes one `key=value` of a node line into the node's JSON object, typed the way the engine's
// layout documents expect (see engine/layout/FORMAT.md). Short names are accepted for the common
// members (pos, rot, z, prop, user, colour, slice). A member already present is replaced in place,
// so template and landscape overrides keep the member order stable.
bool setNodeMember(rapidjson::Value& node, const std::string& key, const std::string& value,
                   rapidjson::Document::AllocatorType& allocator, std::string& error);

// A key-frame value of a timeline property ("position" 10,20; "opacity" 255; "color" #RRGGBB;
// "visible" true), as the document's key "value".
bool timelineValue(const std::string& property, const std::string& text, rapidjson::Value& out,
                   rapidjson::Document::AllocatorType& allocator, std::string& error);

// Numbers of a comma (or "x") separated list; false when a part is not a number.
bool parseNumbers(const std::string& text, std::vector<double>& numbers);

}  // namespace layoutc
