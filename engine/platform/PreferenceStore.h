#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

// The app's key-value preferences, kept in memory and written as one JSON document
// ("preferences.json" in the writable path) by flush(). Values keep their type: a read of another
// type gives the default, except that a stored int may be read as float or double. A missing store
// gives the defaults; one that cannot be read or parsed is moved aside (see StoreFile.h) and the
// store starts empty, so the next flush writes a good file. Values of kinds no getter reads
// (arrays, objects, null) are kept and written back unchanged.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.json";

    static PreferenceStore& getInstance();

    bool getBool(const std::string& key, bool defaultValue = false);
    int getInt(const std::string& key, int defaultValue = 0);
    float getFloat(const std::string& key, float defaultValue = 0.0f);
    double getDouble(const std::string& key, double defaultValue = 0.0);
    std::string getString(const std::string& key, const std::string& defaultValue = "");
    // The byte length of a stored text without copying it; 0 when there is none (or another type).
    size_t getStringLength(const std::string& key);

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);
    // Forgets every key (account deletion); the file changes at the next flush.
    void purge();

    // Writes the whole store atomically; false (and the old file untouched) when it cannot.
    bool flush();

    // Drops what is in memory, unflushed changes included; the next access reads the store file of
    // the current writable path. Tests call it after pointing the writable path at a fresh folder.
    void reload();

    std::string filePath();

private:
    struct Unsupported {
        std::string json;  // the value as JSON text
    };
    using Value = std::variant<bool, int64_t, double, std::string, Unsupported>;

    PreferenceStore() = default;
    void ensureLoadedLocked();
    void loadLocked();
    const Value* findLocked(const std::string& key);

    std::mutex mutex_;
    bool loaded_ = false;
    bool writable_ = true;  // false while a damaged file that could not be moved aside is in the way
    std::string path_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
