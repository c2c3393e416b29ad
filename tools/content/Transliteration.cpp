#include "tools/content/Transliteration.h"

#include "tools/content/Reading.h"
#include "tools/content/Utf8.h"

#include <map>

namespace content {
namespace {

const std::map<char32_t, const char*> kConsonants = {
    {0x0628, "b"}, {0x062A, "t"}, {0x062B, "ṡ"}, {0x062C, "j"}, {0x062D, "ḥ"}, {0x062E, "kh"},
    {0x062F, "d"}, {0x0630, "ż"}, {0x0631, "r"}, {0x0632, "z"}, {0x0633, "s"}, {0x0634, "sy"},
    {0x0635, "ṣ"}, {0x0636, "ḍ"}, {0x0637, "ṭ"}, {0x0638, "ẓ"}, {0x0639, "‘"}, {0x063A, "gh"},
    {0x0641, "f"}, {0x0642, "q"}, {0x0643, "k"}, {0x0644, "l"}, {0x0645, "m"}, {0x0646, "n"},
    {0x0647, "h"}, {0x0648, "w"}, {0x064A, "y"}, {0x0629, "t"}, {0x0649, "y"}};

// Spelled names of the opening letters (alif lām mīm).
const std::map<char32_t, const char*> kLetterNames = {
    {0x0627, "alif"}, {0x0644, "lām"}, {0x0645, "mīm"}, {0x0635, "ṣād"},  {0x0631, "rā"},
    {0x0643, "kāf"},  {0x0647, "hā"},  {0x064A, "yā"},  {0x0639, "‘ain"}, {0x0637, "ṭā"},
    {0x0633, "sīn"},  {0x062D, "ḥā"},  {0x0642, "qāf"}, {0x0646, "nūn"}};

bool isMaddBase(char32_t c) {
    return c == ch::kAlef || c == ch::kWaw || c == ch::kYeh || c == ch::kAlefMaksura || c == ch::kSmallWaw ||
           c == ch::kSmallYeh;
}

// A letter that only lengthens the vowel before it.
bool lengthens(const ReadLetter& x) {
    const Letter& l = *x.letter;
    if (x.maddDropped) return false;
    if (x.madd) return true;
    if (x.silent && x.maddMark) return true;
    if (l.has(ch::kMaddah) && isMaddBase(l.base)) return true;
    return l.base == ch::kTatweel && (l.has(ch::kDaggerAlef) || l.has(ch::kMaddah));
}

// The opening letters of a surah: every letter bare or under a maddah, no vowel anywhere.
bool isOpeningLetters(const Word& w) {
    for (const Letter& l : w.letters) {
        if (kLetterNames.count(l.base) == 0) return false;
        for (const Mark& m : l.marks)
            if (m.character != ch::kMaddah && !isWaqfSign(m.character)) return false;
    }
    return w.letters.size() >= 1 && (w.letters.size() > 1 || w.letters[0].has(ch::kMaddah));
}

std::string longVowel(char v) { return v == 'a' ? "ā" : v == 'i' ? "ī" : v == 'u' ? "ū" : ""; }

struct Context {
    Ayah& ayah;
    Reading r;
};

// The Allah pattern: a doubled lam with fatha before the final heh (also allahumma).
bool isAllahLam(const Reading& r, int k) {
    const ReadLetter& x = r.letters[k];
    if (x.letter->base != ch::kLam || !x.shadda || x.vowel != 'a' || k == 0 || x.wordEnd) return false;
    const ReadLetter& prev = r.letters[k - 1];
    const ReadLetter& next = r.letters[k + 1];
    if (prev.word != x.word || prev.letter->base != ch::kLam || next.letter->base != 0x0647) return false;
    return next.wordEnd || (k + 2 < int(r.letters.size()) && r.letters[k + 2].word == x.word &&
                            r.letters[k + 2].letter->base == ch::kMeem && r.letters[k + 2].wordEnd);
}

std::vector<std::string> words(Ayah& ayah) {
    Reading r = readAyah(ayah);
    auto& L = r.letters;
    const int n = int(L.size());
    std::vector<std::string> out(ayah.words.size());
    std::vector<bool> receiver(n, false);  // takes an assimilated noon: written once, not doubled
    for (int k = 0; k < n; ++k) {
        const ReadLetter& x = L[k];
        const bool source = (x.letter->base == ch::kNoon && !x.vowel && !x.shadda) || x.tanwin;
        const int j = r.nextHeard(k);
        if (source && !x.silent && j >= 0 && (x.letter->cls == 4 || x.letter->cls == 5) &&
            L[j].letter->cls == x.letter->cls && L[j].word != x.word)
            receiver[j] = true;
    }
    for (size_t w = 0; w < ayah.words.size(); ++w) {
        if (!isOpeningLetters(ayah.words[w])) continue;
        for (const Letter& l : ayah.words[w].letters)
            out[w] += std::string(out[w].empty() ? "" : " ") + kLetterNames.at(l.base);
    }
    for (int k = 0; k < n; ++k) {
        const ReadLetter& x = L[k];
        if (isOpeningLetters(ayah.words[x.word])) continue;
        const Letter& l = *x.letter;
        std::string& w = out[x.word];
        const ReadLetter* prev = k > 0 && !x.wordStart ? &L[k - 1] : nullptr;
        const ReadLetter* next = k + 1 < n && !x.wordEnd ? &L[k + 1] : nullptr;
        if (l.base == ch::kAlefWasla) {
            if (k == 0) {  // the reading starts here: the article's a, or the verb's helping vowel
                const bool article = next && next->letter->base == ch::kLam;
                const bool u = !article && k + 2 < n && L[k + 2].vowel == 'u';
                w += article ? "a" : u ? "u" : "i";
            }
            continue;
        }
        if (x.silent) {
            // Lam shamsiyah: the doubled letter after it is written once before a hyphen.
            continue;
        }
        if (prev && lengthens(x)) continue;  // written as the long vowel before it
        if (l.base == ch::kSmallWaw || l.base == ch::kSmallYeh) continue;
        std::string consonant;
        if (isHamzaLetter(l)) {
            const bool afterPrefix = prev && k - 1 >= 0 && L[k - 1].wordStart &&
                                     (L[k - 1].letter->base == ch::kWaw || L[k - 1].letter->base == 0x0641);
            const bool afterLamArticle = prev && prev->letter->base == ch::kLam && prev->sukun && k >= 2 &&
                                         L[k - 2].word == x.word &&
                                         (L[k - 2].letter->base == ch::kAlefWasla || L[k - 2].wordStart);
            consonant = x.wordStart || afterLamArticle ? "" : afterPrefix ? " " : "'";
        } else if (l.base == ch::kTatweel) {
            consonant = "";
        } else {
            auto it = kConsonants.find(l.base);
            consonant = it != kConsonants.end() ? it->second : "";
        }
        if (l.base == 0x0629 && x.last) consonant = "h";
        const bool afterArticle =
            prev && (prev->letter->base == ch::kAlefWasla || (prev->silent && prev->letter->base == ch::kLam));
        const bool allah = isAllahLam(r, k);
        if (allah) {
            w += "ll";
        } else if (x.shadda && receiver[k]) {
            w += consonant;
        } else if (x.shadda && afterArticle) {
            w += consonant + "-" + consonant;
        } else if (x.shadda) {
            w += consonant + consonant;
        } else if (l.base == ch::kLam && x.sukun && prev &&
                   (prev->letter->base == ch::kAlefWasla || (prev->wordStart && prev->letter->base == ch::kLam))) {
            w += "l-";  // lam qamariyah
            continue;
        } else if ((l.base == ch::kWaw || l.base == ch::kYeh) && x.sukun && prev && prev->vowel == 'a') {
            w += l.base == ch::kWaw ? "u" : "i";  // diphthong
            continue;
        } else {
            w += consonant;
        }
        if (x.last) {  // the stop: no final short vowel or tanwin
            continue;
        }
        char v = x.vowel;
        bool longV = false;
        if (allah) longV = true;
        if (x.maddMark || l.has(ch::kMaddah)) {
            longV = true;
            if (!v) v = 'a';
        }
        // A following long-vowel letter or a silent carrier of a dagger alef lengthens the vowel.
        for (int j = k + 1; j < n && L[j].word == x.word; ++j) {
            if (lengthens(L[j])) {
                longV = true;
                break;
            }
            if (!L[j].silent || L[j].letter->base == ch::kAlefWasla) break;
        }
        if (x.maddDropped) longV = false;
        for (int j = k + 1; j < n && L[j].word == x.word && longV; ++j) {
            if (L[j].maddDropped) longV = false;
            if (!L[j].silent) break;
        }
        if (!v) continue;  // sukun
        if (x.tanwin) {
            const int j = r.nextHeard(k);
            if (j >= 0 && L[j].last && L[j].madd && L[j].letter->base != ch::kWaw && L[j].letter->base != ch::kYeh) {
                w += longVowel(v);  // tanwin fath at the stop
                continue;
            }
            std::string nasal = "n";
            if (l.cls == 7)
                nasal = "m";
            else if ((l.cls == 4 || l.cls == 5) && j >= 0 && L[j].letter->cls == l.cls) {
                auto it = kConsonants.find(L[j].letter->base);
                if (it != kConsonants.end()) nasal = it->second;
            }
            w += std::string(1, v) + nasal;
            continue;
        }
        w += longV ? longVowel(v) : std::string(1, v);
    }
    // A sakin noon assimilated into the next word's letter (idgham) or turned to meem (iqlab).
    for (int k = 0; k < n; ++k) {
        const ReadLetter& x = L[k];
        if (x.letter->base != ch::kNoon || x.vowel || x.shadda || x.silent || x.last) continue;
        const int j = r.nextHeard(k);
        if (j < 0) continue;
        std::string& w = out[x.word];
        if (w.empty() || w.back() != 'n') continue;
        if (x.letter->cls == 7) {
            w.back() = 'm';
        } else if ((x.letter->cls == 4 || x.letter->cls == 5) && L[j].letter->cls == x.letter->cls && x.wordEnd) {
            auto it = kConsonants.find(L[j].letter->base);
            if (it != kConsonants.end()) w = w.substr(0, w.size() - 1) + it->second;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> transliterateInaWords(const Ayah& ayah) {
    Ayah copy = ayah;
    std::vector<std::string> out = words(copy);
    for (std::string& w : out) {
        if (w.empty()) w = "-";  // a word heard only through its neighbours
        for (char& c : w)
            if (c == '<' || c == '>' || c == '|') c = '-';
    }
    return out;
}

std::string transliterateIna(const Ayah& ayah) {
    Ayah copy = ayah;
    const std::vector<std::string> ws = words(copy);
    std::string line;
    for (size_t i = 0; i < ws.size(); ++i) {
        if (ws[i].empty()) continue;
        // A word that starts with alef wasla joins the word before it in continuous reading.
        const bool joins = i > 0 && !copy.words[i].letters.empty() && copy.words[i].letters[0].base == ch::kAlefWasla;
        if (!line.empty() && !joins) line += ' ';
        line += ws[i];
    }
    for (char& c : line)
        if (c == '<' || c == '>') c = '-';
    return line.empty() ? "-" : line;
}

}  // namespace content
