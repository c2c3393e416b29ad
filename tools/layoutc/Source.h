#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace layoutc {

// One source line split into words, with its indentation and its children (the lines below it
// that are indented deeper).
struct SourceLine {
    std::string file;
    int number = 0;
    int indent = 0;
    std::vector<std::string> words;
    std::vector<SourceLine> children;

    std::string where() const { return file + ":" + std::to_string(number); }
};

// Splits a source into its top-level lines. Words are separated by blanks; double quotes keep
// blanks and "#" inside a word ("\"" and "\\" escape); "#" starting a word comments out the rest of
// the line. Tabs in the indentation are refused because their width is ambiguous.
bool parseSource(std::string_view text, const std::string& fileName, std::vector<SourceLine>& lines,
                 std::string& error);

// "key=value" split at the first "="; false for a word without one.
bool splitAssignment(const std::string& word, std::string& key, std::string& value);

}  // namespace layoutc
