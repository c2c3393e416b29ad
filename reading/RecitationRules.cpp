#include "reading/RecitationRules.h"

#include "qurandata/QuranTables.h"

namespace recitation_rules {

bool isQuranAyah(int surah, int ayah) {
    return surah >= 1 && surah <= 114 && ayah >= 1 && ayah <= QuranTables::shared().ayahCount(surah);
}

bool isQuranRange(int fromSurah, int fromAyah, int toSurah, int toAyah) {
    return isQuranAyah(fromSurah, fromAyah) && isQuranAyah(toSurah, toAyah) &&
           (fromSurah < toSurah || (fromSurah == toSurah && fromAyah <= toAyah));
}

int nextRepeatAllCount(int count) {
    if (count >= 1 && count < 5) return count + 1;
    return count == 5 ? -1 : 1;
}

std::string repeatAllText(int count) {
    if (count == -1) return "\u221E";
    if (count == 0) return "X";
    return std::to_string(count);
}

}  // namespace recitation_rules
