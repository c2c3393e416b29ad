/*
 * Reads and rewrites small JSON files in one data folder and appends to a log beside them. A save
 * takes the mutex, reads the present file and then writes a whole new one; the read finds damage,
 * moves a damaged file aside and gathers entries worth keeping, so it has to come before the
 * write. Nothing is cached between calls: the files are the state, apart from stuck_, which names
 * those that must not be written. Methods ending in Locked expect the mutex to be held, and the
 * public methods that call them take it once, since a thread cannot lock a std::mutex twice.
 */
#include "host/DesktopHostStore.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/StoreFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>

namespace host {

namespace {

constexpr const char* kOwner = "DesktopHostStore";

// The text must be the complete new content, because the file is replaced as a whole. The result
// travels up through writeLocked() to the caller of the save.
bool writeFile(const std::string& path, const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!engine::writeFileAtomically(path, {bytes, text.size()})) {
        engine::log("%s: %s not saved; the file keeps its earlier content", kOwner, path.c_str());
        return false;
    }
    return true;
}

// Builds the whole cloud file from the map. The map is sorted by name, so the same values give the
// same text whatever order they were set in.
std::string cloudText(const std::map<std::string, DesktopHostStore::CloudValue>& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : values) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        if (value.isText) {
            writer.String(value.text.c_str(), static_cast<rapidjson::SizeType>(value.text.size()));
        } else {
            // The text is already JSON, so it goes in without quotes or escaping: a kept 7 stays 7
            // and does not become "7". Kept values may be numbers or arrays too; the writer
            // accepts the object type for them in a value position.
            writer.RawValue(value.text.c_str(), value.text.size(), rapidjson::kObjectType);
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

DesktopHostStore::DesktopHostStore(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
    // path() simply joins folder and name, so the slash has to be there before the first call
    // below. An empty folder name stays empty, as a slash alone would point at the root of the
    // disk.
    if (!dataFolder_.empty() && dataFolder_.back() != '/') {
        dataFolder_ += '/';
    }
    std::error_code error;
    // With the error code a folder that cannot be made does not throw here; it shows later as
    // saves that return false.
    std::filesystem::create_directories(dataFolder_, error);
    // Only the files that are replaced as a whole are listed; the analytics log is appended in
    // place and has no interrupted replacement to clear.
    engine::removeInterruptedWrites(path(kCloudFile));
    engine::removeInterruptedWrites(path(kBookmarkFile));
    engine::removeInterruptedWrites(path(kMemorizingFile));
    engine::removeInterruptedWrites(path(kKhatamFile));
}

// Besides the text, this refreshes the file's mark in stuck_, which is why every write path reads
// first. No text comes back unless the state is Read, and callers then go on as with an empty
// file; whether they may write is decided by the mark alone.
std::optional<std::string> DesktopHostStore::readLocked(const char* name) const {
    const std::string file = path(name);
    const engine::StoreFileRead read = engine::readStoreFile(file, kOwner);
    if (read.writable()) {
        stuck_.erase(name);
    } else {
        stuck_.insert(name);
    }
    if (read.state != engine::StoreFileRead::State::Read) {
        return std::nullopt;
    }
    return read.text;
}

void DesktopHostStore::setAsideLocked(const char* name, const std::string& reason) const {
    if (!engine::setStoreFileAside(path(name), kOwner, reason)) {
        // The preceding readLocked() may have cleared the mark, since a file can be readable and
        // still not parse. Setting it again makes the writeLocked() that follows refuse, so the
        // damaged content stays where it is.
        stuck_.insert(name);
    }
}

bool DesktopHostStore::writeLocked(const char* name, const std::string& text) {
    if (stuck_.count(name) != 0) {
        engine::log("%s: %s is damaged and could not be moved aside; not writing over it", kOwner, path(name).c_str());
        return false;
    }
    return writeFile(path(name), text);
}

// Gives an empty map for a file without usable content. Saves put their change into this map and
// write all of it back, so an entry left out here would be lost from the file.
std::map<std::string, DesktopHostStore::CloudValue> DesktopHostStore::readCloudLocked() const {
    std::map<std::string, CloudValue> values;
    const auto text = readLocked(kCloudFile);
    if (!text) {
        return values;
    }
    rapidjson::Document document;
    // The iterative flag parses without recursion, so deeply nested input does not use up the
    // stack. The length is passed along, so the parse does not depend on a terminating zero.
    document.Parse<rapidjson::kParseIterativeFlag>(text->c_str(), text->size());
    if (document.HasParseError() || !document.IsObject()) {
        setAsideLocked(kCloudFile, document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError())
                                                            : "not a JSON object");
        return values;
    }
    // By index: comparing rapidjson's member iterators is ambiguous in C++20 for some compilers.
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
        const auto& member = *(document.MemberBegin() + i);
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        if (member.value.IsString()) {
            // If a name occurs twice in the file, the later value replaces the earlier one.
            values[name] = {true, std::string(member.value.GetString(), member.value.GetStringLength())};
        } else if (auto json = engine::keptJsonText(member.value)) {
            values[name] = {false, std::move(*json)};  // not ours to read; written back as it came
        } else {
            // A value that cannot be kept as JSON would vanish at the next write, so the whole
            // file is moved aside instead. The result is empty rather than the entries read so
            // far, which are all in the file set aside.
            setAsideLocked(kCloudFile, "a value nested too deep");
            return {};
        }
    }
    return values;
}

