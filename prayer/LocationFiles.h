#pragma once

#include <string>
#include <vector>

// Line files of the location data: records split at line feeds, fields at ",".
namespace LocationFiles {

// One entry per line in file order; a final line feed adds nothing and empty lines are skipped.
// Fields keep empty pieces between separators and drop a trailing empty one.
std::vector<std::vector<std::string>> readLines(const std::string& text);

// A field by position, empty when the line is shorter.
const std::string& field(const std::vector<std::string>& line, size_t index);

}  // namespace LocationFiles
