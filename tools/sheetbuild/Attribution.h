#pragma once
// The attribution file: every package, version and licence the shipped assets come from.

#include "tools/sheetbuild/Sheet.h"

#include <string>
#include <vector>

namespace sheetbuild {

// MIT, ISC, Apache-2.0, OFL-1.1, CC-BY-4.0 and CC-BY-SA-4.0.
bool isAllowedLicence(const std::string& licence);

struct AttributionInput {
    std::vector<SourceRow> rows;     // from the sources tables; package "-" is our own drawing
    std::string iconRoot;            // licence texts of npm packages are copied from here
    std::vector<std::string> notes;  // extra lines, such as how the sounds were made
};

// Markdown with one section per package. Fails, naming the frame, when a licence is not allowed.
bool attributionText(const AttributionInput& input, std::string& text, std::string& error);

// The faces of the font map as source rows (frame = the font name the code uses).
bool fontMapSources(const std::string& json, std::vector<SourceRow>& rows, std::string& error);

}  // namespace sheetbuild