bool DesktopHostStore::setCloudValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    // Reading and writing happen under one lock; otherwise two callers could start from the same
    // content and the second would drop the first one's key.
    auto values = readCloudLocked();
    values[key] = {true, value};
    return writeLocked(kCloudFile, cloudText(values));
}

bool DesktopHostStore::deleteCloudValue(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto values = readCloudLocked();
    // A key that is not there counts as deleted, and nothing is written.
    if (values.erase(key) == 0) {
        return true;
    }
    return writeLocked(kCloudFile, cloudText(values));
}

std::optional<std::string> DesktopHostStore::cloudValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto values = readCloudLocked();
    const auto found = values.find(key);
    // A value of another kind is kept in the file but answered as if the key were absent.
    if (found == values.end() || !found->second.isText) {
        return std::nullopt;
    }
    return found->second.text;
}

bool DesktopHostStore::readArrayLocked(const char* name, rapidjson::Document& document) const {
    const auto text = readLocked(name);
    if (!text) {
        return false;
    }
    // This form of Parse copies strings into the document, so the document stays valid after the
    // local text is gone.
    document.Parse<rapidjson::kParseIterativeFlag>(text->c_str(), text->size());
    if (document.HasParseError() || !document.IsArray()) {
        setAsideLocked(name, document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError())
                                                      : "not a JSON array");
        return false;
    }
    return true;
}

// The texts replace all text entries of the file. With ["a", 7, "b"] on disk, saving "c" writes
// ["c", 7].
bool DesktopHostStore::saveTextsLocked(const char* name, const std::vector<std::string>& texts) {
    // A damaged file is set aside first, never written over; entries that are not texts stay.
    std::vector<std::string> others;
    // The texts returned are dropped on purpose; the call is for its effects, which are filling
    // others and updating stuck_ before writeLocked() looks at it.
    readTextsLocked(name, &others);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const std::string& text : texts) {
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    for (const std::string& json : others) {
        writer.RawValue(json.c_str(), json.size(), rapidjson::kObjectType);
    }
    writer.EndArray();
    return writeLocked(name, std::string(buffer.GetString(), buffer.GetSize()));
}

std::vector<std::string> DesktopHostStore::readTextsLocked(const char* name, std::vector<std::string>* others) const {
    std::vector<std::string> entries;
    rapidjson::Document document;
    if (!readArrayLocked(name, document)) {
        return entries;
    }
    for (const auto& item : document.GetArray()) {
        if (item.IsString()) {
            entries.emplace_back(item.GetString(), item.GetStringLength());
        } else if (auto json = engine::keptJsonText(item)) {
            if (others != nullptr) {
                others->push_back(std::move(*json));
            }
        } else {
            setAsideLocked(name, "an entry nested too deep");
            if (others != nullptr) {
                // The entries gathered so far are in the file being set aside, so they must not
                // also be carried into the new one.
                others->clear();
            }
            return {};
        }
    }
    return entries;
}

