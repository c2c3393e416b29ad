// Tajweed classes in the real streams against hand-checked positions.
#include "ContentFiles.h"
#include "tools/content/CodeTable.h"
#include "tools/content/Letters.h"
#include "tools/content/Utf8.h"

#include <gtest/gtest.h>

using namespace contenttest;

namespace {

// Compared with the code of a stream mark in classAt, so it has to equal the number the streams
// use for this mark.
constexpr int kDaggerAlef = 57;

// word and letter count from 1; `mark` names a mark code whose class is checked instead of the
// letter's (a dagger alef that carries the rule alone).
struct Case {
    // cls is the class expected in the stream's type field, 0 for a plain letter. With mark at 0
    // the letter's own class is checked; otherwise the class of the mark with that code on the
    // same letter.
    int surah, ayah, word, letter, cls, mark;
    const char* what;
};
// Classes 1 to 8 follow the lessons of tajwid.res: 1 madd 2-4-6, 2 madd 4-5, 3 madd 6, 4 and 5 the
// two idgham, 6 ikhfa, 7 iqlab, 8 qalqalah. Class 9 is the two-count madd. The first two rows look
// at one letter twice: its dagger alef carries 9 while the letter itself stays 0. Where a rule
// spans two words, as in 112:4, the noon and the letter taking it each have a row.
const Case kCases[] = {
    {1, 1, 3, 5, 9, kDaggerAlef, "dagger alef of ar-rahman"},
    {1, 1, 3, 5, 0, 0, "meem under that dagger alef stays plain"},
    {1, 1, 4, 5, 1, 0, "yeh of ar-rahim before the stop"},
    {1, 1, 2, 2, 0, 0, "lam of the name of Allah after alef wasla"},
    {1, 1, 1, 1, 0, 0, "beh of bismi"},
    {1, 2, 4, 3, 9, kDaggerAlef, "dagger alef of al-alamin"},
    {1, 2, 4, 6, 1, 0, "yeh of al-alamin"},
    {1, 4, 1, 1, 9, kDaggerAlef, "dagger alef of maliki"},
    {1, 4, 3, 4, 1, 0, "yeh of ad-din"},
    {1, 4, 3, 2, 0, 0, "lam shamsiyah of ad-din"},
    {1, 5, 1, 3, 9, 0, "alef of iyyaka"},
    {1, 5, 3, 4, 9, 0, "alef of wa iyyaka"},
    {1, 5, 4, 5, 1, 0, "yeh of nasta'in"},
    {1, 7, 9, 4, 3, 0, "alef with maddah of ad-dallin"},
    {1, 7, 9, 6, 1, 0, "yeh of ad-dallin"},
    {1, 7, 3, 2, 0, 0, "noon of an'amta before ain (izhar)"},
    {1, 7, 8, 3, 0, 0, "alef of wa la before alef wasla"},
    {1, 7, 4, 5, 0, 0, "sakin meem of alaihim before ghain"},
    {112, 1, 4, 3, 8, 0, "dal of ahad at the stop"},
    {112, 2, 2, 5, 8, 0, "dal of as-samad at the stop"},
    {112, 3, 2, 3, 8, 0, "sakin dal of yalid"},
    {112, 3, 4, 2, 9, 0, "waw of yulad"},
    {112, 3, 4, 4, 8, 0, "dal of yulad at the stop"},
    {112, 4, 2, 3, 5, 0, "noon of yakun before lam"},
    {112, 4, 3, 1, 5, 0, "lam of lahu taking the noon"},
    {112, 4, 3, 3, 9, 0, "small waw of lahu"},
    {112, 4, 5, 3, 8, 0, "dal of ahad at the stop"},
    {2, 1, 1, 2, 3, 0, "lam of alif lam mim"},
    {2, 1, 1, 3, 3, 0, "mim of alif lam mim"},
    {2, 2, 6, 2, 5, 0, "tanwin of hudan before lam"},
    {2, 2, 7, 1, 5, 0, "lam of lil-muttaqin taking it"},
    {2, 2, 7, 6, 1, 0, "yeh of al-muttaqin"},
    {2, 3, 6, 3, 4, 0, "meem with shadda of mimma (ghunnah)"},
    {2, 3, 7, 3, 8, 0, "sakin qaf of razaqnahum"},
    {2, 3, 8, 2, 6, 0, "noon of yunfiqun before feh"},
    {2, 3, 8, 5, 1, 0, "waw of yunfiqun before the stop"},
    {2, 4, 3, 3, 2, 0, "alef with maddah of bima before a hamza (munfasil)"},
    {2, 4, 4, 2, 6, 0, "noon of unzila before zain"},
    {2, 4, 8, 2, 6, 0, "noon of min before qaf"},
    {2, 4, 9, 2, 8, 0, "sakin beh of qablika"},
    {2, 5, 1, 4, 2, kDaggerAlef, "dagger alef with maddah of ula'ika (muttasil)"},
    {2, 5, 1, 2, 0, 0, "silent waw of ula'ika"},
    {2, 5, 3, 2, 4, 0, "tanwin of hudan before meem"},
    {2, 5, 4, 1, 4, 0, "meem of min taking it"},
    {2, 5, 4, 2, 5, 0, "noon of min before reh"},
    {2, 5, 5, 1, 5, 0, "reh of rabbihim taking it"},
    {2, 13, 12, 6, 2, 0, "alef with maddah of as-sufaha' (muttasil)"},
    {2, 18, 1, 2, 7, 0, "tanwin of summun before beh (iqlab)"},
    {2, 27, 5, 2, 7, 0, "noon of min before beh (iqlab)"},
    {2, 4, 10, 5, 9, 0, "alef with hamza and maddah of al-akhirah (madd badal)"},
    {2, 34, 5, 2, 9, 0, "alef with hamza and maddah of li-adama (madd badal)"},
    {2, 118, 22, 3, 9, 0, "alef with hamza and maddah of al-ayat (madd badal)"},
    {6, 143, 10, 2, 3, 0, "alef with maddah of a-adh-dhakarain before a shadda (lazim)"},
    {10, 51, 7, 2, 3, 0, "alef with maddah of a-al-ana before a sukun (lazim)"},
    {10, 91, 1, 2, 3, 0, "alef with maddah of a-al-ana before a sukun (lazim)"},
};

// Looks up one table row and returns the class found, -1 if the position lies outside the stream,
// or -2 if the letter lacks the wanted mark. No row expects a negative class, so both codes fail
// the comparison. The description in where is set before the early returns, so those failures are
// labelled too.
int classAt(const AyatList& list, const Case& c, std::string& where) {
    where = std::to_string(c.surah) + ":" + std::to_string(c.ayah) + " word " + std::to_string(c.word) + " letter " +
            std::to_string(c.letter) + " (" + c.what + ")";
    if (c.ayah > int(list.size())) return -1;
    // Positions in the table count from 1 and the lists from 0; the size check before each step
    // makes the minus one safe at the upper end.
    const NewAyat* a = list[c.ayah - 1];
    if (c.word > int(a->words.size())) return -1;
    const NewWords* w = a->words[c.word - 1];
    if (c.letter > int(w->letters.size())) return -1;
    const NewHuruf* l = w->letters[c.letter - 1];
    if (c.mark == 0) return l->type;
    for (const NewTandaBaca* m : l->marks)
        if (m->code == c.mark) return m->type;
    return -2;
}

}  // namespace

