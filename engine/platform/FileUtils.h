#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Asset lookup through search paths, whole-file reads and writes, folders, and the writable path.
//
// Relative search paths are taken under the resource root (the folder the program runs its assets
// from, settable because the app runs from the project or from its install). The list starts with
// the root itself (""), so a later addSearchPath("res") is tried after it. Paths given to the
// writing and removing calls are used as they are: callers build them from writablePath().
class FileUtils {
public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& folder);
    std::string resourceRoot() const;

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> searchPaths() const;

    // The first existing file for a name: an absolute name stands for itself; a relative one is
    // tried under each search path in order. Empty when nothing matches.
    std::string fullPathForFilename(const std::string& name) const;

    // Files read whole larger than this are refused with a log line: a damaged or planted giant file
    // must not take the app's memory. The app's largest asset is far below it.
    static constexpr uint64_t kMaxWholeFileBytes = 32ull * 1024 * 1024;

    // The whole file; nullopt when it is missing, unreadable or over kMaxWholeFileBytes.
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    std::optional<std::string> readString(const std::string& name) const;

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    // Names of the regular files directly in a folder (a full path), in no order; empty when it is
    // missing. One listing is far cheaper than a test per file when many names are looked for.
    std::vector<std::string> regularFileNames(const std::string& path) const;

    // Creates the folder and any missing parents; an existing folder counts as success.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Removes the folder with everything in it.
    bool removeDirectory(const std::string& path) const;

    bool writeBytes(const std::string& path, std::span<const uint8_t> bytes) const;
    bool writeString(const std::string& path, std::string_view text) const;

    // The app's data folder, ending in "/", created when first asked for. Defaults to
    // $XDG_DATA_HOME/<app name>/ (or ~/.local/share/<app name>/); the program and tests may set it.
    std::string writablePath();
    void setWritablePath(const std::string& folder);
    // The program names itself here; until then (or for "") the executable's name is used. A
    // writable path set explicitly stays.
    void setAppName(const std::string& name);

    // Back to the start-up state: root ".", search paths [""], default writable path. The app
    // name stays.
    void reset();

private:
    FileUtils();
    std::string resolveLocked(const std::string& name, bool wantDirectory) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string appName_;
    std::string writablePath_;
    bool writableSet_ = false;
    bool writableCreated_ = false;
};

}  // namespace engine
