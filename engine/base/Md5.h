#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<uint8_t, 16>;

// The MD5 digest (RFC 1321) of the bytes. MD5 is broken as a protection; it is here for formats
// that name it, never to guard anything.
Md5Digest md5(std::span<const uint8_t> bytes);
// The digest of a text's bytes as 32 lower-case hexadecimal digits, two per byte in order.
std::string md5Hex(std::string_view text);

}  // namespace engine
