#pragma once
// Indonesian-style Latin transliteration from the letter analysis: continuous reading inside
// the ayah, the stop form at its end. Never emits "<" (the reader strips tags).

#include "tools/content/Letters.h"

#include <string>

namespace content {

std::string transliterateIna(const Ayah& ayah);
// One entry per word, for the word-by-word lines.
std::vector<std::string> transliterateInaWords(const Ayah& ayah);

}  // namespace content
