#pragma once

#include <string>
#include <vector>

// The search keys the quick-search list matches while the user types, one per surah in surah
// order: the Latin name, then common spellings, separated by ", ".
const std::vector<std::string>& surahDisplayKeys();
