#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks).
std::string base64Encode(std::span<const uint8_t> bytes);
std::string base64Encode(std::string_view text);

// Strict decoding: the length must be a multiple of four, only alphabet characters, at most two
// "=" and only at the end, and unused bits of the last group zero. Anything else gives nullopt,
// so a caller can tell a bad reply from an empty one. Empty input decodes to no bytes.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace engine