bool DesktopHostStore::saveBookmarks(const std::vector<std::string>& bookmarks) {
    std::lock_guard lock(mutex_);
    return saveTextsLocked(kBookmarkFile, bookmarks);
}

std::vector<std::string> DesktopHostStore::bookmarks() const {
    std::lock_guard lock(mutex_);
    return readTextsLocked(kBookmarkFile);
}

namespace {

// The identity of a bookmark text: surah, ayah and group; none for a text that does not parse.
std::optional<std::string> bookmarkKey(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        return std::nullopt;
    }
    // Looks first, because rapidjson asserts when [] is used with a name the object lacks.
    const auto member = [&](const char* name) -> const rapidjson::Value* {
        return document.HasMember(name) ? &document[name] : nullptr;
    };
    const rapidjson::Value* surah = member("surah");
    const rapidjson::Value* ayat = member("ayat");
    const rapidjson::Value* group = member("group");
    // A number written as a text, such as "2", gives no key either; mergeBookmarks() then compares
    // the whole text instead.
    if (surah == nullptr || ayat == nullptr || !surah->IsInt() || !ayat->IsInt()) {
        return std::nullopt;
    }
    // The colons keep numbers apart: surah 1, ayah 12 gives "1:12:" and surah 11, ayah 2 gives
    // "11:2:". A group that is missing or not a text adds nothing after the last colon.
    std::string key = std::to_string(surah->GetInt()) + ":" + std::to_string(ayat->GetInt()) + ":";
    if (group != nullptr && group->IsString()) {
        key.append(group->GetString(), group->GetStringLength());
    }
    return key;
}

// Takes the cloud bookmark value apart. Anything but a JSON array counts as no texts, and entries
// of other kinds are passed over.
std::vector<std::string> parseTextArray(const std::string& json) {
    std::vector<std::string> texts;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsArray()) {
        return texts;
    }
    for (const auto& item : document.GetArray()) {
        if (item.IsString()) {
            texts.emplace_back(item.GetString(), item.GetStringLength());
        }
    }
    return texts;
}

// The counterpart of parseTextArray(). Bookmarks are JSON texts themselves, so their quotes are
// escaped here and once more when cloudText() writes the array as a string; reading undoes one
// layer at a time.
std::string textArray(const std::vector<std::string>& texts) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const std::string& text : texts) {
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndArray();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

std::vector<std::string> DesktopHostStore::mergeBookmarks(const std::vector<std::string>& local,
                                                          const std::vector<std::string>& cloud) {
    std::vector<std::string> merged;
    std::set<std::string> keys;
    std::set<std::string> unparsed;
    const auto take = [&](const std::string& text, bool always) {
        if (const auto key = bookmarkKey(text)) {
            // The insert has to stand before the test of always, so that local keys are recorded
            // too and hold back their cloud copies. With 2:255 in group A twice locally, and in
            // groups A and B in the cloud, the result is both local ones and then the cloud's B.
            if (keys.insert(*key).second || always) {
                merged.push_back(text);
            }
        } else if (unparsed.insert(text).second) {
            merged.push_back(text);
        }
    };
    // Local texts go first: where both sides have the same key, the local wording wins, and the
    // local order is kept at the front.
    for (const std::string& text : local) {
        take(text, true);
    }
    for (const std::string& text : cloud) {
        take(text, false);
    }
    return merged;
}

bool DesktopHostStore::syncBookmarksWithCloud() {
    // Held over both reads and both writes, so a bookmark saved meanwhile on another thread waits
    // instead of being overwritten by an older merge.
    std::lock_guard lock(mutex_);
    auto values = readCloudLocked();
    const auto found = values.find(kCloudBookmarkKey);
    const std::vector<std::string> cloud =
        found != values.end() && found->second.isText ? parseTextArray(found->second.text) : std::vector<std::string>{};
    const std::vector<std::string> merged = mergeBookmarks(readTextsLocked(kBookmarkFile), cloud);
    // Replaces whatever the key held, including a value that is not a text; the other cloud
    // entries are written back unchanged.
    values[kCloudBookmarkKey] = {true, textArray(merged)};
    const bool cloudWritten = writeLocked(kCloudFile, cloudText(values));
    // The bookmark save stands left of && so that it runs even when the cloud write has failed.
    return saveTextsLocked(kBookmarkFile, merged) && cloudWritten;
}

bool DesktopHostStore::saveMemorizing(const std::vector<std::string>& tasks) {
    std::lock_guard lock(mutex_);
    return saveTextsLocked(kMemorizingFile, tasks);
}

std::vector<std::string> DesktopHostStore::memorizing() const {
    std::lock_guard lock(mutex_);
    return readTextsLocked(kMemorizingFile);
}

namespace {

// Returns a pointer into the object, valid only as long as the document it belongs to.
const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    return object.HasMember(name) ? &object[name] : nullptr;
}

}  // namespace

