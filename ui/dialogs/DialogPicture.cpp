#include "ui/dialogs/DialogPicture.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::uintmax_t kMaxPictureBytes = 8u * 1024u * 1024u;

bool hasPictureExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".webp";
}

}  // namespace

std::string allowedDialogPicture(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "";
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::path(engine::FileUtils::getInstance().writablePath()), error);
    if (error || base.empty()) return "";
    fs::path candidate(path);
    if (candidate.is_relative()) candidate = base / candidate;
    const fs::path resolved = fs::weakly_canonical(candidate, error);
    if (error) return "";
    // The resolved file must lie below the writable folder, so "../" or a link cannot leave it.
    const auto mismatch = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    const bool inside = mismatch.first == base.end() && mismatch.second != resolved.end();
    const bool fileOk = inside && hasPictureExtension(resolved) && fs::is_regular_file(resolved, error) &&
                        fs::file_size(resolved, error) <= kMaxPictureBytes && !error;
    if (!fileOk) {
        engine::log("dialog picture refused: %s", path.c_str());
        return "";
    }
    return resolved.string();
}
