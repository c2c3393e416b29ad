#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Until the program names itself, its executable's name stands for it.
std::string programName() {
    std::error_code error;
    const std::string name = fs::read_symlink("/proc/self/exe", error).filename().string();
    return error || name.empty() ? "app" : name;
}

std::string defaultWritablePath(const std::string& appName) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return withSlash(dataHome) + appName + "/";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return withSlash(home) + ".local/share/" + appName + "/";
    }
    return appName + "-data/";
}

template <typename Container>
std::optional<Container> readWhole(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    if (!error && size > FileUtils::kMaxWholeFileBytes) {
        log("FileUtils: %s is %ju bytes, over the %ju-byte cap for files read whole; not read", path.c_str(),
            static_cast<uintmax_t>(size), static_cast<uintmax_t>(FileUtils::kMaxWholeFileBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    if (error || size == 0) {
        // Not a plain file, or one whose size says nothing (an empty or special file): read to its end.
        Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return in.bad() ? std::nullopt : std::optional<Container>(std::move(data));
    }
    // One read of the known size.
    Container data(static_cast<size_t>(size), typename Container::value_type{});
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    if (in.bad()) {
        return std::nullopt;
    }
    // A file that shrank meanwhile keeps what was there.
    data.resize(static_cast<size_t>(in.gcount()));
    return data;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : appName_(programName()) { reset(); }

void FileUtils::reset() {
    std::lock_guard lock(mutex_);
    resourceRoot_.assign(1, '.');  // not = ".": GCC 12 warns falsely about that once inlined
    searchPaths_ = {""};
    writablePath_ = defaultWritablePath(appName_);
    writableSet_ = false;
    writableCreated_ = false;
}

void FileUtils::setAppName(const std::string& name) {
    std::lock_guard lock(mutex_);
    appName_ = name.empty() ? programName() : name;
    if (!writableSet_) {
        writablePath_ = defaultWritablePath(appName_);
        writableCreated_ = false;
    }
}

void FileUtils::setResourceRoot(const std::string& folder) {
    std::lock_guard lock(mutex_);
    resourceRoot_ = folder.empty() ? "." : folder;
}

std::string FileUtils::resourceRoot() const {
    std::lock_guard lock(mutex_);
    return resourceRoot_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard lock(mutex_);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(mutex_);
    searchPaths_ = paths;
}

std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::resolveLocked(const std::string& name, bool wantDirectory) const {
    if (name.empty()) {
        return {};
    }
    std::error_code error;
    const auto matches = [&](const fs::path& candidate) {
        return wantDirectory ? fs::is_directory(candidate, error) : fs::is_regular_file(candidate, error);
    };
    const fs::path asGiven(name);
    if (asGiven.is_absolute()) {
        return matches(asGiven) ? name : std::string();
    }
    for (const auto& searchPath : searchPaths_) {
        const fs::path base =
            fs::path(searchPath).is_absolute() ? fs::path(searchPath) : fs::path(resourceRoot_) / searchPath;
        const fs::path candidate = (base / asGiven).lexically_normal();
        if (matches(candidate)) {
            return candidate.string();
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return resolveLocked(name, false);
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name) const {
    return readWhole<std::vector<uint8_t>>(fullPathForFilename(name));
}

std::optional<std::string> FileUtils::readString(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return !resolveLocked(path, true).empty();
}

std::vector<std::string> FileUtils::regularFileNames(const std::string& path) const {
    std::vector<std::string> names;
    if (path.empty()) {
        return names;
    }
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_regular_file(typeError)) {
            names.push_back(entry->path().filename().string());
        }
    }
    return names;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    if (fs::is_directory(path, error)) {
        return true;
    }
    log("FileUtils: cannot create folder %s", path.c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (!fs::exists(status) || fs::is_directory(status)) {
        return false;
    }
    return fs::remove(path, error);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error))) {
        return false;
    }
    fs::remove_all(path, error);
    return !error;
}

bool FileUtils::writeBytes(const std::string& path, std::span<const uint8_t> bytes) const {
    return writeFileAtomically(path, bytes);
}

bool FileUtils::writeString(const std::string& path, std::string_view text) const {
    return writeFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string FileUtils::writablePath() {
    std::string path;
    {
        std::lock_guard lock(mutex_);
        if (writableCreated_) {
            return writablePath_;
        }
        path = writablePath_;
    }
    const bool created = createDirectory(path);
    std::lock_guard lock(mutex_);
    if (created && writablePath_ == path) {
        writableCreated_ = true;
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::lock_guard lock(mutex_);
    writablePath_ = withSlash(folder.empty() ? defaultWritablePath(appName_) : folder);
    writableSet_ = !folder.empty();
    writableCreated_ = false;
}

}  // namespace engine
