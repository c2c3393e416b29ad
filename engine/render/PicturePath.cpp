#include "engine/render/PicturePath.h"

#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <filesystem>

namespace engine {

std::optional<std::string> picturePathInWritableFolder(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    FileUtils& files = FileUtils::getInstance();
    const std::filesystem::path folder = std::filesystem::path(files.writablePath()).lexically_normal();
    const std::filesystem::path given(name);
    const std::filesystem::path full = (given.is_absolute() ? given : folder / given).lexically_normal();
    // Inside the folder means every component of the folder starts the path.
    const auto [folderEnd, fullAt] = std::mismatch(folder.begin(), folder.end(), full.begin(), full.end());
    const bool inside = (folderEnd == folder.end() || folderEnd->empty()) && fullAt != full.end() &&
                        std::find(fullAt, full.end(), "..") == full.end() && full.has_filename();
    if (!inside) {
        return std::nullopt;
    }
    if (!files.createDirectory(full.parent_path().string())) {
        return std::nullopt;
    }
    return full.string();
}

}  // namespace engine
