#include "tools/layoutc/Source.h"

namespace layoutc {

namespace {

bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size() || line[i] == '#') {
            break;
        }
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            const char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "unclosed quote";
            return false;
        }
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

bool parseSource(std::string_view text, const std::string& fileName, std::vector<SourceLine>& lines,
                 std::string& error) {
    // Flat list first, then nesting by indentation with a stack of open parents.
    std::vector<SourceLine> flat;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        ++number;
        SourceLine line;
        line.file = fileName;
        line.number = number;
        size_t indent = 0;
        while (indent < raw.size() && (raw[indent] == ' ' || raw[indent] == '\t')) {
            if (raw[indent] == '\t') {
                error = line.where() + ": tab in the indentation; indent with blanks";
                return false;
            }
            ++indent;
        }
        line.indent = static_cast<int>(indent);
        std::string wordError;
        if (!splitWords(raw, line.words, wordError)) {
            error = line.where() + ": " + wordError;
            return false;
        }
        if (!line.words.empty()) {
            flat.push_back(std::move(line));
        }
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }

    lines.clear();
    std::vector<SourceLine*> open;
    for (SourceLine& line : flat) {
        while (!open.empty() && open.back()->indent >= line.indent) {
            open.pop_back();
        }
        std::vector<SourceLine>& siblings = open.empty() ? lines : open.back()->children;
        if (open.empty() && line.indent != 0) {
            error = line.where() + ": indented line without a parent";
            return false;
        }
        siblings.push_back(std::move(line));
        open.push_back(&siblings.back());
    }
    return true;
}

bool splitAssignment(const std::string& word, std::string& key, std::string& value) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) {
        return false;
    }
    key = word.substr(0, equals);
    value = word.substr(equals + 1);
    return true;
}

}  // namespace layoutc
