#include "qurandata/QuranTables.h"

#include "core/Functions.h"

#include <algorithm>
#include <cstddef>

using namespace qurandata::data;

QuranTables::QuranTables() {
    buildSurahs();
    buildCatalogues();
    for (size_t i = 0; i < kPageCount; ++i) {
        auto* page = new PageEntity(static_cast<int32_t>(i + 1), kPageStarts[i]);
        pageList.pushBack(page);
        page->release();  // the list holds the only reference
    }
    rukuEnds = kRukuEnds;
    sajdahAyahs = kSajdahAyahs;
    surahSearchKeys.assign(kSurahSearchKeys.begin(), kSurahSearchKeys.end());
}

void QuranTables::buildSurahs() {
    for (size_t index = 0; index < kSurahCount; ++index) {
        const SurahFacts& facts = kSurahFacts[index];
        auto* surah = new SurahEntity();
        surah->number = static_cast<int32_t>(index + 1);
        surah->name = facts.name;
        surah->ayahCount = facts.ayahCount;
        surah->revelationPlace = facts.revelationPlace;
        surah->revelationOrder = facts.revelationOrder;
        // The juz lists follow from the juz starts: juz j runs from its start up to the next start.
        const AyahPosition surahStart{surah->number, 1};
        for (size_t juz = 0; juz < kJuzCount; ++juz) {
            const AyahPosition first = std::max(kJuzStarts[juz], surahStart);
            const bool lastJuz = juz + 1 == kJuzCount;
            if (first.surah != surah->number || first.ayah > surah->ayahCount ||
                (!lastJuz && !(first < kJuzStarts[juz + 1]))) {
                continue;
            }
            surah->juzList.push_back(static_cast<int32_t>(juz + 1));
            surah->juzFirstAyahs.push_back(first.ayah);
        }
        surahMap.insert(surah->number, surah);
        surah->release();  // the map holds the only reference
    }
}

int32_t QuranTables::getJuzzNumber2(int32_t surah, int32_t ayah) const {
    const SurahEntity* record = surahMap.at(surah);
    if (record == nullptr) {
        return -1;
    }
    int32_t found = -1;
    for (size_t i = 0; i < record->juzFirstAyahs.size(); ++i) {
        if (record->juzFirstAyahs[i] <= ayah) {
            found = record->juzList[i];
        }
    }
    return found;
}

bool QuranTables::isFirstAyyahInJuzz(int32_t surah, int32_t ayah) const {
    const SurahEntity* record = surahMap.at(surah);
    if (record == nullptr) {
        return false;
    }
    for (size_t i = 0; i < record->juzFirstAyahs.size(); ++i) {
        if (record->juzFirstAyahs[i] != ayah) {
            continue;
        }
        if (i == 0 && surah >= 2) {
            // Ayah 1 opens a juz only when the previous surah ended in an earlier juz.
            const SurahEntity* previous = surahMap.at(surah - 1);
            if (previous == nullptr || previous->juzList.empty() ||
                previous->juzList.back() == record->juzList.front()) {
                continue;
            }
        }
        return true;
    }
    return false;
}

AyahPosition QuranTables::getFirstAyatInJuzz(int32_t juz) const {
    for (const auto& [number, record] : surahMap) {
        const auto found = std::find(record->juzList.begin(), record->juzList.end(), juz);
        if (found != record->juzList.end()) {
            return {number, record->juzFirstAyahs[static_cast<size_t>(found - record->juzList.begin())]};
        }
    }
    return {1, 1};
}

int32_t QuranTables::getRukuIndex(int32_t surah, int32_t ayah) const {
    // Kept as the khatam split expects: the first test looks at the previous entry's surah only,
    // and ayah numbers are compared bare across surah boundaries.
    for (size_t i = 0; i < rukuEnds.size(); ++i) {
        if (i >= 1 && rukuEnds[i - 1].surah == surah && rukuEnds[i].ayah >= ayah) {
            return static_cast<int32_t>(i);
        }
        // Past the last entry there is no next ruku end: the bound counts as unlimited, so the
        // last ayah of the Quran gets the last entry.
        const bool belowNextEnd = i + 1 == rukuEnds.size() || ayah < rukuEnds[i + 1].ayah;
        if (rukuEnds[i].surah == surah && rukuEnds[i].ayah <= ayah && belowNextEnd) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

bool QuranTables::isAyatSajdah(int32_t surah, int32_t ayah) const {
    const AyahPosition position{surah, ayah};
    return std::find(sajdahAyahs.begin(), sajdahAyahs.end(), position) != sajdahAyahs.end();
}

int32_t QuranTables::getSurahIndexFromKey(std::string key) const {
    std::string working = key;
    if (key.find(' ') != std::string::npos) {
        const auto pieces = Functions::splitString(key, ' ');
        if (pieces.size() > 1) {
            working = pieces[1];
        }
    }
    // Split the key itself again: a hyphenated name wins over the space rule ("surah Al-Kahf").
    if (key.find('-') != std::string::npos) {
        const auto pieces = Functions::splitString(key, '-');
        if (pieces.size() > 1) {
            working = pieces[1];
        }
    }
    if (working.empty()) {
        return 0;
    }
    for (size_t i = 0; i < surahSearchKeys.size(); ++i) {
        if (Functions::stringEquals(working, surahSearchKeys[i])) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}
