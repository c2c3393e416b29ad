/*
 * Checks the parser that turns a byte stream into ayat, words, letters and marks. Most tests write
 * the bytes by hand, parse them from a block of exact size and compare a compact text of the
 * result. Others use the fixture writer to make whole surahs, and check reference counts, the
 * hooks that number, finish and stop the walk, and the offsets at which ayat start. Throughout, an
 * ayah exists only once its end has been read, and a word only if it has a letter.
 */
#include "qurandata/GlyphStream.h"

#include "qurandata/support/QuranFixtures.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using qurantest::GlyphStreamWriter;

// One ayah as "[code/type{mark code/type,dx,dy} ...][...]"; ayat joined by "|".
std::string describe(const AyatList& ayat) {
    std::ostringstream out;
    for (size_t a = 0; a < ayat.size(); ++a) {
        // The bar goes before each ayah but the first, so an empty second ayah shows as a trailing
        // bar. No ayat and one empty ayah both give an empty text, which is why the counts have a
        // test of their own.
        out << (a == 0 ? "" : "|");
        for (const NewWords* word : ayat[a]->words) {
            out << "[";
            for (size_t l = 0; l < word->letters.size(); ++l) {
                const NewHuruf* letter = word->letters[l];
                out << (l == 0 ? "" : " ") << letter->code << "/" << letter->type;
                for (const NewTandaBaca* mark : letter->marks) {
                    out << "{" << mark->code << "/" << mark->type << "," << mark->dx << "," << mark->dy << "}";
                }
            }
            out << "]";
        }
    }
    return out.str();
}

// The data in a heap block of exactly its size, so a read past the end trips the sanitizer.
AyatList parseExact(const std::vector<uint8_t>& bytes) {
    // The block is freed on return, so the records must not point into the bytes they were parsed
    // from. An empty input works too, as an array of size 0 may be allocated.
    const std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), block.get());
    return parseGlyphStream(std::span<const uint8_t>(block.get(), bytes.size()));
}

TEST(GlyphStreamTest, StreamsAndTheTextTheyGive) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* text;
    };
    // In the worked example 01 2A 00 is letter 42 of type 0, and 02 40 00 96 8C is a mark on it
    // with code 64 and type 0. Offsets are stored plus 150, so 0x96 gives 0 and 0x8C, which is
    // 140, gives -10. The next letter, 51/2, joins the same word; 20 ends that word, and 0A ends
    // the ayah along with the word still open.
    const Case cases[] = {
        {"worked example",
         {0x01, 0x2A, 0x00, 0x02, 0x40, 0x00, 0x96, 0x8C, 0x01, 0x33, 0x02, 0x20, 0x01, 0x2F, 0x00, 0x0A},
         "[42/0{64/0,0,-10} 51/2][47/0]"},
        {"one letter", {0x01, 0x2A, 0x00, 0x0A}, "[42/0]"},
        {"word end before ayah end adds no empty word", {0x01, 0x2A, 0x00, 0x20, 0x0A}, "[42/0]"},
        {"word ends without letters", {0x20, 0x20, 0x0A}, ""},
        {"letter after the last ayah end is dropped", {0x01, 0x2A, 0x00, 0x0A, 0x01, 0x2B, 0x00}, "[42/0]"},
        {"mark before any letter is skipped whole", {0x02, 0x40, 0x00, 0x96, 0x96, 0x01, 0x2A, 0x00, 0x0A}, "[42/0]"},
        {"operands are never operation codes", {0x01, 0x0A, 0x20, 0x0A}, "[10/32]"},
        {"mark operands that look like codes",
         {0x01, 0x2A, 0x00, 0x02, 0x0A, 0x20, 0x01, 0x02, 0x0A},
         "[42/0{10/32,-149,-148}]"},
        {"offset bias",
         {0x01, 0x2A, 0x00, 0x02, 0x40, 0x00, 0x00, 0xFF, 0x02, 0x41, 0x00, 0x96, 0x00, 0x0A},
         "[42/0{64/0,-150,105}{65/0,0,-150}]"},
        {"unsigned codes and classes",
         {0x01, 0xFF, 0xFE, 0x02, 0xFD, 0xFC, 0x96, 0x96, 0x0A},
         "[255/254{253/252,0,0}]"},
        {"unknown bytes are ignored",
         {0x00, 0x01, 0x2A, 0x00, 0x7F, 0x03, 0x01, 0x2B, 0x00, 0xFF, 0x0A},
         "[42/0 43/0]"},
        {"two ayat, the second empty", {0x01, 0x2A, 0x00, 0x0A, 0x0A}, "[42/0]|"},
        {"mark right after a word end has no letter",
         {0x01, 0x2A, 0x00, 0x20, 0x02, 0x40, 0x00, 0x96, 0x96, 0x01, 0x2B, 0x00, 0x0A},
         "[42/0][43/0]"},
        {"mark right after an ayah end has no letter",
         {0x01, 0x2A, 0x00, 0x0A, 0x02, 0x40, 0x00, 0x96, 0x96, 0x01, 0x2B, 0x00, 0x0A},
         "[42/0]|[43/0]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(parseExact(c.bytes)), c.text) << c.what;
    }
}

