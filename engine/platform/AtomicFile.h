#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Replaces the file at path with the bytes, or leaves it as it was: the bytes go to a temporary
// file beside it, are synced, and the temporary is renamed over the path. False on any failure;
// no temporary is left behind either way.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// Removes the temporaries that writes of path left when the process died between creating and
// renaming them. Call it before the first write of a run, when no write of path is under way.
void removeInterruptedWrites(const std::string& path);

}  // namespace engine
