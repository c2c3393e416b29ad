#pragma once

#include <string>
#include <vector>

// Field helpers for the comma and line texts of this folder.
namespace TextFields {

// Pieces between separators; empty pieces stay, a trailing empty piece is dropped, "" gives none.
std::vector<std::string> split(const std::string& text, char separator);
// Two digits with a leading zero (5 gives "05"); wider numbers keep all their digits.
std::string twoDigits(int number);
// The leading decimal integer (sign allowed), 0 when the text does not start with one.
int leadingInt(const std::string& text);

}  // namespace TextFields
