#pragma once

#include <string>
#include <string_view>

// The web API's sealed text: XXTEA over the text's bytes plus a length word, in Base64. Keys are
// key texts of which only the first 16 bytes count.
namespace sealed_text {

// The sealed form of `text` (up to its first zero byte) as it goes into a form field: Base64,
// then percent-encoded. An empty text has no sealed form (the cipher needs two words) and gives "".
std::string seal(std::string_view text, std::string_view keyText);
// The same before the percent-encoding: plain standard Base64.
std::string sealBase64(std::string_view text, std::string_view keyText);

// Opens a sealed reply body (plain Base64, surrounding blanks and line ends ignored). "" when the
// body is empty, not Base64, shorter than two words, or its length word does not fit the words.
std::string open(std::string_view body, std::string_view keyText);

}  // namespace sealed_text
