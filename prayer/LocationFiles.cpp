#include "prayer/LocationFiles.h"

#include "core/Functions.h"
#include "prayer/LocationEntities.h"

#include "engine/platform/FileUtils.h"

#include <filesystem>

namespace LocationFiles {

std::vector<std::vector<std::string>> readLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    for (std::string line : Functions::splitString(text, '\n')) {
        // Files edited on other systems may end lines with CR LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        lines.push_back(Functions::splitString(line, ','));
    }
    return lines;
}

const std::string& field(const std::vector<std::string>& line, size_t index) {
    static const std::string empty;
    return index < line.size() ? line[index] : empty;
}

}  // namespace LocationFiles

AssetReader folderAssetReader(std::string rootFolder) {
    return [root = std::move(rootFolder)](const std::string& path) {
        const std::string full = std::filesystem::absolute(root + "/" + path).string();
        return engine::FileUtils::getInstance().readString(full).value_or("");
    };
}

AssetReader searchPathAssetReader() {
    return [](const std::string& path) { return engine::FileUtils::getInstance().readString(path).value_or(""); };
}