TEST(GlyphStreamTest, AyatCountOnlyAyahEndsInOperationPosition) {
    EXPECT_TRUE(parseExact({}).empty());
    EXPECT_TRUE(parseExact({0x01, 0x2A, 0x00, 0x20, 0x01, 0x2B, 0x00}).empty());  // no ayah end
    // An ayah end with nothing before it still counts, so later ayat keep their numbers.
    EXPECT_EQ(parseExact({0x0A, 0x0A, 0x0A}).size(), 3u);
    // A letter takes two operands and a mark four, so all six 0A bytes here are operands and no
    // ayah ends.
    EXPECT_EQ(parseExact({0x01, 0x0A, 0x0A, 0x02, 0x0A, 0x0A, 0x0A, 0x0A}).size(), 0u);
}

TEST(GlyphStreamTest, MarkWithoutLetterIsLoggedOnce) {
    // The capture must exist before the parse, because the message is logged during it.
    engine::LogCapture capture;
    const AyatList ayat = parseExact({0x02, 0x40, 0x00, 0x96, 0x96, 0x01, 0x2A, 0x00, 0x0A});
    EXPECT_EQ(capture.count("HARUSNYA GAK MASUK SINI 1"), 1);
    ASSERT_EQ(ayat.size(), 1u);
    // The stray mark is dropped and not saved up for the letter that follows it.
    EXPECT_TRUE(ayat[0]->words[0]->letters[0]->marks.empty());
}

// Items cut off by the end of the data: nothing past the buffer is read (the sanitizer build
// checks the reads) and the ayat before the cut are kept.
TEST(GlyphStreamTest, TruncatedItemsAtTheEnd) {
    // Each row stops in the middle of an item or before an ayah end. A finished letter is not
    // enough to be kept: 01 2A 00 02 40 has letter 42 complete, yet gives nothing because its ayah
    // never ends.
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {{0x01}, ""},
        {{0x01, 0x2A}, ""},
        {{0x02}, ""},
        {{0x02, 0x40, 0x00, 0x96}, ""},
        {{0x01, 0x2A, 0x00, 0x0A, 0x01}, "[42/0]"},
        {{0x01, 0x2A, 0x00, 0x0A, 0x01, 0x2B}, "[42/0]"},
        {{0x01, 0x2A, 0x00, 0x0A, 0x01, 0x2B, 0x00, 0x02, 0x40, 0x00, 0x96}, "[42/0]"},
        {{0x01, 0x2A, 0x00, 0x02, 0x40}, ""},
        {{0x01, 0x2A, 0x00, 0x0A, 0x02, 0x40, 0x00, 0x96}, "[42/0]"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(describe(parseExact(bytes)), text);
    }
}

TEST(GlyphStreamTest, NoWordIsEverEmpty) {
    // Word ends come first, doubled, and right before an ayah end, the places where an empty word
    // could slip in. The second ayah consists of a word end alone and stays in the list without
    // words.
    const AyatList ayat = parseExact({0x20, 0x01, 0x2A, 0x00, 0x20, 0x20, 0x01, 0x2B, 0x00, 0x20, 0x0A, 0x20, 0x0A});
    ASSERT_EQ(ayat.size(), 2u);
    EXPECT_EQ(describe(ayat), "[42/0][43/0]|");
    for (const NewAyat* ayah : ayat) {
        for (const NewWords* word : ayah->words) {
            EXPECT_FALSE(word->letters.empty());
        }
    }
}

