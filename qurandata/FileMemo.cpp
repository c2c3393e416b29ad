#include "qurandata/FileMemo.h"

#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>

std::optional<FileMemo::Identity> FileMemo::identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    Identity identity;
    identity.device = static_cast<uint64_t>(status.st_dev);
    identity.inode = static_cast<uint64_t>(status.st_ino);
    identity.size = static_cast<int64_t>(status.st_size);
    identity.modifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return identity;
}

std::shared_ptr<const std::vector<uint8_t>> FileMemo::read(const std::string& path) {
    const std::optional<Identity> identity = identityOf(path);
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (found != entries_.end()) {
        if (identity && found->identity == *identity) {
            return found->bytes;
        }
        entries_.erase(found);
    }
    std::optional<std::vector<uint8_t>> read = engine::FileUtils::getInstance().readBytes(path);
    if (!read) {
        return nullptr;
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(*read));
    // Kept only when the file stayed the same one while it was read.
    if (identity && identityOf(path) == identity && static_cast<int64_t>(bytes->size()) == identity->size) {
        if (entries_.size() >= capacity_) {
            entries_.pop_back();
        }
        entries_.push_front(Entry{path, *identity, bytes});
    }
    return bytes;
}