TEST(Tajweed, HandCheckedLettersCarryTheirClass) {
    std::map<int, AyatList> surahs;
    for (const Case& c : kCases) {
        // Parses a surah at its first row and keeps it for the later ones. The count test must
        // come first, because operator[] would insert an empty list.
        if (!surahs.count(c.surah)) surahs[c.surah] = parseStream("chapsInaNew/" + std::to_string(c.surah) + ".res");
        std::string where;
        EXPECT_EQ(classAt(surahs[c.surah], c, where), c.cls) << where;
    }
}

TEST(Tajweed, OnlyTheLongVowelsAreColoredInIyyakaNabudu) {
    // 1:5 has four long vowels (two alefs, the dagger-free yeh before the stop) and nothing else.
    AyatList list = parseStream("chapsInaNew/1.res");
    // Makes list[4], which is ayah 5, a valid access.
    ASSERT_EQ(list.size(), 7u);
    int colored = 0;
    for (const NewWords* w : list[4]->words)
        for (const NewHuruf* l : w->letters)
            colored += l->type != 0;
    // The sum is over letters whose own class is not 0; classes on marks are not added. A rule
    // spilling onto a neighbouring letter would raise the number.
    EXPECT_EQ(colored, 3);
}

TEST(Tajweed, EveryFolderCarriesTheSameClasses) {
    AyatList a = parseStream("chapsEnNew/2.res"), b = parseStream("chapsInaKemenag/2.res");
    // Compares letter classes at equal positions. Only the ayah counts are checked first; below
    // that the walk relies on both folders having the same words and letters.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t w = 0; w < a[i]->words.size(); ++w)
            for (size_t l = 0; l < a[i]->words[w]->letters.size(); ++l)
                ASSERT_EQ(a[i]->words[w]->letters[l]->type, b[i]->words[w]->letters[l]->type);
}

