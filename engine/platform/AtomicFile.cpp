#include "engine/platform/AtomicFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

constexpr size_t kNameRoom = 200;
constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryRandomChars = 6;  // the XXXXXX of mkstemp

// The temporary's name without its random end: hidden, beside the target, the target's name cut so
// that a long one still leaves room for the suffix within the file-system's name limit.
std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string().substr(0, kNameRoom) + kTemporaryMark;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) {
        return false;
    }
    const std::filesystem::path target(path);
    std::string pattern = (target.parent_path() / (temporaryPrefix(target) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        log("FileUtils: cannot create a temporary file beside %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(name.data(), path.c_str()) != 0) {
        log("FileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(name.data());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

void removeInterruptedWrites(const std::string& path) {
    if (path.empty()) {
        return;
    }
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kTemporaryRandomChars && name.rfind(prefix, 0) == 0 &&
            entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
            log("FileUtils: removed %s, left by an interrupted write", entry.path().c_str());
        }
    }
}

}  // namespace engine
