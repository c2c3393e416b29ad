#pragma once
// Builds one sheet from its manifest: draws every frame, trims, packs and writes the page,
// the property list, the sources table and any single-picture files (atlas strips, previews).

#include <map>
#include <string>
#include <vector>

namespace sheetbuild {

struct BuildOptions {
    std::string manifestPath;
    std::string root;      // manifest paths are relative to it
    std::string iconRoot;  // the node_modules folder of the icon packages
    std::string outDir;
    std::string cacheDir;  // empty: no cache
    std::string toolHash;  // changes whenever the tool's own code changes
    std::map<std::string, std::string> vars;
};

struct BuildResult {
    bool fromCache = false;
    int pageWidth = 0;
    int pageHeight = 0;
    std::size_t frameCount = 0;
    std::vector<std::string> written;  // output files relative to outDir, in name order
};

bool buildSheet(const BuildOptions& options, BuildResult& result, std::string& error);

// SHA-256 of every regular file below `folder` (names and contents, in name order).
std::string hashFolder(const std::string& folder);

}  // namespace sheetbuild
