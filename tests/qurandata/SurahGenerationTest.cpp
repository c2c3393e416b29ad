/*
 * Checks the ayah lists that the generator builds by whole surah, by page index and by task range,
 * together with page, juz, sajdah and bookmark flags. A test writes the resource files of the
 * surahs it needs, generates a list, and compares the records with text recomputed from their
 * surah and ayah numbers. The fixture's list of reads and its count of bookmark loads are the
 * second kind of evidence, showing which files were opened and how often. The shared state object
 * picks folders and options, so a test changes it before it generates.
 */
#include "GeneratorTestSetup.h"
#include "core/TaskEntity.h"

namespace {

using qurantest::LineFileShape;
using qurantest::lineFor;
using qurantest::SurahFiles;

// Adds helpers that turn lists into plain values, so order, length and content can be compared
// without repeating the fixture's formulas in the tests.
class SurahGenerationTest : public GeneratorTest {
protected:
    // Text, lines and words as the fixture wrote them for (surah, ayah).
    void expectText(const NewAyat& record, int32_t surah, int32_t ayah) const {
        EXPECT_EQ(record.surah, surah);
        EXPECT_EQ(record.ayah, ayah);
        EXPECT_EQ(record.translation, lineFor(files.translationPrefix(), surah, ayah));
        EXPECT_EQ(record.transliteration, lineFor(SurahFiles::kTransliterationPrefix, surah, ayah));
        // Word translations are expected to be empty here, so this helper only fits lists
        // generated with the word view off.
        EXPECT_EQ(record.wordTranslations, "");
        // Stops the helper before the next line indexes the first word. The count is at least 1,
        // for example 3 words for ayah 5 (5 % 3 + 1).
        ASSERT_EQ(record.words.size(), static_cast<size_t>(qurantest::wordCountOfAyah(ayah)));
        EXPECT_EQ(record.words[0]->letters[0]->code, qurantest::firstLetterCode(surah, ayah));
    }

    // Reduces the records to (surah, ayah) pairs in list order, so one comparison catches missing,
    // extra and misplaced ayat.
    static std::vector<std::pair<int32_t, int32_t>> positions(const AyatList& ayat) {
        std::vector<std::pair<int32_t, int32_t>> result;
        for (const NewAyat* ayah : ayat) {
            result.emplace_back(ayah->surah, ayah->ayah);
        }
        return result;
    }

    // Both ends are included: range(98, 8, 8) gives the single pair 98:8. If from is greater than
    // to, the result is empty.
    static std::vector<std::pair<int32_t, int32_t>> range(int32_t surah, int32_t from, int32_t to) {
        std::vector<std::pair<int32_t, int32_t>> result;
        for (int32_t ayah = from; ayah <= to; ++ayah) {
            result.emplace_back(surah, ayah);
        }
        return result;
    }

