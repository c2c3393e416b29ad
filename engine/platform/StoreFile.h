#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

namespace engine {

// How the stores of user data (preferences, bookmarks, the cloud store, ...) treat their files. A
// file that exists but cannot be read or parsed is never replaced by an empty store: it is moved
// aside as "<name>.damaged-<time>[-<n>]" (never over an earlier copy; the newest few are kept), a
// line names it in the log, and the store starts from what could be read.

// What reading a store file found.
struct StoreFileRead {
    enum class State { Missing, Read, SetAside, Stuck };
    State state = State::Missing;
    std::string text;  // Read only
    // SetAside: the copy's path. Stuck: the file is damaged and could not be moved, so the store must
    // not write over it.
    std::string asidePath;

    bool writable() const { return state != State::Stuck; }
};

// Reads a store file whole (within the whole-file size cap). A file that is there but cannot be
// read is set aside. Stores call removeInterruptedWrites (AtomicFile.h) for their files at start.
StoreFileRead readStoreFile(const std::string& path, const char* owner);

// Moves a file that did not parse aside; the copy's path, or nullopt (and a log line) when it stays.
std::optional<std::string> setStoreFileAside(const std::string& path, const char* owner, const std::string& reason);

// A value of a kind the store does not read, as JSON text to write back unchanged; nullopt when it
// nests deeper than any file of ours would (writing it out would recurse that deep), in which case
// the store treats the file as damaged.
std::optional<std::string> keptJsonText(const rapidjson::Value& value);
constexpr size_t kMaxKeptNesting = 256;

// How many set-aside copies of one file are kept.
constexpr int kKeptAsideCopies = 3;

}  // namespace engine
