#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The last few files read, each given again only while the file on disk is the same one (device,
// inode, size and modification time): pages read one after another take their surah's files once.
// A file replaced by a rename (as downloads are) or rewritten is read afresh; only a rewrite in place
// to the same size within the file system's timestamp step would go unseen, and nothing rewrites
// content files so. Main thread only.
class FileMemo {
public:
    explicit FileMemo(size_t capacity = 8) : capacity_(capacity) {}

    // The file's bytes, shared with the memo (never written), or null when it cannot be read.
    std::shared_ptr<const std::vector<uint8_t>> read(const std::string& path);
    void clear() { entries_.clear(); }

private:
    struct Identity {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = -1;
        int64_t modifiedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        std::string path;
        Identity identity;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
    };
    static std::optional<Identity> identityOf(const std::string& path);

    size_t capacity_;
    std::deque<Entry> entries_;
};
