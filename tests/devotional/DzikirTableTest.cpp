/*
 * Builds the dzikir records with generateDzikirItems, which takes 1 for the Indonesian texts and 0
 * for the English ones, and compares them with the source table and with translations put together
 * separately by the test. The fixture tests run over the fixture's assets and need the mushaf
 * override to be in place while the items are generated. The tests without the fixture call
 * dzikirTranslation, dzikirShownCount and dzikirItemIndex directly, so they depend on no asset and
 * no display setting.
 */
#include "devotional/DzikirTable.h"

#include "DzikirFixture.h"
#include "core/DisplayOverride.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

class DzikirTableTest : public testing::Test {
protected:
    void SetUp() override {
        state = GlobalVariables::getInstance();
        state->translation = 103;
        // The user's type differs from the 1 of the override, so a test can tell a restored
        // setting from one that is still overridden.
        state->mushaf_type = 2;
        // The readings come from mushaf type 1, as the dzikir screen shows them.
        mushaf = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, 1);
    }

    // What the translation of surah:from..to reads with the fixture's lines.
    static std::string expectedTranslation(int surah, int from, int to, bool separatorFirst, const std::string& note) {
        // Built apart from dzikirTranslation, so the two can disagree. Surah 9, ayah 129 alone
        // with the note " (7 kali)" gives "129.", the fixture's line and then the note, with no
        // separator anywhere.
        std::string text;
        for (int ayah = from; ayah <= to; ++ayah) {
            // The blank line goes between ayat. It also goes before the first one when
            // separatorFirst is set, so 115 to 118 then starts with "\n\n115.".
            if (ayah > from || separatorFirst) {
                text += "\n\n";
            }
            // The key tr103 matches the translation number that SetUp selects; the two have to
            // change together.
            text += std::to_string(ayah) + "." + qurantest::lineFor("tr103", surah, ayah);
        }
        return text + note;
    }

    // Members are destroyed in reverse order, so the override ends while the fixture declared
    // above it still exists.
    DzikirFixture fixture;
    GlobalVariables* state = nullptr;
    std::unique_ptr<DisplayOverride> mushaf;
};

TEST_F(DzikirTableTest, QuranReadingsTakeTheirAyatFromTheirSurahOrPage) {
    const engine::RefVector<DzikirEntity> items = generateDzikirItems(1);
    // Ending the override here shows that the finished records do not depend on it, and lets the
    // last check of this test see the user's type again.
    mushaf.reset();
    // The cases below index as far as item 40, so a short list has to stop the test here.
    ASSERT_EQ(items.size(), static_cast<size_t>(kDzikirCount));
    const struct {
        int index;
        const char* title;
        int surah, from, to;
        const char* note;
        bool separatorFirst;
    } cases[] = {
        {1, "Al-Fatihah", 1, 1, 7, "", false},
        {2, "Al-Baqarah ayat 1-5", 2, 1, 5, "", false},
        {3, "Al-Baqarah ayat 255-257", 2, 255, 257, "", false},
        {4, "Al-Baqarah ayat 284-286", 2, 284, 286, "", false},
        {5, "Ali-Imran : 1-2", 3, 1, 2, "", false},
        {6, "Thaha : 111-112", 20, 111, 112, "", false},
        {7, "At-Taubah : 129 (7x)", 9, 129, 129, " (7 kali)", false},
        {8, "Al-Israa' : 110-111", 17, 110, 111, "", false},
        {9, "Al-Mu'minun : 115-118", 23, 115, 118, "", true},
        {10, "Ar-Ruum : 17-26", 30, 17, 26, "", false},
        {11, "Gafir : 1-3", 40, 1, 3, "", false},
        {12, "Al-Hasyr : 22-24", 59, 22, 24, "", false},
        {13, "Al-Zalzalah", 99, 1, 8, "", false},
        {14, "Al-Kafirun", 109, 1, 6, "", false},
        {15, "An-Nasr", 110, 1, 3, "", false},
        {16, "Al-Ikhlas (3x)", 112, 1, 4, "\n(baca : 3 kali)", false},
        {17, " Al-Falaq (3x)", 113, 1, 5, "\n(baca : 3 kali)", false},
        {18, " An-Naas (3x)", 114, 1, 6, "\n(baca : 3 kali)", false},
        {40, "Rabithan 1 ' Ali Imran : 26-27", 3, 26, 27, "", false},
    };
    for (const auto& c : cases) {
        const DzikirEntity* item = items[static_cast<size_t>(c.index)];
        EXPECT_EQ(item->title, c.title) << c.index;
        EXPECT_EQ(item->translation, expectedTranslation(c.surah, c.from, c.to, c.separatorFirst, c.note)) << c.index;
        // The range includes both ends, so 255 to 257 must give three ayat. A wrong size ends the
        // test before the loop compares ayah numbers.
        ASSERT_EQ(item->ayat.size(), static_cast<size_t>(c.to - c.from + 1)) << c.index;
        for (size_t i = 0; i < item->ayat.size(); ++i) {
            const NewAyat* ayah = item->ayat[i];
            EXPECT_EQ(ayah->ayah, c.from + static_cast<int>(i)) << c.index;
            EXPECT_EQ(ayah->surah, -1) << "no surah header over a reading, " << c.index;
            EXPECT_EQ(ayah->getReferenceCount(), 1u) << "the record holds the only reference, " << c.index;
        }
    }
    EXPECT_EQ(state->mushaf_type, 2) << "the user's mushaf type is back once the override ends";
}

