#pragma once

#include "qurandata/TextModel.h"

#include "engine/base/Ref.h"

#include <string>
#include <utility>

// One reading of the morning and evening dzikir: its title, its translation and its Arabic text.
// The record holds a reference to each of its ayat, so the page nodes that draw them may point
// at them for as long as the record lives.
class DzikirEntity : public engine::Ref {
public:
    DzikirEntity(std::string title, std::string translation, AyatList ayat)
        : title(std::move(title)), translation(std::move(translation)), ayat(std::move(ayat)) {}

    std::string title;
    std::string translation;
    AyatList ayat;
};
