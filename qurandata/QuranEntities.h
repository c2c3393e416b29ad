#pragma once

#include "core/AyahPosition.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Metadata records of the Quran tables and the catalogues. Reference counted so screens can
// retain the ones they show; the tables hold one reference to each.

class SurahEntity : public engine::Ref {
public:
    int32_t number = 0;
    int32_t revelationPlace = 0;  // 0 Makkah, 1 Madinah
    int32_t revelationOrder = 0;
    std::string name;  // UTF-8
    int32_t ayahCount = 0;
    // The juz holding ayahs of this surah, ascending, and this surah's first ayah in each.
    std::vector<int32_t> juzList;
    std::vector<int32_t> juzFirstAyahs;
};

class PageEntity : public engine::Ref {
public:
    PageEntity(int32_t pageNumber, AyahPosition firstAyah) : page(pageNumber), start(firstAyah) {}

    int32_t page = 0;    // 1..604
    AyahPosition start;  // the first ayah printed on the page
};

class TranslationEntity : public engine::Ref {
public:
    TranslationEntity(int32_t translationId, std::string translationTitle, bool translationFlag)
        : id(translationId), title(std::move(translationTitle)), flag(translationFlag) {}

    int32_t id = 0;               // names the translation's files and is the "translation" setting
    std::string title;            // language word, " - ", translator
    bool flag = false;            // set when a download of this translation ends
    int32_t downloadedCount = 0;  // surah files present; filled by the settings screen
};

class ReciterEntity : public engine::Ref {
public:
    ReciterEntity(std::string reciterName, std::string audioFolder)
        : name(std::move(reciterName)), folder(std::move(audioFolder)) {}

    std::string name;
    std::string folder;           // audio folder on the recitation server and on the device
    int32_t downloadedCount = 0;  // ayah files present; filled by the settings screen
};