TEST(GlyphStreamTest, RecordsKeepTheirConstructionValues) {
    const AyatList ayat = parseExact({0x01, 0x2A, 0x00, 0x0A});
    ASSERT_EQ(ayat.size(), 1u);
    const NewAyat& ayah = *ayat[0];
    // The parser by itself does not number the ayat; without a createAyah hook surah and ayah stay
    // 0.
    EXPECT_EQ(ayah.surah, 0);
    EXPECT_EQ(ayah.ayah, 0);
    EXPECT_EQ(ayah.juz, 1);
    EXPECT_EQ(ayah.page, 1);
    EXPECT_FALSE(ayah.firstInJuz || ayah.sajdah || ayah.bookmarked || ayah.pageStart);
    // The dot is the built-in value of both texts until a line is attached, so it is not the same
    // as an empty line.
    EXPECT_EQ(ayah.transliteration, ".");
    EXPECT_EQ(ayah.translation, ".");
    EXPECT_TRUE(ayah.wordTranslations.empty());
    EXPECT_TRUE(ayah.words[0]->wordTranslation.empty());
}

// Dropping the list releases every ayah, and each record releases what it holds: references
// taken along one chain fall to ours alone as the chain unwinds.
TEST(GlyphStreamTest, ReleasingTheListReleasesTheWholeText) {
    // Declared outside the block so that they can be used after the list is destroyed.
    NewTandaBaca* mark = nullptr;
    NewHuruf* letter = nullptr;
    NewWords* word = nullptr;
    NewAyat* ayah = nullptr;
    {
        const AyatList ayat = parseGlyphStream(qurantest::surahStream(2, 5));
        ASSERT_EQ(ayat.size(), 5u);
        ayah = ayat[4];
        word = ayah->words[0];
        letter = word->letters[0];
        mark = letter->marks[0];
        // The list type is spelled out because the four pointers have different types and none
        // could be deduced. Each record starts with its holder's reference alone, and retain adds
        // ours, making 2.
        for (engine::Ref* record : std::initializer_list<engine::Ref*>{ayah, word, letter, mark}) {
            EXPECT_EQ(record->getReferenceCount(), 1u);
            record->retain();
        }
    }
    // The list is gone; each record is held by us and by its still-living parent.
    EXPECT_EQ(ayah->getReferenceCount(), 1u);
    // One reference is ours and one belongs to the ayah, which is still alive. Releasing the ayah
    // destroys it and drops its reference, and the same step repeats down to the mark.
    EXPECT_EQ(word->getReferenceCount(), 2u);
    ayah->release();
    EXPECT_EQ(word->getReferenceCount(), 1u);
    EXPECT_EQ(letter->getReferenceCount(), 2u);
    word->release();
    EXPECT_EQ(letter->getReferenceCount(), 1u);
    EXPECT_EQ(mark->getReferenceCount(), 2u);
    letter->release();
    EXPECT_EQ(mark->getReferenceCount(), 1u);
    // This gives up the last reference of the chain; the pointer must not be used after it.
    mark->release();
}

TEST(GlyphStreamTest, WriterStreamOfASurah) {
    const AyatList ayat = parseGlyphStream(qurantest::surahStream(3, 7));
    ASSERT_EQ(ayat.size(), 7u);
    for (int32_t number = 1; number <= 7; ++number) {
        // Ayah numbers start at 1 and list positions at 0.
        const NewAyat& ayah = *ayat[static_cast<size_t>(number - 1)];
        ASSERT_EQ(static_cast<int32_t>(ayah.words.size()), qurantest::wordCountOfAyah(number)) << number;
        EXPECT_EQ(ayah.words[0]->letters[0]->code, qurantest::firstLetterCode(3, number));
        EXPECT_EQ(ayah.words[0]->letters[0]->marks.size(), 1u);
        EXPECT_EQ(ayah.words.back()->letters.size(), 2u);
    }
}

