#pragma once
// Reading the content tool's real outputs and its inputs for the tests.

#include "qurandata/TextModel.h"

#include <map>
#include <string>
#include <vector>

namespace contenttest {

std::string resPath(const std::string& rel);
std::string outPath(const std::string& rel);
bool readFile(const std::string& path, std::string& out);
// A glyph stream of the build's resource folder, parsed by the app's own parser.
AyatList parseStream(const std::string& rel);
std::vector<std::string> lines(const std::string& text);  // cut at LF, empty pieces kept

// codes.tsv as the tests see it: code -> (kind, code point, form, flags).
struct CodeEntry {
    std::string kind, unicode, form, flags;
};
std::map<int, CodeEntry> codeTable();
// KEY of every row of a picture folder's frames.txt.
std::map<int, std::string> frameRows(const std::string& set);

// The Arabic text of every ayah of quran-json, [surah - 1][ayah - 1].
const std::vector<std::vector<std::string>>& sourceArabic();

}  // namespace contenttest
