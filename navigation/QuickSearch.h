#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QuranTables;

// The value of a text of digits (a leading minus allowed), read up to the first other character;
// nothing when no digit leads or the value does not fit an int.
std::optional<int> leadingNumber(std::string_view text);

// What the quick-search box lists while the user types: the matching surahs, and the ayah typed
// after "surah:" (1 without one). The picker itself is never changed by typing.
struct SurahFilter {
    std::vector<int> surahs;
    int ayah = 1;
};
SurahFilter filterSurah(const std::string& typed, const std::vector<std::string>& displayKeys,
                        const QuranTables& tables);

// Where a quick search goes when the keyboard closes.
struct QuickSearchAction {
    enum class Kind {
        Nothing,
        ShowHints,          // the box is empty: the usage hints rotate again
        ReadSurah,          // reading by surah at (surah, ayah)
        ReadPage,           // the page view at pageIndex (0-based)
        TranslationSearch,  // the translation search for searchText
    };
    Kind kind = Kind::Nothing;
    int surah = 1;
    int ayah = 1;
    int pageIndex = 0;
    std::string searchText;
};
// `filterHasResults`: the list under the box shows surahs for this text (a name the user may pick).
QuickSearchAction quickSearch(const std::string& typed, bool filterHasResults, const QuranTables& tables);

// The surahs that span a juz, and the first one's first ayah in it; juz below 1 means all 114.
struct JuzRange {
    int firstSurah = 1;
    int lastSurah = 114;
    int firstAyah = 1;
};
JuzRange juzRange(int juz, const QuranTables& tables);
