#pragma once

#include "qurandata/TextModel.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The glyph-stream format: a flat byte sequence of operation codes, with no header or count.
namespace glyphstream {
inline constexpr uint8_t kLetter = 0x01;  // 0x01, code, type
inline constexpr uint8_t kMark = 0x02;    // 0x02, code, type, dx + 150, dy + 150
inline constexpr uint8_t kWordEnd = 0x20;
inline constexpr uint8_t kAyahEnd = 0x0A;
inline constexpr int32_t kOffsetBias = 150;
inline constexpr size_t kLetterLength = 3;
inline constexpr size_t kMarkLength = 5;
}  // namespace glyphstream

// How one walk builds its records; every member is optional.
struct GlyphWalkHooks {
    // Ayah ends passed over first: until then letters and marks are skipped unread.
    int32_t skippedAyahs = 0;
    // Makes the record of the next ayah (the first before the walk starts); `appended` counts the
    // ayat already in the result. Default: a plain NewAyat.
    std::function<NewAyat*(int32_t appended)> createAyah;
    // Runs on a complete ayah just before it joins the result.
    std::function<void(NewAyat& ayah)> finishAyah;
    // Asked once for each record, before its first operation code is read (for the first record,
    // after the skipped ayat); true ends the walk and drops that record. The record's numbers are
    // set when it is made, so that is the same as asking before every code.
    std::function<bool(const NewAyat& current)> stopBefore;
};

// Where each ayah's first operation code lies: entry k follows the k-th ayah end (entry 0 is 0). An
// item cut short at the end of the data ends the list. Walking `data.subspan(starts[k])` is walking
// the data with k skipped ayat.
std::vector<size_t> glyphAyahStarts(std::span<const uint8_t> data);

// Walks the stream once. The result holds one ayah per ayah-end code; whatever follows the last
// one is dropped, and an item whose operands run past the end of the data ends the walk.
AyatList parseGlyphStream(std::span<const uint8_t> data, const GlyphWalkHooks& hooks = {});
