// Loads arbitrary bytes as the bookmark file or the cloud store file of the desktop host (the first
// byte picks which). A file of the right shape reads back entry for entry and keeps what it held,
// entries of other kinds included, through the next save; any other file is moved aside byte for byte before the save,
// which then reads back.
#include "host/DesktopHostStore.h"
#include "support/JsonDepth.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/StoreFile.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using host::DesktopHostStore;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void clear(const TempFolder& folder) {
    for (const auto& name : folder.entries()) {
        std::filesystem::remove_all(folder / name);
    }
}

void checkDamagedKeptAside(const TempFolder& folder, const char* file, const std::string& content) {
    const auto aside = folder.entriesStartingWith(std::string(file) + ".damaged-");
    check(aside.size() == 1 && folder.read(aside[0]) == content);
}

void bookmarks(const TempFolder& folder, const std::string& content) {
    folder.write(DesktopHostStore::kBookmarkFile, content);
    DesktopHostStore store(folder.path().string());
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    bool readable = !document.HasParseError() && document.IsArray();
    std::vector<std::string> expected;
    size_t others = 0;
    if (readable) {
        for (const auto& item : document.GetArray()) {
            if (item.IsString()) {
                expected.emplace_back(item.GetString(), item.GetStringLength());
            } else {
                ++others;
                // An entry too deep to write back makes the file count as damaged.
                readable = readable && testsupport::jsonDepth(item) <= engine::kMaxKeptNesting;
            }
        }
    }
    if (!readable) {
        expected.clear();
        others = 0;
    }
    std::vector<std::string> read = store.bookmarks();
    check(read == expected);
    if (readable) {
        check(folder.read(DesktopHostStore::kBookmarkFile) == content);
    } else {
        checkDamagedKeptAside(folder, DesktopHostStore::kBookmarkFile, content);
    }
    read.push_back("{\"surah\":1,\"ayat\":1}");
    check(store.saveBookmarks(read));
    check(DesktopHostStore(folder.path().string()).bookmarks() == read);
    // Entries that are not texts stay in the file.
    const std::string written = folder.read(DesktopHostStore::kBookmarkFile);
    rapidjson::Document rewritten;
    rewritten.Parse<rapidjson::kParseIterativeFlag>(written.data(), written.size());
    check(!rewritten.HasParseError() && rewritten.IsArray() && rewritten.Size() == read.size() + others);
    if (!readable) {
        checkDamagedKeptAside(folder, DesktopHostStore::kBookmarkFile, content);
    }
}

void cloud(const TempFolder& folder, const std::string& content) {
    folder.write(DesktopHostStore::kCloudFile, content);
    DesktopHostStore store(folder.path().string());
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    bool readable = !document.HasParseError() && document.IsObject();
    std::map<std::string, std::string> texts;  // a later member wins
    std::map<std::string, bool> others;
    if (readable) {
        for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
            const auto& value = (document.MemberBegin() + i)->value;
            readable = readable && (value.IsString() || testsupport::jsonDepth(value) <= engine::kMaxKeptNesting);
        }
    }
    if (readable) {
        for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
            const auto& member = *(document.MemberBegin() + i);
            const std::string name(member.name.GetString(), member.name.GetStringLength());
            if (member.value.IsString()) {
                texts[name] = std::string(member.value.GetString(), member.value.GetStringLength());
                others.erase(name);
            } else {
                texts.erase(name);
                others[name] = true;
            }
        }
    }
    for (const auto& [name, text] : texts) {
        check(store.cloudValue(name) == text);
    }
    if (!readable) {
        check(!store.cloudValue("fbs_setting"));
        checkDamagedKeptAside(folder, DesktopHostStore::kCloudFile, content);
    }
    const std::string key = "\x01fuzz key";
    check(store.setCloudValue(key, "value"));
    DesktopHostStore again(folder.path().string());
    check(again.cloudValue(key) == "value");
    for (const auto& [name, text] : texts) {
        check(name == key || again.cloudValue(name) == text);
    }
    // Values that are not texts stay in the file.
    const std::string written = folder.read(DesktopHostStore::kCloudFile);
    rapidjson::Document rewritten;
    rewritten.Parse<rapidjson::kParseIterativeFlag>(written.data(), written.size());
    check(!rewritten.HasParseError() && rewritten.IsObject());
    for (const auto& [name, kept] : others) {
        if (name != key) {
            const auto found =
                rewritten.FindMember(rapidjson::Value(name.data(), static_cast<rapidjson::SizeType>(name.size())));
            check(found != rewritten.MemberEnd() && !found->value.IsString());
        }
    }
    if (!readable) {
        checkDamagedKeptAside(folder, DesktopHostStore::kCloudFile, content);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    static TempFolder folder;
    if (size == 0) {
        return 0;
    }
    clear(folder);
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        bookmarks(folder, content);
    } else {
        cloud(folder, content);
    }
    return 0;
}
