#include "engine/platform/StoreFile.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kAsideMark = ".damaged-";

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Copies beyond the newest few go, oldest first.
void pruneAsideCopies(const fs::path& target) {
    const std::string prefix = target.filename().string() + kAsideMark;
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            copies.push_back(entry.path());
        }
    }
    if (copies.size() <= static_cast<size_t>(kKeptAsideCopies)) {
        return;
    }
    std::sort(copies.begin(), copies.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code ignored;
        const auto ta = fs::last_write_time(a, ignored), tb = fs::last_write_time(b, ignored);
        return ta != tb ? ta < tb : a.filename().string() < b.filename().string();
    });
    for (size_t i = 0; i + kKeptAsideCopies < copies.size(); ++i) {
        fs::remove(copies[i], error);
    }
}

bool nestsDeeperThan(const rapidjson::Value& root, size_t limit) {
    std::vector<std::pair<const rapidjson::Value*, size_t>> open{{&root, 1}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        if (depth > limit) {
            return true;
        }
        if (value->IsArray()) {
            for (const auto& item : value->GetArray()) {
                open.emplace_back(&item, depth + 1);
            }
        } else if (value->IsObject()) {
            for (const auto& member : value->GetObject()) {
                open.emplace_back(&member.value, depth + 1);
            }
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> keptJsonText(const rapidjson::Value& value) {
    if (nestsDeeperThan(value, kMaxKeptNesting)) {
        return std::nullopt;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                      rapidjson::kWriteNanAndInfFlag>
        writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::optional<std::string> setStoreFileAside(const std::string& path, const char* owner, const std::string& reason) {
    const std::string base = path + kAsideMark + timeStamp();
    std::string aside = base;
    std::error_code error;
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    // Never over an existing name, even one that appeared since the check above.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
        log("%s: %s is unreadable (%s) and could not be moved aside: %s; it is left as it is and not written", owner,
            path.c_str(), reason.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    log("%s: %s is unreadable (%s), kept as %s; starting from what could be read", owner, path.c_str(), reason.c_str(),
        aside.c_str());
    pruneAsideCopies(fs::path(path));
    return aside;
}

StoreFileRead readStoreFile(const std::string& path, const char* owner) {
    StoreFileRead read;
    std::error_code error;
    const auto status = fs::status(path, error);
    if (!fs::exists(status)) {
        return read;
    }
    std::string reason;
    if (!fs::is_regular_file(status)) {
        reason = "not a file";
    } else if (auto text = FileUtils::getInstance().readString(path)) {
        read.state = StoreFileRead::State::Read;
        read.text = std::move(*text);
        return read;
    } else {
        reason = "cannot be read";
    }
    if (auto aside = setStoreFileAside(path, owner, reason)) {
        read.state = StoreFileRead::State::SetAside;
        read.asidePath = std::move(*aside);
    } else {
        read.state = StoreFileRead::State::Stuck;
    }
    return read;
}

}  // namespace engine
