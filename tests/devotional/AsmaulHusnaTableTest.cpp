/*
 * Guards the table of a hundred names and the texts that belong to it. One test checks the
 * numbering of the table itself, one checks the records made from it for a language setting, and
 * one reads the shipped dictionaries to see that no text is absent. The i18n singleton is thrown
 * away around every test, so texts set in one cannot reach the next.
 */
#include "devotional/AsmaulHusnaTable.h"

#include "core/i18n.h"

#include "engine/platform/Plist.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class AsmaulHusnaTableTest : public testing::Test {
protected:
    // Deleting the singleton and clearing the pointer makes the next getInstance() start afresh;
    // deleting null is harmless, so it does not matter whether a test used it.
    void SetUp() override {
        delete i18n::instance;
        i18n::instance = nullptr;
    }
    void TearDown() override {
        delete i18n::instance;
        i18n::instance = nullptr;
    }
};

TEST_F(AsmaulHusnaTableTest, KeyIndexesArePermutationOfOneToHundredInNumberOrder) {
    std::set<int> keys;
    // Numbers count from 0 to 99 and equal the row, while key indexes run from 1 to 100. A hundred
    // different values inside that range must use each one once; insert() reports a repeat through
    // its second member.
    for (size_t row = 0; row < kAsmaNames.size(); ++row) {
        EXPECT_EQ(kAsmaNames[row].number, static_cast<int>(row));
        EXPECT_GE(kAsmaNames[row].keyIndex, 1);
        EXPECT_LE(kAsmaNames[row].keyIndex, kAsmaCount);
        EXPECT_TRUE(keys.insert(kAsmaNames[row].keyIndex).second) << "key " << kAsmaNames[row].keyIndex << " twice";
    }
    EXPECT_EQ(keys.size(), static_cast<size_t>(kAsmaCount));
}

TEST_F(AsmaulHusnaTableTest, RecordsTakeTheNameOfTheLanguageAndTheMeaningOfTheirKey) {
    // Just two meanings are set, so the other rows show the empty fallback. Number 1 has key 77,
    // which picks both asma-77.png and the text asmaul_77.
    i18n& texts = *i18n::getInstance();
    texts.setString("asmaul_77", "Yang Maha Pengasih");
    texts.setString("asmaul_100", "Pemilik Kebesaran dan Kemuliaan");
    const struct {
        int language;
        int number;
        const char* picture;
        const char* name;
        const char* meaning;
    } cases[] = {
        {1, 0, "asma-1.png", "Allah", ""},
        {1, 1, "asma-77.png", "Ar-Rahman", "Yang Maha Pengasih"},
        {1, 2, "asma-76.png", "Ar-Rahiim", ""},
        {0, 2, "asma-76.png", "Ar-Raheem", ""},
        {1, 85, "asma-100.png", "Dzul Jalaali Wal Ikraam", "Pemilik Kebesaran dan Kemuliaan"},
        {0, 85, "asma-100.png", "Zal-Jalali-Wal-Ikram", "Pemilik Kebesaran dan Kemuliaan"},
        // Any setting but 1 takes the other column.
        {2, 35, "asma-88.png", "Ash-Shakur", ""},
        {1, 99, "asma-82.png", "As-Shabuur", ""},
    };
    for (const auto& c : cases) {
        const std::vector<AchievementEntity> records = makeAsmaRecords(c.language, texts);
        ASSERT_EQ(records.size(), static_cast<size_t>(kAsmaCount));
        // A record can be fetched by its number because the records keep the order of the table.
        const AchievementEntity& record = records[static_cast<size_t>(c.number)];
        EXPECT_EQ(record.index, c.number);
        EXPECT_EQ(record.image, c.picture) << c.number;
        EXPECT_EQ(record.title, c.name) << c.language << " " << c.number;
        EXPECT_EQ(record.meaning, c.meaning) << "a missing key gives an empty meaning, " << c.number;
        EXPECT_FALSE(record.isOpen);
    }
}

// Every meaning and group title is written in both shipped dictionaries.
TEST_F(AsmaulHusnaTableTest, ShippedDictionariesHoldEveryMeaningAndGroupTitle) {
    for (const char* file : {"string_ina.plist", "string_en.plist"}) {
        const engine::PlistDictionary dictionary =
            engine::readPlistDictionary(std::string(SARVONI_PROJECT_RES) + "/" + file);
        ASSERT_FALSE(dictionary.empty()) << file;
        // An absent key and a value that is not a string both come back empty, so the one check
        // for empty text covers either case.
        const auto textOf = [&](const std::string& key) {
            const auto found = dictionary.find(key);
            return (found == dictionary.end() || !found->second.isString()) ? std::string() : found->second.asString();
        };
        for (int k = 1; k <= kAsmaCount; ++k) {
            EXPECT_FALSE(textOf("asmaul_" + std::to_string(k)).empty()) << file << " asmaul_" << k;
        }
        for (int group = 1; group <= 26; ++group) {
            EXPECT_FALSE(textOf("doa_" + std::to_string(group)).empty()) << file << " doa_" << group;
        }
    }
}

}  // namespace
