#pragma once

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A large picture's ready-to-draw pixels beside its PNG ("name.png.lz4"): the premultiplied ARGB32
// surface the PNG decodes to, LZ4-compressed, with the PNG's length and CRC-32. Decoding it takes a
// few milliseconds where the PNG of the glyph sheet takes over a hundred. The PNG stays the source:
// a twin that is missing, damaged or made from other PNG bytes is not used.
std::string textureTwinPath(const std::string& pngPath);

// Writes the twin of a PNG from exactly what `Texture2D` decodes it to. False with `error` set.
bool writeTextureTwin(const std::string& pngPath, std::string& error);

// The twin's surface, or null (then the PNG is decoded as usual).
cairo_surface_t* readTextureTwin(const std::string& pngPath);

}  // namespace engine
