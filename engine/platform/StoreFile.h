#pragma once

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

// How many set-aside copies of one file are kept.
constexpr int kKeptAsideCopies = 3;

}  // namespace engine
