#pragma once

#include "engine/base/ObjectPool.h"
#include "engine/base/RefContainers.h"

#include <cstdint>
#include <span>
#include <string>

// The text model shared by every reader and renderer of Arabic text. Each record holds one
// reference to what it contains, so releasing an ayah releases its words, letters and marks.

// One reading mark (vowel sign or other diacritic) placed relative to its letter.
class NewTandaBaca : public engine::Ref {
public:
    ENGINE_POOLED_ALLOCATION(NewTandaBaca)
    int32_t code = 0;  // glyph code 0..255
    int32_t type = 0;  // tajweed class 0..255
    int32_t dx = 0;    // -150..105
    int32_t dy = 0;    // -150..105
};

// One letter: a glyph code, a tajweed class (0 for none) and its marks in stream order.
class NewHuruf : public engine::Ref {
public:
    ENGINE_POOLED_ALLOCATION(NewHuruf)
    using Marks = engine::RefVector<NewTandaBaca, engine::PooledVectorAllocator<NewTandaBaca*>>;
    int32_t code = 0;
    int32_t type = 0;
    Marks marks;

    // True for 73 whatever the marks, otherwise when a mark has this glyph code.
    bool containsTandaBaca(int32_t markCode) const;
    // True when a mark's code is one of the additional marks (the state singleton's
    // `glyphMarkCodes`, passed in so this library needs no core).
    bool containsTandaBacaTambahan(std::span<const int32_t> glyphMarkCodes) const;
};

// One word; the parser never adds a word without letters.
class NewWords : public engine::Ref {
public:
    ENGINE_POOLED_ALLOCATION(NewWords)
    std::string wordTranslation;  // filled by the reading screen from the ayah's line
    engine::RefVector<NewHuruf, engine::PooledVectorAllocator<NewHuruf*>> letters;
};

// One ayah, or one numbered line of a doa or dzikir text (surah 0 there).
class NewAyat : public engine::Ref {
public:
    int32_t surah = 0;
    int32_t ayah = 0;
    int32_t juz = 1;
    int32_t page = 1;
    bool firstInJuz = false;
    bool sajdah = false;
    bool bookmarked = false;
    bool pageStart = false;  // opens a block of the generated list
    std::string transliteration = ".";
    std::string translation = ".";
    std::string wordTranslations;       // the word-by-word line, unchanged from its file
    engine::RefVector<NewWords> words;  // reading order, right to left
};

// A generated list; it holds one reference to each ayah, so dropping it frees the whole text.
using AyatList = engine::RefVector<NewAyat>;
