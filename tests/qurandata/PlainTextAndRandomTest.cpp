#include "GeneratorTestSetup.h"

#include <map>
#include <set>

namespace {

class PlainTextAndRandomTest : public GeneratorTest {
protected:
    // Random draws read many files; serve them from memory.
    void serveFromMemory() {
        generator()->setAssetReader([this](const std::string& name) {
            reads.push_back(name);
            auto found = memory.find(name);
            return found == memory.end() ? std::vector<uint8_t>() : found->second;
        });
        generator()->setAssetFolderCheck([this](const std::string& folder) {
            const auto next = memory.lower_bound(folder + "/");
            return next != memory.end() && next->first.rfind(folder + "/", 0) == 0;
        });
    }
    void putTranslation(int32_t surah, const std::string& text) {
        memory[linefiles::assetTranslationPath(103, surah)] = std::vector<uint8_t>(text.begin(), text.end());
    }
    void putAllRandomSurahs() {
        for (int32_t surah = 78; surah <= 114; ++surah) {
            putTranslation(surah, qurantest::lineFile("tr", surah, ayahCount(surah), qurantest::LineFileShape::Plain));
        }
    }

    std::map<std::string, std::vector<uint8_t>> memory;
};

TEST_F(PlainTextAndRandomTest, PlainTextLineOfAnAyah) {
    assets.write("qurantext/1.res", std::string("l1\nl2\r\nl3\nl4\nl5\nl6\nl7\n"));
    assets.write("qurantext/2.res", std::string("first\n\nthird\n"));
    struct Case {
        int32_t surah, ayah;
        const char* text;
    };
    const Case cases[] = {
        {1, 7, "l7"}, {1, 1, "l1"},    {1, 2, "l2"},  // the CR of a CR LF end goes with it
        {2, 2, ""},   {2, 3, "third"},                // a blank line is its own ayah's
        {1, 8, ""},   {1, 0, ""},      {1, -1, ""},  {3, 1, ""}, {0, 1, ""}, {115, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generator()->getRealQuranText(c.surah, c.ayah), c.text) << c.surah << ":" << c.ayah;
    }
}

TEST_F(PlainTextAndRandomTest, RandomAyahIsRepeatableAndRecordsItsReference) {
    serveFromMemory();
    putAllRandomSurahs();
    std::mt19937 first(20240607);
    std::mt19937 second(20240607);
    for (int draw = 0; draw < 50; ++draw) {
        const std::string text = generator()->getRandomAyyah(first);
        const int32_t surah = state->randomAyahSurah;
        const int32_t ayah = state->randomAyahAyah;
        EXPECT_EQ(generator()->getRandomAyyah(second), text);
        const std::string reference = " (" + std::to_string(surah) + "." +
                                      QuranTables::shared().surahMap.at(surah)->name + ":" + std::to_string(ayah) + ")";
        EXPECT_EQ(text, qurantest::lineFor("tr", surah, ayah) + reference);
    }
}

TEST_F(PlainTextAndRandomTest, EveryAyahOfTheLastSurahsCanBeDrawn) {
    serveFromMemory();
    putAllRandomSurahs();
    std::set<std::pair<int32_t, int32_t>> drawn;
    std::mt19937 random(7);
    for (int draw = 0; draw < 40000; ++draw) {
        generator()->getRandomAyyah(random);
        drawn.emplace(state->randomAyahSurah, state->randomAyahAyah);
    }
    std::set<std::pair<int32_t, int32_t>> all;
    for (int32_t surah = 78; surah <= 114; ++surah) {
        for (int32_t ayah = 1; ayah <= ayahCount(surah); ++ayah) {
            all.emplace(surah, ayah);
        }
    }
    EXPECT_EQ(drawn, all);  // nothing outside 78..114, and nothing left out (the last ayah included)
}

TEST_F(PlainTextAndRandomTest, RandomLineLosesItsLineEndsAndStaysInsideTheSurah) {
    serveFromMemory();
    for (int32_t surah = 78; surah <= 114; ++surah) {
        // CR LF ends and extra lines past the surah's last ayah.
        std::string text = qurantest::lineFile("x\r", surah, ayahCount(surah), qurantest::LineFileShape::CrLf);
        text += "extra\r\nextra\r\n";
        putTranslation(surah, text);
    }
    std::mt19937 random(11);
    for (int draw = 0; draw < 500; ++draw) {
        const std::string text = generator()->getRandomAyyah(random);
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
        EXPECT_EQ(text.find("extra"), std::string::npos) << text;
        EXPECT_LE(state->randomAyahAyah, ayahCount(state->randomAyahSurah));
    }
}

TEST_F(PlainTextAndRandomTest, NoTranslationLinesGiveTheOpeningFormulaAtTheFirstAyah) {
    serveFromMemory();
    struct Case {
        int32_t editionType;
        const char* text;
    };
    const Case cases[] = {
        {1, "Dengan menyebut nama Allah Yang Maha Pemurah lagi Maha Penyayang."},
        {2, "Dengan menyebut nama Allah Yang Maha Pemurah lagi Maha Penyayang."},
        {0, "In the name of Allah, the Entirely Merciful, the Especially Merciful."},
    };
    for (const Case& c : cases) {
        state->editionType = c.editionType;
        state->randomAyahSurah = 90;
        state->randomAyahAyah = 9;
        std::mt19937 random(3);
        EXPECT_EQ(generator()->getRandomAyyah(random), c.text);
        EXPECT_EQ(state->randomAyahSurah, 1);  // a surah the reader can open, never 0
        EXPECT_EQ(state->randomAyahAyah, 1);
    }
}

}  // namespace
