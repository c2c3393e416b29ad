#include "qurandata/QuranTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const QuranTables& tables() {
    static const QuranTables instance;
    return instance;
}

std::string languageWord(const std::string& title) { return title.substr(0, title.find(" - ")); }

TEST(QuranCataloguesTest, TranslationsInListOrder) {
    const auto& list = tables().translationList;
    ASSERT_EQ(list.size(), 103u);
    std::vector<int32_t> expectedIds;
    for (int id = 1; id <= 41; ++id) {
        expectedIds.push_back(id);
    }
    expectedIds.push_back(102);
    expectedIds.push_back(103);
    for (int id = 42; id <= 101; ++id) {
        expectedIds.push_back(id);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->id, expectedIds[i]) << i;
        EXPECT_FALSE(list[i]->flag) << list[i]->id;
        EXPECT_EQ(list[i]->downloadedCount, 0);
        const std::string& title = list[i]->title;
        const size_t separator = title.find(" - ");
        ASSERT_NE(separator, std::string::npos) << title;
        EXPECT_GT(title.size(), separator + 3) << title;
    }
}

TEST(QuranCataloguesTest, LanguageWordsOfTranslations) {
    struct Case {
        int firstId, lastId;
        const char* language;
    };
    const Case cases[] = {
        {1, 3, "Albanian"},      {4, 5, "Arabic"},      {6, 7, "Azerbaijani"},  {8, 8, "Bengali"},
        {9, 10, "Bosnian"},      {11, 11, "Bulgarian"}, {12, 13, "Chinese"},    {14, 15, "Czech"},
        {16, 16, "Divehi"},      {17, 17, "Dutch"},     {18, 31, "English"},    {32, 32, "French"},
        {33, 36, "German"},      {37, 37, "Hausa"},     {38, 39, "Hindi"},      {40, 41, "Indonesia"},
        {102, 103, "Indonesia"}, {42, 42, "Italian"},   {43, 43, "Japanese"},   {44, 44, "Korean"},
        {45, 45, "Kurdish"},     {46, 46, "Malay"},     {47, 48, "Malayalam"},  {49, 49, "Norwegian"},
        {50, 60, "Persian"},     {61, 61, "Polish"},    {62, 62, "Portuguese"}, {63, 63, "Romanian"},
        {64, 71, "Russian"},     {72, 72, "Sindhi"},    {73, 73, "Somali"},     {74, 75, "Spanish"},
        {76, 76, "Swahili"},     {77, 77, "Swedish"},   {78, 78, "Tajik"},      {79, 79, "Tamil"},
        {80, 80, "Tatar"},       {81, 81, "Thai"},      {82, 91, "Turkish"},    {92, 99, "Urdu"},
        {100, 100, "Uyghur"},    {101, 101, "Uzbek"},
    };
    int covered = 0;
    for (const Case& c : cases) {
        for (int id = c.firstId; id <= c.lastId; ++id) {
            const TranslationEntity* translation = tables().getTranslation(id);
            ASSERT_NE(translation, nullptr) << id;
            EXPECT_EQ(translation->id, id);
            EXPECT_EQ(languageWord(translation->title), c.language) << id;
            ++covered;
        }
    }
    EXPECT_EQ(covered, 103);
}

TEST(QuranCataloguesTest, UnknownTranslationIdsAreMissing) {
    for (int id : {0, 104, -1, -103, 1000}) {
        EXPECT_EQ(tables().getTranslation(id), nullptr) << id;
    }
}

TEST(QuranCataloguesTest, TranslationRules) {
    struct Case {
        int id;
        bool inAsset, tafsir, latin;
    };
    const Case cases[] = {
        {27, true, false, true},    {26, false, false, true},   {28, false, false, true},  {40, true, false, true},
        {41, true, true, false},    {102, true, false, false},  {103, true, false, false}, {17, false, false, true},
        {16, false, false, false},  {31, false, false, true},   {32, false, false, false}, {33, false, false, true},
        {36, false, false, true},   {37, false, false, false},  {46, false, false, true},  {73, false, false, true},
        {76, false, false, true},   {74, false, false, false},  {1, false, false, false},  {0, false, false, false},
        {-27, false, false, false}, {-41, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuranTables::isTranslationInAsset(c.id), c.inAsset) << c.id;
        EXPECT_EQ(QuranTables::isTafsir(c.id), c.tafsir) << c.id;
        EXPECT_EQ(QuranTables::isLatinTransLation(c.id), c.latin) << c.id;
    }
}

TEST(QuranCataloguesTest, FootnotesOnlyInTranslation103WithDigits) {
    struct Case {
        int translation;
        const char* text;
        bool footnote;
    };
    const Case cases[] = {
        {103, "menginfakkan6) sebagian", true},
        {103, "9", true},
        {103, "0", true},
        {103, "tanpa catatan", false},
        {103, "", false},
        {103, "\xD9\xA3", false},  // Arabic-Indic 3
        {40, "menginfakkan6)", false},
        {102, "menginfakkan6)", false},
        {27, "verse 2", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuranTables::isHaveFootNote(c.translation, c.text), c.footnote) << c.translation << " " << c.text;
    }
}

TEST(QuranCataloguesTest, ReciterFolders) {
    const auto& reciters = tables().reciterList;
    ASSERT_EQ(reciters.size(), 35u);
    std::set<std::string> folders;
    std::set<std::string> bitRates;
    int withoutBitRate = 0;
    for (const ReciterEntity* reciter : reciters) {
        EXPECT_FALSE(reciter->name.empty());
        EXPECT_EQ(reciter->downloadedCount, 0);
        folders.insert(reciter->folder);
        EXPECT_EQ(reciter->folder.find(' '), std::string::npos) << reciter->folder;
        const size_t kbps = reciter->folder.rfind("kbps");
        if (kbps == std::string::npos || kbps + 4 != reciter->folder.size()) {
            ++withoutBitRate;
            continue;
        }
        const size_t underscore = reciter->folder.rfind('_', kbps);
        ASSERT_NE(underscore, std::string::npos) << reciter->folder;
        bitRates.insert(reciter->folder.substr(underscore + 1, kbps - underscore - 1));
    }
    EXPECT_EQ(folders.size(), 35u);
    EXPECT_EQ(withoutBitRate, 1);
    EXPECT_EQ(bitRates, (std::set<std::string>{"32", "40", "48", "64", "128", "192"}));
}

}  // namespace
