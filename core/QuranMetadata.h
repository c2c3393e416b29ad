#pragma once

#include <string>

// The part of the Quran tables the core itself reads; the tables are built by the Quran data
// subsystem, which registers a factory with GlobalVariables.
class QuranMetadata {
public:
    virtual ~QuranMetadata() = default;
    // Empty for a number outside 1..114.
    virtual std::string surahName(int surah) const = 0;
    // 0 for a number outside 1..114.
    virtual int ayahCount(int surah) const = 0;
    // Whether the translation catalogue has this id.
    virtual bool hasTranslation(int translationId) const = 0;
};
