/*
 * Interprets what the user types in the quick-search box, without touching any screen or shared
 * state. While typing, filterSurah produces the list of matching surahs; when the keyboard closes,
 * quickSearch tries one reading of the text after another and returns an action for the caller to
 * carry out. juzRange serves both the "J3" shorthand and the menu's juz wheel by scanning the
 * surah records.
 */
#include "navigation/QuickSearch.h"

#include "core/Functions.h"
#include "qurandata/QuranTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr int kSurahCount = 114;
constexpr int kPageCount = 604;
constexpr int kJuzCount = 30;

bool isSurah(int surah) { return surah >= 1 && surah <= kSurahCount; }

bool isAyah(const QuranTables& tables, int surah, int ayah) { return ayah >= 1 && ayah <= tables.ayahCount(surah); }

// Digits that overflow an int also give nothing, because leadingNumber refuses them.
std::optional<int> numberOf(const std::string& text) {
    return Functions::isNumber(text) ? leadingNumber(text) : std::nullopt;
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // The cast matters for UTF-8 text: passing a negative char to isspace is undefined.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
    return out;
}

std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For a text of blanks only, first ends up behind last, and the comparison turns that into an
    // empty string.
    return first < last ? std::string(first, last) : std::string();
}

QuickSearchAction readSurah(int surah, int ayah) {
    QuickSearchAction action;
    action.kind = QuickSearchAction::Kind::ReadSurah;
    action.surah = surah;
    action.ayah = ayah;
    return action;
}

// "surah:ayah" with a number or a name before the colon; nothing when the shape is another one.
std::optional<QuickSearchAction> surahAndAyah(const std::string& text, const QuranTables& tables) {
    if (text.find(':') == std::string::npos) {
        return std::nullopt;
    }
    const auto parts = Functions::splitString(text, ':');
    // Another shape returns nullopt, so quickSearch goes on to its next reading. A right shape
    // with a bad value returns a default action instead, which ends the search: "2:300" does
    // nothing, since surah 2 has 286 ayahs.
    if (parts.size() != 2 || !Functions::isNumber(parts[1])) {
        return std::nullopt;
    }
    int surah = 0;
    if (Functions::isNumber(parts[0])) {
        surah = leadingNumber(parts[0]).value_or(0);
        if (!isSurah(surah)) {
            return QuickSearchAction{};
        }
    } else {
        surah = tables.getSurahIndexFromKey(parts[0]);
        if (surah <= 0) {
            return QuickSearchAction{};
        }
    }
    const int ayah = leadingNumber(parts[1]).value_or(0);
    if (!isAyah(tables, surah, ayah)) {
        engine::log("== FAIL SURAH : AYAT TIDAK VALID ayat dari 1- %d", tables.ayahCount(surah));
        return QuickSearchAction{};
    }
    engine::log("== LANGSUNG KE SURAH : AYAT == %d:%d", surah, ayah);
    return readSurah(surah, ayah);
}

// "H12", "P12" (page) and "J3" (juz); nothing when the second character is no digit.
std::optional<QuickSearchAction> pageOrJuz(const std::string& text, const QuranTables& tables) {
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[1]))) {
        return std::nullopt;
    }
    const auto number = numberOf(text.substr(1));
    if (!number) {
        return QuickSearchAction{};
    }
    // Either case of the letter works. Another letter before a number, or a number out of range
    // such as "J31", falls through to the empty action at the end.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if ((kind == 'H' || kind == 'P') && *number >= 1 && *number <= kPageCount) {
        engine::log(kind == 'H' ? " == LANGSUNG KE Halaman : %d" : " == LANGSUNG KE PAGE : %d", *number);
        QuickSearchAction action;
        action.kind = QuickSearchAction::Kind::ReadPage;
        action.pageIndex = *number - 1;
        return action;
    }
    if (kind == 'J' && *number >= 1 && *number <= kJuzCount) {
        engine::log("== LANGSUNG KE Juz :  %d", *number);
        const JuzRange range = juzRange(*number, tables);
        return readSurah(range.firstSurah, range.firstAyah);
    }
    return QuickSearchAction{};
}

}  // namespace

std::optional<int> leadingNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

