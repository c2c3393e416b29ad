#pragma once

// The bookmark screen's wait for the host's cloud sync, read from "bookmarkSyncStatus".
namespace bookmark_sync {

inline constexpr const char* kStatusKey = "bookmarkSyncStatus";
inline constexpr float kFirstPollSeconds = 1.5f;
inline constexpr float kTimeoutSeconds = 6.0f;

enum class Outcome { Wait, Succeeded, Failed };

// What the status means `clock` seconds after the request: nothing is read before the first
// poll; 1 is success and -1 failure; any other value waits until the time-out, which fails.
Outcome step(float clock, int status);

}  // namespace bookmark_sync
