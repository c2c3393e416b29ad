#pragma once

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace coretest {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sarvoni-core-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = std::string(name.data()) + "/";
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends in "/".
    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(path_ + name).parent_path());
        std::ofstream(path_ + name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const { return readFile(path_ + name); }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
};

// Points the writable path, the preference store and the asset root at a scratch folder, and
// puts everything back afterwards.
class ScratchData {
public:
    ScratchData() {
        engine::MainThreadQueue::instance().discard();
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        engine::FileUtils::getInstance().setResourceRoot(folder.path());
        engine::PreferenceStore::getInstance().reload();
    }
    ~ScratchData() {
        engine::MainThreadQueue::instance().discard();
        engine::FileUtils::getInstance().reset();
        engine::PreferenceStore::getInstance().reload();
    }

    ScratchFolder folder;
};

}  // namespace coretest
