#pragma once

#include <cstddef>
#include <string>

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a whole UTF-8 character.
std::string cutUtf8(const std::string& text, size_t maxBytes);
