#pragma once
// The glyph code table (codes.tsv): which letter form or mark each stream byte names.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace content {

struct CodeRow {
    int code = 0;
    std::string kind;        // letter, mark, kashida, reserved
    char32_t character = 0;  // 0 for reserved
    std::string form;        // isol, init, medi, fina, lamalef-..., mark, any, -
    bool canAddLine = false;
    bool extraMark = false;
    bool hasPicture = true;
    std::string note;
};

class CodeTable {
public:
    // Fails with a message naming the line on any malformed or duplicate row.
    bool parse(const std::string& text, std::string& error);

    const CodeRow* row(int code) const;
    // The code of a letter in a joining form; tatweel has one code for every form. 0 when unmapped.
    int letterCode(char32_t c, const std::string& form) const;
    int markCode(char32_t c) const;
    bool isMark(char32_t c) const { return marks_.count(c) != 0; }
    bool isLetter(char32_t c) const { return letterChars_.count(c) != 0; }
    const std::vector<CodeRow>& rows() const { return rows_; }

private:
    std::vector<CodeRow> rows_;  // in code order
    std::map<std::pair<char32_t, std::string>, int> letters_;
    std::map<char32_t, int> marks_;
    std::map<char32_t, int> letterChars_;
};

}  // namespace content
