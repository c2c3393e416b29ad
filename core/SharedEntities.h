#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <utility>

// Records that several screens fill and read; they hold data only.

// One of the 99 Names; a plain record the 99 Names screen keeps by value. `isOpen`: the row shows
// the picture and the meaning.
struct AchievementEntity {
    AchievementEntity(std::string image, std::string title, std::string meaning, int32_t index)
        : image(std::move(image)), title(std::move(title)), meaning(std::move(meaning)), index(index) {}

    std::string image;
    std::string title;
    std::string meaning;
    int32_t counter = 0;
    int32_t index = 0;
    bool isOpen = false;
};

// One row of the supplication catalogue: a group heading or an entry of a group.
class DoaEntity : public engine::Ref {
public:
    DoaEntity(bool isHeader, int32_t surah, int32_t fromAyah, int32_t toAyah, std::string number, std::string title,
              int32_t group)
        : isHeader(isHeader),
          surah(surah),
          fromAyah(fromAyah),
          toAyah(toAyah),
          number(std::move(number)),
          title(std::move(title)),
          group(group) {}

    bool isHeader = false;
    int32_t surah = 0;
    int32_t fromAyah = 0;
    int32_t toAyah = 0;
    std::string number;
    std::string title;
    bool isExpanded = false;
    int32_t group = 0;
    bool isLastChild = false;
};

// One row of the translation-search results: a surah heading (ayah holds its hit count) or a hit
// split around the matched text.
class ResultEntity : public engine::Ref {
public:
    ResultEntity(bool isHeader, int32_t surah, int32_t ayah, std::string title)
        : isHeader(isHeader), surah(surah), ayah(ayah), title(std::move(title)) {}
    ResultEntity(bool isHeader, int32_t surah, int32_t ayah, std::string before, std::string match, std::string after)
        : isHeader(isHeader),
          surah(surah),
          ayah(ayah),
          title(std::move(before)),
          match(std::move(match)),
          after(std::move(after)) {}

    bool isHeader = false;
    int32_t surah = 0;
    int32_t ayah = 0;
    std::string title;
    std::string match;
    std::string after;
    bool flag = false;
    int32_t value = 0;
};
