#include "tools/content/Tajweed.h"

#include "tools/content/Reading.h"

#include <set>

namespace content {
namespace {

enum Class {
    kMadd246 = 1,
    kMadd45 = 2,
    kMadd6 = 3,
    kIdgham = 4,
    kIdghamNoGhunnah = 5,
    kIkhfa = 6,
    kIqlab = 7,
    kQalqalah = 8,
    kMadd2 = 9
};

// The letter and every mark on it except waqf signs.
void colorLetter(Letter& l, int cls) {
    l.cls = cls;
    for (Mark& m : l.marks)
        if (!isWaqfSign(m.character)) m.cls = cls;
}

// Only the long-vowel marks (dagger alef, small high yeh) and a maddah with them.
void colorMaddMarks(Letter& l, int cls) {
    for (Mark& m : l.marks)
        if (m.character == ch::kDaggerAlef || m.character == ch::kSmallHighYeh || m.character == ch::kMaddah)
            m.cls = cls;
}

const std::set<char32_t> kIkhfaLetters = {0x062A, 0x062B, 0x062C, 0x062F, 0x0630, 0x0632, 0x0633, 0x0634,
                                          0x0635, 0x0636, 0x0637, 0x0638, 0x0641, 0x0642, 0x0643};
const std::set<char32_t> kQalqalahLetters = {0x0642, 0x0637, 0x0628, 0x062C, 0x062F};

// A maddah whose long vowel follows a hamza: the hamza is its own letter (an alef with hamza and
// maddah) or the heard letter before it in the word.
bool isMaddBadal(const Reading& r, int k) {
    const ReadLetter& x = r.letters[k];
    if (isHamzaLetter(*x.letter)) return true;
    for (int p = k - 1; p >= 0 && r.letters[p].word == x.word; --p) {
        if (r.letters[p].silent) continue;
        return isHamzaLetter(*r.letters[p].letter);
    }
    return false;
}

}  // namespace

void classifyTajweed(Ayah& ayah) {
    Reading r = readAyah(ayah);
    auto& L = r.letters;
    const int n = int(L.size());

    // Long vowels without maddah: 2 counts, or 2-4-6 right before the stop's last letter.
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        if (x.silent && !x.maddMark) continue;
        if (x.maddDropped || x.letter->has(ch::kMaddah)) continue;
        const int next = r.nextHeard(k);
        const bool beforeStop = next >= 0 && L[next].last;
        if (x.madd) {
            colorLetter(*x.letter, beforeStop ? kMadd246 : kMadd2);
        } else if (x.maddMark) {
            colorMaddMarks(*x.letter, beforeStop ? kMadd246 : kMadd2);
        } else if (beforeStop && x.sukun && (x.letter->base == ch::kWaw || x.letter->base == ch::kYeh) && k > 0 &&
                   L[k - 1].vowel == 'a' && !L[k - 1].tanwin) {
            colorLetter(*x.letter, kMadd246);  // madd lin
        }
    }
    // Qalqalah: a sakin qalqalah letter, or one that ends the ayah.
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        if (x.silent || kQalqalahLetters.count(x.letter->base) == 0) continue;
        if (x.sukun || x.last) colorLetter(*x.letter, kQalqalah);
    }
    // Ghunnah musyaddadah, coloured as idgham bighunnah: no class has the ghunnah colour.
    for (ReadLetter& x : L)
        if (!x.silent && x.shadda && (x.letter->base == ch::kNoon || x.letter->base == ch::kMeem))
            colorLetter(*x.letter, kIdgham);
    // Sakin meem: ikhfa syafawi before beh, idgham mimi before meem.
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        if (x.silent || x.last || x.letter->base != ch::kMeem || x.vowel || x.shadda) continue;
        const int j = r.nextHeard(k);
        if (j < 0) continue;
        if (L[j].letter->base == ch::kBeh)
            colorLetter(*x.letter, kIkhfa);
        else if (L[j].letter->base == ch::kMeem)
            colorLetter(*x.letter, kIdgham);
    }
    // Sakin noon and tanwin, by the next letter heard.
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        if (x.silent || x.last) continue;
        const bool noonSakin = x.letter->base == ch::kNoon && !x.vowel && !x.shadda;
        if (!noonSakin && !x.tanwin) continue;
        const int j = r.nextHeard(k);
        if (j < 0) continue;
        const char32_t b = L[j].letter->base;
        const bool acrossWords = L[j].word != x.word;  // inside a word (dunya, bunyan) it stays clear
        if (b == ch::kBeh) {
            colorLetter(*x.letter, kIqlab);
        } else if (acrossWords && (b == ch::kYeh || b == ch::kNoon || b == ch::kMeem || b == ch::kWaw)) {
            colorLetter(*x.letter, kIdgham);
            colorLetter(*L[j].letter, kIdgham);
        } else if (acrossWords && (b == ch::kLam || b == 0x0631)) {
            colorLetter(*x.letter, kIdghamNoGhunnah);
            colorLetter(*L[j].letter, kIdghamNoGhunnah);
        } else if (kIkhfaLetters.count(b)) {
            colorLetter(*x.letter, kIkhfa);
        }
    }
    // Maddah: 4-5 before a hamza (in the word or the next); 6 before a sukun or shadda and on the
    // opening letters; after a hamza with nothing of that kind it is madd badal, read as 2.
    for (int k = 0; k < n; ++k) {
        ReadLetter& x = L[k];
        Letter& l = *x.letter;
        if (!l.has(ch::kMaddah)) continue;
        const int j = r.nextHeard(k);
        int cls = kMadd6;
        if (j >= 0 && isHamzaLetter(*L[j].letter))
            cls = kMadd45;
        else if (j >= 0 && L[j].word == x.word && (L[j].sukun || L[j].shadda))
            cls = kMadd6;
        else if (isMaddBadal(r, k))
            cls = kMadd2;
        if (l.has(ch::kDaggerAlef) || l.has(ch::kSmallHighYeh) || l.base == ch::kTatweel)
            colorMaddMarks(l, cls);
        else
            colorLetter(l, cls);
    }
}

}  // namespace content