TEST_F(DzikirTableTest, GlyphFileReadingsReadTheirOwnStreamAndFixedText) {
    const engine::RefVector<DzikirEntity> items = generateDzikirItems(1);
    const std::vector<std::string> files = DzikirFixture::glyphFiles();
    // Position i in this list belongs to position i in the file list: 0 first, then 19 to 39, then
    // 41 and 42. That makes 24 indexes, and together with the 19 Quran readings of the test above
    // they cover all 43 items.
    std::vector<int> glyphIndexes = {0};
    for (int index = 19; index <= 39; ++index) {
        glyphIndexes.push_back(index);
    }
    glyphIndexes.push_back(41);
    glyphIndexes.push_back(42);
    ASSERT_EQ(glyphIndexes.size(), files.size());
    for (size_t i = 0; i < glyphIndexes.size(); ++i) {
        const DzikirSource& source = dzikirSources()[static_cast<size_t>(glyphIndexes[i])];
        EXPECT_EQ(source.kind, DzikirSourceKind::GlyphFile) << glyphIndexes[i];
        EXPECT_EQ(source.file, files[i]) << glyphIndexes[i];
        const DzikirEntity* item = items[static_cast<size_t>(glyphIndexes[i])];
        ASSERT_EQ(item->ayat.size(), 1u) << glyphIndexes[i];
        // A glyph file reading carries surah 0, where the ayat of a Quran reading carry -1.
        EXPECT_EQ(item->ayat[0]->surah, 0);
        EXPECT_EQ(item->translation, source.translationIna);
    }
    EXPECT_EQ(items[19]->translation,
              "Kami masuk waktu pagi (sore) dan masuk waktu pagi (sore) pula kerajaan milik Allah. Segala puji bagi "
              "Allah, tiada sekutu bagi-Nya, tiada Tuhan melainkan Dia, dan pada-Nya tempat kembali. (baca : 3 "
              "kali)\nYang bertanda kurung dibaca sore hari.");
    // Item 41 has no title of its own, which is why the missing stream test exempts it from its
    // title check.
    EXPECT_EQ(items[41]->title, "");
    EXPECT_EQ(items[34]->title, " Doa 16 ' Shalawat Nabi (10x)");
}

// The count a title names ("(3x)", "(10x)", "(100x)"), or 0.
int countInTitle(const std::string& title) {
    // The last bracket is taken, so an earlier one in the title does no harm. An empty title has
    // no bracket and returns before back() is reached. For "(10x)" stoi reads "10x)" and stops at
    // the x, giving 10.
    const size_t open = title.rfind('(');
    if (open == std::string::npos || title.back() != ')' || title[title.size() - 2] != 'x') {
        return 0;
    }
    return std::stoi(title.substr(open + 1));
}

TEST_F(DzikirTableTest, FixedTextsCarryTheRepeatNoteOfTheirTitleInBothLanguages) {
    const std::string eveningIna = "\nYang bertanda kurung dibaca sore hari.";
    const std::string eveningEn = "\nThe words in brackets are read in the evening.";
    for (size_t index = 0; index < dzikirSources().size(); ++index) {
        const DzikirSource& source = dzikirSources()[index];
        if (source.kind != DzikirSourceKind::GlyphFile) {
            continue;
        }
        const int count = countInTitle(source.title);
        // These items have words in brackets for the evening, so their texts must end with the
        // sentence that explains them; in the other items it must not appear at all.
        const bool morningAndEvening = (index >= 19 && index <= 22) || index == 41;
        // Both languages go through the same checks, each with its own note format and evening
        // sentence.
        for (const auto& [text, noteWord, evening] :
             {std::tuple{std::string(source.translationIna), std::string(" (baca : %d kali)"), eveningIna},
              std::tuple{std::string(source.translationEn), std::string(" (read %d times)"), eveningEn}}) {
            EXPECT_FALSE(text.empty()) << index;
            std::string body = text;
            if (morningAndEvening) {
                ASSERT_TRUE(body.ends_with(evening)) << index << ": " << text;
                // The evening sentence stands after the repeat note, as in item 19: "(baca : 3
                // kali)" and then the new line. It has to be cut off before the note can be looked
                // for at the end.
                body.resize(body.size() - evening.size());
            } else {
                EXPECT_EQ(text.find(evening), std::string::npos) << index;
            }
            if (count > 0) {
                char note[40];
                std::snprintf(note, sizeof note, noteWord.c_str(), count);
                EXPECT_TRUE(body.ends_with(note)) << index << ": " << text;
            } else {
                // Five characters, " (bac" or " (rea", are enough to find a repeat note whatever
                // number it names.
                EXPECT_EQ(body.find(noteWord.substr(0, 5)), std::string::npos) << index << ": " << text;
            }
        }
    }
}

