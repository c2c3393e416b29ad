#pragma once

#include <initializer_list>
#include <string>
#include <utility>

// Reads the integer members of a job text the host sends back (a recitation or a download). The
// text counts only when it is a JSON object with an integer "taskMode"; then each named field takes
// its member's value, and a missing member or one of another type reads as 0. On failure every field
// is left as it was and false is returned.
bool readHostTaskText(const std::string& text, std::initializer_list<std::pair<const char*, int*>> fields);