    // The entity is a local that lives only for this call. A toAyah of -1 asks for the rest of the
    // to-surah.
    static AyatList task(int32_t fromSurah, int32_t fromAyah, int32_t toSurah, int32_t toAyah) {
        TaskEntity entity("khatam", fromSurah, fromAyah, toSurah, toAyah, false, "finishing-1", 1);
        return generator()->generateSurahByTaskEntity(&entity);
    }
};

TEST_F(SurahGenerationTest, OpeningSurahIsOnePage) {
    // Surah 2 is written as well, so the exact list of reads below also proves that a neighbouring
    // surah on disk is left alone.
    writeSurahs({1, 2});
    const AyatList ayat = generator()->generateSurah(1);
    ASSERT_EQ(ayat.size(), 7u);
    for (size_t i = 0; i < ayat.size(); ++i) {
        expectText(*ayat[i], 1, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(ayat[i]->page, 1);
        EXPECT_EQ(ayat[i]->juz, 1);
        EXPECT_EQ(ayat[i]->pageStart, i == 0);
        EXPECT_EQ(ayat[i]->firstInJuz, i == 0);
        EXPECT_FALSE(ayat[i]->sajdah);
        EXPECT_FALSE(ayat[i]->bookmarked);
    }
    // The order matters as well as the names: glyphs, then transliteration, then translation. Only
    // the translation file pads the surah number to three digits.
    EXPECT_EQ(reads,
              (std::vector<std::string>{"chapsInaNew/1.res", "inatransliteration/1.dat", "translations/103/001.dat"}));
}

TEST_F(SurahGenerationTest, LongSurahStepsThroughPagesAndJuz) {
    writeSurahs({2});
    const AyatList ayat = generator()->generateSurah(2);
    ASSERT_EQ(ayat.size(), 286u);
    for (size_t i = 0; i < ayat.size(); ++i) {
        const int32_t ayah = static_cast<int32_t>(i) + 1;
        expectText(*ayat[i], 2, ayah);
        // Juz 2 starts at 2:142 and juz 3 at 2:253, so ayah 200 is expected in juz 2.
        EXPECT_EQ(ayat[i]->juz, ayah >= 253 ? 3 : ayah >= 142 ? 2 : 1) << ayah;
        // Ayah 1 is not first in its juz, because juz 1 already opened with surah 1.
        EXPECT_EQ(ayat[i]->firstInJuz, ayah == 142 || ayah == 253) << ayah;
        // A block opens exactly where the page number moves on, by one page at a time.
        const bool pageChanged = i == 0 || ayat[i]->page != ayat[i - 1]->page;
        EXPECT_EQ(ayat[i]->pageStart, pageChanged) << ayah;
        if (i > 0) {
            // Starts at the second record, since the first has no predecessor to subtract.
            EXPECT_LE(ayat[i]->page - ayat[i - 1]->page, 1) << ayah;
        }
    }
    struct Page {
        int32_t ayah;
        int32_t page;
        bool pageStart;
    };
    // Samples sit on both sides of a boundary where possible: ayah 5 is still on page 2 and ayah 6
    // opens page 3. They pin absolute page numbers, which the relative checks above cannot do.
    const Page samples[] = {{1, 2, true},     {5, 2, false},   {6, 3, true},    {16, 3, false},  {17, 4, true},
                            {141, 21, false}, {142, 22, true}, {282, 48, true}, {283, 49, true}, {286, 49, false}};
    for (const Page& sample : samples) {
        // Ayah numbers start at 1 and list positions at 0, so ayah 142 is read at index 141.
        const NewAyat* record = ayat[static_cast<size_t>(sample.ayah) - 1];
        EXPECT_EQ(record->page, sample.page) << sample.ayah;
        EXPECT_EQ(record->pageStart, sample.pageStart) << sample.ayah;
    }
}

// Compares two generators over the same stream: generateSurah flags 32:15, while
// generateSurahBrutal returns the same number of ayat with the flag left false.
TEST_F(SurahGenerationTest, PublicGeneratorsMarkProstrationVersesAndReadersDoNot) {
    writeSurahs({32});
    const AyatList marked = generator()->generateSurah(32);
    const AyatList plain = generator()->generateSurahBrutal(32);
    ASSERT_EQ(marked.size(), 30u);
    ASSERT_EQ(plain.size(), 30u);
    for (size_t i = 0; i < marked.size(); ++i) {
        EXPECT_EQ(marked[i]->sajdah, marked[i]->ayah == 15) << marked[i]->ayah;
        EXPECT_FALSE(plain[i]->sajdah);
    }
    // The range has one ayah on each side of the prostration verse, so index 1 is 32:15 and
    // indexes 0 and 2 must stay unmarked.
    TaskEntity entity("memorizing", 32, 14, 32, 16, false, "Memorizing-1", 1);
    const AyatList ranged = generator()->generateSurahByTaskEntity(&entity);
    ASSERT_EQ(ranged.size(), 3u);
    EXPECT_TRUE(ranged[1]->sajdah);
    EXPECT_FALSE(ranged[0]->sajdah || ranged[2]->sajdah);
}

TEST_F(SurahGenerationTest, PagesWithinAndAcrossSurahs) {
    writeSurahs({1, 2, 98, 99, 100, 101, 102, 103});
    struct Case {
        // Counts from 0, while the page stored in a record counts from 1: index 598 gives records
        // with page 599.
        int32_t pageIndex;
        std::vector<std::pair<int32_t, int32_t>> expected;
        std::vector<std::string> unreadFiles;  // the next page's surah when it opens there
    };
    std::vector<Case> cases;
    // The first page is exactly surah 1, so the generator has to stop without opening surah 2 to
    // find that out.
    cases.push_back({0, range(1, 1, 7), {"2.res"}});
    cases.push_back({1, range(2, 1, 5), {}});
    // Index 598 starts in the middle of a surah and ends in the middle of another: 98:8, then
    // 99:1-8 whole, then 100:1-10, 19 ayat together.
    auto crossing = range(98, 8, 8);
    for (auto part : {range(99, 1, 8), range(100, 1, 10)}) {
        crossing.insert(crossing.end(), part.begin(), part.end());
    }
    cases.push_back({598, crossing, {}});
    // Picks up where the previous case stopped, at 100:11, so together the two cases show that no
    // ayah is lost or repeated at the page break. Page 600 ends with a surah, and so surah 103
    // must remain unread.
    auto closing = range(100, 11, 11);
    for (auto part : {range(101, 1, 11), range(102, 1, 8)}) {
        closing.insert(closing.end(), part.begin(), part.end());
    }
    cases.push_back({599, closing, {"103.res"}});
    for (const Case& c : cases) {
        // Limits the unread-file check below to this case, since other cases may read the same
        // surahs.
        reads.clear();
        const AyatList ayat = generator()->generateSurahByPage(c.pageIndex);
        EXPECT_EQ(positions(ayat), c.expected) << c.pageIndex;
        for (size_t i = 0; i < ayat.size(); ++i) {
            expectText(*ayat[i], c.expected[i].first, c.expected[i].second);
            EXPECT_EQ(ayat[i]->page, c.pageIndex + 1);
            // A page list opens a new block at each surah change as well as at the top. With index
            // 598 the flag is set on 98:8, 99:1 and 100:1.
            EXPECT_EQ(ayat[i]->pageStart, i == 0 || ayat[i]->surah != ayat[i - 1]->surah) << c.pageIndex;
        }
        for (const std::string& name : c.unreadFiles) {
            EXPECT_EQ(readsOf(name), 0u) << name;
        }
    }
}

// Covers the end of the table, where no following page exists to mark the stop. The list must run
// through 114:6, giving 4 + 5 + 6 = 15 ayat.
TEST_F(SurahGenerationTest, LastPageReadsEverySurahToTheEnd) {
    writeSurahs({112, 113, 114});
    const AyatList ayat = generator()->generateSurahByPage(603);
    auto expected = range(112, 1, 4);
    for (auto part : {range(113, 1, 5), range(114, 1, 6)}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    ASSERT_EQ(positions(ayat), expected);
    for (size_t i = 0; i < ayat.size(); ++i) {
        expectText(*ayat[i], expected[i].first, expected[i].second);
        EXPECT_EQ(ayat[i]->page, 604);
        EXPECT_EQ(ayat[i]->juz, 30);
        // Each of the three surahs starts on this page, so a block opens exactly at the records
        // with ayah 1.
        EXPECT_EQ(ayat[i]->pageStart, ayat[i]->ayah == 1);
    }
}

TEST_F(SurahGenerationTest, PageOutsideTheTableIsEmpty) {
    writeSurahs({1});
    // Valid indexes run from 0 to 603, so -1 and 604 are the nearest values outside on either
    // side.
    for (int32_t pageIndex : {-1, 604, 100000}) {
        EXPECT_TRUE(generator()->generateSurahByPage(pageIndex).empty()) << pageIndex;
    }
    // The index is rejected before a file is opened, even though surah 1 is there to read.
    EXPECT_TRUE(reads.empty());
}

TEST_F(SurahGenerationTest, TaskRangeAcrossSurahs) {
    writeSurahs({2, 3});
    const AyatList ayat = task(2, 250, 3, 5);
    // 2:250 to 2:286 makes 37 records, which puts 3:1 at index 37 and 3:5 at index 41 in the
    // samples below.
    auto expected = range(2, 250, 286);
    const auto third = range(3, 1, 5);
    expected.insert(expected.end(), third.begin(), third.end());
    // Has to stop the test on a mismatch, because the loop and the samples index both lists by the
    // same positions.
    ASSERT_EQ(positions(ayat), expected);
    for (size_t i = 0; i < ayat.size(); ++i) {
        expectText(*ayat[i], expected[i].first, expected[i].second);
    }
    struct Page {
        size_t index;
        int32_t page;
        bool pageStart;
        int32_t juz;
        bool firstInJuz;
    };
    // Here pageStart marks the first record of the range even in the middle of a page, while
    // firstInJuz keeps to the real juz boundary and stays false at 2:250.
    const Page samples[] = {
        {0, 41, true, 2, false},    // 2:250 opens the block on its own page
        {2, 41, false, 2, false},   // 2:252
        {3, 42, true, 3, true},     // 2:253 opens page 42 and juz 3
        {36, 49, false, 3, false},  // 2:286
        {37, 50, true, 3, false},   // 3:1 opens a surah and a page at once
        {41, 50, false, 3, false},  // 3:5
    };
    for (const Page& sample : samples) {
        const NewAyat* record = ayat[sample.index];
        EXPECT_EQ(record->page, sample.page) << sample.index;
        EXPECT_EQ(record->pageStart, sample.pageStart) << sample.index;
        EXPECT_EQ(record->juz, sample.juz) << sample.index;
        EXPECT_EQ(record->firstInJuz, sample.firstInJuz) << sample.index;
    }
    // One read serves the 37 ayat taken from surah 2, so a file is loaded once per surah and not
    // once per ayah.
    EXPECT_EQ(readsOf("chapsInaNew/2.res"), 1u);
    EXPECT_EQ(readsOf("translations/103/003.dat"), 1u);
}

TEST_F(SurahGenerationTest, TaskRangeEnds) {
    writeSurahs({1, 2, 102, 103});
    EXPECT_EQ(positions(task(1, 1, 1, 7)), range(1, 1, 7));
    // -1 as the last ayah resolves to the end of the to-surah, here 286.
    EXPECT_EQ(positions(task(2, 280, 2, -1)), range(2, 280, 286));
    EXPECT_EQ(positions(task(2, 3, 2, 3)), range(2, 3, 3));

    // The surah crossed into starts page 601 with its first ayah.
    const AyatList crossing = task(102, 7, 103, 2);
    // Two ayat on each side of the crossing show both ends: 102 runs to its last ayah, 8, and 103
    // starts again from 1.
    ASSERT_EQ(positions(crossing), (std::vector<std::pair<int32_t, int32_t>>{{102, 7}, {102, 8}, {103, 1}, {103, 2}}));
    EXPECT_EQ(crossing[1]->page, 600);
    EXPECT_FALSE(crossing[1]->pageStart);
    EXPECT_EQ(crossing[2]->page, 601);
    EXPECT_TRUE(crossing[2]->pageStart);
    EXPECT_FALSE(crossing[3]->pageStart);
}

// Every bad range must give an empty list before a file is touched. Only -1 has a special meaning
// as the last ayah, so -2 is refused like any number outside the surah.
TEST_F(SurahGenerationTest, TaskRangesThatNameNoAyahReadNothing) {
    writeSurahs({1, 2, 3});
    struct Case {
        int32_t fromSurah, fromAyah, toSurah, toAyah;
    };
    const Case cases[] = {
        {3, 1, 2, -1},                                  // to-surah before from-surah
        {2, 0, 2, 5},  {2, -3, 2, 5},  {2, 287, 3, 5},  // from-ayah outside the surah
        {2, 1, 2, 0},  {2, 1, 2, 287}, {1, 1, 2, -2},   // to-ayah outside the surah
        {0, 1, 1, 7},  {1, 1, 115, 1}, {-4, 1, 1, 1},   // no such surah
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(task(c.fromSurah, c.fromAyah, c.toSurah, c.toAyah).empty())
            << c.fromSurah << ":" << c.fromAyah << "-" << c.toSurah << ":" << c.toAyah;
    }
    // Checked after the whole loop, so a single read by one of the ranges would fail it.
    EXPECT_TRUE(reads.empty());
    EXPECT_TRUE(generator()->generateSurahByTaskEntity(nullptr).empty());
    // The nearest numbers outside 1 to 114, and a negative one.
    for (int32_t surah : {0, 115, -1}) {
        EXPECT_TRUE(generator()->generateSurah(surah).empty()) << surah;
    }
}

// The reverse lookup of generateSurahByPage, returning an index that counts from 0. It needs no
// resource files, so none are written. The pairs 2:5 and 2:6, and 100:10 and 100:11, lie across
// page breaks, and surah 115 resolves to the last index, 603.
TEST_F(SurahGenerationTest, PageIndexOfAnAyah) {
    struct Case {
        int32_t surah, ayah, pageIndex;
    };
    const Case cases[] = {{1, 1, 0},     {1, 7, 0},     {2, 1, 1},    {2, 5, 1},      {2, 6, 2},
                          {3, 1, 49},    {98, 7, 597},  {98, 8, 598}, {100, 10, 598}, {100, 11, 599},
                          {112, 1, 603}, {114, 6, 603}, {115, 1, 603}};
    for (const Case& c : cases) {
        EXPECT_EQ(generator()->getSurahPageIndex(c.surah, c.ayah), c.pageIndex) << c.surah << ":" << c.ayah;
    }
}

TEST_F(SurahGenerationTest, BookmarksAreAskedForOncePerGeneration) {
    writeSurahs({1, 2});
    generator()->generateSurah(1);
    EXPECT_EQ(bookmarkLoads(), 1u);  // none stored: still one question, not one per ayah
    generator()->generateSurahByPage(0);
    EXPECT_EQ(bookmarkLoads(), 2u);

    // The answer mixes surahs and includes an entry without a note. The entry 2:2 shows that the
    // surah counts too: 1:2 must not be flagged because of it.
    answerBookmarks({"{\"surah\": 1,\"ayat\": 3,\"note\": \"\"}", "{\"surah\": 2,\"ayat\": 2}",
                     "{\"surah\": 1,\"ayat\": 7,\"note\": \"last\"}"});
    // Clears the recorded calls, so the count starts again from zero for the next generation.
    environment.host.clearCalls();
    const AyatList ayat = generator()->generateSurah(1);
    EXPECT_EQ(bookmarkLoads(), 1u);
    ASSERT_EQ(ayat.size(), 7u);
    for (const NewAyat* record : ayat) {
        EXPECT_EQ(record->bookmarked, record->ayah == 3 || record->ayah == 7) << record->ayah;
    }
    // The cache stays until the next generation, which asks again.
    EXPECT_TRUE(generator()->isInBookmark({2, 2}));
    // Neither lookup may load again, so the count below stays at 1.
    EXPECT_FALSE(generator()->isInBookmark({2, 3}));
    EXPECT_EQ(bookmarkLoads(), 1u);
    answerBookmarks({});
    // Index 2 is ayah 3, which was bookmarked a moment ago. Seeing it cleared proves that the new
    // generation replaced the cached answer.
    EXPECT_FALSE(generator()->generateSurah(1)[2]->bookmarked);
    EXPECT_EQ(bookmarkLoads(), 2u);
}

TEST_F(SurahGenerationTest, WordViewReadsTheWordLines) {
    // Two switches are involved: this one makes the fixture write the word file, while
    // state->isWordView makes the generator read it. The first run has the file but not the
    // setting, so the file alone must not trigger a read.
    files.wordView = true;
    writeSurahs({1});
    const AyatList off = generator()->generateSurah(1);
    EXPECT_EQ(readsOf("ina_word/"), 0u);
    for (const NewAyat* record : off) {
        EXPECT_EQ(record->wordTranslations, "");
    }
    state->isWordView = true;
    const AyatList on = generator()->generateSurah(1);
    EXPECT_EQ(readsOf("ina_word/1.txt"), 1u);
    ASSERT_EQ(on.size(), 7u);
    for (const NewAyat* record : on) {
        EXPECT_EQ(record->wordTranslations, lineFor(SurahFiles::kWordPrefix, 1, record->ayah));
    }
}

TEST_F(SurahGenerationTest, SettingsChooseTheFolders) {
    struct Case {
        int32_t mushafType;
        bool isNewGlyph;
        bool transliterationIna;
        const char* glyphFolder;
    };
    // The first two cases share mushaf type 1 and differ in the glyph setting, which changes the
    // glyph folder. Transliteration has its own switch and changes only its own folder.
    const Case cases[] = {
        {1, false, true, "chapsInaNew/"}, {1, true, false, "chapsInaKemenag/"}, {2, true, true, "chapsEnNew/"}};
    for (const Case& c : cases) {
        files.glyphFolder = c.glyphFolder;
        files.transliterationIna = c.transliterationIna;
        // Rewritten in each round, because the files have to lie in the folders that this round's
        // settings select.
        writeSurahs({112});
        state->mushaf_type = c.mushafType;
        state->isNewGlyph = c.isNewGlyph;
        state->isTransliterationIna = c.transliterationIna;
        reads.clear();
        const AyatList ayat = generator()->generateSurah(112);
        ASSERT_EQ(ayat.size(), 4u) << c.glyphFolder;
        expectText(*ayat[3], 112, 4);
        // Relies on the read order, glyphs first and transliteration second.
        EXPECT_EQ(reads[0], std::string(c.glyphFolder) + "112.res");
        EXPECT_EQ(reads[1], std::string(c.transliterationIna ? "inatransliteration/" : "transliteration/") + "112.dat");
    }
}

// The glyph stream sets the number of ayat, so a faulty line file may change texts but not the
// length of the list.
TEST_F(SurahGenerationTest, LineFileVariantsNeverShiftLines) {
    struct Case {
        LineFileShape shape;
        const char* name;
    };
    const Case cases[] = {{LineFileShape::Plain, "plain"},
                          {LineFileShape::CrLf, "crlf"},
                          {LineFileShape::BlankLine, "blank line"},
                          {LineFileShape::Short, "short"}};
    for (const Case& c : cases) {
        writeSurahs({2}, c.shape);
        const AyatList ayat = generator()->generateSurah(2);
        ASSERT_EQ(ayat.size(), 286u) << c.name;
        for (const NewAyat* record : ayat) {
            const int32_t ayah = record->ayah;
            std::string translation = lineFor(files.translationPrefix(), 2, ayah);
            std::string transliteration = lineFor(SurahFiles::kTransliterationPrefix, 2, ayah);
            // CR LF ends read as LF ends.
            if (c.shape == LineFileShape::BlankLine && ayah == 2) {
                translation = transliteration = "";
            } else if (c.shape == LineFileShape::Short && ayah > 143) {
                // The short file holds 286 / 2 = 143 lines, so from ayah 144 on the placeholder
                // appears. A line that exists but is blank gives an empty string instead.
                translation = transliteration = ".";
            }
            ASSERT_EQ(record->translation, translation) << c.name << " " << ayah;
            ASSERT_EQ(record->transliteration, transliteration) << c.name << " " << ayah;
        }
    }
}

TEST_F(SurahGenerationTest, MissingFilesGiveEmptyOrBuiltValues) {
    writeSurahs({1, 2, 3});
    // The three removals cover the two outcomes: without its glyph stream a surah yields nothing,
    // but without its line files the ayat still come, with a placeholder as text.
    assets.remove("chapsInaNew/2.res");
    assets.remove("translations/103/001.dat");
    assets.remove("inatransliteration/1.dat");
    EXPECT_TRUE(generator()->generateSurah(2).empty());
    const AyatList opening = generator()->generateSurah(1);
    ASSERT_EQ(opening.size(), 7u);
    for (const NewAyat* record : opening) {
        EXPECT_EQ(record->translation, ".");
        EXPECT_EQ(record->transliteration, ".");
    }
    // A task over a surah without a stream goes on with the next one.
    EXPECT_EQ(positions(task(1, 6, 3, 1)), (std::vector<std::pair<int32_t, int32_t>>{{1, 6}, {1, 7}, {3, 1}}));
}

TEST_F(SurahGenerationTest, ListOwnsTheWholeText) {
    writeSurahs({1});
    const AyatList ayat = generator()->generateSurah(1);
    ASSERT_FALSE(ayat.empty());
    // One reference each: dropping the list frees every record, word, letter and mark.
    for (const NewAyat* record : ayat) {
        EXPECT_EQ(record->getReferenceCount(), 1u);
        for (const NewWords* word : record->words) {
            EXPECT_EQ(word->getReferenceCount(), 1u);
            for (const NewHuruf* letter : word->letters) {
                EXPECT_EQ(letter->getReferenceCount(), 1u);
                for (const NewTandaBaca* mark : letter->marks) {
                    EXPECT_EQ(mark->getReferenceCount(), 1u);
                }
            }
        }
    }
    // Shows that the innermost loop had something to check, since the fixture puts one mark on the
    // first letter of an ayah.
    EXPECT_EQ(ayat[0]->words[0]->letters[0]->marks.size(), 1u);
}

}  // namespace