TEST(Tajweed, EachLessonExampleShowsItsRule) {
    // Lesson k: madd 2-4-6, madd 4-5, madd 6, idgham bighunnah, idgham bilaghunnah, ikhfa, iqlab, qalqalah.
    for (const char* folder : {"chapsEnNew/", "chapsInaNew/", "chapsInaKemenag/"}) {
        AyatList list = parseStream(std::string(folder) + "tajwid.res");
        ASSERT_EQ(list.size(), 8u) << folder;
        // Entry k must show class k + 1: entry 0 shows class 1, entry 7 shows class 8. Class 9 has
        // no entry of its own.
        for (int k = 0; k < 8; ++k) {
            bool found = false;
            for (const NewWords* w : list[k]->words)
                for (const NewHuruf* l : w->letters) {
                    // One hit anywhere in the entry is enough, on a letter or on one of its marks,
                    // since some rules sit on the mark alone.
                    found |= l->type == k + 1;
                    for (const NewTandaBaca* m : l->marks)
                        found |= m->type == k + 1;
                }
            EXPECT_TRUE(found) << folder << "tajwid.res entry " << k;
        }
    }
}

TEST(Tajweed, ClassesStayInsideTheTable) {
    for (int s : {1, 2, 18, 36, 112}) {
        // The range expression keeps the returned list alive until the loop ends, so the pointers
        // in it stay usable.
        for (const NewAyat* a : parseStream("chapsInaNew/" + std::to_string(s) + ".res"))
            for (const NewWords* w : a->words)
                for (const NewHuruf* l : w->letters) {
                    // 9 is the highest class, for letters and marks alike.
                    ASSERT_LE(l->type, 9);
                    for (const NewTandaBaca* m : l->marks)
                        ASSERT_LE(m->type, 9);
                }
    }
}

