/*
 * Reads the line-based tables that give frames their keys, texts and pictures, and turns keys into
 * frame names. Both table parsers append to the caller's vector, stop at the first bad line with
 * its number in `error`, and leave the rows already read in place. Duplicate keys are not checked
 * here. parsePictureTable passes picture file names through safeRelativeName before it accepts a
 * row.
 */
#include "tools/sheetbuild/Tables.h"

#include "tools/sheetbuild/Manifest.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace sheetbuild {
namespace {

// The whole text must be the number: 12 and -3 pass, while 12px, +5, a leading space, an empty
// text and a value too large for int fail.
bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the first separator: 640x480 gives 640 and 480, but 1x2x3 fails because 2x3 is no
// number. `a` may already be written when the result is false.
bool parsePair(const std::string& text, char separator, int& a, int& b) {
    const auto at = text.find(separator);
    return at != std::string::npos && parseInt(text.substr(0, at), a) && parseInt(text.substr(at + 1), b);
}

}  // namespace

bool parseTextTable(const std::string& content, std::vector<TextRow>& rows, std::string& error) {
    std::istringstream in(content);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Done before the blank test, so an empty line with a Windows line end also counts as
        // blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        // Refuses a missing tab, an empty key and an empty text. Just the first tab splits; later
        // ones belong to the text.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) {
            error = "table line " + std::to_string(number) + " needs a key, a tab and a text";
            return false;
        }
        rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return true;
}

bool parsePictureTable(const std::string& content, std::vector<PictureRow>& rows, std::string& error) {
    std::istringstream in(content);
    std::string line;
    int number = 0;
    // Carries the latest source line's values to the rows below it; rows before any source line
    // keep the "-" defaults.
    PictureRow origin;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> t;
        if (!tokenize(line, t)) {
            error = "frame data line " + std::to_string(number) + ": unclosed quote";
            return false;
        }
        if (t.empty()) continue;
        const std::string where = "frame data line " + std::to_string(number) + ": ";
        // The word is reserved: a picture row cannot use it as its key.
        if (t[0] == "source") {
            if (t.size() != 5) {
                error = where + "source needs a package, a version, a licence and a file";
                return false;
            }
            origin.package = t[1];
            origin.version = t[2];
            origin.licence = t[3];
            origin.origin = t[4];
            continue;
        }
        PictureRow row = origin;
        // The count is tested first, so t[2] and t[3] exist when they are read. Sizes must be
        // positive, but the position may be negative.
        if (t.size() != 4 || !parsePair(t[2], 'x', row.sourceWidth, row.sourceHeight) ||
            !parsePair(t[3], ',', row.x, row.y) || row.sourceWidth <= 0 || row.sourceHeight <= 0) {
            error = where + "expected KEY FILE WIDTHxHEIGHT X,Y";
            return false;
        }
        if (!safeRelativeName(t[1])) {
            error = where + "bad picture file " + t[1];
            return false;
        }
        row.key = t[0];
        row.file = t[1];
        rows.push_back(row);
    }
    return true;
}

// %d wins over %s, and one placeholder is replaced: %s_%d with key 5 becomes %s_5. With neither,
// the key is ignored.
bool frameName(const std::string& pattern, const std::string& key, std::string& name, std::string& error) {
    const auto d = pattern.find("%d");
    const auto s = pattern.find("%s");
    const auto at = d != std::string::npos ? d : s;
    if (at == std::string::npos) {
        name = pattern;
        return true;
    }
    if (d != std::string::npos) {
        int value = 0;
        // The round trip refuses other spellings of a number: 007 parses to 7, which prints as 7
        // and differs from the key.
        if (!parseInt(key, value) || std::to_string(value) != key) {
            error = "key " + key + " is not a whole number for " + pattern;
            return false;
        }
    }
    name = pattern.substr(0, at) + key + pattern.substr(at + 2);
    return true;
}

bool safeRelativeName(const std::string& name) {
    // The trailing slash needs its own test, since getline yields no empty part after it.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::istringstream in(name);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    // A backslash separates folders on Windows, and a zero byte would end the name early in a C
    // call.
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '\\' || c == '\0'; });
}

}  // namespace sheetbuild
