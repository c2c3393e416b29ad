/*
 * Parses the tab-separated code table into rows and lookup maps, then answers which code stands
 * for a letter form or a mark. parse checks each row and stops at the first bad one, naming its
 * line. It has to succeed before the lookups are used: row() does a binary search that needs the
 * final sort, and the other lookups read the maps filled along the way.
 */
#include "tools/content/CodeTable.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace content {
namespace {

// An empty cell between two tabs is kept, but nothing is added after a tab that ends the line:
// "a\t\tb" gives three cells and "a\t" gives one. The last column therefore needs some text to be
// counted.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    return cells;
}

// Needs "U+" and at least four hex digits, with nothing left over: "U+0628" gives 0x628, while
// "U+628" is too short.
bool parseCodePoint(const std::string& text, char32_t& c) {
    if (text.size() < 6 || text.compare(0, 2, "U+") != 0) return false;
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    c = value;
    return true;
}

}  // namespace

bool CodeTable::parse(const std::string& text, std::string& error) {
    // Clearing first lets a table be parsed again. After a failure the rows read so far remain,
    // unsorted.
    rows_.clear();
    letters_.clear();
    marks_.clear();
    letterChars_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = true;
    std::set<int> seen;
    static const std::set<std::string> kinds = {"letter", "mark", "kashida", "reserved"};
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::string where = "codes.tsv line " + std::to_string(number) + ": ";
        // The first line that is neither empty nor a comment is taken as the header, whatever it
        // says.
        if (header) {  // the column names
            header = false;
            continue;
        }
        const auto cells = splitTabs(line);
        if (cells.size() != 6) {
            error = where + "expected 6 tab-separated columns";
            return false;
        }
        CodeRow row;
        auto [ptr, ec] = std::from_chars(cells[0].data(), cells[0].data() + cells[0].size(), row.code);
        // The pointer check refuses trailing characters, so "65x" is not read as 65.
        if (ec != std::errc() || ptr != cells[0].data() + cells[0].size() || row.code < 32 || row.code > 255) {
            error = where + "the code must be a number in 32..255";
            return false;
        }
        if (!seen.insert(row.code).second) {
            error = where + "code " + cells[0] + " is listed twice";
            return false;
        }
        row.kind = cells[1];
        if (kinds.count(row.kind) == 0) {
            error = where + "unknown kind " + row.kind;
            return false;
        }
        if (row.kind != "reserved" && !parseCodePoint(cells[2], row.character)) {
            error = where + "expected a code point like U+0628";
            return false;
        }
        row.form = cells[3];
        std::istringstream flags(cells[4]);
        std::string flag;
        // Flags are separated by commas and may be combined, as in "line,nopic"; "-" stands for
        // none.
        while (std::getline(flags, flag, ',')) {
            if (flag == "line")
                row.canAddLine = true;
            else if (flag == "extra")
                row.extraMark = true;
            else if (flag == "nopic")
                row.hasPicture = false;
            else if (flag != "-") {
                error = where + "unknown flag " + flag;
                return false;
            }
        }
        row.note = cells[5];
        if (row.kind == "letter" || row.kind == "kashida") {
            if (!letters_.emplace(std::make_pair(row.character, row.form), row.code).second) {
                error = where + "the letter form is listed twice";
                return false;
            }
            // emplace keeps the first code for a character with several forms. That is enough
            // here, because isLetter only asks whether the character is present.
            letterChars_.emplace(row.character, row.code);
        } else if (row.kind == "mark") {
            if (!marks_.emplace(row.character, row.code).second) {
                error = where + "the mark is listed twice";
                return false;
            }
        }
        rows_.push_back(row);
    }
    std::sort(rows_.begin(), rows_.end(), [](const CodeRow& a, const CodeRow& b) { return a.code < b.code; });
    if (rows_.empty()) {
        error = "codes.tsv has no rows";
        return false;
    }
    return true;
}

// Returns null for a code not in the table. The pointer leads into rows_, so it is valid only
// until the next parse.
const CodeRow* CodeTable::row(int code) const {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), code, [](const CodeRow& r, int c) { return r.code < c; });
    return it != rows_.end() && it->code == code ? &*it : nullptr;
}

// An exact form wins over an "any" row. Zero can safely mean unmapped because parse accepts no
// code below 32.
int CodeTable::letterCode(char32_t c, const std::string& form) const {
    auto it = letters_.find({c, form});
    if (it != letters_.end()) return it->second;
    it = letters_.find({c, "any"});
    return it != letters_.end() ? it->second : 0;
}

int CodeTable::markCode(char32_t c) const {
    auto it = marks_.find(c);
    return it != marks_.end() ? it->second : 0;
}

}  // namespace content
