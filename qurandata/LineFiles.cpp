#include "qurandata/LineFiles.h"

#include "core/Functions.h"

namespace linefiles {

std::vector<std::string> splitLines(std::span<const uint8_t> bytes) {
    return Functions::splitString(std::string(bytes.begin(), bytes.end()), '\n');
}

std::string surahFileNumber(int32_t surah) {
    const std::string padded = "000" + std::to_string(surah);
    return padded.substr(padded.size() - 3);
}

std::string assetTranslationPath(int32_t translationId, int32_t surah) {
    return "translations/" + std::to_string(translationId) + "/" + surahFileNumber(surah) + ".dat";
}

std::string transliterationPath(int32_t surah, bool isTransliterationIna) {
    return std::string(isTransliterationIna ? "inatransliteration/" : "transliteration/") + std::to_string(surah) +
           ".dat";
}

std::string wordByWordPath(int32_t surah) { return "ina_word/" + std::to_string(surah) + ".txt"; }

std::string plainTextPath(int32_t surah) { return "qurantext/" + std::to_string(surah) + ".res"; }

const std::string* lineOfAyah(const std::vector<std::string>& lines, int32_t ayah) {
    if (ayah < 1 || static_cast<size_t>(ayah) > lines.size()) {
        return nullptr;
    }
    return &lines[static_cast<size_t>(ayah) - 1];
}

void SurahLines::attachTo(NewAyat& ayah) const {
    if (const std::string* line = lineOfAyah(transliteration, ayah.ayah)) {
        ayah.transliteration = Functions::removeHtmlTags(*line);
    }
    if (wordView) {
        if (const std::string* line = lineOfAyah(wordByWord, ayah.ayah)) {
            ayah.wordTranslations = *line;
        }
    }
    if (const std::string* line = lineOfAyah(translation, ayah.ayah)) {
        ayah.translation = *line;
    }
}

}  // namespace linefiles
