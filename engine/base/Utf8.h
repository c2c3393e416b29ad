#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict decoding: overlong forms, surrogates, code points above U+10FFFF and cut sequences are errors,
// so a text that decodes is safe to re-encode byte for byte.
std::optional<std::u32string> utf8ToUtf32(std::string_view text);

// Code points that cannot be encoded (surrogates, above U+10FFFF) become U+FFFD.
std::string utf32ToUtf8(std::u32string_view codePoints);

bool isValidUtf8(std::string_view text);

// Number of code points; nullopt for an invalid text.
std::optional<size_t> utf8Length(std::string_view text);

// Up to `count` code points from code point `start`; empty past the end or for an invalid text.
std::string utf8Substring(std::string_view text, size_t start, size_t count);

// The longest prefix of at most `maxBytes` bytes that does not cut a sequence (for fixed-size buffers).
std::string_view utf8TruncateBytes(std::string_view text, size_t maxBytes);

}  // namespace engine