// Writes all plans anew. The member names must match those khatamLocked() looks for, or a saved
// field would not be read back.
bool DesktopHostStore::saveKhatam(const std::vector<KhatamRecord>& plans) {
    std::lock_guard lock(mutex_);
    khatamLocked();  // a damaged file is set aside first, never written over
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const KhatamRecord& plan : plans) {
        writer.StartObject();
        writer.Key("groupId");
        writer.Int(plan.groupId);
        writer.Key("groupType");
        writer.String(plan.groupType.c_str(), static_cast<rapidjson::SizeType>(plan.groupType.size()));
        writer.Key("groupName");
        writer.String(plan.groupName.c_str(), static_cast<rapidjson::SizeType>(plan.groupName.size()));
        writer.Key("entity");
        writer.StartArray();
        for (const std::string& task : plan.entities) {
            writer.String(task.c_str(), static_cast<rapidjson::SizeType>(task.size()));
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    return writeLocked(kKhatamFile, std::string(buffer.GetString(), buffer.GetSize()));
}

std::vector<KhatamRecord> DesktopHostStore::khatam() const {
    std::lock_guard lock(mutex_);
    return khatamLocked();
}

// Reads leniently: an entry that is not an object is skipped, while a field that is missing or of
// the wrong type keeps the value of a fresh KhatamRecord and the rest of the plan is still used.
std::vector<KhatamRecord> DesktopHostStore::khatamLocked() const {
    std::vector<KhatamRecord> plans;
    rapidjson::Document document;
    if (!readArrayLocked(kKhatamFile, document)) {
        return plans;
    }
    for (const auto& item : document.GetArray()) {
        if (!item.IsObject()) {
            continue;
        }
        KhatamRecord plan;
        if (const auto* id = memberOf(item, "groupId"); id != nullptr && id->IsInt()) {
            plan.groupId = id->GetInt();
        }
        if (const auto* type = memberOf(item, "groupType"); type != nullptr && type->IsString()) {
            plan.groupType.assign(type->GetString(), type->GetStringLength());
        }
        if (const auto* name = memberOf(item, "groupName"); name != nullptr && name->IsString()) {
            plan.groupName.assign(name->GetString(), name->GetStringLength());
        }
        if (const auto* entity = memberOf(item, "entity"); entity != nullptr && entity->IsArray()) {
            for (const auto& task : entity->GetArray()) {
                if (task.IsString()) {
                    plan.entities.emplace_back(task.GetString(), task.GetStringLength());
                }
            }
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

void DesktopHostStore::appendAnalytics(const std::string& line) {
    std::lock_guard lock(mutex_);
    // One entry a line, whatever the texts hold.
    std::string entry = line;
    // Each line break character becomes one space, so "a\r\nb" is logged as a, two spaces and b.
    for (char& c : entry) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    // Binary mode keeps the line end a single \n on every platform. The stream is declared after
    // the lock, so it is flushed and closed before the mutex is released.
    std::ofstream out(path(kAnalyticsFile), std::ios::binary | std::ios::app);
    out << entry << '\n';
}

}  // namespace host