TEST(GlyphStreamTest, HooksNumberFinishAndStop) {
    const std::vector<uint8_t> stream = qurantest::surahStream(2, 6);
    struct Case {
        int32_t skipped;
        int32_t stopAtAyah;  // 0: never
        std::vector<int32_t> ayat;
    };
    // With 2 skipped and a stop at 5, ayat 3 and 4 remain. Stopping at 1 or skipping all six, or
    // more than there are, gives an empty list.
    const Case cases[] = {
        {0, 0, {1, 2, 3, 4, 5, 6}},
        {2, 0, {3, 4, 5, 6}},
        {0, 4, {1, 2, 3}},
        {2, 5, {3, 4}},
        {6, 0, {}},
        {9, 0, {}},
        {0, 1, {}},
    };
    for (const Case& c : cases) {
        GlyphWalkHooks hooks;
        hooks.skippedAyahs = c.skipped;
        // The argument is the number of ayat already in the list, without the skipped ones. With 2
        // skipped the first record gets 2 + 0 + 1 = 3.
        hooks.createAyah = [&c](int32_t appended) {
            auto* ayah = new NewAyat();
            ayah->surah = 2;
            ayah->ayah = c.skipped + appended + 1;
            return ayah;
        };
        int finished = 0;
        hooks.finishAyah = [&finished](NewAyat& ayah) {
            ++finished;
            ayah.translation = "line " + std::to_string(ayah.ayah);
        };
        // This relies on createAyah having numbered the record before it is passed here.
        hooks.stopBefore = [&c](const NewAyat& current) { return c.stopAtAyah != 0 && current.ayah == c.stopAtAyah; };
        const AyatList ayat = parseGlyphStream(stream, hooks);
        std::vector<int32_t> numbers;
        for (const NewAyat* ayah : ayat) {
            numbers.push_back(ayah->ayah);
            EXPECT_EQ(ayah->translation, "line " + std::to_string(ayah->ayah));
            // The skipped ayat's letters never leak into a later record.
            EXPECT_EQ(ayah->words[0]->letters[0]->code, qurantest::firstLetterCode(2, ayah->ayah));
        }
        EXPECT_EQ(numbers, c.ayat) << "skip " << c.skipped << " stop " << c.stopAtAyah;
        // The finish hook runs once for each ayah that is returned, and not for skipped ayat or
        // for the one the walk stopped at.
        EXPECT_EQ(finished, static_cast<int>(c.ayat.size()));
    }
}

// The words of each ayah as letter codes, a record per line.
std::vector<std::vector<int32_t>> letterCodes(const AyatList& ayat) {
    std::vector<std::vector<int32_t>> codes;
    for (const NewAyat* ayah : ayat) {
        // An ayah without words gets an empty entry too, so a difference in the number of ayat
        // shows up in the comparison.
        codes.emplace_back();
        for (const NewWords* word : ayah->words) {
            for (const NewHuruf* letter : word->letters) {
                // Code and mark count share one number: letter 42 with one mark is 42001. The -1
                // after each word cannot be mistaken for a letter, so a moved word boundary is
                // noticed as well.
                codes.back().push_back(letter->code * 1000 + static_cast<int32_t>(letter->marks.size()));
            }
            codes.back().push_back(-1);
        }
    }
    return codes;
}

TEST(GlyphStreamTest, WalkingFromAnAyahStartIsWalkingWithThoseAyatSkipped) {
    const std::vector<uint8_t> whole = qurantest::surahStream(2, 6);
    // Cut inside the last item, and cut after an ayah end.
    const std::vector<uint8_t> cutShort(whole.begin(), whole.end() - 2);
    const std::vector<uint8_t> twoAyat = qurantest::surahStream(2, 2);
    for (const std::vector<uint8_t>* stream : {&whole, &cutShort, &twoAyat}) {
        const std::vector<size_t> starts = glyphAyahStarts(*stream);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts[0], 0u);
        // There is one start more than there are complete ayat, because the position after the
        // last ayah end is listed too.
        EXPECT_EQ(starts.size() - 1, parseGlyphStream(*stream).size());
        // Goes past the six ayat of the longest stream, so skipping more than there are is
        // covered.
        for (int32_t skipped = 0; skipped <= 8; ++skipped) {
            GlyphWalkHooks skipping;
            skipping.skippedAyahs = skipped;
            const auto k = static_cast<size_t>(skipped);
            // Past the last start there is nothing left to walk, so an empty span stands for the
            // rest; the size check also keeps the index in range.
            const std::span<const uint8_t> rest =
                k < starts.size() ? std::span<const uint8_t>(*stream).subspan(starts[k]) : std::span<const uint8_t>();
            EXPECT_EQ(letterCodes(parseGlyphStream(rest)), letterCodes(parseGlyphStream(*stream, skipping)))
                << "stream of " << stream->size() << " bytes, " << skipped << " skipped";
        }
    }
}

}  // namespace
