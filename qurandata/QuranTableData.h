#pragma once

#include "core/AyahPosition.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The fixed Quran metadata as constants; QuranTables turns them into records at start-up.
namespace qurandata::data {

inline constexpr size_t kSurahCount = 114;
inline constexpr size_t kJuzCount = 30;
inline constexpr size_t kPageCount = 604;
inline constexpr size_t kRukuCount = 544;
inline constexpr size_t kSajdahCount = 15;

struct SurahFacts {
    const char* name;  // UTF-8
    int32_t ayahCount;
    int32_t revelationPlace;  // 0 Makkah, 1 Madinah
    int32_t revelationOrder;
};

// Index = surah number - 1.
extern const std::array<SurahFacts, kSurahCount> kSurahFacts;
// Index = juz number - 1: the first ayah of each juz.
extern const std::array<AyahPosition, kJuzCount> kJuzStarts;
// Index = page number - 1: the first ayah printed on each page.
extern const std::array<AyahPosition, kPageCount> kPageStarts;
// The last ayah of each ruku, ascending.
extern const std::array<AyahPosition, kRukuCount> kRukuEnds;
extern const std::array<AyahPosition, kSajdahCount> kSajdahAyahs;
// Index = surah number - 1; lower-case ASCII.
extern const std::array<const char*, kSurahCount> kSurahSearchKeys;

}  // namespace qurandata::data
