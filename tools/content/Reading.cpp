#include "tools/content/Reading.h"

namespace content {
namespace {

bool hasAny(const Letter& l, std::initializer_list<char32_t> marks) {
    for (char32_t m : marks)
        if (l.has(m)) return true;
    return false;
}

char vowelOf(const Letter& l) {
    if (hasAny(l, {ch::kFatha, ch::kFathatan, ch::kOpenFathatan})) return 'a';
    if (hasAny(l, {ch::kDamma, ch::kDammatan, ch::kOpenDammatan})) return 'u';
    if (hasAny(l, {ch::kKasra, ch::kKasratan, ch::kOpenKasratan})) return 'i';
    return 0;
}

// No sign that gives the letter a sound of its own (waqf signs do not count).
bool isBare(const Letter& l) {
    for (const Mark& m : l.marks)
        if (!isWaqfSign(m.character)) return false;
    return true;
}

// Letters the script writes as a seat of a dagger alef (ʿalā, ṣalāh, ...).
bool isSeat(char32_t c) { return c == ch::kAlefMaksura || c == ch::kWaw || c == ch::kYeh; }

bool onlyDaggerAlef(const Letter& l) {
    bool dagger = false;
    for (const Mark& m : l.marks) {
        if (m.character == ch::kDaggerAlef)
            dagger = true;
        else if (!isWaqfSign(m.character))
            return false;
    }
    return dagger;
}

}  // namespace

bool isWaqfSign(char32_t c) { return (c >= 0x06D6 && c <= 0x06DC) || c == 0x0615 || (c >= 0x06EA && c <= 0x06EC); }

bool isHamzaLetter(const Letter& l) {
    return l.base == 0x0621 || l.base == 0x0623 || l.base == 0x0624 || l.base == 0x0625 || l.base == 0x0626 ||
           l.has(ch::kHamzaAbove) || l.has(ch::kHamzaBelow);
}

int Reading::nextHeard(int k) const {
    for (int j = k + 1; j < int(letters.size()); ++j)
        if (!letters[j].silent) return j;
    return -1;
}

Reading readAyah(Ayah& ayah) {
    Reading r;
    for (size_t w = 0; w < ayah.words.size(); ++w) {
        auto& ls = ayah.words[w].letters;
        for (size_t i = 0; i < ls.size(); ++i) {
            ReadLetter x;
            x.letter = &ls[i];
            x.word = int(w);
            x.wordStart = i == 0;
            x.wordEnd = i + 1 == ls.size();
            x.vowel = vowelOf(ls[i]);
            x.tanwin =
                ls[i].has(ch::kFathatan) || ls[i].has(ch::kDammatan) || ls[i].has(ch::kKasratan) ||
                ls[i].has(ch::kOpenFathatan) || ls[i].has(ch::kOpenDammatan) || ls[i].has(ch::kOpenKasratan) ||
                (x.vowel && (ls[i].has(ch::kIqlabMeem) || ls[i].has(ch::kIqlabLowMeem)) && ls[i].base != ch::kNoon);
            x.sukun = ls[i].has(ch::kSukun);
            x.shadda = ls[i].has(ch::kShadda);
            r.letters.push_back(x);
        }
    }
    auto& L = r.letters;
    const int n = int(L.size());
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        const Letter& l = *x.letter;
        const ReadLetter* prev = k > 0 && !x.wordStart ? &L[k - 1] : nullptr;
        x.maddMark = (l.has(ch::kDaggerAlef) || l.has(ch::kSmallHighYeh)) && !l.has(ch::kMaddah);
        if (l.has(ch::kSilentSign) || l.has(ch::kSilentInReading)) {
            x.silent = true;
        } else if (l.base == ch::kAlefWasla) {
            x.silent = k != 0;  // heard only where the reading starts
        } else if (l.base == ch::kLam && prev && prev->letter->base == ch::kAlefWasla && prev->wordStart && isBare(l)) {
            x.silent = true;  // lam shamsiyah: the next letter is doubled instead
        } else if (l.base == ch::kSmallWaw || l.base == ch::kSmallYeh) {
            x.madd = true;
        } else if (l.base == ch::kTatweel) {
            x.silent = !isHamzaLetter(l) && !l.has(ch::kMaddah);  // a carrier: its marks are what is read
        } else if (isBare(l) || (onlyDaggerAlef(l) && isSeat(l.base))) {
            const char before = prev && !prev->tanwin ? prev->vowel : 0;
            const bool maddLetter = ((l.base == ch::kAlef || l.base == ch::kAlefMaksura) && before == 'a') ||
                                    (l.base == ch::kWaw && before == 'u') || (l.base == ch::kYeh && before == 'i');
            if (x.maddMark && isSeat(l.base)) {
                x.silent = true;  // the dagger alef above it is the long vowel
                x.madd = false;
            } else if (maddLetter) {
                x.madd = true;
            } else if (l.base == ch::kNoon || l.base == ch::kMeem) {
                x.silent = false;  // a hidden sakin noon or meem (idgham, ikhfa, iqlab)
            } else if (k == 0) {
                x.silent = false;  // the opening letters are read by name
            } else {
                x.silent = true;
            }
        }
    }
    // A long vowel at the end of a word is shortened before the next word's alef wasla.
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        if (!(x.madd || x.maddMark) || x.letter->has(ch::kMaddah)) continue;
        int e = k;
        while (e + 1 < n && L[e + 1].word == x.word && L[e + 1].silent)
            ++e;
        if (e + 1 < n && L[e].wordEnd && L[e + 1].letter->base == ch::kAlefWasla) x.maddDropped = true;
    }
    // The stop: silent-in-reading letters and the alef after tanwin fath are heard at the end, a
    // silah letter is not.
    for (int k = n - 1; k >= 0 && L[k].word == L[n - 1].word; --k) {
        ReadLetter& x = L[k];
        const Letter& l = *x.letter;
        if (l.has(ch::kSilentInReading)) {
            x.silent = false;
            x.madd = l.base == ch::kAlef || l.base == ch::kWaw || l.base == ch::kYeh;
        } else if (x.silent && (l.base == ch::kAlef || l.base == ch::kAlefMaksura) && k > 0 && L[k - 1].tanwin &&
                   L[k - 1].vowel == 'a' && x.wordEnd) {
            x.silent = false;
            x.madd = true;  // tanwin fath read as a long a
        } else if ((l.base == ch::kSmallWaw || l.base == ch::kSmallYeh) && x.wordEnd) {
            x.silent = true;
            x.madd = false;
        }
        if (!x.silent) break;
    }
    for (int k = n - 1; k >= 0; --k) {
        if (!L[k].silent) {
            L[k].last = true;
            break;
        }
    }
    return r;
}

}  // namespace content
