#pragma once

#include "devotional/DzikirEntity.h"

#include "engine/base/RefContainers.h"

#include <span>
#include <string>

// Where a reading's Arabic text comes from.
enum class DzikirSourceKind { GlyphFile, Surah, Page };

// One row of the dzikir table.
struct DzikirSource {
    const char* title;
    DzikirSourceKind kind;
    // The surah number, or the page index (page number minus 1); 0 for a glyph file.
    int number;
    // The glyph-stream file of a GlyphFile row.
    const char* file;
    // 0-based positions in the generated surah or page, both included; -1 takes every ayah.
    int firstPosition;
    int lastPosition;
    // Appended to a Quran reading's translation, by language: Indonesian, English ("" for none).
    const char* repeatNoteIna;
    const char* repeatNoteEn;
    // The translation of a Quran reading also begins with the ayah separator.
    bool separatorFirst;
    // The fixed translation of a GlyphFile row, by language.
    const char* translationIna;
    const char* translationEn;
};

constexpr int kDzikirCount = 43;
// The short set leaves out the table's items 5 to 15.
constexpr int kDzikirShortSetSkipFrom = 5;
constexpr int kDzikirShortSetSkipped = 11;

std::span<const DzikirSource> dzikirSources();

// The number of rows a set shows (43 or 32) and the table item of a shown row.
int dzikirShownCount(bool fullSet);
int dzikirItemIndex(int shownIndex, bool fullSet);

// A Quran reading's translation: for each ayah, the separator "\n\n" (before the first too when
// `separatorFirst`), the ayah number, "." and the ayah's translation; then the repeat note.
std::string dzikirTranslation(const AyatList& ayat, bool separatorFirst, const std::string& repeatNote);

// Builds the 43 readings in table order with the generator as it stands (the dzikir screen shows
// mushaf type 1 while it does so). `languageSetting` 1 takes the Indonesian fixed texts, any other
// the English ones. The ayat taken from a surah or page carry surah -1, so no surah header is
// drawn; the ayat a reading does not take are released with their generated list.
engine::RefVector<DzikirEntity> generateDzikirItems(int languageSetting);
