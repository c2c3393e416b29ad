#pragma once

#include <cstdint>
#include <span>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine::picture_decoder {

enum class Kind { Unknown, Png, Jpeg };

// What the first bytes of a file say it is.
Kind kindOf(std::span<const uint8_t> bytes);

// An ARGB32 image surface (owned by the caller) of a whole picture no larger than the caps, or null
// with `problem` set. A JPEG with damaged or missing data is refused rather than shown grey.
cairo_surface_t* decode(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels, std::string& problem);

}  // namespace engine::picture_decoder
