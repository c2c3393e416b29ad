#pragma once

#include "support/TempFolder.h"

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

// The shared temporary folder, named as the core's stores take a folder: a text ending in "/".
class ScratchFolder {
public:
    // Ends in "/".
    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const { folder_.write(name, content); }
    std::string read(const std::string& name) const { return folder_.read(name); }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    TempFolder folder_;
    std::string path_ = folder_.path().string() + "/";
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
