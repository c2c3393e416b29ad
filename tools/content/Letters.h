#pragma once
// Splits diacritised Arabic into words and letters, joins the letters by their Unicode joining
// types (our own joining, never the font's) and gives every letter form and mark its code.

#include "tools/content/CodeTable.h"

#include <string>
#include <vector>

namespace content {

struct Mark {
    char32_t character = 0;
    int code = 0;
    int cls = 0;  // tajweed class
};

struct Letter {
    char32_t base = 0;
    std::string form;         // isol, init, medi, fina or a lam-alef part
    bool joinsRight = false;  // joined to the letter before it (reading order)
    bool joinsLeft = false;
    int code = 0;
    int cls = 0;
    std::vector<Mark> marks;

    bool has(char32_t mark) const;
};

struct Word {
    std::vector<Letter> letters;
};

struct Ayah {
    std::vector<Word> words;
};

// Characters the tool leaves out of the streams: the sajdah sign (the app draws its own marker).
bool isDroppedCharacter(char32_t c);

// One ayah or one line of a short text, split at spaces. Fails naming the character when the
// code table lacks it or a mark has no letter to sit on.
bool analyseText(const std::u32string& text, const CodeTable& codes, Ayah& out, std::string& error);

}  // namespace content
