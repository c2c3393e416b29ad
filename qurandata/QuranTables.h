#pragma once

#include "core/AyahPosition.h"
#include "core/QuranMetadata.h"
#include "qurandata/QuranEntities.h"
#include "qurandata/QuranTableData.h"

#include "engine/base/RefContainers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The Quran metadata tables and the translation and reciter catalogues with their lookups.
// Built once from constants (no file access) and read-only afterwards; the state singleton holds
// one instance. Lookups answer a miss with a value, never a message.
class QuranTables : public QuranMetadata {
public:
    // The state singleton's tables (built with it when registered, otherwise on first use here).
    static QuranTables& shared();
    // Lets the state singleton build the tables at its construction; the program calls it at start-up.
    static void registerWithGlobalVariables();

    QuranTables();
    QuranTables(const QuranTables&) = delete;
    QuranTables& operator=(const QuranTables&) = delete;

    // Surah, page, juz, ruku and sajdah tables.
    engine::RefMap<int, SurahEntity> surahMap;  // key = surah number 1..114
    engine::RefVector<PageEntity> pageList;     // index = page - 1
    std::array<AyahPosition, qurandata::data::kSajdahCount> sajdahAyahs{};
    std::array<AyahPosition, qurandata::data::kRukuCount> rukuEnds{};  // (surah, last ayah of the ruku)
    std::vector<std::string> surahSearchKeys;                          // index = surah - 1

    // Catalogues, in list order.
    engine::RefVector<TranslationEntity> translationList;
    engine::RefVector<ReciterEntity> reciterList;

    // Juz 1..30 of the ayah, or -1 (also for a surah outside 1..114). An ayah past the surah's
    // end gets the surah's last juz.
    int32_t getJuzzNumber2(int32_t surah, int32_t ayah) const;
    bool isFirstAyyahInJuzz(int32_t surah, int32_t ayah) const;
    // The first ayah of the juz; (1, 1) for a juz outside 1..30.
    AyahPosition getFirstAyatInJuzz(int32_t juz) const;
    // Index into rukuEnds by the khatam split's rule (not always the ruku holding the ayah); 0
    // when no entry qualifies.
    int32_t getRukuIndex(int32_t surah, int32_t ayah) const;
    bool isAyatSajdah(int32_t surah, int32_t ayah) const;
    // Surah number for a typed name ("Al-Kahf", "al baqarah", "yasin"), or 0.
    int32_t getSurahIndexFromKey(std::string key) const;

    // The catalogue entry with this id, or null.
    TranslationEntity* getTranslation(int32_t id) const;
    // Translations whose files come with the app rather than from the download folder.
    static bool isTranslationInAsset(int32_t id);
    static bool isTafsir(int32_t id);
    // Whether the translation counts as Latin script (the state singleton passes its current one).
    static bool isLatinTransLation(int32_t currentTranslation);
    // Translation 103 marks its footnotes with ASCII digits inside the text.
    static bool isHaveFootNote(int32_t currentTranslation, const std::string& text);

    std::string surahName(int surah) const override;
    int ayahCount(int surah) const override;
    bool hasTranslation(int translationId) const override;

private:
    void buildSurahs();
    void buildCatalogues();
};
