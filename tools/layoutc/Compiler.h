#pragma once

#include "tools/layoutc/Source.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layoutc {

// A reusable piece of node tree: `template NAME param param=default ...` with its body below.
struct Template {
    std::string name;
    std::vector<std::pair<std::string, std::optional<std::string>>> params;
    std::vector<SourceLine> body;
};

// Templates by name. A name not yet known is looked for in "<folder>/<name>.lay", so each shared
// template lives in a file of its own name; every template a file defines is registered.
class TemplateLibrary {
public:
    explicit TemplateLibrary(std::string folder = {}) : folder_(std::move(folder)) {}

    // Registers the `template` lines among a file's top-level lines.
    bool add(const std::vector<SourceLine>& lines, std::string& error);
    bool addSource(std::string_view text, const std::string& fileName, std::string& error);
    // Null with the reason when no template of that name exists or its file does not parse.
    const Template* find(const std::string& name, std::string& error);

private:
    std::string folder_;
    std::map<std::string, Template> templates_;
    std::set<std::string> filesTried_;
};

struct CompiledLayout {
    std::string relativePath;  // below the layouts folder: "Nodes/Row.json"
    std::string json;
};

// Compiles one source. `baseName` is the source's path below the layouts folder without its
// extension ("Nodes/Row"): the portrait document is written as "<baseName>.json" and a landscape
// twin (`landscape=NAME` on the layout line) as "NAME.json" in the same folder. Every document is
// checked with the engine's own parser before it is handed back. A file of templates only compiles
// to nothing.
bool compileLayoutSource(std::string_view text, const std::string& fileName, const std::string& baseName,
                         TemplateLibrary& templates, std::vector<CompiledLayout>& out, std::string& error);

}  // namespace layoutc
