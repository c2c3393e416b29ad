/*
 * Starts the app's showcase once per process and keeps its scene and the generated ayat for the
 * benchmarks to share. The first get() does this and ends the process if there is no scene; the
 * pages wait until pages() is called.
 */
#include "ReadingBenchContent.h"

#include "qurandata/QuranGenerator.h"
#include "tools/readpreview/ReadingShowcase.h"

#include <cstdlib>

ReadingBenchContent& ReadingBenchContent::get() {
    static ReadingBenchContent content;
    return content;
}

ReadingBenchContent::ReadingBenchContent() {
    scene = readingshowcase::start(SARVONI_DEFAULT_RES, SARVONI_PROJECT_RES, "sarvoni-reading-bench");
    if (scene == nullptr) {
        std::exit(1);
    }
    surah = QuranGenerator::getInstance()->generateSurah(2);
}

const std::vector<AyatList>& ReadingBenchContent::pages() {
    if (pages_.empty()) {
        for (int page = 0; page < 604; ++page) {
            pages_.push_back(QuranGenerator::getInstance()->generateSurahByPage(page));
        }
    }
    return pages_;
}
