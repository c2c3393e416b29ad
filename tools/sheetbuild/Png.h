#pragma once
// PNG files through libpng with fixed settings, so equal pictures give equal bytes.

#include "tools/sheetbuild/Image.h"

#include <string>

namespace sheetbuild {

// Writes RGBA, compression level 9, one fixed filter, no time or text chunks. False with `error` set.
bool writePng(const std::string& path, const Image& image, std::string& error);
// Reads any PNG as 8-bit RGBA. False with `error` set.
bool readPng(const std::string& path, Image& image, std::string& error);

}  // namespace sheetbuild
