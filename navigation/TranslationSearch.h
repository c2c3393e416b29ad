#pragma once

#include "core/SharedEntities.h"

#include "engine/base/RefContainers.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The scan of the translation search, apart from any screen: the lines come from a source and the
// results are plain records.

// The text shown around a match: up to about 15 bytes before it (from a blank, "..." in front when
// cut) and the line on to the first blank about 30 bytes after the start ("..." behind when cut).
struct SearchSnippet {
    std::string before;
    std::string match;
    std::string after;
};
// `position` and `length` are the match's bytes in `line`; the cut never splits a UTF-8 character.
SearchSnippet makeSnippet(const std::string& line, size_t position, size_t length);

struct SearchResults {
    // Surah headers (title "n. name", ayah = the surah's hit count), each followed by its hits.
    engine::RefVector<ResultEntity> all;
    engine::RefVector<ResultEntity> headers;
    int total = 0;
};

// The lines of a surah's translation file, line k for ayah k (empty when it cannot be read).
using SurahLineSource = std::function<std::vector<std::string>(int surah)>;

// One hit per ayah (its first match, case folded on ASCII letters) over surahs 1 to 114. A
// carriage return ending a line is dropped, and lines past the surah's ayah count are not searched.
SearchResults searchTranslation(const std::string& query, const SurahLineSource& lines,
                                const std::function<int(int surah)>& ayahCount,
                                const std::function<std::string(int surah)>& surahName);