TEST_F(DzikirTableTest, EnglishSettingTakesTheEnglishTexts) {
    const engine::RefVector<DzikirEntity> items = generateDzikirItems(0);
    EXPECT_EQ(items[0]->translation, dzikirSources()[0].translationEn);
    // The language argument changes the note but not the ayah text, which still comes from
    // translation 103.
    EXPECT_EQ(items[7]->translation, expectedTranslation(9, 129, 129, false, " (7 times)"));
    EXPECT_EQ(items[16]->translation, expectedTranslation(112, 1, 4, false, "\n(read 3 times)"));
}

TEST_F(DzikirTableTest, AMissingStreamLeavesOnlyItsReadingWithoutArabic) {
    // Both files have to go before the items are generated. The first belongs to item 24, the
    // second to item 15, which reads surah 110.
    fixture.assets.remove("al-matsurat/25_doa_6.res2");
    fixture.assets.remove(QuranGenerator::getChapsFolder(1, false) + "110.res");
    const engine::RefVector<DzikirEntity> items = generateDzikirItems(1);
    // A reading without its stream keeps its place in the list, so the indexes of the later items
    // do not shift.
    ASSERT_EQ(items.size(), static_cast<size_t>(kDzikirCount));
    for (size_t index = 0; index < items.size(); ++index) {
        const bool missing = index == 24 || index == 15;
        EXPECT_EQ(items[index]->ayat.empty(), missing) << index;
        EXPECT_FALSE(items[index]->title.empty() && index != 41) << index;
    }
    EXPECT_EQ(items[24]->title, "Doa 6 (3x)");
    EXPECT_FALSE(items[24]->translation.empty());
}

TEST(DzikirTranslationTest, AssemblesNumbersSeparatorsAndTheRepeatNote) {
    const auto ayat = [](std::initializer_list<std::pair<int, const char*>> lines) {
        AyatList list;
        for (const auto& [number, text] : lines) {
            auto* ayah = new NewAyat();
            ayah->ayah = number;
            ayah->translation = text;
            list.pushBack(ayah);
            // The list holds its own reference after pushBack, so giving up this one leaves the
            // list as the sole owner.
            ayah->release();
        }
        return list;
    };
    // The last case shows that an empty list still yields the note, with no number or separator
    // before it.
    const struct {
        AyatList ayat;
        bool separatorFirst;
        const char* note;
        const char* expected;
    } cases[] = {
        {ayat({{128, "Sungguh telah datang"}, {129, "Cukuplah Allah bagiku"}}), false, " (7 kali)",
         "128.Sungguh telah datang\n\n129.Cukuplah Allah bagiku (7 kali)"},
        {ayat({{1, "Katakanlah"}, {2, "Allah"}}), false, "\n(baca : 3 kali)",
         "1.Katakanlah\n\n2.Allah\n(baca : 3 kali)"},
        {ayat({{115, "a"}, {116, "b"}, {117, "c"}, {118, "d"}}), true, "", "\n\n115.a\n\n116.b\n\n117.c\n\n118.d"},
        {ayat({}), false, " (7 kali)", " (7 kali)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dzikirTranslation(c.ayat, c.separatorFirst, c.note), c.expected);
    }
}

TEST(DzikirShortSetTest, ShowsItemsZeroToFourThenSixteenOn) {
    // The short set leaves out items 5 to 15, which is eleven of them: 43 - 11 = 32. From the
    // sixth shown place on, the item is the place plus 11, so 5 gives 16 and 31 gives 42.
    EXPECT_EQ(dzikirShownCount(true), 43);
    EXPECT_EQ(dzikirShownCount(false), 32);
    const struct {
        int shown;
        bool fullSet;
        int item;
    } cases[] = {{0, true, 0},   {5, true, 5},   {42, true, 42}, {4, false, 4},
                 {5, false, 16}, {6, false, 17}, {31, false, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(dzikirItemIndex(c.shown, c.fullSet), c.item) << c.shown << " " << c.fullSet;
    }
    // A set drops duplicates, so equality with the 32 expected items also proves that no item is
    // shown twice.
    std::set<int> shortSet;
    for (int shown = 0; shown < dzikirShownCount(false); ++shown) {
        shortSet.insert(dzikirItemIndex(shown, false));
    }
    std::set<int> expected = {0, 1, 2, 3, 4};
    for (int item = 16; item <= 42; ++item) {
        expected.insert(item);
    }
    EXPECT_EQ(shortSet, expected);
    // Ties the jump to a title, so inserting or removing a table entry before item 16 is noticed
    // here.
    EXPECT_EQ(dzikirSources()[static_cast<size_t>(dzikirItemIndex(5, false))].title, std::string("Al-Ikhlas (3x)"));
}

}  // namespace
