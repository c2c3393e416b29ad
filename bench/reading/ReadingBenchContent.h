#pragma once

// The running scene and the built content, made once for every benchmark of the program.

#include "qurandata/TextModel.h"

#include <vector>

namespace engine {
class Scene;
}

struct ReadingBenchContent {
    engine::Scene* scene = nullptr;
    AyatList surah;               // surah 2
    std::vector<AyatList> pages;  // all 604 pages, one by one

    static ReadingBenchContent& get();

private:
    ReadingBenchContent();
};