namespace {

// A hamza comes in two forms: as part of the base character (0621 alone, 0623 and 0625 on alef,
// 0624 on waw, 0626 on yeh) or as a combining sign, 0654 above and 0655 below, on another base.
// Both must count, or a madd would be classed by how the hamza happens to be encoded.
bool isHamza(const content::Letter& l) {
    return l.base == 0x0621 || l.base == 0x0623 || l.base == 0x0625 || l.base == 0x0624 || l.base == 0x0626 ||
           l.has(0x0654) || l.has(0x0655);
}

// A maddah right after a hamza (on the hamza's own alef or on the long vowel after it), with no
// sukun or shadda on the next letter that carries any sign and no hamza after it.
bool isMaddBadal(const content::Ayah& ayah, size_t w, size_t i) {
    const content::Word& word = ayah.words[w];
    const content::Letter& l = word.letters[i];
    // 0653 is the maddah sign; without it there is nothing to judge.
    if (!l.has(0x0653)) return false;
    // The test on i keeps the look back from going before the word's first letter.
    if (!isHamza(l) && !(i > 0 && isHamza(word.letters[i - 1]))) return false;
    for (size_t j = i + 1; j < word.letters.size(); ++j) {
        const content::Letter& n = word.letters[j];
        // A hamza later in the same word makes it the longer madd muttasil, not madd badal.
        if (isHamza(n)) return false;
        // Bare letters decide nothing, so the search moves on to the first letter with a sign.
        // Hamza is tested before this, as a hamza without marks still counts.
        if (n.marks.empty()) continue;
        // The first signed letter settles it: 06E1 and 0652 are the two sukun signs and 0651 is
        // the shadda, and any of them makes the madd lazim. An alef with hamza and maddah followed
        // by a lam with sukun thus gives false; with a kasra on the lam it gives true.
        return !n.has(0x06E1) && !n.has(0x0652) && !n.has(0x0651);
    }
    // Reached when no later letter of the word has a sign. The last word of the ayah then
    // qualifies; otherwise a hamza opening the next word would make it a madd munfasil. front()
    // needs that word to have at least one letter.
    return w + 1 == ayah.words.size() || !isHamza(ayah.words[w + 1].letters.front());
}

// The class of the maddah mark on a stream letter, or -1.
int maddahClass(const NewHuruf* letter) {
    // 244 is the stream code of the maddah. The class is read from the mark, not from the letter
    // it stands on.
    for (const NewTandaBaca* m : letter->marks)
        if (m->code == 244) return m->type;
    return -1;
}

}  // namespace

// Found from the source text, checked in the built stream: every madd badal of the Quran is read
// as two counts, not as the six of madd lazim.
TEST(Tajweed, EveryMaddBadalIsReadAsTwoCounts) {
    std::string tsv, error;
    // The same code table is needed to split the source text into letters, so that word and letter
    // indexes mean the same thing here and in the stream.
    ASSERT_TRUE(readFile(std::string(SARVONI_CONTENT_TOOL_DIR) + "/codes.tsv", tsv));
    content::CodeTable codes;
    ASSERT_TRUE(codes.parse(tsv, error)) << error;
    const auto& arabic = sourceArabic();
    ASSERT_EQ(arabic.size(), 114u);
    int found = 0;
    for (size_t s = 0; s < arabic.size(); ++s) {
        const AyatList list = parseStream("chapsInaNew/" + std::to_string(s + 1) + ".res");
        ASSERT_EQ(list.size(), arabic[s].size());
        for (size_t a = 0; a < arabic[s].size(); ++a) {
            std::u32string text;
            content::Ayah ayah;
            ASSERT_TRUE(content::decodeUtf8(arabic[s][a], text));
            ASSERT_TRUE(content::analyseText(text, codes, ayah, error)) << error;
            // The loops below apply the source's word and letter indexes to the stream, so the two
            // must be divided alike.
            ASSERT_EQ(ayah.words.size(), list[a]->words.size());
            for (size_t w = 0; w < ayah.words.size(); ++w)
                for (size_t i = 0; i < ayah.words[w].letters.size(); ++i) {
                    if (!isMaddBadal(ayah, w, i)) continue;
                    ++found;
                    // A letter without a maddah mark gives -1 and fails here just as a wrong class
                    // does.
                    EXPECT_EQ(maddahClass(list[a]->words[w]->letters[i]), 9)
                        << s + 1 << ":" << a + 1 << " word " << w + 1 << " letter " << i + 1;
                }
        }
    }
    // Guards against an empty success: if isMaddBadal matched nothing, the loop would pass without
    // checking anything.
    EXPECT_GT(found, 250) << "the Quran has about 277 words with madd badal";
}
