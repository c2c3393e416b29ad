#pragma once

#include "host/KhatamRecord.h"

#include <rapidjson/document.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {

// The files a desktop host keeps in the data folder in place of its phone services: the cloud
// key-value store ("cloud_store.json"), the bookmarks ("bookmarks.json", one JSON text per entry),
// the memorising tasks ("memorizing.json", one task text per entry), the khatam plans
// ("khatam.json", one object per plan) and the analytics log ("analytics.log", appended). Store files are replaced
// atomically; one that cannot be read or parsed is moved aside before anything is written (see StoreFile.h), and
// entries that are not texts (no caller reads them) are kept as they are, after the saved
// bookmarks. Saves report whether they happened.
class DesktopHostStore {
public:
    static constexpr const char* kCloudFile = "cloud_store.json";
    static constexpr const char* kBookmarkFile = "bookmarks.json";
    static constexpr const char* kAnalyticsFile = "analytics.log";
    static constexpr const char* kMemorizingFile = "memorizing.json";
    static constexpr const char* kKhatamFile = "khatam.json";
    static constexpr const char* kCloudBookmarkKey = "bookmark";

    explicit DesktopHostStore(std::string dataFolder);

    bool setCloudValue(const std::string& key, const std::string& value);
    bool deleteCloudValue(const std::string& key);
    std::optional<std::string> cloudValue(const std::string& key) const;

    bool saveBookmarks(const std::vector<std::string>& bookmarks);
    std::vector<std::string> bookmarks() const;
    // The cloud sync: the bookmarks and the cloud value "bookmark" (a JSON array of the same
    // texts) both become their merge. False when either could not be written.
    bool syncBookmarksWithCloud();
    // Every local bookmark, then each cloud one of a surah, ayah and group the local ones lack
    // (texts that do not parse are kept, once each).
    static std::vector<std::string> mergeBookmarks(const std::vector<std::string>& local,
                                                   const std::vector<std::string>& cloud);

    bool saveMemorizing(const std::vector<std::string>& tasks);
    std::vector<std::string> memorizing() const;

    bool saveKhatam(const std::vector<KhatamRecord>& plans);
    std::vector<KhatamRecord> khatam() const;

    void appendAnalytics(const std::string& line);

    struct CloudValue {
        bool isText = true;
        std::string text;  // the value, or its JSON when it is not a text
    };

private:
    std::string path(const char* name) const { return dataFolder_ + name; }
    std::optional<std::string> readLocked(const char* name) const;
    void setAsideLocked(const char* name, const std::string& reason) const;
    bool writeLocked(const char* name, const std::string& text);
    std::map<std::string, CloudValue> readCloudLocked() const;
    // The text entries of an array file; those of other kinds go to `others` as JSON, when given.
    std::vector<std::string> readTextsLocked(const char* name, std::vector<std::string>* others = nullptr) const;
    // The file's array; false (and a damaged file set aside) when it holds none.
    bool readArrayLocked(const char* name, rapidjson::Document& document) const;
    std::vector<KhatamRecord> khatamLocked() const;
    // Writes the texts, keeping the entries of other kinds the file held.
    bool saveTextsLocked(const char* name, const std::vector<std::string>& texts);

    std::string dataFolder_;  // ends in "/"
    mutable std::mutex mutex_;
    // Files found damaged that could not be moved aside: not written until they read well again.
    mutable std::set<std::string> stuck_;
};

}  // namespace host
