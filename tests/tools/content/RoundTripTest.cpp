// Every produced stream read back with the app's own parser gives the source text's structure.
#include "ContentFiles.h"
#include "qurandata/QuranTableData.h"
#include "tools/content/Utf8.h"

#include <gtest/gtest.h>

#include <set>

using namespace contenttest;

namespace {

// The common measure of both sides: sourceCounts fills it from characters and modelCounts from the
// parsed stream, so the two are comparable without sharing any parsing code.
struct Counts {
    size_t words = 0, letters = 0, marks = 0;
    bool operator==(const Counts&) const = default;
};

// Counted straight from the source characters: marks are the code table's mark rows, the sajdah
// sign is left out, everything else between spaces is a letter.
Counts sourceCounts(const std::string& utf8, const std::set<char32_t>& marks) {
    std::u32string text;
    content::decodeUtf8(utf8, text);
    Counts c;
    bool letterInWord = false;
    // The added space closes the last word; without it a text that ends in a letter would lose one
    // word.
    for (char32_t ch : text + U" ") {
        if (ch == U' ') {
            // A space counts a word only if a letter came since the previous space, so double
            // spaces and groups made of marks alone add nothing.
            c.words += letterInWord;
            letterInWord = false;
        } else if (ch == 0x06E9) {
            // Leaves letterInWord as it is, so the sign neither ends a word nor starts one.
            continue;
        } else if (marks.count(ch)) {
            ++c.marks;
        } else {
            ++c.letters;
            letterInWord = true;
        }
    }
    return c;
}

// Takes the totals from the parsed objects: words directly, letters per word, marks per letter.
// Marks hang on letters in the model, so a mark is found only through its letter.
Counts modelCounts(const NewAyat& ayah) {
    Counts c;
    c.words = ayah.words.size();
    for (const NewWords* w : ayah.words) {
        c.letters += w->letters.size();
        for (const NewHuruf* l : w->letters)
            c.marks += l->marks.size();
    }
    return c;
}

std::set<char32_t> markCharacters() {
    std::set<char32_t> marks;
    // Drops the first two characters of the table's unicode field and reads the rest as
    // hexadecimal, so a field written "U+0651" gives 0x0651. The set absorbs characters listed
    // under more than one code.
    for (const auto& [code, e] : codeTable())
        if (e.kind == "mark") marks.insert(static_cast<char32_t>(std::stoul(e.unicode.substr(2), nullptr, 16)));
    return marks;
}

}  // namespace

class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, EverySurahGivesTheSourceAyatWordsLettersAndMarks) {
    const auto& arabic = sourceArabic();
    // Guards all the arabic[s - 1] accesses below and tells the developer which folder has to be
    // filled.
    ASSERT_EQ(arabic.size(), 114u) << "quran-json is not unpacked at " << SARVONI_CONTENT_QURAN;
    const auto marks = markCharacters();
    size_t ayat = 0, words = 0;
    for (int s = 1; s <= 114; ++s) {
        AyatList list = parseStream(std::string(GetParam()) + std::to_string(s) + ".res");
        // The ayah count is checked against two independent sources, the built-in facts and the
        // source text. The second check also keeps arabic[s - 1][a] in range.
        ASSERT_EQ(list.size(), size_t(qurandata::data::kSurahFacts[s - 1].ayahCount)) << "surah " << s;
        ASSERT_EQ(list.size(), arabic[s - 1].size());
        for (size_t a = 0; a < list.size(); ++a) {
            const Counts got = modelCounts(*list[a]);
            const Counts want = sourceCounts(arabic[s - 1][a], marks);
            // Compared from coarse to fine, so a failure names the first level that went wrong: a
            // word split differently shows up as a word count, not as a puzzling letter count.
            ASSERT_EQ(got.words, want.words) << s << ":" << a + 1;
            ASSERT_EQ(got.letters, want.letters) << s << ":" << a + 1;
            ASSERT_EQ(got.marks, want.marks) << s << ":" << a + 1;
            words += got.words;
        }
        ayat += list.size();
    }
    // Fixed totals over all 114 surahs. The checks above only prove that stream and source agree;
    // these also fail if both had the same words missing.
    EXPECT_EQ(ayat, 6236u);
    EXPECT_EQ(words, 77428u);
}

