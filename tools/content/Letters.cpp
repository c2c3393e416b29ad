/*
 * Breaks a text into words at spaces, hangs each mark on the letter before it and gives every
 * letter its joined form and code. The text is normalised first, then each word is analysed in
 * passes: collect letters and marks, work out the joins, choose the forms, look up the codes. Each
 * pass relies on the one before it, and the first failure ends the whole analysis with a message.
 */
#include "tools/content/Letters.h"

#include "tools/content/Utf8.h"

#include <algorithm>

namespace content {
namespace {

// Right joins only to the letter before it, Dual to both neighbours, and Causing also to both, as
// the tatweel does. None breaks the join on either side.
enum class Joining { None, Right, Dual, Causing };

Joining joiningType(char32_t c) {
    switch (c) {
        case 0x0622:
        case 0x0623:
        case 0x0624:
        case 0x0625:
        case 0x0627:
        case 0x0629:
        case 0x062F:
        case 0x0630:
        case 0x0631:
        case 0x0632:
        case 0x0648:
        case 0x0671:
            return Joining::Right;
        case 0x0640:
            return Joining::Causing;
        default:
            break;
    }
    if (c == 0x0626 || c == 0x0628 || (c >= 0x062A && c <= 0x062E) || (c >= 0x0633 && c <= 0x063A) ||
        (c >= 0x0641 && c <= 0x0647) || c == 0x0649 || c == 0x064A || c == 0x06CC)
        return Joining::Dual;
    return Joining::None;
}

bool joinsOnLeft(Joining j) { return j == Joining::Dual || j == Joining::Causing; }
bool joinsOnRight(Joining j) { return j != Joining::None; }

// U+0622 is absent because normalise has already split it into alef and maddah.
bool isLamAlefPartner(char32_t c) { return c == 0x0627 || c == 0x0623 || c == 0x0625 || c == 0x0671; }

// Alef maddah is written as alef + maddah everywhere, so one picture serves both spellings.
void normalise(std::u32string& text) {
    std::u32string out;
    for (char32_t c : text) {
        if (c == 0x0622) {
            out.push_back(0x0627);
            out.push_back(0x0653);
        } else {
            out.push_back(c);
        }
    }
    text.swap(out);
}

bool analyseWord(const std::u32string& word, const CodeTable& codes, Word& out, std::string& error) {
    out.letters.clear();
    for (char32_t c : word) {
        // Tested before the table lookups, so a dropped character needs no code and causes no
        // error.
        if (isDroppedCharacter(c)) continue;
        if (codes.isMark(c)) {
            if (out.letters.empty()) {
                error = "the mark " + codePointName(c) + " has no letter before it";
                return false;
            }
            out.letters.back().marks.push_back({c, codes.markCode(c), 0});
            continue;
        }
        if (!codes.isLetter(c)) {
            error = "the character " + codePointName(c) + " is not in codes.tsv";
            return false;
        }
        Letter letter;
        letter.base = c;
        out.letters.push_back(letter);
    }
    auto& ls = out.letters;
    for (size_t i = 0; i < ls.size(); ++i) {
        const Joining j = joiningType(ls[i].base);
        // Both neighbours must agree to a join. In beh, alef, beh the alef joins the first beh but
        // nothing after it, so the forms are init, fina, isol.
        ls[i].joinsRight = i > 0 && joinsOnLeft(joiningType(ls[i - 1].base)) && joinsOnRight(j);
        ls[i].joinsLeft = i + 1 < ls.size() && joinsOnLeft(j) && joinsOnRight(joiningType(ls[i + 1].base));
    }
    for (size_t i = 0; i < ls.size(); ++i) {
        Letter& l = ls[i];
        if (l.base == 0x0644 && l.joinsLeft && isLamAlefPartner(ls[i + 1].base)) {
            // The lam's right side decides the form of the whole pair.
            const char* side = l.joinsRight ? "fina" : "isol";
            l.form = std::string("lamalef-lam-") + side;
            // The alef's form is set one step ahead; the check below keeps the loop from
            // overwriting it with an ordinary form.
            ls[i + 1].form = std::string("lamalef-alef-") + side;
            continue;
        }
        if (!l.form.empty()) continue;  // the alef of a lam-alef
        l.form = l.joinsRight ? (l.joinsLeft ? "medi" : "fina") : (l.joinsLeft ? "init" : "isol");
    }
    for (Letter& l : ls) {
        l.code = codes.letterCode(l.base, l.form);
        if (l.code == 0) {
            error = "no code for " + codePointName(l.base) + " in the form " + l.form;
            return false;
        }
    }
    return true;
}

}  // namespace

bool Letter::has(char32_t mark) const {
    return std::any_of(marks.begin(), marks.end(), [mark](const Mark& m) { return m.character == mark; });
}

bool isDroppedCharacter(char32_t c) { return c == 0x06E9; }

bool analyseText(const std::u32string& input, const CodeTable& codes, Ayah& out, std::string& error) {
    std::u32string text = input;
    normalise(text);
    out.words.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(U' ', start);
        if (end == std::u32string::npos) end = text.size();
        // Leading, trailing and doubled spaces give empty stretches, which are skipped.
        if (end > start) {
            Word word;
            if (!analyseWord(text.substr(start, end - start), codes, word, error)) return false;
            // A word made only of dropped characters leaves no letters and is left out.
            if (!word.letters.empty()) out.words.push_back(std::move(word));
        }
        // When the last word ends at text.size(), this moves start past it and ends the loop.
        start = end + 1;
    }
    if (out.words.empty()) {
        error = "the text has no letters";
        return false;
    }
    return true;
}

}  // namespace content
