#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// Small pictures drawn in code, as the bytes of a file: a band of `color` (0xRRGGBB) with a lighter
// stripe across it, so a decoder that swaps channels or rows shows it.
std::string drawPng(int width, int height, uint32_t color);
// Baseline JPEG at quality 90 (no alpha).
std::string drawJpeg(int width, int height, uint32_t color);

}  // namespace testsupport