TEST_P(RoundTrip, ShortStreamsHaveTheirEntries) {
    const std::string folder = GetParam();
    // The numbers are lower bounds on the entries in each stream.
    const std::pair<const char*, size_t> expected[] = {{"tajwid.res", 8},
                                                       {"tasbih_all.res", 6},
                                                       {"tasbih_hadist.res", 1},
                                                       {"doa_sujud.res", 1},
                                                       {"doa_khatam.res", 1}};
    for (const auto& [name, atLeast] : expected) {
        AyatList list = parseStream(folder + name);
        EXPECT_GE(list.size(), atLeast) << folder << name;
        // The lesson stream is the exception and needs exactly eight entries, one for each of
        // classes 1 to 8.
        if (std::string(name) == "tajwid.res") {
            EXPECT_EQ(list.size(), 8u);
        }
        for (const NewAyat* a : list)
            EXPECT_FALSE(a->words.empty()) << folder << name;
    }
}

// Runs both RoundTrip tests once per folder. The trailing slash is part of the value, because the
// tests append the file name directly.
INSTANTIATE_TEST_SUITE_P(Folders, RoundTrip, ::testing::Values("chapsEnNew/", "chapsInaNew/", "chapsInaKemenag/"));

TEST(RoundTripDzikir, AllTwentyFourFilesParse) {
    std::vector<std::string> names = {"taawudz.res2", "42_pre_rabitah_2.res2", "42_rabitah_2.res2"};
    // The file number runs 19 ahead of the doa number: k = 1 gives "20_doa_1.res2" and k = 21
    // gives "40_doa_21.res2". With the three names above that makes 24.
    for (int k = 1; k <= 21; ++k)
        names.push_back(std::to_string(19 + k) + "_doa_" + std::to_string(k) + ".res2");
    for (const std::string& name : names) {
        AyatList list = parseStream("al-matsurat/" + name);
        // Must stop on an empty list, because the next line reads list[0].
        ASSERT_FALSE(list.empty()) << name;
        EXPECT_GE(list[0]->words.size(), 3u) << name;
    }
}

TEST(RoundTripFolders, TheThreeFoldersCarryTheSameTextAndDifferInOffsets) {
    // Same letters and classes everywhere; the centre-hung and bottom-hung folders differ in dy.
    AyatList en = parseStream("chapsEnNew/2.res"), ina = parseStream("chapsInaNew/2.res"),
             kemenag = parseStream("chapsInaKemenag/2.res");
    // All three lists are walked with the index of the first, so their ayah counts are pinned
    // before the loop.
    ASSERT_EQ(en.size(), 286u);
    ASSERT_EQ(ina.size(), 286u);
    ASSERT_EQ(kemenag.size(), 286u);
    bool dyDiffers = false;
    for (size_t a = 0; a < en.size(); ++a) {
        ASSERT_EQ(en[a]->words.size(), kemenag[a]->words.size());
        for (size_t w = 0; w < en[a]->words.size(); ++w) {
            for (size_t l = 0; l < en[a]->words[w]->letters.size(); ++l) {
                const NewHuruf* x = en[a]->words[w]->letters[l];
                const NewHuruf* y = ina[a]->words[w]->letters[l];
                const NewHuruf* z = kemenag[a]->words[w]->letters[l];
                // Code and class must match letter by letter between these two folders, since only
                // the placement of the marks may vary.
                ASSERT_EQ(x->code, z->code);
                ASSERT_EQ(x->type, z->type);
                // The flag gathers over all marks of the surah, so one mark with another dy is
                // enough. Single marks may well agree, which is why nothing is asserted inside the
                // loop.
                for (size_t m = 0; m < x->marks.size(); ++m)
                    dyDiffers |= x->marks[m]->dy != y->marks[m]->dy;
            }
        }
    }
    EXPECT_TRUE(dyDiffers);
}
