#pragma once

// The running scene and the built content, made once for every benchmark of the program.

#include "qurandata/TextModel.h"

#include <vector>

namespace engine {
class Scene;
}

struct ReadingBenchContent {
    engine::Scene* scene = nullptr;
    AyatList surah;  // surah 2

    static ReadingBenchContent& get();
    // All 604 pages generated one by one, made on first use (they hold much memory).
    const std::vector<AyatList>& pages();

private:
    ReadingBenchContent();
    std::vector<AyatList> pages_;
};
