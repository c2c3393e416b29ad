#pragma once
// One full run: reads the inputs, makes every output in memory and writes it under a folder.

#include <map>
#include <string>

namespace content {

struct BuildInputs {
    std::string toolDir;   // tools/content: codes.tsv and texts/
    std::string quranDir;  // the unpacked quran-json package
    std::string classicFont, newFont;
    std::string classicFontPackage, newFontPackage;  // Debian package and version, for the sources table
};

// Relative path -> bytes, in path order so every listing of it is deterministic.
using OutputFiles = std::map<std::string, std::string>;

bool buildContent(const BuildInputs& inputs, OutputFiles& files, std::string& log, std::string& error);

// "sha256  path" a line for every file except the review pictures.
std::string lockText(const OutputFiles& files);
std::string sha256Hex(const std::string& bytes);

}  // namespace content
