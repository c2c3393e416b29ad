#pragma once
// UTF-8 to code points and back; the inputs are checked, never trusted.

#include <string>
#include <string_view>

namespace content {

// False on a malformed sequence (the text is then unusable as Quran text).
bool decodeUtf8(std::string_view text, std::u32string& out);
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(std::u32string_view text);
// "U+0628" style, for messages and the code table.
std::string codePointName(char32_t c);

}  // namespace content