// Lists candidates for a number, a "surah:ayah" pair or part of a name. Malformed pairs and surahs
// outside 1 to 114 give an empty list.
SurahFilter filterSurah(const std::string& typed, const std::vector<std::string>& displayKeys,
                        const QuranTables& tables) {
    SurahFilter filter;
    if (typed.empty()) {
        return filter;
    }
    if (typed.find(':') != std::string::npos) {
        const auto parts = Functions::splitString(typed, ':');
        if (parts.empty() || parts.size() > 2 || !Functions::isNumber(parts[0]) ||
            (parts.size() == 2 && !Functions::isNumber(parts[1]))) {
            return filter;
        }
        const int surah = leadingNumber(parts[0]).value_or(0);
        const int ayah = parts.size() == 2 ? leadingNumber(parts[1]).value_or(0) : 1;
        if (isSurah(surah)) {
            filter.surahs.push_back(surah);
            // More lenient than quickSearch: "2:300" still lists surah 2, but with ayah 1.
            filter.ayah = isAyah(tables, surah, ayah) ? ayah : 1;
        }
        return filter;
    }
    if (Functions::isNumber(typed)) {
        const int surah = leadingNumber(typed).value_or(0);
        if (isSurah(surah)) {
            filter.surahs.push_back(surah);
        }
        return filter;
    }
    // The position in displayKeys carries the surah number, index 0 being surah 1, so the keys
    // must stay in surah order.
    for (size_t i = 0; i < displayKeys.size() && i < static_cast<size_t>(kSurahCount); ++i) {
        if (Functions::findString(displayKeys[i], typed)) {
            filter.surahs.push_back(static_cast<int>(i) + 1);
        }
    }
    return filter;
}

// The order of the attempts decides the meaning: plain number, surah with ayah, page or juz
// shorthand, exact surah key, and translation search last.
QuickSearchAction quickSearch(const std::string& typed, bool filterHasResults, const QuranTables& tables) {
    // Lets "2 : 255" read as "2:255". The translation search goes back to the typed text, as it
    // needs the blanks between words.
    const std::string text = withoutBlanks(typed);
    if (text.empty()) {
        QuickSearchAction action;
        action.kind = QuickSearchAction::Kind::ShowHints;
        return action;
    }
    if (Functions::isNumber(text)) {
        const int surah = leadingNumber(text).value_or(0);
        if (!isSurah(surah)) {
            return {};
        }
        engine::log("== LANGSUNG KE SURAH : %d", surah);
        return readSurah(surah, 1);
    }
    if (auto action = surahAndAyah(text, tables)) {
        return *action;
    }
    if (auto action = pageOrJuz(text, tables)) {
        return *action;
    }
    const int surah = tables.getSurahIndexFromKey(text);
    if (surah > 0) {
        engine::log(" == LANGSUNG KE SURAH : %d", surah);
        return readSurah(surah, 1);
    }
    // The list still offers surahs for this text, so nothing happens and the user can pick one.
    if (filterHasResults) {
        return {};
    }
    QuickSearchAction action;
    action.kind = QuickSearchAction::Kind::TranslationSearch;
    action.searchText = trimmed(typed);
    return action;
}

JuzRange juzRange(int juz, const QuranTables& tables) {
    JuzRange range;
    if (juz < 1) {
        return range;
    }
    // Here -1 means no surah found yet. Surahs are visited in ascending order, so the first hit
    // fixes the start and each later one moves the end; juz 30 gives 78 to 114.
    range.firstSurah = -1;
    range.lastSurah = -1;
    for (int surah = 1; surah <= kSurahCount; ++surah) {
        const SurahEntity* record = tables.surahMap.at(surah);
        if (record == nullptr) {
            continue;
        }
        for (size_t i = 0; i < record->juzList.size(); ++i) {
            if (record->juzList[i] != juz) {
                continue;
            }
            if (range.firstSurah == -1) {
                range.firstSurah = surah;
                // juzFirstAyahs runs parallel to juzList; a missing entry counts as ayah 1.
                range.firstAyah = i < record->juzFirstAyahs.size() ? record->juzFirstAyahs[i] : 1;
            }
            range.lastSurah = surah;
        }
    }
    // A juz that no record mentions gets the default range of all surahs.
    if (range.firstSurah == -1) {
        return JuzRange{};
    }
    return range;
}
