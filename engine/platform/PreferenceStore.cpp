#include "engine/platform/PreferenceStore.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonZeroNumbers.h"
#include "engine/platform/StoreFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <limits>

namespace engine {

namespace {

// Iterative, so a deeply nested file cannot exhaust the stack.
// Full precision, so that every double the writer wrote reads back as the same double.
constexpr unsigned kParseFlags =
    rapidjson::kParseNanAndInfFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
constexpr unsigned kWriteFlags = rapidjson::kWriteNanAndInfFlag;

}  // namespace

PreferenceStore& PreferenceStore::getInstance() {
    static PreferenceStore instance;
    return instance;
}

std::string PreferenceStore::filePath() {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    return path_;
}

void PreferenceStore::reload() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
    writable_ = true;
    values_.clear();
}

void PreferenceStore::ensureLoadedLocked() {
    if (!loaded_) {
        loaded_ = true;
        loadLocked();
    }
}

void PreferenceStore::loadLocked() {
    path_ = FileUtils::getInstance().writablePath() + kFileName;
    values_.clear();
    removeInterruptedWrites(path_);
    const StoreFileRead read = readStoreFile(path_, "PreferenceStore");
    writable_ = read.writable();
    if (read.state != StoreFileRead::State::Read) {
        return;  // no store (or none that could be read): every read gives its default
    }

    std::string text = read.text;
    rewriteZeroNumbersWithExponent(text);
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        const char* reason =
            document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError()) : "not a JSON object";
        writable_ = setStoreFileAside(path_, "PreferenceStore", reason).has_value();
        return;
    }
    const rapidjson::Document& parsed = document;
    for (const auto& member : parsed.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& value = member.value;
        if (value.IsBool()) {
            values_[key] = value.GetBool();
        } else if (value.IsInt64()) {
            values_[key] = value.GetInt64();
        } else if (value.IsNumber()) {
            values_[key] = value.GetDouble();
        } else if (value.IsString()) {
            values_[key] = std::string(value.GetString(), value.GetStringLength());
        } else {
            // Arrays, objects and null: no getter reads them, but they go back into the file as
            // they came.
            auto json = keptJsonText(value);
            if (!json) {
                values_.clear();
                writable_ = setStoreFileAside(path_, "PreferenceStore", "a value nested too deep").has_value();
                return;
            }
            values_[key] = Unsupported{std::move(*json)};
        }
    }
}

const PreferenceStore::Value* PreferenceStore::findLocked(const std::string& key) {
    ensureLoadedLocked();
    const auto found = values_.find(key);
    // A kept value of an unsupported kind reads as absent.
    if (found == values_.end() || std::holds_alternative<Unsupported>(found->second)) {
        return nullptr;
    }
    return &found->second;
}

bool PreferenceStore::getBool(const std::string& key, bool defaultValue) {
    std::lock_guard lock(mutex_);
    const Value* value = findLocked(key);
    const bool* stored = value ? std::get_if<bool>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(mutex_);
    const Value* value = findLocked(key);
    const int64_t* stored = value ? std::get_if<int64_t>(value) : nullptr;
    if (stored == nullptr || *stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*stored);
}

double PreferenceStore::getDouble(const std::string& key, double defaultValue) {
    std::lock_guard lock(mutex_);
    const Value* value = findLocked(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (const double* stored = std::get_if<double>(value)) {
        return *stored;
    }
    if (const int64_t* stored = std::get_if<int64_t>(value)) {
        return static_cast<double>(*stored);
    }
    return defaultValue;
}

float PreferenceStore::getFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(getDouble(key, defaultValue));
}

std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(mutex_);
    const Value* value = findLocked(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

size_t PreferenceStore::getStringLength(const std::string& key) {
    std::lock_guard lock(mutex_);
    const Value* value = findLocked(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? stored->size() : 0;
}

void PreferenceStore::setBool(const std::string& key, bool value) {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    values_[key] = value;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    values_[key] = int64_t{value};
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    // A float widens to double exactly, so it reads back as the same float.
    setDouble(key, static_cast<double>(value));
}

void PreferenceStore::setDouble(const std::string& key, double value) {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    values_[key] = value;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    values_[key] = value;
}

bool PreferenceStore::hasKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    return findLocked(key) != nullptr;
}

void PreferenceStore::removeKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    values_.erase(key);
}

void PreferenceStore::purge() {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    values_.clear();
}

bool PreferenceStore::flush() {
    std::lock_guard lock(mutex_);
    ensureLoadedLocked();
    if (!writable_) {
        log("PreferenceStore: %s is damaged and could not be moved aside; not writing over it", path_.c_str());
        return false;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                      kWriteFlags>
        writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* flag = std::get_if<bool>(&value)) {
            writer.Bool(*flag);
        } else if (const int64_t* number = std::get_if<int64_t>(&value)) {
            writer.Int64(*number);
        } else if (const double* real = std::get_if<double>(&value)) {
            writer.Double(*real);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
        } else {
            const std::string& json = std::get<Unsupported>(value).json;
            writer.RawValue(json.data(), json.size(), rapidjson::kObjectType);
        }
    }
    writer.EndObject();
    std::string document(buffer.GetString(), buffer.GetSize());
    document += '\n';
    // The folder may have been removed since the store was loaded.
    FileUtils::getInstance().createDirectory(std::filesystem::path(path_).parent_path().string());
    if (!writeFileAtomically(path_, std::span(reinterpret_cast<const uint8_t*>(document.data()), document.size()))) {
        log("PreferenceStore: flush to %s failed; values kept in memory", path_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
