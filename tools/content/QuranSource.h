#pragma once
// The quran-json package: Arabic text, Indonesian and English translations and the upstream
// transliteration, one record per ayah.

#include <string>
#include <vector>

namespace content {

struct SourceAyah {
    std::string arabic, indonesian, english, transliteration;  // UTF-8
};

struct QuranSource {
    std::vector<std::vector<SourceAyah>> surahs;  // index = surah - 1
};

// Reads dist/quran_id.json, quran_en.json and quran_transliteration.json below `packageDir`.
// Fails unless every file has 114 surahs with the same ayat and Arabic text, and no text is empty
// or holds a line break.
bool loadQuranSource(const std::string& packageDir, QuranSource& out, std::string& error);

}  // namespace content
