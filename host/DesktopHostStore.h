#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {

// The files a desktop host keeps in the data folder in place of its phone services: the cloud
// key-value store ("cloud_store.json"), the bookmarks ("bookmarks.json", one JSON text per entry)
// and the analytics log ("analytics.log", appended). Store files are replaced atomically; one that
// cannot be read or parsed is moved aside before anything is written (see StoreFile.h), and
// entries that are not texts (no caller reads them) are kept as they are, after the saved
// bookmarks. Saves report whether they happened.
class DesktopHostStore {
public:
    static constexpr const char* kCloudFile = "cloud_store.json";
    static constexpr const char* kBookmarkFile = "bookmarks.json";
    static constexpr const char* kAnalyticsFile = "analytics.log";

    explicit DesktopHostStore(std::string dataFolder);

    bool setCloudValue(const std::string& key, const std::string& value);
    bool deleteCloudValue(const std::string& key);
    std::optional<std::string> cloudValue(const std::string& key) const;

    bool saveBookmarks(const std::vector<std::string>& bookmarks);
    std::vector<std::string> bookmarks() const;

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
    // The text entries; those of other kinds go to `others` as JSON, when given.
    std::vector<std::string> readBookmarksLocked(std::vector<std::string>* others = nullptr) const;

    std::string dataFolder_;  // ends in "/"
    mutable std::mutex mutex_;
    // Files found damaged that could not be moved aside: not written until they read well again.
    mutable std::set<std::string> stuck_;
};

}  // namespace host
