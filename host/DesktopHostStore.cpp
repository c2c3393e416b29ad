#include "host/DesktopHostStore.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const std::string& path, const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return engine::writeFileAtomically(path, {bytes, text.size()});
}

std::string cloudText(const std::map<std::string, std::string>& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, text] : values) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace

DesktopHostStore::DesktopHostStore(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
    if (!dataFolder_.empty() && dataFolder_.back() != '/') {
        dataFolder_ += '/';
    }
    std::error_code error;
    std::filesystem::create_directories(dataFolder_, error);
}

std::map<std::string, std::string> DesktopHostStore::readCloudLocked() const {
    std::map<std::string, std::string> values;
    const std::string text = readFile(path(kCloudFile));
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        return values;
    }
    // By index: comparing rapidjson's member iterators is ambiguous in C++20 for some compilers.
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
        const auto& member = *(document.MemberBegin() + i);
        if (member.value.IsString()) {
            values[member.name.GetString()] = std::string(member.value.GetString(), member.value.GetStringLength());
        }
    }
    return values;
}

bool DesktopHostStore::setCloudValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    auto values = readCloudLocked();
    values[key] = value;
    return writeFile(path(kCloudFile), cloudText(values));
}

bool DesktopHostStore::deleteCloudValue(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto values = readCloudLocked();
    if (values.erase(key) == 0) {
        return true;
    }
    return writeFile(path(kCloudFile), cloudText(values));
}

std::optional<std::string> DesktopHostStore::cloudValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto values = readCloudLocked();
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool DesktopHostStore::saveBookmarks(const std::vector<std::string>& bookmarks) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const std::string& bookmark : bookmarks) {
        writer.String(bookmark.c_str(), static_cast<rapidjson::SizeType>(bookmark.size()));
    }
    writer.EndArray();
    std::lock_guard lock(mutex_);
    return writeFile(path(kBookmarkFile), buffer.GetString());
}

std::vector<std::string> DesktopHostStore::bookmarks() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> entries;
    const std::string text = readFile(path(kBookmarkFile));
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsArray()) {
        return entries;
    }
    for (const auto& item : document.GetArray()) {
        if (item.IsString()) {
            entries.emplace_back(item.GetString(), item.GetStringLength());
        }
    }
    return entries;
}

void DesktopHostStore::appendAnalytics(const std::string& line) {
    std::lock_guard lock(mutex_);
    // One entry a line, whatever the texts hold.
    std::string entry = line;
    for (char& c : entry) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    std::ofstream out(path(kAnalyticsFile), std::ios::binary | std::ios::app);
    out << entry << '\n';
}

}  // namespace host
