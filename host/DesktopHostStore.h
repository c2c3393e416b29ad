#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The files a desktop host keeps in the data folder in place of its phone services: the cloud
// key-value store ("cloud_store.json"), the bookmarks ("bookmarks.json", one JSON text per entry)
// and the analytics log ("analytics.log", appended). Store files are replaced atomically; a file
// that does not parse reads as empty and is only replaced by the next good write.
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

private:
    std::string path(const char* name) const { return dataFolder_ + name; }
    std::map<std::string, std::string> readCloudLocked() const;

    std::string dataFolder_;  // ends in "/"
    mutable std::mutex mutex_;
};

}  // namespace host
